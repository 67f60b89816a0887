// The About box: picture, product name and a default OK button. Created
// once, hidden, and shown modally again each time.
#pragma once

#include <QDialog>
#include <QFrame>

namespace station {

// A panel with a lowered outer bevel and a raised inner one, each one
// pixel wide: shadow above and left of highlight outside, highlight above
// and left of shadow inside.
class BevelPanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Centred on the screen, modal; returns when it closes.
    void ShowModal();
};

}  // namespace station
