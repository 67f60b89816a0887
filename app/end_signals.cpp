#include "app/end_signals.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>

namespace station {
#endif

namespace {

EndSignals* gEndSignals = nullptr;

#ifdef _WIN32

// Set once the window has closed; the console's handler waits for it, since
// the system ends the process as soon as the handler returns.
HANDLE gWindowClosed = nullptr;
// Less than the five seconds the system gives a console's close event.
constexpr DWORD kCloseWaitMs = 4000;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            // This runs on a thread of its own: the window closes on its thread.
            QMetaObject::invokeMethod(gEndSignals, &EndSignals::End, Qt::QueuedConnection);
            WaitForSingleObject(gWindowClosed, kCloseWaitMs);
            return TRUE;
        default:
            return FALSE;
    }
}

#else

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = static_cast<int>(sizeof(kSignals) / sizeof(kSignals[0]));

int gSocketPair[2] = {-1, -1};  // the handler writes to [0], the event loop reads [1]
struct sigaction gPrevious[kSignalCount];
bool gInstalled[kSignalCount] = {};

extern "C" void OnEndSignal(int signal) {
    const int saved = errno;
    // The same signal again ends the program as it would have by default.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    const char byte = static_cast<char>(signal);
    // A full socket already holds a byte that ends the program.
    [[maybe_unused]] const ssize_t written = ::write(gSocketPair[0], &byte, 1);
    errno = saved;
}

bool NonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

#endif

}  // namespace

EndSignals::EndSignals(std::function<void()> closeWindow, QObject* parent)
    : QObject(parent), closeWindow_(std::move(closeWindow)) {
    Q_ASSERT(gEndSignals == nullptr);
    gEndSignals = this;
#ifndef QT_NO_SESSIONMANAGER
    // A logout: the run goes to disk; the session manager ends the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { CloseWindowOnce(); });
#endif
#ifdef _WIN32
    gWindowClosed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSocketPair) != 0) {
        return;  // the signals keep their usual effect
    }
    NonBlocking(gSocketPair[0]);
    NonBlocking(gSocketPair[1]);
    notifier_ = new QSocketNotifier(gSocketPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(gSocketPair[1], bytes, sizeof bytes) > 0) {
        }
        End();
    });
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction previous {};
        if (sigaction(kSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
            continue;  // nohup and the like: it stays ignored
        }
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        gInstalled[i] = sigaction(kSignals[i], &action, &gPrevious[i]) == 0;
    }
#endif
}

EndSignals::~EndSignals() {
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    CloseHandle(gWindowClosed);
    gWindowClosed = nullptr;
#else
    for (int i = 0; i < kSignalCount; ++i) {
        if (gInstalled[i]) {
            sigaction(kSignals[i], &gPrevious[i], nullptr);
            gInstalled[i] = false;
        }
    }
    delete notifier_;
    for (int& fd : gSocketPair) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
#endif
    gEndSignals = nullptr;
}

void EndSignals::CloseWindowOnce() {
    if (!closed_) {
        closed_ = true;
        closeWindow_();
    }
#ifdef _WIN32
    SetEvent(gWindowClosed);
#endif
}

void EndSignals::End() {
    CloseWindowOnce();
    // Also the loops of modal boxes, so no box holds the program open.
    QCoreApplication::exit(0);
}

}  // namespace station
