// Closes the next modal box that opens (an error box, a message, the About
// box) from the event loop it runs, and remembers what it showed.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>

class ModalWatcher {
public:
    struct Seen {
        QString className;
        QString title;
        QString text;     // QMessageBox only
        QString details;  // QMessageBox only: behind "Show Details..."
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool mainWindowVisible = false;
    };

    // whileOpen runs inside the box's event loop before it is closed.
    explicit ModalWatcher(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    int count() const { return static_cast<int>(seen_.size()); }
    const Seen& at(int i) const { return seen_.at(static_cast<std::size_t>(i)); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || busy_) {
            return;
        }
        busy_ = true;
        Seen seen;
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.details = box->detailedText();
            seen.icon = box->icon();
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QMainWindow") && top->isVisible()) {
                seen.mainWindowVisible = true;
            }
        }
        seen_.push_back(seen);
        if (whileOpen_) {
            whileOpen_();
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->accept();
        } else {
            modal->close();
        }
        busy_ = false;
    }

    std::function<void()> whileOpen_;
    QTimer timer_;
    std::vector<Seen> seen_;
    bool busy_ = false;
};
