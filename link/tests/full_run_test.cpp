// Whole runs against the simulated recorder, ticks driven by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "link/commands.h"
#include "link/protocol.h"
#include "sim/tests/sim_rig.h"

namespace {

class FullRun : public ::testing::Test, public simtest::SimRig {
protected:
    int polls = 0;  // ticks that sent 34

    void SetUp() override {
        state.Channel2[0] = -7;  // sentinels next to the channel arrays' ends
        core::RunCommand(station);
        sim::DeliverPending(port, station);
        ASSERT_EQ(display.status, "Running...");
    }
    // One tick; false when it sent no poll.
    bool Tick() {
        const auto served = recorder.ReadingsServed();
        state.TxByte = 0;
        core::PollTick(station);
        const bool polled = state.TxByte == core::kCmdHigh1;
        if (polled) {
            ++polls;
            EXPECT_EQ(recorder.ReadingsServed(), served + 1);
        }
        return polled;
    }
};

TEST_F(FullRun, ThousandReadingsThenThePollsStop) {
    int switchedAt = 0;
    for (int tick = 1; tick <= 1100 && Tick(); ++tick) {
        sim::DeliverPending(port, station);
        if (switchedAt == 0 && state.ChartPage == 1000) {
            switchedAt = state.PlottedCount;
        }
    }
    EXPECT_EQ(polls, 1000);
    EXPECT_EQ(state.ReadingIndex, 1000);
    EXPECT_EQ(state.PlottedCount, 999);
    EXPECT_EQ(state.ProfileLength, 1000);
    EXPECT_EQ(switchedAt, 501);
    EXPECT_EQ(state.RolloverPending, 0);
    EXPECT_EQ(state.Polling, 1);
    // No further reading is requested.
    for (int tick = 0; tick < 5; ++tick) {
        EXPECT_FALSE(Tick());
    }
    int peak = 0;
    for (int k = 1; k <= 1000; ++k) {
        const auto [one, two] = recorder.TemperatureTenths(k);
        ASSERT_EQ(state.Channel1[k], one / 10) << k;
        ASSERT_EQ(state.Channel2[k], two / 10) << k;
        if (k > 1) {
            peak = std::max(peak, one / 10);
        }
    }
    EXPECT_EQ(state.PeakTemp, peak);
    EXPECT_EQ(state.PeakTemp, recorder.temp2);
    EXPECT_EQ(state.Channel2[0], -7);
    EXPECT_EQ(display.Text(core::Field::RunTimeLabel), "999 S");
    EXPECT_EQ(display.status, "Running...");
}

// Every seventh reading loses its answers after channel 1, so the next poll
// cuts it short: ReadingIndex reaches 1000 long before PlottedCount reaches
// the poll limit, and the polls that follow must store nothing.
TEST_F(FullRun, CutShortReadingsStopAtTheLastIndex) {
    for (int tick = 1; tick <= 1400; ++tick) {
        ASSERT_TRUE(Tick()) << tick;
        if (tick % 7 == 0) {
            core::ReceiveData(station, port.TakePending().data(), 1);  // H1 only
            port.TakePending();                                               // L1 lost
        } else {
            sim::DeliverPending(port, station);
        }
        ASSERT_LE(state.ReadingIndex, 1000);
    }
    EXPECT_EQ(state.ReadingIndex, 1000);
    EXPECT_EQ(state.ProfileLength, 1000);
    EXPECT_LT(state.PlottedCount, 999);
    EXPECT_EQ(state.Polling, 1);
    EXPECT_EQ(state.Channel2[0], -7);
    EXPECT_EQ(state.LastCommand, core::kCmdHigh1);  // the last reply to 34 was dropped
    const int plotted = state.PlottedCount;
    Tick();
    sim::DeliverPending(port, station);
    EXPECT_EQ(state.PlottedCount, plotted);
}

}  // namespace

// Whoever follows the run hears of its start, of each reading drawn (after
// it is drawn), and of a stop the recorder acknowledged or a lost port.
struct EventLog : core::RunEvents {
    const core::RecorderState& state;
    const testsupport::FakeDisplay& display;
    std::vector<std::string> events;
    EventLog(const core::RecorderState& st, const testsupport::FakeDisplay& d) : state(st), display(d) {}
    void Note(const char* what) { events.push_back(std::string(what) + " " + std::to_string(state.PlottedCount)); }
    void RunStarted() override { Note(state.RunRequested == 0 ? "started" : "started too early"); }
    void ReadingPlotted() override {
        Note(display.Text(core::Field::RunTimeLabel) == std::to_string(state.PlottedCount) + " S" ? "drawn" : "not drawn");
    }
    void RunEnded() override { Note("ended"); }
};

TEST(RunEvents, StartEachDrawnReadingStopAndLostPort) {
    simtest::SimRig rig;
    EventLog log(rig.state, rig.display);
    rig.station.runEvents = &log;
    core::RunCommand(rig.station);
    rig.Deliver();
    for (int tick = 1; tick <= 4; ++tick) {  // reading 1 is stored, not drawn
        core::PollTick(rig.station);
        rig.Deliver();
    }
    core::StopCommand(rig.station);
    rig.Deliver();
    core::PortLost(rig.station);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"started 0", "drawn 1", "drawn 2", "drawn 3", "ended 3", "ended 3"}));
}

// Two followers on one list hear the same run, each in the order wired; one
// taken off hears nothing more.
TEST(RunEvents, EveryFollowerOnTheListHearsTheRun) {
    simtest::SimRig rig;
    EventLog first(rig.state, rig.display);
    EventLog second(rig.state, rig.display);
    core::RunEventList followers;
    EXPECT_TRUE(followers.Empty());
    followers.Add(first);
    followers.Add(second);
    rig.station.runEvents = &followers;
    core::RunCommand(rig.station);
    rig.Deliver();
    for (int tick = 1; tick <= 3; ++tick) {
        core::PollTick(rig.station);
        rig.Deliver();
    }
    followers.Remove(second);
    core::StopCommand(rig.station);
    rig.Deliver();
    EXPECT_EQ(first.events, (std::vector<std::string>{"started 0", "drawn 1", "drawn 2", "ended 2"}));
    EXPECT_EQ(second.events, (std::vector<std::string>{"started 0", "drawn 1", "drawn 2"}));
}
