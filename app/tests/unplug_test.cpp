// The recorder's adapter pulled out mid-run and plugged in again: the window
// on a real serial port object whose device is a pseudo-terminal reached
// through a fixed name (a symbolic link), as /dev/ttyUSB0 comes and goes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "app/serial_comm.h"
#include "app/tests/port_station.h"
#include "app/tests/pty_recorder.h"

using namespace station;

namespace {

using testsupport::PtyRecorder;

constexpr int kWaitMs = 10000;

class Unplug : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString name;  // the port's fixed name
    std::unique_ptr<PtyRecorder> device = std::make_unique<PtyRecorder>();
    std::unique_ptr<SerialComm> comm;
    QStringList errors;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        name = dir.filePath(QStringLiteral("ttyRecorder"));
        PlugIn(*device);
        comm = std::make_unique<SerialComm>(name);
        window = std::make_unique<MainWindow>(
            *comm, ModalBoxes{[this](const QString& m) { errors << m; }, [](const QString&) {}});
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();  // ticks come from the test
        ASSERT_TRUE(errors.isEmpty());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The name now leads to this device.
    void PlugIn(PtyRecorder& pty) {
        QFile::remove(name);
        ASSERT_TRUE(QFile::link(QString::fromStdString(pty.SlavePath()), name));
        pty.StartRecorder();
    }
    void Unplugged() { QFile::remove(name); }

    const core::RecorderState& State() { return window->State(); }
    void Run() { QTest::keyClick(window.get(), Qt::Key_F5); }
    bool Reading(int n) {
        window->FirePollTick();
        return testsupport::WaitUntil(
            [&] {
                return State().ReadingIndex == n && State().PlottedCount == std::max(0, n - 1) &&
                       State().LastCommand == 36;
            },
            kWaitMs);
    }
};

TEST_F(Unplug, SaysFaultStaysQuietAndRunOpensThePortAgain) {
    Run();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window->StatusText() == "Running..."; }, kWaitMs));
    ASSERT_TRUE(Reading(1));

    device->HangUp();
    Unplugged();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window->StatusText() == "fault"; }, kWaitMs));
    EXPECT_EQ(State().Polling, 0);
    EXPECT_FALSE(comm->IsOpen());

    // Nothing spins: a second of ticks and idling costs next to no CPU.
    const double cpuBefore = testsupport::ProcessCpuMs();
    for (int tick = 0; tick < 4; ++tick) {
        window->FirePollTick();
        testsupport::Idle(250);
    }
    EXPECT_LT(testsupport::ProcessCpuMs() - cpuBefore, 400.0) << "the event loop spins after the hang-up";
    EXPECT_EQ(window->StatusText(), "fault");
    EXPECT_TRUE(errors.isEmpty());

    // Run with nothing behind the name: the error box, and nothing sent.
    Run();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error opening serial port")});
    EXPECT_FALSE(comm->IsOpen());

    // A new device under the same name: Run reads back and starts.
    auto replugged = std::make_unique<PtyRecorder>();
    replugged->recorder().SetParameters({170, 70, 260, 40, 240, 30});
    PlugIn(*replugged);
    Run();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window->StatusText() == "Running..."; }, kWaitMs));
    EXPECT_TRUE(comm->IsOpen());
    EXPECT_EQ(State().Temp2, 260);
    ASSERT_TRUE(Reading(1));
    ASSERT_TRUE(Reading(2));
    EXPECT_EQ(State().PlottedCount, 1);
    EXPECT_EQ(errors.size(), 1);
    window.reset();
    comm.reset();
}

}  // namespace
