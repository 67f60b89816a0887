// The poll timer and the operator commands, over sequences of ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/frame.h"
#include "link/commands.h"
#include "link/protocol.h"
#include "link/tests/scripted_line.h"
#include "state/errors.h"
#include "testsupport/fakes.h"

namespace {

using linktest::Receive;
using Bytes = std::vector<std::uint8_t>;

int Count(const Bytes& bytes, std::uint8_t b) { return static_cast<int>(std::count(bytes.begin(), bytes.end(), b)); }

// A station just started with the port open, and a recorder that answers the
// parameter read-back; how it answers the start command is up to each test.
class Commands : public ::testing::Test {
protected:
    testsupport::Rig r;
    // Built from r, so it must stay declared after it: members are constructed in declaration
    // order.
    linktest::ScriptedLine line{r};
    // The lambda in SetUp reads this each time a start command is answered, so a test may still
    // change it after SetUp has run.
    bool answerStart = true;

    void SetUp() override {
        // The reset leaves LinkAlive nonzero, which is what keeps the watchdog quiet until a run
        // starts and sets it to 0.
        core::ResetChart(r.state, r.canvas);  // start-up with the port open
        line.answer = [this](std::uint8_t b) -> std::optional<std::uint8_t> {
            switch (b) {
                // Must be 4: ReceiveData takes no other byte as the answer to this command, and
                // the read-back would stall at its first step.
                case core::kCmdReadParameters: return 4;
                case core::kCmdReadTemp1: return 150;
                case core::kCmdReadTime1: return 90;
                // Below 100, so DecodeSetPoint reads it as 45 + 200 = 245. The 230 sent for Temp3
                // is 100 or more and is stored unchanged, so the two set points cover both
                // branches.
                case core::kCmdReadTemp2: return 45;
                case core::kCmdReadTime2: return 60;
                case core::kCmdReadTemp3: return 230;
                case core::kCmdReadTime3: return 40;
                case core::kCmdStart:
                    if (answerStart) {
                        return 1;
                    }
                    return std::nullopt;
                // Polls (34) fall in here too. They go unanswered, so in these tests a reading
                // advances only when a test feeds a byte itself.
                default: return std::nullopt;
            }
        };
    }
    void Tick() {
        // Polls first and delivers answers afterwards. Tests that need a tick to fall while an
        // answer is still owed call PollTick directly instead.
        core::PollTick(r.station);
        line.Pump();
    }
};

// ---------------------------------------------------------------- watchdog

struct Watch {
    int answeredAfterTick;  // 0: never
    std::vector<std::string> statusAtTick;  // ticks 1..8
};

class Watchdog : public Commands, public ::testing::WithParamInterface<Watch> {};

// Each pass checks the tick before it delivers the late answer, so an answer given after tick 3
// first shows in the status and in the polling at tick 4. With an answer after tick 6, ticks 4 to
// 6 report the fault and tick 7 reads as running.
TEST_P(Watchdog, ReportsFaultFromTheFourthTickUntilTheStartIsAnswered) {
    const Watch& w = GetParam();
    answerStart = false;
    core::RunCommand(r.station);
    line.Pump();
    // The read-back has run to its end and the start command is out, still owed its answer.
    // StartOfRun has set LinkAlive and SilentTicks to 0, so the ticks below count from zero.
    ASSERT_EQ(r.port.written.back(), core::kCmdStart);
    ASSERT_EQ(r.display.status, "Waitting...");
    for (int tick = 1; tick <= 8; ++tick) {
        const auto before = r.port.written.size();
        Tick();
        EXPECT_EQ(r.display.status, w.statusAtTick[tick - 1]) << "tick " << tick;
        // Looks at the first byte this tick added. The size check comes first because the index is
        // past the end when the tick wrote nothing.
        const bool polled = r.port.written.size() > before && r.port.written[before] == core::kCmdHigh1;
        EXPECT_EQ(polled, w.answeredAfterTick != 0 && tick > w.answeredAfterTick) << "tick " << tick;
        if (tick == w.answeredAfterTick) {
            // Answer 1 sets LinkAlive, which ends the faults, and also Polling, which lets the
            // next tick send 34.
            Receive(r, {1});
        }
    }
}

const std::vector<std::string> kNeverAnswered = {"Waitting...", "Waitting...", "Waitting...", "fault",
                                                 "fault",       "fault",       "fault",       "fault"};

INSTANTIATE_TEST_SUITE_P(
    StartAnswers, Watchdog,
    ::testing::Values(Watch{3, {"Waitting...", "Waitting...", "Waitting...", "Running...", "Running...", "Running...",
                                "Running...", "Running..."}},
                      Watch{0, kNeverAnswered},
                      Watch{6, {"Waitting...", "Waitting...", "Waitting...", "fault", "fault", "fault", "Running...",
                                "Running..."}}));

TEST_F(Commands, FaultIsWrittenAgainOnEveryLaterTick) {
    answerStart = false;
    core::RunCommand(r.station);
    line.Pump();
    for (int tick = 1; tick <= 10; ++tick) {
        Tick();
    }
    // Ticks 1 to 3 are silent and ticks 4 to 10 each write the status, which makes 7.
    EXPECT_EQ(std::count(r.display.statusHistory.begin(), r.display.statusHistory.end(), "fault"), 7);
    EXPECT_EQ(Count(r.port.written, core::kCmdHigh1), 0);
}

TEST_F(Commands, AnyAnswerToTheStartEndsTheFaultsWithoutPolling) {
    answerStart = false;
    core::RunCommand(r.station);
    line.Pump();
    for (int tick = 1; tick <= 4; ++tick) {
        Tick();
    }
    // Any answer to the start sets LinkAlive to 1, but only the value 1 sets Polling and the
    // running status. A 0 therefore silences the watchdog and leaves the polling off.
    Receive(r, {0});
    const auto history = r.display.statusHistory.size();
    for (int tick = 1; tick <= 4; ++tick) {
        Tick();
    }
    EXPECT_EQ(r.display.statusHistory.size(), history);
    EXPECT_EQ(r.display.status, "fault");  // stays as it was, but is not written again
    EXPECT_EQ(Count(r.port.written, core::kCmdHigh1), 0);
}

TEST_F(Commands, StartUpWithTheLinkUpNeverFaults) {
    for (int tick = 1; tick <= 20; ++tick) {
        Tick();
    }
    // The silent count keeps climbing well past the limit of 3. It is LinkAlive, not the count,
    // that holds the fault back here.
    EXPECT_EQ(r.state.SilentTicks, 20);
    EXPECT_TRUE(r.display.statusHistory.empty());
    EXPECT_TRUE(r.port.written.empty());
}

TEST(WatchdogAtStartUp, AFailedOpenFaultsAtTheFourthTick) {
    testsupport::Rig r;  // no chart reset: LinkAlive stays 0
    r.port.open = false;
    for (int tick = 1; tick <= 6; ++tick) {
        core::PollTick(r.station);
        // One status write per tick from the fourth on: none at tick 3, one at tick 4, three at
        // tick 6.
        EXPECT_EQ(r.display.statusHistory.size(), static_cast<std::size_t>(std::max(0, tick - 3))) << tick;
    }
    EXPECT_EQ(r.display.status, "fault");
}

// ---------------------------------------------------------------- poll limit

struct PollCase {
    int polling;
    int plotted;
    bool sends;
};

class PollLimit : public ::testing::TestWithParam<PollCase> {};

TEST_P(PollLimit, TickRequestsAReadingBelow999) {
    testsupport::Rig r;
    r.state.LinkAlive = 1;
    r.state.Polling = GetParam().polling;
    r.state.PlottedCount = GetParam().plotted;
    // Set to something other than 34, so that an unchanged value afterwards shows that the tick
    // sent nothing.
    r.state.LastCommand = 36;
    core::PollTick(r.station);
    EXPECT_EQ(r.port.written, GetParam().sends ? Bytes{34} : Bytes{});
    EXPECT_EQ(r.state.LastCommand, GetParam().sends ? 34 : 36);
}

// The limit is on plotted readings: 998 still polls and 999 does not. The first reading of a run
// is stored but not plotted, so 999 plotted readings mean 1000 stored. The 1200 case shows that a
// count already past the limit stays stopped too.
INSTANTIATE_TEST_SUITE_P(Counts, PollLimit,
                         ::testing::Values(PollCase{1, 0, true}, PollCase{1, 998, true}, PollCase{1, 999, false},
                                           PollCase{1, 1200, false}, PollCase{0, 0, false}, PollCase{0, 500, false},
                                           PollCase{1, -5, true}));

// ---------------------------------------------------------------- commands

TEST_F(Commands, RunResetsTheRunFieldsAndKeepsChannel2) {
    // The two channels get different fill values, so the checks below can tell the one that is
    // cleared from the one that is kept.
    r.state.Channel1.fill(77);
    r.state.Channel2.fill(66);
    r.state.AckCount = 7;
    r.state.ProfileLength = 812;
    r.state.PeakTemp = 240;
    r.state.RolloverPending = 0;
    r.state.ReadingIndex = 812;
    core::RunCommand(r.station);
    // Run itself sends only the read-back command. The start command follows from
    // ReadBackComplete, once the last parameter has arrived and RunRequested is found to be 1.
    EXPECT_EQ(r.port.written, Bytes{4});
    EXPECT_EQ(r.state.LastCommand, core::kCmdReadParameters);
    EXPECT_TRUE(std::all_of(r.state.Channel1.begin(), r.state.Channel1.end(), [](int v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(r.state.Channel2.begin(), r.state.Channel2.end(), [](int v) { return v == 66; }));
    EXPECT_EQ(r.state.AckCount, 0);
    EXPECT_EQ(r.state.RunRequested, 1);
    EXPECT_EQ(r.state.ProfileLength, 0);
    EXPECT_EQ(r.state.PeakTemp, 0);
    EXPECT_EQ(r.state.RolloverPending, 1);
    EXPECT_EQ(r.state.ReadingIndex, 812);  // the start of the run resets it
}

// A pending run request outlives both parameter commands, so the read-back begun by a load can
// still start the run. Only the load clears AckCount; a send goes on from the count it finds. The
// load also goes out while the write is still owed its answer, so operator commands do not wait
// for the line as ticks do.
TEST_F(Commands, ParameterLoadAndSendLeaveTheRunRequestAndTheCount) {
    r.state.RunRequested = 1;
    r.state.AckCount = 5;
    core::ParameterSendCommand(r.station);
    EXPECT_EQ(r.state.AckCount, 5);
    core::ParameterLoadCommand(r.station);
    EXPECT_EQ(r.state.AckCount, 0);
    EXPECT_EQ(r.state.RunRequested, 1);
    EXPECT_EQ(r.port.written, (Bytes{3, 4}));
}

TEST_F(Commands, RunStartsARunThatRecords) {
    core::RunCommand(r.station);
    line.Pump();
    // One command per answer: 4 opens the read-back, 5 to 10 fetch the six parameters, and 1
    // starts the run once the sixth is in.
    EXPECT_EQ(r.port.written, (Bytes{4, 5, 6, 7, 8, 9, 10, 1}));
    EXPECT_EQ(r.display.status, "Running...");
    EXPECT_EQ(r.state.Temp2, 245);
    EXPECT_EQ(r.state.Polling, 1);
    EXPECT_EQ(r.state.RunRequested, 0);
    Tick();
    EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
}

TEST_F(Commands, StopDuringTheReadBackStartsNoRun) {
    core::RunCommand(r.station);
    line.PumpOne();  // 4
    line.PumpOne();  // Temp1
    core::StopCommand(r.station);
    // Without this reset the request would stay pending, and the next completed read-back would
    // start a run after the operator had stopped it.
    EXPECT_EQ(r.state.RunRequested, 0);
    // LastCommand is already 2 when the 90 meant for command 6 arrives. It is taken as a stop
    // answer, so LinkAlive becomes 2, but as it is not the value 2, neither the status nor Polling
    // changes.
    line.Pump();  // the answer owed to 6 is read as the answer to the stop
    EXPECT_EQ(Count(r.port.written, core::kCmdStart), 0);
    EXPECT_EQ(r.state.LinkAlive, 2);
    EXPECT_EQ(r.state.Polling, 0);
    EXPECT_TRUE(r.display.statusHistory.empty());
    // A later read-back completes without starting a run.
    core::ParameterLoadCommand(r.station);
    line.Pump();
    EXPECT_EQ(Count(r.port.written, core::kCmdStart), 0);
    EXPECT_EQ(r.state.LastCommand, core::kCmdReadTime3);
}

TEST_F(Commands, RunWhileSilentStartsWithALaterParameterLoad) {
    auto recorder = line.answer;
    line.answer = nullptr;  // the recorder is switched off
    core::RunCommand(r.station);
    for (int tick = 1; tick <= 5; ++tick) {
        Tick();
    }
    EXPECT_TRUE(r.display.statusHistory.empty());  // no run yet, so no fault
    line.answer = recorder;
    // The request left by the unanswered Run is still set. This load's read-back finds it in
    // ReadBackComplete and sends the start command.
    core::ParameterLoadCommand(r.station);
    line.Pump();
    EXPECT_EQ(r.port.written.back(), core::kCmdStart);
    EXPECT_EQ(r.display.status, "Running...");
    EXPECT_EQ(r.state.RunRequested, 0);
}

TEST_F(Commands, StopAnsweredKeepsPollingEveryTick) {
    core::RunCommand(r.station);
    line.Pump();
    core::StopCommand(r.station);
    // The stop answer sets Polling to 1 just as the start answer does, so the recorder goes on
    // being read after a stop.
    Receive(r, {2});
    EXPECT_EQ(r.display.status, "Stop");
    EXPECT_EQ(r.state.LinkAlive, 2);
    EXPECT_EQ(r.state.Polling, 1);
    for (int tick = 1; tick <= 3; ++tick) {
        Tick();
        EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
    }
    // None of these polls is answered, and still every tick sends one: an owed answer to 34 does
    // not hold back the next poll.
    EXPECT_EQ(Count(r.port.written, core::kCmdHigh1), 3);
    EXPECT_EQ(r.display.status, "Stop");
}

// ---------------------------------------------------------------- a tick waits for a chain

// Recording, so every tick would poll; a second Run reads back and starts.
TEST_F(Commands, ATickInsideTheReadBackSendsNothingAndTheRunStarts) {
    core::RunCommand(r.station);
    line.Pump();
    ASSERT_EQ(r.state.Polling, 1);
    core::RunCommand(r.station);  // a second run while recording
    line.PumpOne();                    // 4 -> sends 5
    const auto written = r.port.written.size();
    // LastCommand holds a single command. A 34 sent here would replace the 5, the Temp1 answer
    // would be taken as the high byte of a reading, and the read-back would never reach the start
    // command.
    core::PollTick(r.station);  // the answer to 5 is still owed
    EXPECT_EQ(r.port.written.size(), written);
    line.Pump();
    EXPECT_EQ(r.state.ReadingIndex, 0);
    EXPECT_EQ(r.state.RunRequested, 0);
    // One start for each Run. With no 34 counted below, no poll slipped in between the two.
    EXPECT_EQ(Count(r.port.written, core::kCmdStart), 2);
    EXPECT_EQ(Count(r.port.written, core::kCmdHigh1), 0);
    EXPECT_EQ(r.display.status, "Running...");
    Tick();  // the new run polls
    EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
}

// Stopped (the answer 2 keeps the polling on); a write with a tick inside.
TEST_F(Commands, ATickInsideTheWriteSendsNothingAndTheWriteCompletes) {
    linktest::SetParameters(r.state, {150, 90, 280, 60, 230, 40});
    core::StopCommand(r.station);
    Receive(r, {2});
    ASSERT_EQ(r.state.Polling, 1);
    core::ParameterSendCommand(r.station);
    for (int ack = 1; ack <= 7; ++ack) {
        if (ack == 3) {
            // Two acknowledgements are in and 90 has just gone out. A poll here would move
            // LastCommand off the write, and the next 3 would be read as a temperature byte.
            core::PollTick(r.station);  // the third acknowledgement is owed
        }
        Receive(r, {3});
    }
    // After the 2 and the 3, each acknowledgement releases one value. Temp2 is above 255 and
    // travels as 280 - 200 = 80, while 230 fits in a byte and goes as it is. The seventh
    // acknowledgement sends nothing and shows the message.
    EXPECT_EQ(r.port.written, (Bytes{2, 3, 150, 90, 80, 60, 230, 40}));
    EXPECT_EQ(r.display.messages, std::vector<std::string>{"Finished!"});
    Tick();
    EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
}

// A recorder gone silent mid-chain: the first tick waits, the second polls,
// and so does every tick after it.
TEST_F(Commands, TwoTicksWithASilentRecorderPollAtTheSecond) {
    core::RunCommand(r.station);
    line.Pump();
    line.answer = nullptr;  // switched off
    core::ParameterLoadCommand(r.station);
    core::PollTick(r.station);
    EXPECT_EQ(r.port.written.back(), core::kCmdReadParameters);
    core::PollTick(r.station);
    EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
    core::PollTick(r.station);
    core::PollTick(r.station);
    EXPECT_EQ(Count(r.port.written, core::kCmdHigh1), 3);
    // The answer to 4 came too late: the chain was taken over by the polls.
    Receive(r, {4});
    // LastCommand is 34 by now, so the late 4 is accepted as the first reply to a poll, and
    // HighByte1 moves the index from 0 to 1.
    EXPECT_EQ(r.state.ReadingIndex, 1);
}

// Not even a stalled chain stops the watchdog count.
TEST_F(Commands, ATickThatWaitsStillCountsAndWatches) {
    r.state.Polling = 1;
    r.state.LinkAlive = 0;
    // One short of the fault, so the single tick below is the fourth silent one.
    r.state.SilentTicks = 3;
    core::ParameterLoadCommand(r.station);
    line.Drop();
    core::PollTick(r.station);
    EXPECT_EQ(r.state.SilentTicks, 4);
    EXPECT_EQ(r.display.status, "fault");
    // Polling is on, yet the last byte is still the 4 from the load: the tick reported the fault
    // and left the line alone.
    EXPECT_EQ(r.port.written.back(), core::kCmdReadParameters);
}

// ---------------------------------------------------------------- a lost port

// Recording when the adapter is pulled out.
class LostPort : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        core::RunCommand(r.station);
        line.Pump();
        Tick();
        r.port.open = false;
        core::PortLost(r.station);
        // Drops the bytes of the run that was cut off, so the tests below see only what is sent
        // after the loss.
        r.port.written.clear();
    }
};

TEST_F(LostPort, SaysFaultAndStopsPolling) {
    EXPECT_EQ(r.display.status, "fault");
    EXPECT_EQ(r.state.Polling, 0);
    for (int tick = 0; tick < 5; ++tick) {
        Tick();
    }
    EXPECT_EQ(r.state.LastCommand, core::kCmdHigh1);  // no poll even tried
    // Ticks never try to reopen a lost port; that is left to the operator commands tested below.
    EXPECT_EQ(r.port.opens, 0);
}

using Command = void (*)(core::Station&);

struct Reopening {
    const char* name;
    Command command;
    std::uint8_t byte;
};

class LostPortCommand : public LostPort, public ::testing::WithParamInterface<Reopening> {};

TEST_P(LostPortCommand, OpensThePortAgainFirst) {
    GetParam().command(r.station);
    EXPECT_EQ(r.port.opens, 1);
    EXPECT_EQ(r.port.written, Bytes{GetParam().byte});
    // The second call finds the port open again, so the count of openings stays at 1.
    GetParam().command(r.station);  // open now: not again
    EXPECT_EQ(r.port.opens, 1);
}

// The port is opened before any state is touched. A failed open therefore leaves LastCommand and
// RunRequested as they were, and the same command can simply be given again.
TEST_P(LostPortCommand, FailingToOpenSendsNothingAndTriesAgainNextTime) {
    r.port.openFails = true;
    const std::uint8_t last = r.state.LastCommand;
    const auto runRequested = r.state.RunRequested;
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception and can check its type.
    EXPECT_THROW(
        {
            try {
                GetParam().command(r.station);
            } catch (const core::SystemError& e) {
                EXPECT_STREQ(e.what(), "Error opening serial port");
                throw;
            }
        },
        core::SystemError);
    EXPECT_TRUE(r.port.written.empty());
    EXPECT_EQ(r.state.LastCommand, last);
    EXPECT_EQ(r.state.RunRequested, runRequested);
    r.port.openFails = false;
    GetParam().command(r.station);
    // The failed attempt counts as well: one failure and one success make 2. Only the second
    // attempt writes its byte.
    EXPECT_EQ(r.port.opens, 2);
    EXPECT_EQ(r.port.written, Bytes{GetParam().byte});
}

// Stop is not in the list because it does not open the port; it has its own test below. The last
// argument names each case after its command, and these names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, LostPortCommand,
    ::testing::Values(Reopening{"Run", core::RunCommand, core::kCmdReadParameters},
                      Reopening{"ParameterLoad", core::ParameterLoadCommand, core::kCmdReadParameters},
                      Reopening{"ParameterSend", core::ParameterSendCommand, core::kCmdWriteParameters}),
    [](const ::testing::TestParamInfo<Reopening>& info) { return std::string(info.param.name); });

TEST_F(LostPort, RunAfterReopeningReadsBackAndStarts) {
    core::RunCommand(r.station);
    line.Pump();
    EXPECT_EQ(r.port.written, (Bytes{4, 5, 6, 7, 8, 9, 10, 1}));
    EXPECT_EQ(r.display.status, "Running...");
    Tick();
    EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
}

TEST_F(LostPort, StopDoesNotOpenThePort) {
    core::StopCommand(r.station);
    EXPECT_EQ(r.port.opens, 0);
    // SendCommand records the command before it writes to the port, so LastCommand moves even
    // though nothing can go out.
    EXPECT_EQ(r.state.LastCommand, core::kCmdStop);
}

TEST_F(Commands, CommandsOnAClosedPortStillMoveLastCommand) {
    // Closed without a call to PortLost, unlike in the LostPort tests. The commands then do not
    // reopen the port, and their bytes are lost without an error.
    r.port.open = false;
    core::RunCommand(r.station);
    EXPECT_EQ(r.state.LastCommand, core::kCmdReadParameters);
    core::StopCommand(r.station);
    EXPECT_EQ(r.state.LastCommand, core::kCmdStop);
    core::ParameterSendCommand(r.station);
    EXPECT_EQ(r.state.LastCommand, core::kCmdWriteParameters);
    r.state.Polling = 1;
    core::PollTick(r.station);  // leaves the line to the write, owed its answer
    EXPECT_EQ(r.state.LastCommand, core::kCmdWriteParameters);
    // The second tick in a row to find the write unanswered takes the line over, as it does with a
    // silent recorder on an open port.
    core::PollTick(r.station);
    EXPECT_EQ(r.state.LastCommand, core::kCmdHigh1);
    EXPECT_TRUE(r.port.written.empty());
}

}  // namespace
