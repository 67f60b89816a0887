// The system's requests to end the program (SIGTERM, SIGHUP, SIGINT), in
// this process: the window closes once, every event loop ends, a modal
// box's too, and the program's status is 0. The real programs are asked
// the same in record_kill_test.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <csignal>
#include <cstddef>
#include <iterator>

#include "app/end_signals.h"

using namespace station;

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void EarlierHandler(int) {}

// Each signal handled by a handler of the test's own while it lives, as a
// program may have set one before the station's; the handling before it
// again at its end.
class EarlierHandlers {
public:
    EarlierHandlers() {
        struct sigaction earlier {};
        earlier.sa_handler = EarlierHandler;
        sigemptyset(&earlier.sa_mask);
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
            EXPECT_EQ(sigaction(kEndSignals[i], &earlier, &before_[i]), 0);
        }
    }
    ~EarlierHandlers() {
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
            sigaction(kEndSignals[i], &before_[i], nullptr);
        }
    }
    EarlierHandlers(const EarlierHandlers&) = delete;
    EarlierHandlers& operator=(const EarlierHandlers&) = delete;

private:
    struct sigaction before_[std::size(kEndSignals)] {};
};

class EndSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndSignal, ClosesTheWindowAndEndsTheLoopsOfModalBoxes) {
    const EarlierHandlers earlier;
    int closed = 0;
    int boxResult = -1;
    int loopResult = -1;
    {
        EndSignals ending([&closed] { ++closed; });
        QDialog box;
        QTimer::singleShot(0, &box, [&] {
            QTimer::singleShot(0, [] { std::raise(GetParam()); });
            boxResult = box.exec();
        });
        QTimer deadline;  // a wide margin: only a fault waits for it
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        deadline.start(30000);
        loopResult = QCoreApplication::exec();
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(boxResult, QDialog::Rejected);
    EXPECT_EQ(loopResult, 0);
    // Gone with it: every signal has its earlier handling again, the one
    // raised (whose handling the station's handler had set to the default)
    // and the two that were not.
    for (const int signal : kEndSignals) {
        struct sigaction now {};
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, &EarlierHandler) << "signal " << signal;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

// Started with the signal ignored (nohup): it stays ignored.
TEST(EndSignal, AnIgnoredSignalStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &before), 0);
    int closed = 0;
    {
        EndSignals ending([&closed] { ++closed; });
        std::raise(SIGHUP);
        const QDeadlineTimer deadline(300);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    EXPECT_EQ(closed, 0);
    struct sigaction now {};
    sigaction(SIGHUP, &before, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
