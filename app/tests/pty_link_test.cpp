// The core protocol over a real serial port object: SerialComm on a
// pseudo-terminal whose far side is the simulated recorder.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTimer>

#include <string>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/serial_comm.h"
#include "app/tests/port_station.h"
#include "app/tests/pty_recorder.h"
#include "link/commands.h"

using namespace station;

namespace {

using core::Field;
using testsupport::PortStation;
using testsupport::PtyRecorder;
using Bytes = PtyRecorder::Bytes;

// An upper limit, not a delay: WaitUntil returns soon after its condition holds, so a high value
// costs time only when a test fails.
constexpr int kWaitMs = 10000;

struct LinkCase {
    const char* name;
    sim::Faults faults;
};

// googletest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// Each TEST_P below runs once per LinkCase. The members build on one another: the port needs the
// path of the pseudo-terminal and the rig needs the port, so their order must stay. They are
// destroyed in reverse, the rig's connection first.
class PtyLink : public ::testing::TestWithParam<LinkCase> {
protected:
    PtyRecorder pty;
    SerialComm port{QString::fromStdString(pty.SlavePath())};
    PortStation rig{port};

    void SetUp() override {
        // Set before StartRecorder, because the service thread uses the recorder without a lock.
        pty.recorder().faults = GetParam().faults;
        pty.recorder().SetParameters({160, 80, 280, 50, 150, 30});
        pty.StartRecorder();
        ASSERT_NO_THROW(port.OpenPort());
    }

    // The edit for Time3 is filled at the end of the read-back, so text in it means that the other
    // five have come. The wait runs the event loop, which is what feeds the answers into
    // ReceiveData.
    bool WaitReadBack() {
        return testsupport::WaitUntil([&] { return !rig.display.Text(Field::Time3Edit).empty(); }, kWaitMs);
    }
};

TEST_P(PtyLink, ParameterLoadBringsBackTheSixParameters) {
    core::ParameterLoadCommand(rig.station);
    ASSERT_TRUE(WaitReadBack());
    EXPECT_EQ(rig.state.Temp1, 160);
    EXPECT_EQ(rig.state.Time1, 80);
    EXPECT_EQ(rig.state.Temp2, 280);  // travelled as 80
    EXPECT_EQ(rig.state.Time2, 50);
    EXPECT_EQ(rig.state.Temp3, 150);
    EXPECT_EQ(rig.state.Time3, 30);
    EXPECT_EQ(rig.display.Text(Field::Temp2Edit), "280");
    EXPECT_EQ(rig.state.LastCommand, core::kCmdReadTime3);
    // Leaves time for a surplus command to show up in the exact list below, where 4 opens the
    // read-back and 5 to 10 follow.
    testsupport::Idle(50);
    EXPECT_EQ(pty.Received(), (Bytes{4, 5, 6, 7, 8, 9, 10}));
}

TEST_P(PtyLink, ParameterSendReachesTheRecorder) {
    core::ParameterLoadCommand(rig.station);
    ASSERT_TRUE(WaitReadBack());
    // All six new values differ from those set in SetUp, so one that got lost on the way shows.
    // 256 and 299 are also more than one byte can hold.
    rig.state.Temp1 = 170;
    rig.state.Time1 = 70;
    rig.state.Temp2 = 256;
    rig.state.Time2 = 45;
    rig.state.Temp3 = 299;
    rig.state.Time3 = 20;
    core::ParameterSendCommand(rig.station);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !rig.display.messages.empty(); }, kWaitMs));
    EXPECT_EQ(rig.display.messages, std::vector<std::string>{"Finished!"});
    testsupport::Idle(50);
    // Joins the service thread, which changes the recorder's fields without a lock, so they may be
    // read from here on.
    pty.Stop();
    const sim::Recorder& r = pty.recorder();
    EXPECT_EQ(r.temp1, 170);
    EXPECT_EQ(r.time1, 70);
    EXPECT_EQ(r.temp2, 256);
    EXPECT_EQ(r.time2, 45);
    EXPECT_EQ(r.temp3, 299);
    EXPECT_EQ(r.time3, 20);
    EXPECT_EQ(r.ParametersOwed(), 0);
}

// Each tick comes once the reading before it is complete, however slowly a
// loaded machine lets the answers through: no reading is cut short.
TEST_P(PtyLink, RunRecordsReadingsOfTheOven) {
    core::RunCommand(rig.station);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return rig.state.Polling == 1; }, kWaitMs));
    for (int reading = 1; reading <= 5; ++reading) {
        core::PollTick(rig.station);
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return rig.state.ReadingIndex == reading && !rig.station.line.answerOwed; }, kWaitMs))
            << "reading " << reading;
    }
    testsupport::Idle(50);  // nothing further comes

    EXPECT_EQ(rig.display.status, "Running...");
    EXPECT_EQ(rig.state.Polling, 1);
    EXPECT_EQ(rig.state.LinkAlive, 1);
    // Every reading asked for was answered in full, so the recorder's
    // seconds and the PC's reading numbers agree.
    sim::Recorder oven;
    // A second model with the same parameters gives the expected temperatures without touching the
    // one the service thread uses. It counts in tenths and the PC keeps whole degrees, cut off and
    // not rounded: 1237 would be stored as 123.
    oven.SetParameters({160, 80, 280, 50, 150, 30});
    ASSERT_GE(rig.state.ReadingIndex, 5);
    for (int i = 1; i <= rig.state.ReadingIndex; ++i) {
        const auto [one, two] = oven.TemperatureTenths(i);
        EXPECT_EQ(rig.state.Channel1[static_cast<std::size_t>(i)], one / 10) << "reading " << i;
        EXPECT_EQ(rig.state.Channel2[static_cast<std::size_t>(i)], two / 10) << "reading " << i;
    }
    EXPECT_EQ(rig.state.PlottedCount, rig.state.ReadingIndex - 1);  // the first is not drawn
}

INSTANTIATE_TEST_SUITE_P(
    Recorder, PtyLink,
    ::testing::Values(LinkCase{"Prompt", {}},
                      // Bytes after the answer come in the same receive
                      // event and are dropped, not taken for later answers.
                      LinkCase{"ExtraBytesAfterEveryAnswer", [] {
                                   sim::Faults f;
                                   f.extraBytes = 3;
                                   return f;
                               }()},
                      LinkCase{"SlowAnswers", [] {
                                   sim::Faults f;
                                   // Serve sleeps this long before each answer, so a read-back of
                                   // seven commands takes at least 7 * 25 = 175 ms.
                                   f.replyDelayMs = 25;
                                   return f;
                               }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PtyLinkSilent, SilentRecorderLeavesTheChainWaiting) {
    PtyRecorder pty;
    pty.recorder().faults.silent = true;
    pty.StartRecorder();
    SerialComm port(QString::fromStdString(pty.SlavePath()));
    port.OpenPort();
    PortStation rig(port);
    core::ParameterLoadCommand(rig.station);
    // Waits on the recorder's side, as no answer will change anything on the PC's. The idle time
    // after it shows that the command is not repeated.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pty.ReceivedCount() == 1; }, kWaitMs));
    testsupport::Idle(100);
    EXPECT_EQ(rig.state.LastCommand, core::kCmdReadParameters);
    EXPECT_EQ(pty.Received(), Bytes{4});
    EXPECT_TRUE(rig.display.Text(Field::Time3Edit).empty());
}

// korvalen --port NAME: the station window opens the named pseudo-terminal
// instead of the first serial port and talks to the recorder on it.
TEST(PortOption, TheStationWindowWorksOnThePortTheCommandLineNames) {
    PtyRecorder pty;
    pty.recorder().SetParameters({160, 80, 280, 50, 150, 30});
    pty.StartRecorder();
    const qtshared::Translations english{QStringList(), QString()};
    const CommandLine line =
        ReadCommandLine({QStringLiteral("korvalen"), QStringLiteral("--port"), QString::fromStdString(pty.SlavePath())},
                        Program::Station, english);
    ASSERT_FALSE(line.exitStatus.has_value()) << line.err.toStdString();

    SerialComm comm(line.portName);
    QStringList errors;
    // Declared after comm and errors, so it is destroyed before both: it works on the port, and
    // its error callback writes into the list. The print dialog callback is left empty.
    MainWindow window(comm, ModalBoxes{[&errors](const QString& m) { errors << m; }, [](const QString&) {}});
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // Nothing in this test calls OpenPort, so the window must have done it.
    EXPECT_TRUE(comm.IsOpen());
    EXPECT_EQ(comm.PortName(), QString::fromStdString(pty.SlavePath()));  // kept for a later reopen

    window.findChild<QAction*>(QStringLiteral("PARAMETERRECORD1"))->trigger();
    auto* time3 = window.findChild<QLineEdit*>(QStringLiteral("Edit34"));
    ASSERT_TRUE(testsupport::WaitUntil([time3] { return !time3->text().isEmpty(); }, kWaitMs));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit29"))->text(), QStringLiteral("160"));
    EXPECT_EQ(time3->text(), QStringLiteral("30"));
    EXPECT_EQ(pty.Received(), (Bytes{4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
