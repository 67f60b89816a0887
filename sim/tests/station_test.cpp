// The simulated recorder against the real core, in process.
#include <gtest/gtest.h>

#include <string>

#include "link/commands.h"
#include "link/protocol.h"
#include "sim/tests/sim_rig.h"

namespace {

using core::Field;

// Joins the wired rig to the test fixture, so each test gets a fresh station and recorder and can
// reach their members directly.
class SimulatedStation : public ::testing::Test, public simtest::SimRig {
protected:
    // The tick only sends; the answers wait in the port until Deliver hands them to the station.
    void Tick() {
        core::PollTick(station);
        Deliver();
    }
    // One Deliver is enough for the whole chain, in which each answer makes the station send its
    // next command, up to the start itself.
    void StartRun() {
        core::RunCommand(station);
        Deliver();
    }
};

TEST_F(SimulatedStation, RunReadsBackStartsAndRecords) {
    // 280 does not fit a byte, so reading "280" in the edit below shows that the station decodes
    // what the recorder coded.
    recorder.temp2 = 280;
    StartRun();
    EXPECT_EQ(display.Text(Field::Temp1Edit), "150");
    EXPECT_EQ(display.Text(Field::Temp2Edit), "280");
    EXPECT_TRUE(recorder.Recording());
    EXPECT_EQ(display.status, "Running...");
    EXPECT_EQ(state.Polling, 1);
    EXPECT_EQ(state.LinkAlive, 1);

    for (int tick = 1; tick <= 40; ++tick) {
        Tick();
    }
    EXPECT_EQ(state.ReadingIndex, 40);
    // Plotting and the run time trail the reading index by one: 40 readings give 39 points and "39
    // S".
    EXPECT_EQ(state.PlottedCount, 39);
    EXPECT_EQ(state.ProfileLength, 40);
    for (int k = 1; k <= 40; ++k) {
        const auto [one, two] = recorder.TemperatureTenths(k);
        // The recorder counts in tenths and the station keeps whole degrees, cut off rather than
        // rounded: 1507 becomes 150.
        ASSERT_EQ(state.Channel1[k], one / 10) << k;
        ASSERT_EQ(state.Channel2[k], two / 10) << k;
    }
    EXPECT_EQ(display.Text(Field::CurrentTempLabel), "Temp:  " + std::to_string(state.Channel1[40]) + " ℃");
    EXPECT_EQ(display.Text(Field::RunTimeLabel), "39 S");
    EXPECT_EQ(display.status, "Running...");
}

TEST_F(SimulatedStation, ParameterLoadFillsTheEditsWithoutARun) {
    recorder.temp1 = 165;
    recorder.time1 = 75;
    recorder.temp2 = 299;
    recorder.time2 = 35;
    recorder.temp3 = 256;
    recorder.time3 = 20;
    core::ParameterLoadCommand(station);
    Deliver();
    EXPECT_EQ(display.Text(Field::Temp1Edit), "165");
    EXPECT_EQ(display.Text(Field::Time1Edit), "75");
    EXPECT_EQ(display.Text(Field::Temp2Edit), "299");
    EXPECT_EQ(display.Text(Field::Time2Edit), "35");
    EXPECT_EQ(display.Text(Field::Temp3Edit), "256");
    EXPECT_EQ(display.Text(Field::Time3Edit), "20");
    EXPECT_FALSE(recorder.Recording());
    // The chain ends with the read of time3. No start follows it, because no run was requested.
    EXPECT_EQ(state.LastCommand, core::kCmdReadTime3);
}

TEST_F(SimulatedStation, ParameterSendWritesTheRecordersParameters) {
    core::ParameterLoadCommand(station);
    Deliver();
    state.Temp1 = 170;
    state.Time1 = 80;
    state.Temp2 = 285;
    state.Time2 = 45;
    state.Temp3 = 150;
    state.Time3 = 30;
    core::ParameterSendCommand(station);
    Deliver();
    EXPECT_EQ(recorder.temp1, 170);
    EXPECT_EQ(recorder.time1, 80);
    EXPECT_EQ(recorder.temp2, 285);
    EXPECT_EQ(recorder.time2, 45);
    EXPECT_EQ(recorder.temp3, 150);
    EXPECT_EQ(recorder.time3, 30);
    EXPECT_EQ(display.messages, std::vector<std::string>{"Finished!"});
    // One pause of 100 for each of the six values sent.
    EXPECT_EQ(pause.pauses, std::vector<int>(6, 100));
    EXPECT_EQ(recorder.ParametersOwed(), 0);
}

TEST_F(SimulatedStation, ExtraBytesInABurstChangeNothing) {
    recorder.faults.extraBytes = 4;
    StartRun();
    for (int tick = 1; tick <= 20; ++tick) {
        Tick();
    }
    // One reading per tick, although four surplus bytes follow each answer; a surplus byte taken
    // for an answer would upset the count.
    EXPECT_EQ(state.ReadingIndex, 20);
    EXPECT_EQ(state.PlottedCount, 19);
    EXPECT_EQ(state.Channel1[20], recorder.TemperatureTenths(20).first / 10);
}

TEST_F(SimulatedStation, CorruptChecksumsHoldTheFallbackValue) {
    recorder.faults.corruptChecksum = true;
    StartRun();
    for (int tick = 1; tick <= 10; ++tick) {
        Tick();
    }
    for (int k = 1; k <= 10; ++k) {
        // A reading whose checksum fails is stored as 45 on both channels, from the very first
        // one. It still takes its place in the run, so the plotted count goes on to 9.
        ASSERT_EQ(state.Channel1[k], 45) << k;
        ASSERT_EQ(state.Channel2[k], 45) << k;
    }
    EXPECT_EQ(state.PlottedCount, 9);
}

TEST_F(SimulatedStation, ARecorderThatMissesTheStartIsReportedAtTheFourthTick) {
    recorder.faults.silentToStart = true;
    StartRun();
    EXPECT_EQ(display.status, "Waitting...");
    // Three unanswered ticks are tolerated; the fourth reports the fault and ends the polling.
    for (int tick = 1; tick <= 3; ++tick) {
        Tick();
        EXPECT_EQ(display.status, "Waitting...") << tick;
    }
    Tick();
    EXPECT_EQ(display.status, "fault");
    EXPECT_EQ(state.Polling, 0);
    EXPECT_EQ(state.ReadingIndex, 0);
}

TEST_F(SimulatedStation, WrongAnswersNeverStartARun) {
    recorder.faults.wrongAnswers = true;
    StartRun();
    EXPECT_EQ(state.LastCommand, core::kCmdReadParameters);
    // The chain is stuck at its first command, but the request stays set. That is why a plain
    // parameter load later goes on to start the run.
    EXPECT_EQ(state.RunRequested, 1);
    EXPECT_TRUE(display.texts.empty());
    // Once the recorder behaves, a Parameter Load completes and starts the run.
    recorder.faults.wrongAnswers = false;
    core::ParameterLoadCommand(station);
    Deliver();
    EXPECT_EQ(display.status, "Running...");
    EXPECT_EQ(state.RunRequested, 0);
}

TEST_F(SimulatedStation, StopAcknowledgedKeepsPolling) {
    StartRun();
    Tick();
    Tick();
    core::StopCommand(station);
    Deliver();
    EXPECT_FALSE(recorder.Recording());
    EXPECT_EQ(display.status, "Stop");
    // The acknowledged stop sets LinkAlive to 2 and leaves polling on, so the next tick still
    // takes reading 3.
    EXPECT_EQ(state.LinkAlive, 2);
    Tick();
    EXPECT_EQ(state.ReadingIndex, 3);
}

}  // namespace
