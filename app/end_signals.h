// The end of the program asked for by the system rather than by the user
// at the window: SIGTERM (a shutdown, `systemctl stop`, `kill`), SIGHUP (the
// terminal or the session gone) and SIGINT (Ctrl+C in the terminal) on
// POSIX systems; the console's Ctrl+C, close, logoff and shutdown events on
// Windows; and the session manager's request to save before a logout. Each
// closes the window as the user would, so a recorded run is written whole,
// and then ends the event loop, modal boxes included, with status 0.
//
// On POSIX systems the handler only writes a byte to a socket pair that
// the event loop watches; a signal that was ignored when the program
// started (nohup) stays ignored, and the same signal a second time ends
// the program at once, as it would by default.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace station {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // closeWindow closes the main window as the user would. One at a time.
    explicit EndSignals(std::function<void()> closeWindow, QObject* parent = nullptr);
    // The signals' handling as it was before.
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The window closed, then every event loop left with status 0.
    void End();

private:
    void CloseWindowOnce();

    std::function<void()> closeWindow_;
    bool closed_{false};
    QSocketNotifier* notifier_{};
};

}  // namespace station
