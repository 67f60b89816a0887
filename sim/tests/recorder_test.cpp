/*
 * Feeds the simulated recorder one command byte at a time and checks the bytes it answers and the
 * state it is left in. Normal command chains come first, then the fault switches, then the
 * temperature curve asked directly by second, and last the port that queues answers. The recorder
 * carries state from byte to byte: 3 turns the next six bytes into values, 1 starts a run, and 34
 * moves on to the next reading, so the other reading bytes must be asked for after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "link/protocol.h"
#include "sim/recorder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sends the bytes one at a time and joins the answers.
Bytes Exchange(sim::Recorder& r, const Bytes& sent) {
    Bytes out;
    for (std::uint8_t b : sent) {
        const Bytes answer = r.OnByte(b);
        out.insert(out.end(), answer.begin(), answer.end());
    }
    return out;
}

TEST(RecorderChains, StartAndStop) {
    sim::Recorder r;
    EXPECT_FALSE(r.Recording());
    EXPECT_EQ(r.OnByte(core::kCmdStart), Bytes{1});
    EXPECT_TRUE(r.Recording());
    EXPECT_EQ(r.OnByte(core::kCmdStop), Bytes{2});
    EXPECT_FALSE(r.Recording());
}

TEST(RecorderChains, ParameterReadCodesTheUpperSetPoints) {
    sim::Recorder r;
    r.temp1 = 150;
    r.time1 = 90;
    r.temp2 = 280;
    r.time2 = 60;
    r.temp3 = 255;
    r.time3 = 40;
    // A set point too big for a byte goes out 200 lower: 280 is answered as 80, while 255 still
    // fits and goes out as it is.
    EXPECT_EQ(Exchange(r, {4, 5, 6, 7, 8, 9, 10}), (Bytes{4, 150, 90, 80, 60, 255, 40}));
    EXPECT_FALSE(r.Recording());
}

TEST(RecorderChains, ParameterWriteTakesTheNextSixBytesWhateverTheyAre) {
    sim::Recorder r;
    // 34, 1, 4 and 2 would be commands; inside a write they are values.
    EXPECT_EQ(Exchange(r, {3, 34, 1, 80, 4, 150, 2}), Bytes(7, 3));
    EXPECT_EQ(r.temp1, 34);
    EXPECT_EQ(r.time1, 1);
    EXPECT_EQ(r.temp2, 280);  // 80 decodes to 280
    EXPECT_EQ(r.time2, 4);
    EXPECT_EQ(r.temp3, 150);
    EXPECT_EQ(r.time3, 2);
    EXPECT_FALSE(r.Recording());
    // Nothing is owed once six values are in; that is what lets the next byte count as a command.
    EXPECT_EQ(r.ParametersOwed(), 0);
    // The seventh byte is a command again.
    EXPECT_EQ(r.OnByte(core::kCmdReadTemp2), Bytes{80});
}

TEST(RecorderChains, ReadingChainCarriesBothChannelsAndTheirChecksum) {
    sim::Recorder r;
    r.OnByte(core::kCmdStart);
    // The order is high and low byte of channel 1, high and low byte of channel 2, then the
    // checksum. The 34 comes first because it fixes the reading the other four belong to.
    const Bytes got = Exchange(r, {34, 35, 37, 38, 36});
    ASSERT_EQ(got.size(), 5u);
    const auto [one, two] = r.TemperatureTenths(1);
    EXPECT_EQ(got[0] * 256 + got[1], one);
    EXPECT_EQ(got[2] * 256 + got[3], two);
    EXPECT_EQ(got[4], (got[0] + got[1] + got[2] + got[3]) % 256);
    EXPECT_EQ(r.ReadingsServed(), 1);
}

TEST(RecorderChains, EachReadingIsTheNextSecondAndStartBeginsAgain) {
    sim::Recorder r;
    r.OnByte(core::kCmdStart);
    // The first reading after a start is second 1, not second 0, so the loop index is also the
    // second to compare with.
    for (int second = 1; second <= 120; ++second) {
        const Bytes got = Exchange(r, {34, 35, 37, 38});
        ASSERT_EQ(got[0] * 256 + got[1], r.TemperatureTenths(second).first) << second;
        ASSERT_EQ(got[2] * 256 + got[3], r.TemperatureTenths(second).second) << second;
    }
    EXPECT_EQ(r.ReadingsServed(), 120);
    // A reply repeated without a new 34 belongs to the same reading.
    EXPECT_EQ(r.OnByte(core::kCmdLow1), Bytes{r.CurrentReading().low1});
    EXPECT_EQ(r.ReadingsServed(), 120);
    r.OnByte(core::kCmdStart);
    EXPECT_EQ(r.ReadingsServed(), 0);
}

TEST(RecorderChains, ChecksumWrapsModulo256) {
    sim::Recorder r;
    // Hold channel 1 near 250 degrees: 2500 tenths = 9, 196.
    r.temp1 = 250;
    r.time1 = 255;
    r.OnByte(core::kCmdStart);
    // Channel 1 at 2500 tenths alone adds 9 + 196 = 205. With channel 2 at, say, 2450 tenths (9,
    // 146) the sum is 360 and the checksum 360 - 256 = 104.
    for (int i = 0; i < 400; ++i) {
        r.OnByte(core::kCmdHigh1);
        const auto reading = r.CurrentReading();
        ASSERT_EQ(reading.checksum,
                  (reading.high1 + reading.low1 + reading.high2 + reading.low2) % 256);
    }
}

class UnknownByte : public ::testing::TestWithParam<int> {};

TEST_P(UnknownByte, GetsNoAnswer) {
    sim::Recorder r;
    EXPECT_TRUE(r.OnByte(static_cast<std::uint8_t>(GetParam())).empty());
    EXPECT_FALSE(r.Recording());
}

// 0 and 11 sit on either side of commands 1 to 10, and 33 and 39 on either side of 34 to 38. 0xEE
// is also the byte the wrong-answers fault replies with.
INSTANTIATE_TEST_SUITE_P(Bytes, UnknownByte, ::testing::Values(0, 11, 33, 39, 0xEE, 255));

TEST(RecorderFaults, SilentAnswersNothingAndChangesNothing) {
    sim::Recorder r;
    r.faults.silent = true;
    // The 3 would open a parameter write and the 7 after it would become temp1. With both
    // swallowed, nothing is owed and temp1 keeps its initial 150.
    EXPECT_TRUE(Exchange(r, {1, 4, 5, 3, 7, 34, 35, 36, 2}).empty());
    EXPECT_FALSE(r.Recording());
    EXPECT_EQ(r.ParametersOwed(), 0);
    EXPECT_EQ(r.temp1, 150);
}

TEST(RecorderFaults, SilentToStartLosesOnlyTheStartCommand) {
    sim::Recorder r;
    r.faults.silentToStart = true;
    EXPECT_TRUE(r.OnByte(core::kCmdStart).empty());
    EXPECT_FALSE(r.Recording());
    EXPECT_EQ(r.OnByte(core::kCmdReadParameters), Bytes{4});
    EXPECT_EQ(r.OnByte(core::kCmdStop), Bytes{2});
}

TEST(RecorderFaults, WrongAnswersReplaceEveryAnswer) {
    sim::Recorder r;
    r.faults.wrongAnswers = true;
    EXPECT_EQ(Exchange(r, {1, 4, 5, 34, 36, 2}), Bytes(6, 0xEE));
    EXPECT_TRUE(r.OnByte(0).empty());  // what it does not know stays unanswered
}

TEST(RecorderFaults, CorruptChecksumIsOffByOne) {
    sim::Recorder r;
    r.faults.corruptChecksum = true;
    r.OnByte(core::kCmdStart);
    for (int i = 0; i < 300; ++i) {
        r.OnByte(core::kCmdHigh1);
        const auto reading = r.CurrentReading();
        // The cast wraps the sum back into a byte: a checksum of 255 is answered as 0, not 256.
        ASSERT_EQ(r.OnByte(core::kCmdChecksum), Bytes{static_cast<std::uint8_t>(reading.checksum + 1)});
    }
}

TEST(RecorderFaults, ExtraBytesFollowEveryAnswerInTheSameBurst) {
    sim::Recorder r;
    r.faults.extraBytes = 3;
    // One real answer and three extra bytes, which here repeat it.
    EXPECT_EQ(r.OnByte(core::kCmdReadParameters), (Bytes{4, 4, 4, 4}));
    EXPECT_EQ(r.OnByte(core::kCmdStart).size(), 4u);
    EXPECT_TRUE(r.OnByte(0).empty());
    r.faults.extraBytes = -2;  // nonsense counts add nothing
    EXPECT_EQ(r.OnByte(core::kCmdStop), Bytes{2});
}

// The oven model, for several parameter sets.
using Profile = sim::Recorder::Parameters;

// Runs each test once per parameter set. No start command is needed, since TemperatureTenths is
// asked for any second directly.
class OvenModel : public ::testing::TestWithParam<Profile> {
protected:
    sim::Recorder Make() const {
        sim::Recorder r;
        r.SetParameters(GetParam());
        return r;
    }
};

TEST_P(OvenModel, NeverJumpsTenDegreesInASecond) {
    const sim::Recorder r = Make();
    for (int t = 1; t <= 1100; ++t) {
        const auto [a1, a2] = r.TemperatureTenths(t - 1);
        const auto [b1, b2] = r.TemperatureTenths(t);
        // Readings are in tenths, so 100 is ten degrees. The bounds 0 and 65535 below are what a
        // high and a low byte can carry together.
        ASSERT_LT(std::abs(b1 - a1), 100) << "channel 1 at " << t;
        ASSERT_LT(std::abs(b2 - a2), 100) << "channel 2 at " << t;
        ASSERT_GE(b1, 0);
        ASSERT_LE(b1, 65535);
        ASSERT_GE(b2, 0);
        ASSERT_LE(b2, 65535);
    }
}

TEST_P(OvenModel, FollowsTheSetPoints) {
    const sim::Recorder r = Make();
    const Profile& p = GetParam();
    EXPECT_NEAR(r.TemperatureTenths(0).first, 250, 1);  // ambient at the start
    int peak = 0;
    int peakAt = 0;
    for (int t = 0; t <= 1000; ++t) {
        // The strict comparison keeps the first second of the peak, so a long hold does not move
        // peakAt to its end.
        if (r.TemperatureTenths(t).first > peak) {
            peak = r.TemperatureTenths(t).first;
            peakAt = t;
        }
    }
    // Within a degree of the highest set point (exactly, when it is held).
    const int highest = std::max({250, p.temp1 * 10, p.temp2 * 10, p.temp3 * 10});
    // For the set 150, 245, 230 the highest is 2450 tenths, so the peak must lie between 2440 and
    // 2450. The 250 in the list stands for the 25 degree room.
    EXPECT_LE(peak, highest);
    EXPECT_GE(peak, highest - 10);
    // The soak: temp1 held for time1 seconds once reached.
    if (p.time1 >= 10) {
        // Finds the first second at temp1, then samples the middle and the last second of the
        // hold: for time1 = 90, 45 and 89 seconds later. Holds under 10 seconds are left out.
        int reached = 0;
        while (reached < 1000 && r.TemperatureTenths(reached).first < p.temp1 * 10) {
            ++reached;
        }
        ASSERT_LT(reached, 1000);
        EXPECT_EQ(r.TemperatureTenths(reached + p.time1 / 2).first, p.temp1 * 10);
        EXPECT_EQ(r.TemperatureTenths(reached + p.time1 - 1).first, p.temp1 * 10);
    }
    // Channel 2 trails channel 1 on the way up and is a few degrees behind.
    if (peakAt > 4) {
        // One second before the peak channel 1 is still climbing, so the lag of channel 2 shows;
        // it must stay under 15 degrees.
        const auto [one, two] = r.TemperatureTenths(peakAt - 1);
        EXPECT_LT(two, one);
        EXPECT_LT(one - two, 150);
    }
    // Cooled most of the way back by the end of a long run.
    EXPECT_LT(r.TemperatureTenths(2000).first, 400);
}

INSTANTIATE_TEST_SUITE_P(Profiles, OvenModel,
                         ::testing::Values(Profile{150, 90, 245, 60, 230, 40}, Profile{120, 30, 299, 20, 180, 10},
                                           Profile{200, 0, 200, 0, 200, 0}, Profile{100, 255, 100, 255, 100, 255},
                                           Profile{180, 60, 280, 5, 260, 5}));

TEST(SimulatedPortTest, QueuesAnswersUntilTakenAndRefusesWhenClosed) {
    sim::Recorder r;
    sim::SimulatedPort port(r);
    EXPECT_FALSE(port.HasPending());
    const std::uint8_t bytes[] = {4, 5, 0};
    EXPECT_TRUE(port.WritePort(bytes, 3));
    EXPECT_TRUE(port.HasPending());
    // Three bytes in, two out: 4 answers itself, 5 answers temp1, and 0 gets nothing. Taking the
    // answers also empties the queue.
    EXPECT_EQ(port.TakePending(), (Bytes{4, 150}));
    EXPECT_FALSE(port.HasPending());

    port.open = false;
    const std::uint8_t start = core::kCmdStart;
    EXPECT_FALSE(port.WritePort(&start, 1));
    EXPECT_FALSE(port.HasPending());
    EXPECT_FALSE(r.Recording());  // nothing reached the recorder
}

}  // namespace
