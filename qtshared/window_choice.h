// The process-window box of the station's analysis window and of the run
// browser: "No window", the built-in windows, the windows read from files,
// and "Window file…" last. It always shows the window in use: picking
// "Window file…" shows that window again and asks the owner for a file
// (FileWanted); the owner reads it and shows it (Show) once it is read.
#pragma once

#include <QComboBox>
#include <QString>

namespace qtshared {

class WindowChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit WindowChoiceBox(QWidget* parent = nullptr);

    // Shows the window of `key`: empty for none, a built-in window's name,
    // or the owner's key of another window, whose item (before "Window
    // file…") reads `text`: added when new, renamed when known.
    void Show(const QString& key, const QString& text = QString());
    QString ShownKey() const { return shown_; }
    // The keys of the items, from "No window" (empty) on, "Window file…" left out.
    QStringList Keys() const;

signals:
    // An item picked: its key (empty for "No window").
    void Chosen(const QString& key);
    // "Window file…" picked; the box still shows the window in use.
    void FileWanted();

private:
    void Picked(int index);
    int FileItem() const { return count() - 1; }

    QString shown_;
};

}  // namespace qtshared
