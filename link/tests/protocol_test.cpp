// The receive handler's chains, fed one receive event at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/commands.h"
#include "link/protocol.h"
#include "link/tests/scripted_line.h"
#include "testsupport/fakes.h"

namespace {

using core::Field;
using linktest::BytesFor;
using linktest::Receive;
using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------- coding

TEST(SetPointCoding, EveryValueFrom100To299SurvivesTheTrip) {
    // The range is wider than one byte's worth of plain values: 255 goes out as 255, but 256 goes
    // out as 56 (256 - 200). This works because bytes below 100 are not needed for set points that
    // small, so the receiver can tell the two groups apart.
    for (int value = 100; value <= 299; ++value) {
        ASSERT_EQ(core::DecodeSetPoint(core::EncodeSetPoint(value)), value) << value;
    }
}

TEST(SetPointCoding, EveryByteDecodesIntoTheSetPointRange) {
    // The counter is an int because a std::uint8_t could not pass 255 and the loop would not end.
    // Low bytes have to be lifted into the range: 0 reads as 200 and 99 as 299, while 100 and 255
    // read as themselves.
    for (int byte = 0; byte <= 255; ++byte) {
        const int value = core::DecodeSetPoint(static_cast<std::uint8_t>(byte));
        ASSERT_GE(value, 100);
        ASSERT_LE(value, 299);
    }
}

struct Coded {
    int value;
    int byte;
};

class EncodeExamples : public ::testing::TestWithParam<Coded> {};
TEST_P(EncodeExamples, Sends) { EXPECT_EQ(core::EncodeSetPoint(GetParam().value), GetParam().byte); }
// Above 255 the sender subtracts 200 and keeps the low byte: 299 gives 99, and 456 gives 256,
// whose low byte is 0. Values below the range are not rejected: -1 goes out as its low byte, 255.
INSTANTIATE_TEST_SUITE_P(Values, EncodeExamples,
                         ::testing::Values(Coded{256, 56}, Coded{299, 99}, Coded{255, 255}, Coded{280, 80},
                                           Coded{100, 100}, Coded{150, 150}, Coded{456, 0}, Coded{-1, 255},
                                           Coded{0, 0}));

class DecodeExamples : public ::testing::TestWithParam<Coded> {};
TEST_P(DecodeExamples, Reads) {
    EXPECT_EQ(core::DecodeSetPoint(static_cast<std::uint8_t>(GetParam().byte)), GetParam().value);
}
// A byte below 100 stands for itself plus 200, so 56 reads as 256. The coding is no inverse
// outside the range: 456 is sent as 0, yet 0 reads as 200.
INSTANTIATE_TEST_SUITE_P(Bytes, DecodeExamples,
                         ::testing::Values(Coded{299, 99}, Coded{256, 56}, Coded{100, 100}, Coded{200, 0},
                                           Coded{255, 255}, Coded{280, 80}));

// ---------------------------------------------------------------- basics

TEST(SendCommandTest, SetsLastCommandAndWritesOneByteEvenWhenThePortIsClosed) {
    testsupport::Rig r;
    core::SendCommand(r.station, 35);
    EXPECT_EQ(r.state.LastCommand, 35);
    EXPECT_EQ(r.state.TxByte, 35);
    EXPECT_EQ(r.port.written, Bytes{35});
    // With the port closed the command is still recorded, but written keeps its single 35.
    // LastCommand therefore tells what was asked last, not what reached the line.
    r.port.open = false;
    core::SendCommand(r.station, core::kCmdStop);
    EXPECT_EQ(r.state.LastCommand, core::kCmdStop);
    EXPECT_EQ(r.port.written, Bytes{35});
}

TEST(ReceiveTest, OnlyTheFirstByteOfAnEventCounts) {
    testsupport::Rig r;
    core::ParameterLoadCommand(r.station);
    // The 4 is the right answer to the load command and draws out 5. A handler that walked the
    // whole buffer would then take 9 as the answer to 5 and send 6.
    Receive(r, {4, 9});
    EXPECT_EQ(r.port.written, (Bytes{4, 5}));
    EXPECT_EQ(r.state.LastCommand, core::kCmdReadTemp1);
    EXPECT_EQ(r.state.RxByte, 4);
    EXPECT_EQ(r.state.Temp1, 0);  // the 9 was not taken as Temp1
}

TEST(ReceiveTest, AnEmptyEventChangesNothing) {
    testsupport::Rig r;
    core::ParameterLoadCommand(r.station);
    core::ReceiveData(r.station, nullptr, 0);
    const std::uint8_t byte = 4;
    // The byte behind this pointer is the answer the chain waits for, so a handler that looked at
    // the data and not at the length would send 5.
    core::ReceiveData(r.station, &byte, 0);
    EXPECT_EQ(r.port.written, Bytes{4});
    EXPECT_EQ(r.state.LastCommand, core::kCmdReadParameters);
}

// Bytes read while LastCommand is no command of the PC's are ignored.
class StrayByte : public ::testing::TestWithParam<int> {};

TEST_P(StrayByte, ChangesNothing) {
    testsupport::Rig r;
    r.state.LastCommand = static_cast<std::uint8_t>(GetParam());
    r.state.ReadingIndex = 7;
    r.state.AckCount = 2;
    r.state.LinkAlive = 1;
    for (int byte : {0, 1, 2, 3, 4, 34, 255}) {
        Receive(r, {static_cast<std::uint8_t>(byte)});
    }
    EXPECT_TRUE(r.port.written.empty());
    EXPECT_TRUE(r.display.writes.empty());
    EXPECT_TRUE(r.display.statusHistory.empty());
    EXPECT_TRUE(r.canvas.calls.empty());
    EXPECT_EQ(r.state.LastCommand, GetParam());
    EXPECT_EQ(r.state.ReadingIndex, 7);
    EXPECT_EQ(r.state.AckCount, 2);
    EXPECT_EQ(r.state.LinkAlive, 1);
    EXPECT_EQ(r.state.Polling, 0);
    EXPECT_EQ(r.state.Temp1, 0);
}

// 11, 33 and 39 border the two runs of commands used in these tests, 1 to 10 and 34 to 38, so a
// range check that is off by one shows here.
INSTANTIATE_TEST_SUITE_P(LastCommands, StrayByte, ::testing::Values(0, 11, 33, 39, 56, 200, 255));

// ---------------------------------------------------------------- parameter read

TEST(ParameterRead, ChainDecodesAndFillsTheEditsInOrder) {
    testsupport::Rig r;
    core::ParameterLoadCommand(r.station);
    // Each pair holds an answer and the command it must draw out. The 4 only confirms the load
    // command; the values follow. 80 and 56 answer temperature requests and are decoded to 280 and
    // 256, while 90 and 60 answer time requests and are kept as they are.
    const std::vector<std::pair<int, int>> steps = {{4, 5}, {150, 6}, {90, 7}, {80, 8}, {60, 9}, {56, 10}};
    for (const auto& [answer, next] : steps) {
        Receive(r, {static_cast<std::uint8_t>(answer)});
        ASSERT_EQ(r.port.written.back(), next) << "after answer " << answer;
        // Nothing is shown while the chain runs, so a chain that stalls halfway leaves the edits
        // untouched.
        ASSERT_TRUE(r.display.writes.empty());
    }
    Receive(r, {40});
    EXPECT_EQ(r.port.written, (Bytes{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(r.state.Temp1, 150);
    EXPECT_EQ(r.state.Time1, 90);
    EXPECT_EQ(r.state.Temp2, 280);
    EXPECT_EQ(r.state.Time2, 60);
    EXPECT_EQ(r.state.Temp3, 256);
    EXPECT_EQ(r.state.Time3, 40);
    const std::vector<std::pair<Field, std::string>> edits = {
        {Field::Temp1Edit, "150"}, {Field::Time1Edit, "90"}, {Field::Temp2Edit, "280"},
        {Field::Time2Edit, "60"},  {Field::Temp3Edit, "256"}, {Field::Time3Edit, "40"}};
    EXPECT_EQ(r.display.writes, edits);
    EXPECT_EQ(r.state.LastCommand, core::kCmdReadTime3);
    EXPECT_TRUE(r.display.statusHistory.empty());  // no run was asked for
    EXPECT_TRUE(r.canvas.calls.empty());
}

TEST(ParameterRead, WrongAnswerToFourIsIgnoredAndTheChainWaits) {
    testsupport::Rig r;
    core::ParameterLoadCommand(r.station);
    Receive(r, {0xEE});
    Receive(r, {5});
    EXPECT_EQ(r.port.written, Bytes{4});
    Receive(r, {4});
    EXPECT_EQ(r.port.written, (Bytes{4, 5}));
}

TEST(ParameterRead, WithRunRequestedStartsTheRunInOrder) {
    testsupport::Rig r;
    // Leftovers of a long earlier run.
    r.state.ReadingIndex = 700;
    r.state.PlottedCount = 699;
    r.state.ChartPage = 1000;
    r.state.Polling = 1;
    r.state.LinkAlive = 2;
    r.state.SilentTicks = 9;
    r.state.PeakTemp = 250;
    r.state.RunRequested = 1;
    // The clock yields a date and a fraction of a day: 0.25 x 86,400,000 ms is the 21600000
    // expected in the time label.
    r.clock.now = {46000.0, 0.25};
    bool checkedAtStart = false;
    // The hook runs inside the write of the start byte and sees the state as it is at that moment;
    // checks made after Receive could show only the end result, not the order.
    r.port.onWrite = [&](std::uint8_t byte) {
        if (byte == core::kCmdStart) {
            // The start command goes out before anything else of the sequence.
            checkedAtStart = true;
            EXPECT_EQ(r.state.ReadingIndex, 700);
            EXPECT_TRUE(r.canvas.calls.empty());
            EXPECT_TRUE(r.display.statusHistory.empty());
            EXPECT_EQ(r.state.RunRequested, 1);
        }
    };
    // Enters the chain at its last request. Clearing written drops that 10, so just the start byte
    // remains to be compared.
    core::SendCommand(r.station, core::kCmdReadTime3);
    r.port.written.clear();
    Receive(r, {40});
    EXPECT_TRUE(checkedAtStart);
    EXPECT_EQ(r.port.written, Bytes{1});
    EXPECT_EQ(r.state.LastCommand, core::kCmdStart);
    EXPECT_EQ(r.state.ReadingIndex, 0);
    EXPECT_EQ(r.state.PlottedCount, 0);
    EXPECT_FALSE(r.canvas.calls.empty());
    EXPECT_EQ(r.state.ChartPage, 500);  // drawn after ReadingIndex fell to 0
    EXPECT_EQ(r.display.statusHistory, std::vector<std::string>{"Waitting..."});
    EXPECT_EQ(r.state.SilentTicks, 0);
    EXPECT_EQ(r.state.LinkAlive, 0);  // after the chart reset set it to 1
    EXPECT_EQ(r.state.Polling, 0);
    EXPECT_EQ(r.state.PeakTemp, 0);
    EXPECT_EQ(r.display.Text(Field::StartDateLabel), "date:46000");
    EXPECT_EQ(r.display.Text(Field::StartTimeLabel), "time:21600000");
    EXPECT_EQ(r.state.StartDate, 46000.0);
    EXPECT_EQ(r.state.StartTime, 0.25);
    EXPECT_EQ(r.state.RunRequested, 0);
    // The edits come before the run's labels.
    ASSERT_GE(r.display.writes.size(), 8u);
    EXPECT_EQ(r.display.writes[5].first, Field::Time3Edit);
    EXPECT_EQ(r.display.writes[6].first, Field::StartDateLabel);
    EXPECT_EQ(r.display.writes[7].first, Field::StartTimeLabel);
}

// ---------------------------------------------------------------- start and stop

struct StartStopCase {
    std::uint8_t command;
    std::uint8_t answer;
    const char* status;  // nullptr: the status text is not written
    int linkAlive;
    int polling;
    int silentTicks;
};

class StartStopAnswer : public ::testing::TestWithParam<StartStopCase> {};

TEST_P(StartStopAnswer, SetsTheLinkFlags) {
    const StartStopCase& c = GetParam();
    testsupport::Rig r;
    r.state.LinkAlive = 0;
    r.state.SilentTicks = 5;
    core::SendCommand(r.station, c.command);
    Receive(r, {c.answer});
    EXPECT_EQ(r.state.LinkAlive, c.linkAlive);
    EXPECT_EQ(r.state.Polling, c.polling);
    EXPECT_EQ(r.state.SilentTicks, c.silentTicks);
    if (c.status != nullptr) {
        EXPECT_EQ(r.display.statusHistory, std::vector<std::string>{c.status});
    } else {
        EXPECT_TRUE(r.display.statusHistory.empty());
    }
    EXPECT_EQ(r.port.written, Bytes{c.command});  // nothing follows
}

// Start and stop are each confirmed by an echo of their own byte. LinkAlive ends at 1 after start
// and 2 after stop whatever the answer, while Polling, SilentTicks and the status text change only
// on the echo. A confirmed stop sets Polling to 1 as well.
INSTANTIATE_TEST_SUITE_P(Answers, StartStopAnswer,
                         ::testing::Values(StartStopCase{1, 1, "Running...", 1, 1, 0},
                                           StartStopCase{1, 0, nullptr, 1, 0, 5},
                                           StartStopCase{1, 2, nullptr, 1, 0, 5},
                                           StartStopCase{2, 2, "Stop", 2, 1, 0},
                                           StartStopCase{2, 1, nullptr, 2, 0, 5},
                                           StartStopCase{2, 0xEE, nullptr, 2, 0, 5}));

// ---------------------------------------------------------------- readings

// A run in progress, before its first reading.
class ReadingTest : public ::testing::Test {
protected:
    testsupport::Rig r;
    void SetUp() override {
        r.state.Polling = 1;
        r.state.LinkAlive = 1;
        r.state.RolloverPending = 1;
    }
    // Drives one full reading from whole degrees. A checksumError of 1 makes the last byte wrong
    // by one while the four data bytes stay right.
    void Take(int a, int b, int checksumError = 0) { linktest::Reading(r, BytesFor(a, b, checksumError)); }
};

TEST_F(ReadingTest, AssemblesTheChainAndStoresTheFirstReadingOnly) {
    core::SendCommand(r.station, core::kCmdHigh1);
    // The requests go 34, 35, 37, 38 and last 36, so the checksum is not asked for in numeric
    // order. Channel 1 is 9 x 256 + 196 = 2500 tenths, stored as 250; channel 2 is 0 x 256 + 250 =
    // 250 tenths, stored as 25.
    const std::vector<std::pair<int, int>> steps = {{9, 35}, {196, 37}, {0, 38}, {250, 36}};
    for (const auto& [answer, next] : steps) {
        Receive(r, {static_cast<std::uint8_t>(answer)});
        ASSERT_EQ(r.port.written.back(), next);
    }
    // The index has already moved although the checksum is still to come, so a reading takes its
    // place before it is known to be good.
    EXPECT_EQ(r.state.ReadingIndex, 1);
    EXPECT_EQ(r.state.ProfileLength, 1);
    // The running sum keeps the low byte: 9 + 196 + 0 + 250 = 455, and 455 - 256 = 199.
    EXPECT_EQ(r.state.ReadingChecksum, 199);
    Receive(r, {199});
    EXPECT_EQ(r.port.written, (Bytes{34, 35, 37, 38, 36}));
    EXPECT_EQ(r.state.Channel1[1], 250);
    EXPECT_EQ(r.state.Channel2[1], 25);
    EXPECT_EQ(r.state.LastGood1, 250);
    EXPECT_EQ(r.state.LastGood2, 25);
    // The first reading is stored as the base for later ones, but it is not counted as plotted,
    // shown or taken into the peak.
    EXPECT_EQ(r.state.PlottedCount, 0);
    EXPECT_EQ(r.state.PeakTemp, 0);
    EXPECT_TRUE(r.display.writes.empty());
    EXPECT_TRUE(r.canvas.calls.empty());
}

TEST_F(ReadingTest, TruncatesTenthsToWholeDegrees) {
    // 19 tenths lose their 9 and give 1; 65535 tenths, the most two bytes can hold, give 6553. The
    // checksum is 19 + 255 + 255 = 529, low byte 17. The jump filter does not touch a first
    // reading, or 6553 would not be stored.
    const linktest::ReadingBytes b{0, 19, 255, 255, static_cast<std::uint8_t>(19 + 255 + 255)};
    linktest::Reading(r, b);
    EXPECT_EQ(r.state.Channel1[1], 1);
    EXPECT_EQ(r.state.Channel2[1], 6553);
}

TEST_F(ReadingTest, BadChecksumOnTheFirstReadingStores45) {
    // Values left from before the run must not be used: 45 takes their place in both channels and
    // in the last good pair. The 198 sent below is one less than the right sum, 199.
    r.state.LastGood1 = 200;
    r.state.LastGood2 = 190;
    linktest::Reading(r, {9, 196, 0, 250, 198});
    EXPECT_EQ(r.state.Channel1[1], 45);
    EXPECT_EQ(r.state.Channel2[1], 45);
    EXPECT_EQ(r.state.LastGood1, 45);
    EXPECT_EQ(r.state.LastGood2, 45);
    EXPECT_EQ(r.state.PlottedCount, 0);
    EXPECT_TRUE(r.canvas.calls.empty());
}

TEST_F(ReadingTest, BadChecksumLaterTakesTheLastGoodValues) {
    Take(50, 40);
    // 55 and 44 lie within ten of 50 and 40, so the jump filter would let them pass; the checksum
    // alone can be what replaces them.
    Take(55, 44, 1);
    EXPECT_EQ(r.state.Channel1[2], 50);
    EXPECT_EQ(r.state.Channel2[2], 40);
    EXPECT_EQ(r.state.LastGood1, 50);
    EXPECT_EQ(r.state.PlottedCount, 1);  // still shown and plotted
    EXPECT_EQ(r.display.Text(Field::CurrentTempLabel), "Temp:  50 ℃");
}

struct Spike {
    int a, b;          // second reading as sent
    int want1, want2;  // as stored, against a first reading of 50 and 50
};

class SpikeFilter : public ReadingTest, public ::testing::WithParamInterface<Spike> {};

TEST_P(SpikeFilter, ReplacesJumpsOfMoreThanTenPerChannel) {
    const Spike& s = GetParam();
    Take(50, 50);
    Take(s.a, s.b);
    EXPECT_EQ(r.state.Channel1[2], s.want1);
    EXPECT_EQ(r.state.Channel2[2], s.want2);
    EXPECT_EQ(r.state.LastGood1, s.want1);
    EXPECT_EQ(r.state.LastGood2, s.want2);
}

// The limit is strict: from 50, a change of 10 to 60 or 40 is kept, and a change of 11 to 61 or 39
// gives 50. Each channel is judged alone, so 70 and 60 are stored as 50 and 60.
INSTANTIATE_TEST_SUITE_P(Jumps, SpikeFilter,
                         ::testing::Values(Spike{61, 50, 50, 50}, Spike{60, 50, 60, 50}, Spike{39, 40, 50, 40},
                                           Spike{40, 39, 40, 50}, Spike{50, 61, 50, 50}, Spike{70, 60, 50, 60},
                                           Spike{0, 6553, 50, 50}));

TEST_F(ReadingTest, AFilteredChannelStaysUntilTheTrueValueComesBack) {
    Take(50, 50);
    // Repetition does not wear the filter down: the last good value stays 50, so 80 is off by 30
    // each time, while channel 2 moves on to 52. The later 59 differs by 9 and is taken at once.
    for (int i = 0; i < 5; ++i) {
        Take(80, 52);
    }
    EXPECT_EQ(r.state.Channel1[6], 50);
    EXPECT_EQ(r.state.Channel2[6], 52);
    Take(59, 52);
    EXPECT_EQ(r.state.Channel1[7], 59);
}

TEST_F(ReadingTest, PeakIgnoresTheFirstReadingAndLabelsFollow) {
    // 30 is higher than the second reading, so a peak of 25 afterwards shows that the first
    // reading was left out.
    Take(30, 20);
    Take(25, 20);
    EXPECT_EQ(r.state.PeakTemp, 25);
    EXPECT_EQ(r.display.Text(Field::PeakLabel), "25 ℃");
    EXPECT_EQ(r.display.Text(Field::CurrentTempLabel), "Temp:  25 ℃");
    Take(31, 20);
    Take(28, 20);
    EXPECT_EQ(r.state.PeakTemp, 31);
    EXPECT_EQ(r.display.Text(Field::PeakLabel), "31 ℃");
    EXPECT_EQ(r.display.Text(Field::CurrentTempLabel), "Temp:  28 ℃");
    EXPECT_EQ(r.state.PlottedCount, 3);
    EXPECT_EQ(r.display.Text(Field::RunTimeLabel), "3 S");
    // The current temperature, the peak, then the run time written by the trace.
    const auto n = r.display.writes.size();
    EXPECT_EQ(r.display.writes[n - 3].first, Field::CurrentTempLabel);
    EXPECT_EQ(r.display.writes[n - 2].first, Field::PeakLabel);
    EXPECT_EQ(r.display.writes[n - 1].first, Field::RunTimeLabel);
}

TEST_F(ReadingTest, PlotsTheSecondReadingOnFromItsOwnValues) {
    Take(20, 25);
    EXPECT_TRUE(r.canvas.calls.empty());
    // The height must come from this second reading, 21; taken from the first it would be 20 x 0.9
    // = 18.
    Take(21, 26);
    // First plotted point: a short level stroke at column 25..27.
    const auto lines = r.canvas.Of(testsupport::Call::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 27);
    EXPECT_EQ(lines[0].y1, 281 - 19);  // ceil(21 x 0.9) = 19
    EXPECT_EQ(lines[0].pen.color, core::clFuchsia);
    EXPECT_EQ(lines[1].pen.color, core::clRed);
}

// A reading is answered once: a byte after its checksum, a repeat of the
// checksum or any other, is no second reading.
TEST_F(ReadingTest, AByteAfterTheChecksumIsNotReadAsAnotherReading) {
    Take(50, 40);
    Take(52, 41);
    EXPECT_EQ(r.state.PlottedCount, 1);
    const auto calls = r.canvas.calls.size();
    Receive(r, {BytesFor(52, 41).c});
    Receive(r, {0});
    EXPECT_EQ(r.state.ReadingIndex, 2);
    EXPECT_EQ(r.state.PlottedCount, 1);
    EXPECT_EQ(r.state.Channel1[2], 52);
    EXPECT_EQ(r.display.Text(Field::RunTimeLabel), "1 S");
    EXPECT_EQ(r.canvas.calls.size(), calls);
}

TEST_F(ReadingTest, AReadingCutShortKeepsItsIndex) {
    Take(50, 40);
    // Starts reading 2 and leaves it after channel 1. The 200 tenths are stored as 20 at once,
    // though that is 30 below the last good 50: the jump filter has not acted, as no checksum
    // came.
    core::SendCommand(r.station, core::kCmdHigh1);
    Receive(r, {0});
    Receive(r, {200});  // channel 1 stored, then the next poll cuts in
    // Becomes reading 3, not a second try at reading 2. 51 is measured against the last good 50
    // and not against the abandoned 20, or it would be replaced.
    Take(51, 41);
    EXPECT_EQ(r.state.ReadingIndex, 3);
    EXPECT_EQ(r.state.ProfileLength, 3);
    EXPECT_EQ(r.state.PlottedCount, 1);
    EXPECT_EQ(r.state.Channel1[2], 20);
    EXPECT_EQ(r.state.Channel1[3], 51);
}

// ReadingIndex can reach 1000 through cut-short readings while PlottedCount
// is still below the poll limit; later replies to 34 must stay in range.
TEST_F(ReadingTest, ReadingIndexStopsAtTheLastReading) {
    // No reading can produce -7, as the tenths are built from two unsigned bytes, so the check at
    // the end catches a write to this element.
    r.state.Channel2[0] = -7;  // sentinels around the channel arrays
    r.state.LastGood1 = 60;  // so the spike filter lets reading 1000 through
    r.state.LastGood2 = 50;
    // One answer to 34 is enough to move the index, so 999 abandoned polls bring it to 999 without
    // a single plotted reading.
    for (int i = 0; i < 999; ++i) {
        core::SendCommand(r.station, core::kCmdHigh1);
        Receive(r, {1});
    }
    EXPECT_EQ(r.state.ReadingIndex, 999);
    Take(60, 50);  // reading 1000 completes normally
    EXPECT_EQ(r.state.ReadingIndex, 1000);
    EXPECT_EQ(r.state.Channel1[1000], 60);
    EXPECT_EQ(r.state.PlottedCount, 1);
    const auto writes = r.port.written.size();
    for (int i = 0; i < 5; ++i) {
        // Each call sends 34 and feeds five bytes. At index 1000 the first answer is dropped
        // before it can draw out 35, so the five calls add five writes instead of twenty-five.
        linktest::Reading(r, BytesFor(61, 51));
    }
    EXPECT_EQ(r.state.ReadingIndex, 1000);
    EXPECT_EQ(r.state.ProfileLength, 1000);
    EXPECT_EQ(r.state.PlottedCount, 1);
    EXPECT_EQ(r.state.Channel1[1000], 60);
    EXPECT_EQ(r.state.Channel2[1000], 50);
    EXPECT_EQ(r.state.Channel2[0], -7);
    EXPECT_EQ(r.state.PeakTemp, 60);
    // Each poll goes out, but no reply to it continues the chain.
    EXPECT_EQ(r.port.written.size(), writes + 5);
    EXPECT_EQ(r.state.LastCommand, core::kCmdHigh1);
}

// ---------------------------------------------------------------- parameter write

class ParameterWrite : public ::testing::Test {
protected:
    testsupport::Rig r;
    void SetUp() override {
        // Temp1 34 and Time1 4 are also command bytes: the acknowledgements
        // must still be read as acknowledgements.
        linktest::SetParameters(r.state, {34, 4, 280, 60, 150, 40});
    }
    void Ack() { Receive(r, {3}); }
};

TEST_F(ParameterWrite, SevenAcknowledgementsSendTheSixParameters) {
    core::ParameterSendCommand(r.station);
    EXPECT_EQ(r.port.written, Bytes{3});
    // Temp2 280 travels as 80 (280 - 200); the others fit a byte as they are. The first
    // acknowledgement answers the command 3 itself, so seven are needed for six values.
    const Bytes sent = {34, 4, 80, 60, 150, 40};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        Ack();
        ASSERT_EQ(r.port.written.back(), sent[i]) << "acknowledgement " << i + 1;
        // LastCommand stays at the write command although parameter bytes go out. If the 34 were
        // recorded here, the next 3 would be read as the high byte of a reading.
        ASSERT_EQ(r.state.LastCommand, core::kCmdWriteParameters);
        ASSERT_EQ(r.pause.pauses.size(), i + 1);
        ASSERT_TRUE(r.display.messages.empty());
    }
    EXPECT_EQ(r.state.TxByte, 40);
    Ack();
    EXPECT_EQ(r.display.messages, std::vector<std::string>{"Finished!"});
    EXPECT_EQ(r.port.written, (Bytes{3, 34, 4, 80, 60, 150, 40}));
    EXPECT_EQ(r.pause.pauses, std::vector<int>(6, 100));
    Ack();  // an eighth, with nothing sent that it could answer, does nothing
    EXPECT_EQ(r.state.AckCount, 7);
    EXPECT_EQ(r.display.messages.size(), 1u);
    EXPECT_EQ(r.port.written.size(), 7u);
    EXPECT_EQ(r.pause.pauses.size(), 6u);
    EXPECT_EQ(r.state.ReadingIndex, 0);  // no acknowledgement was read as a reading
}

TEST_F(ParameterWrite, OtherAnswersAreIgnored) {
    core::ParameterSendCommand(r.station);
    Ack();
    Receive(r, {0});
    // 34 is also the parameter byte just sent, so an echo from the line does not count as an
    // acknowledgement.
    Receive(r, {34});
    EXPECT_EQ(r.state.AckCount, 1);
    Ack();
    EXPECT_EQ(r.port.written, (Bytes{3, 34, 4}));
}

TEST_F(ParameterWrite, SendsTheLowByteOfPlainParameters) {
    // Temp1 goes out as its low byte, 300 - 256 = 44; the set-point coding used for Temp2 would
    // give 300 - 200 = 100. Time3 is 263 and leaves 7 in the same way.
    r.state.Temp1 = 300;
    r.state.Time3 = 256 + 7;
    core::ParameterSendCommand(r.station);
    for (int i = 0; i < 7; ++i) {
        Ack();
    }
    EXPECT_EQ(r.port.written, (Bytes{3, 44, 4, 80, 60, 150, 7}));
}

TEST_F(ParameterWrite, ASecondSendAfterOneLoadSendsOnlyTheCommand) {
    core::ParameterLoadCommand(r.station);
    r.port.written.clear();
    core::ParameterSendCommand(r.station);
    for (int i = 0; i < 7; ++i) {
        Ack();
    }
    EXPECT_EQ(r.port.written.size(), 7u);
    // The first send has used up its seven acknowledgements. This one puts out its 3, and the
    // answers to it bring neither parameters nor a second message.
    core::ParameterSendCommand(r.station);
    Ack();
    Ack();
    EXPECT_EQ(r.port.written.size(), 8u);
    EXPECT_EQ(r.port.written.back(), 3);
    EXPECT_EQ(r.display.messages.size(), 1u);
}

// The seventh acknowledgement answers the last parameter byte; one more 3
// while "Finished!" is open answers nothing and is not counted.
TEST_F(ParameterWrite, AnAcknowledgementWhileFinishedIsOpenIsNotCounted) {
    core::ParameterSendCommand(r.station);
    for (int i = 0; i < 6; ++i) {
        Ack();
    }
    int nested = 0;
    // The hook runs while the handler is still inside the message call, so Ack enters ReceiveData
    // a second time. AckCount must already be 7 there, and the nested call must neither count on
    // to 8 nor open another message.
    r.display.whileMessageOpen = [&](const std::string&) {
        ++nested;
        Ack();
        EXPECT_EQ(r.state.AckCount, 7);
    };
    const auto written = r.port.written.size();
    Ack();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(r.state.AckCount, 7);
    EXPECT_EQ(r.display.messages.size(), 1u);
    EXPECT_EQ(r.port.written.size(), written);
    EXPECT_EQ(r.pause.pauses.size(), 6u);
}

TEST_F(ParameterWrite, APollWhileFinishedIsOpenKeepsItsChain) {
    r.state.Polling = 1;
    core::ParameterSendCommand(r.station);
    for (int i = 0; i < 6; ++i) {
        Ack();
    }
    // The poll sends 34 in the middle of the seventh acknowledgement. Once the message closes, the
    // handler must not set LastCommand again, or the 9 that follows would be taken as an answer to
    // the write command and the reading would be lost.
    r.display.whileMessageOpen = [&](const std::string&) { core::PollTick(r.station); };
    Ack();
    EXPECT_EQ(r.port.written.back(), core::kCmdHigh1);
    EXPECT_EQ(r.state.LastCommand, core::kCmdHigh1);  // not turned back into 3
    Receive(r, {9});
    EXPECT_EQ(r.state.ReadingIndex, 1);
    EXPECT_EQ(r.port.written.back(), core::kCmdLow1);
}

// ---------------------------------------------------------------- answered once

// A chain that has come to its end; the bytes after it are line noise, an
// echo, or a recorder being switched on or off.
struct EndedChain {
    const char* name;
    std::function<void(testsupport::Rig&)> run;
};

class StrayAfterTheEnd : public ::testing::TestWithParam<EndedChain> {};

TEST_P(StrayAfterTheEnd, IsIgnored) {
    testsupport::Rig r;
    GetParam().run(r);
    r.state.SilentTicks = 5;  // the answers 1 and 2 would clear it
    const core::RecorderState before = r.state;
    const auto written = r.port.written.size();
    const auto writes = r.display.writes.size();
    const auto statuses = r.display.statusHistory.size();
    const auto calls = r.canvas.calls.size();
    // RxByte is read once, when the list is built, and so gives a repeat of the chain's last
    // answer. The others include the answers that confirm commands 1 to 4, and 36, the byte that
    // asks for a checksum.
    for (const std::uint8_t byte : {r.state.RxByte, std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2},
                                    std::uint8_t{3}, std::uint8_t{4}, std::uint8_t{36}, std::uint8_t{255}}) {
        Receive(r, {byte, byte});
    }
    EXPECT_EQ(r.port.written.size(), written);
    EXPECT_EQ(r.display.writes.size(), writes);
    EXPECT_EQ(r.display.statusHistory.size(), statuses);
    // Seven acknowledgements mark the write chain, the one chain here that ends with a message.
    EXPECT_EQ(r.display.messages.size(), before.AckCount == 7 ? 1u : 0u);
    EXPECT_EQ(r.canvas.calls.size(), calls);
    EXPECT_EQ(r.state.LastCommand, before.LastCommand);
    EXPECT_EQ(r.state.SilentTicks, 5);
    EXPECT_EQ(r.state.LinkAlive, before.LinkAlive);
    EXPECT_EQ(r.state.Polling, before.Polling);
    EXPECT_EQ(r.state.AckCount, before.AckCount);
    EXPECT_EQ(r.state.ReadingIndex, before.ReadingIndex);
    EXPECT_EQ(r.state.PlottedCount, before.PlottedCount);
    EXPECT_EQ(r.state.LastGood1, before.LastGood1);
    EXPECT_EQ(r.state.Time3, before.Time3);
    EXPECT_EQ(r.state.Channel1, before.Channel1);
    EXPECT_EQ(r.state.Channel2, before.Channel2);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, StrayAfterTheEnd,
    ::testing::Values(EndedChain{"Start",
                                 [](testsupport::Rig& r) {
                                     core::SendCommand(r.station, core::kCmdStart);
                                     Receive(r, {1});
                                 }},
                      EndedChain{"Stop",
                                 [](testsupport::Rig& r) {
                                     core::StopCommand(r.station);
                                     Receive(r, {2});
                                 }},
                      EndedChain{"ReadBack",
                                 [](testsupport::Rig& r) {
                                     core::ParameterLoadCommand(r.station);
                                     for (int answer : {4, 150, 90, 45, 60, 230, 40}) {
                                         Receive(r, {static_cast<std::uint8_t>(answer)});
                                     }
                                 }},
                      EndedChain{"Reading",
                                 [](testsupport::Rig& r) {
                                     r.state.Polling = 1;
                                     linktest::Reading(r, BytesFor(50, 40));
                                     // The second reading is needed to have something plotted and
                                     // labelled, since the first is only stored.
                                     linktest::Reading(r, BytesFor(52, 41));
                                 }},
                      EndedChain{"Write",
                                 [](testsupport::Rig& r) {
                                     core::ParameterSendCommand(r.station);
                                     for (int i = 0; i < 7; ++i) {
                                         Receive(r, {3});
                                     }
                                 }}),
    [](const ::testing::TestParamInfo<EndedChain>& info) { return std::string(info.param.name); });

// A flood of bytes between two polls plots nothing more than the reading
// that was asked for, so it can neither stretch the run nor end it early.
TEST_F(ReadingTest, AFloodDoesNotAdvanceThePlottedCount) {
    Take(50, 40);
    Take(52, 41);
    for (int event = 0; event < 5000; ++event) {
        // 37 is odd, so event * 37 runs through all 256 byte values in each 256 events. The 0x24
        // below is 36, the byte that asks for a checksum; it sits behind the first byte of the
        // event, where it does not count.
        const auto byte = static_cast<std::uint8_t>(event * 37);
        Receive(r, {byte, 0x24, byte});
    }
    EXPECT_EQ(r.state.ReadingIndex, 2);
    EXPECT_EQ(r.state.PlottedCount, 1);
    Take(53, 42);
    EXPECT_EQ(r.state.ReadingIndex, 3);
    EXPECT_EQ(r.state.PlottedCount, 2);
}

// Every byte sent is owed its answer until one comes, however late.
TEST(AnsweredOnce, ALateAnswerToAStalledChainStillCounts) {
    testsupport::Rig r;
    core::ParameterLoadCommand(r.station);
    Receive(r, {4});
    Receive(r, {150});
    // ... a long silence ...
    Receive(r, {90});
    EXPECT_EQ(r.state.Temp1, 150);
    EXPECT_EQ(r.state.Time1, 90);
    EXPECT_EQ(r.port.written, (Bytes{4, 5, 6, 7}));
}

// A wrong answer to 4 or to a write is no answer: the byte stays owed.
TEST(AnsweredOnce, AWrongAnswerLeavesTheCommandWaiting) {
    testsupport::Rig r;
    core::ParameterLoadCommand(r.station);
    Receive(r, {9});
    Receive(r, {4});
    EXPECT_EQ(r.port.written, (Bytes{4, 5}));
    // Starts a write while command 5 still waits for its answer. From here a 3 is what counts, and
    // 0xEE leaves the count alone.
    core::ParameterSendCommand(r.station);
    Receive(r, {0xEE});
    Receive(r, {3});
    EXPECT_EQ(r.state.AckCount, 1);
}

}  // namespace
