// SimComm: the simulated recorder behind the port interface.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <string>

#include "app/sim_comm.h"
#include "app/tests/port_station.h"
#include "link/commands.h"
#include "state/errors.h"

using namespace station;

namespace {

using testsupport::OpenError;
using core::Field;
using testsupport::PortStation;

// An upper bound rather than a delay: QSignalSpy::wait returns as soon as the signal comes, so
// only a failing test spends the full five seconds.
constexpr int kWaitMs = 5000;

bool Write(SimComm& port, std::uint8_t byte) { return port.WritePort(&byte, 1); }

TEST(SimComm, OpenAndCloseBehaveLikeAPort) {
    SimComm port;
    EXPECT_FALSE(port.IsOpen());
    port.ClosePort();  // harmless when closed
    EXPECT_FALSE(Write(port, 4));

    // The flag takes effect at each open, so one object can first refuse and then, once it is
    // cleared, open normally; a refused open must leave nothing behind that blocks the next.
    port.failOpen = true;
    EXPECT_EQ(OpenError(port), "Error opening serial port");
    EXPECT_FALSE(port.IsOpen());
    port.failOpen = false;

    EXPECT_EQ(OpenError(port), "(opened)");
    EXPECT_EQ(OpenError(port), "This serial port already opened");
    EXPECT_TRUE(port.IsOpen());
    port.ClosePort();
    port.ClosePort();
    EXPECT_FALSE(port.IsOpen());
}

TEST(SimComm, AnswerComesAsItsOwnEventAfterTheWrite) {
    SimComm port;
    port.OpenPort();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    ASSERT_TRUE(Write(port, 4));
    // This has to be checked before spy.wait, which runs the event loop and so lets the answer
    // through.
    EXPECT_TRUE(spy.isEmpty());  // never from inside the write
    ASSERT_TRUE(spy.wait(kWaitMs));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), QByteArray("\x04", 1));
}

TEST(SimComm, ExtraBytesShareTheAnswersEvent) {
    SimComm port;
    // One answer byte plus two extra gives the three bytes expected below in a single event.
    port.recorder().faults.extraBytes = 2;
    port.OpenPort();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    Write(port, 4);
    ASSERT_TRUE(spy.wait(kWaitMs));
    // The wait ends at the first event; idling on gives a wrongly split second event time to show
    // up before the count.
    testsupport::Idle(30);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toByteArray().size(), 3);
}

TEST(SimComm, LongAnswerIsCutAt2048Bytes) {
    SimComm port;
    // The one answer byte and 3000 extra make 3001, so the first event takes 2048 and the second
    // the remaining 953.
    port.recorder().faults.extraBytes = 3000;
    port.OpenPort();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    Write(port, 4);
    ASSERT_TRUE(spy.wait(kWaitMs));
    testsupport::Idle(30);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toByteArray().size(), 2048);
    EXPECT_EQ(spy.at(1).at(0).toByteArray().size(), 953);
}

TEST(SimComm, ClosingDropsAnswersNotYetDelivered) {
    SimComm port;
    port.OpenPort();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    Write(port, 4);
    // No event loop runs between the write and the close, so the answer to 4 is still pending
    // here. Reopening at once matters: with the port left closed, silence would not show that the
    // old answer was dropped.
    port.ClosePort();
    port.OpenPort();
    testsupport::Idle(50);
    EXPECT_TRUE(spy.isEmpty());
    Write(port, 5);
    ASSERT_TRUE(spy.wait(kWaitMs));
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), QByteArray(1, static_cast<char>(port.recorder().temp1)));
}

TEST(SimComm, SilentRecorderSendsNoEvent) {
    SimComm port;
    port.recorder().faults.silent = true;
    port.OpenPort();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    // The write succeeds even though no answer follows, since its result speaks only for the
    // sending.
    EXPECT_TRUE(Write(port, 4));
    testsupport::Idle(50);
    EXPECT_TRUE(spy.isEmpty());
}

// The chain of a parameter read: each answer is handled, and sends the
// next command, in an event of its own.
TEST(SimComm, ParameterLoadThroughTheCore) {
    SimComm port;
    // 290 is above 255, so a load that kept only the low byte would give 34 and fail the
    // comparison below.
    port.recorder().temp2 = 290;
    port.OpenPort();
    PortStation rig(port);
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    core::ParameterLoadCommand(rig.station);
    // The command only starts the chain; the later steps run from the event loop, and text in this
    // field serves as the sign that the last value has arrived.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !rig.display.Text(Field::Time3Edit).empty(); }, kWaitMs));
    EXPECT_EQ(spy.size(), 7);
    for (const auto& event : spy) {
        EXPECT_EQ(event.at(0).toByteArray().size(), 1);
    }
    const sim::Recorder& r = port.recorder();
    EXPECT_EQ(rig.state.Temp1, r.temp1);
    EXPECT_EQ(rig.state.Time1, r.time1);
    EXPECT_EQ(rig.state.Temp2, 290);
    EXPECT_EQ(rig.state.Time2, r.time2);
    EXPECT_EQ(rig.state.Temp3, r.temp3);
    EXPECT_EQ(rig.state.Time3, r.time3);
}

TEST(SimComm, RunThroughTheCoreRecordsReadings) {
    SimComm port;
    port.OpenPort();
    PortStation rig(port);
    QTimer ticks;
    ticks.setInterval(100);
    QObject::connect(&ticks, &QTimer::timeout, [&] { core::PollTick(rig.station); });
    core::RunCommand(rig.station);
    ticks.start();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return rig.state.PlottedCount >= 3; }, kWaitMs));
    ticks.stop();
    // With the ticks stopped first, this lets the answer to the last request arrive; otherwise the
    // recorder could have served one reading more than the station has stored.
    testsupport::Idle(100);
    EXPECT_EQ(rig.display.status, "Running...");
    EXPECT_TRUE(port.recorder().Recording());
    EXPECT_EQ(port.recorder().ReadingsServed(), rig.state.ReadingIndex);
    // Readings are numbered from 1 on both sides. The recorder gives tenths and the station keeps
    // whole degrees, so 250 is stored as 25.
    for (int i = 1; i <= rig.state.ReadingIndex; ++i) {
        EXPECT_EQ(rig.state.Channel1[static_cast<std::size_t>(i)], port.recorder().TemperatureTenths(i).first / 10);
    }
    EXPECT_EQ(rig.display.Text(Field::CurrentTempLabel),
              "Temp:  " + std::to_string(rig.state.Channel1[static_cast<std::size_t>(rig.state.ReadingIndex)]) +
                  " \xE2\x84\x83");
}

}  // namespace
