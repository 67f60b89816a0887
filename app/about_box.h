// The About box: picture, product name and a default OK button. Created
// once, hidden, and shown modally again each time.
#pragma once

#include <QDialog>

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Centred on the screen, modal; returns when it closes.
    void ShowModal();
};
