#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/statistics.h"
#include "state/errors.h"

namespace {

using core::analysis::ChannelStatistics;
using core::analysis::ComputeStatistics;
using core::analysis::Limits;
using core::analysis::Peak;
using core::analysis::Slopes;

using Readings = std::vector<std::int32_t>;

// Readings 1..n from a formula of the reading number k.
Readings Generate(int n, const std::function<std::int32_t(int)>& temperatureAt) {
    Readings readings;
    for (int k = 1; k <= n; ++k) {
        readings.push_back(temperatureAt(k));
    }
    return readings;
}

// Up by 1 °C/s from 26 to 250 at second 225, down by 1 °C/s to 25 at second
// 450, then flat at 25 up to second 1000.
std::int32_t Reflow1000(int k) { return k <= 225 ? 25 + k : k <= 450 ? 475 - k : 25; }

struct Case {
    std::string name;
    Readings readings;
    Limits limits;
    ChannelStatistics expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

// Expected: length, peak (temperature, first second), seconds above liquidus,
// longest stretch above, preheat time, seconds in band, slopes (max rise,
// max fall).
const Case kCases[] = {
    {"Empty", {}, {}, {0, std::nullopt, 0, 0, std::nullopt, 0, std::nullopt}},
    {"OneReading", {220}, {}, {1, Peak{220, 1}, 1, 1, 0, 0, std::nullopt}},
    {"Flat", Readings(100, 25), {}, {100, Peak{25, 1}, 0, 0, std::nullopt, 0, Slopes{0.0, 0.0}}},
    // Equal to the liquidus is not above it.
    {"FlatAtLiquidus", Readings(30, 217), {}, {30, Peak{217, 1}, 0, 0, 0, 0, Slopes{0.0, 0.0}}},
    // Both soak ends count; too short for a 10 s window.
    {"SoakEndsIncluded", {149, 150, 200, 201}, {}, {4, Peak{201, 4}, 0, 0, 1, 2, std::nullopt}},
    // 25 + 2k: above 217 from k = 97 to 120, soak 150..200 from k = 63 to 87.
    {"Ramp", Generate(120, [](int k) { return 25 + 2 * k; }), {}, {120, Peak{265, 120}, 24, 24, 25, 25, Slopes{2.0, 0.0}}},
    {"SingleSpike", Generate(100, [](int k) { return k == 50 ? 250 : 25; }), {},
     {100, Peak{250, 50}, 1, 1, 0, 0, Slopes{22.5, -22.5}}},
    {"SpikeOneSecondWindow", Generate(100, [](int k) { return k == 50 ? 250 : 25; }), {217, 150, 200, 1},
     {100, Peak{250, 50}, 1, 1, 0, 0, Slopes{225.0, -225.0}}},
    // 200 up to 216 at seconds 17 and 18 (the first counts), back to 200.
    {"NeverReachesLiquidus", Generate(34, [](int k) { return k <= 17 ? 199 + k : 234 - k; }), {},
     {34, Peak{216, 17}, 0, 0, 0, 2, Slopes{1.0, -1.0}}},
    {"TwoStretchesAbove", {218, 218, 218, 10, 218, 218, 219, 218, 217, 218}, {},
     {10, Peak{219, 7}, 8, 4, 0, 0, std::nullopt}},
    // One reading more than the window: exactly one slope.
    {"OneWindow", Generate(11, [](int k) { return k - 1; }), {}, {11, Peak{10, 11}, 0, 0, std::nullopt, 0, Slopes{1.0, 0.0}}},
    {"OtherLimits", Generate(120, [](int k) { return 25 + 2 * k; }), {183, 100, 120, 4},
     {120, Peak{265, 120}, 41, 41, 10, 10, Slopes{2.0, 0.0}}},
    // Above 217 from 193 up to 257; soak 125..175 and 275..325.
    {"Reflow1000", Generate(1000, Reflow1000), {}, {1000, Peak{250, 225}, 65, 65, 50, 102, Slopes{1.0, -1.0}}},
    // The differences do not fit 32 bits.
    {"ExtremeRise", {kMin, kMax}, {217, 150, 200, 1}, {2, Peak{kMax, 2}, 1, 1, 0, 0, Slopes{4294967295.0, 0.0}}},
    {"ExtremeFall", {kMax, kMin}, {217, 150, 200, 1}, {2, Peak{kMax, 1}, 1, 1, 0, 0, Slopes{0.0, -4294967295.0}}},
};

class StatisticsOf : public ::testing::TestWithParam<Case> {};

TEST_P(StatisticsOf, MatchesTheHandComputedFigures) {
    const Case& c = GetParam();
    EXPECT_EQ(ComputeStatistics(c.readings, c.limits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, StatisticsOf, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(Statistics, AWindowBelowOneIsRefused) {
    const Readings readings(20, 25);
    EXPECT_THROW(ComputeStatistics(readings, Limits{217, 150, 200, 0}), core::SystemError);
    EXPECT_THROW(ComputeStatistics(readings, Limits{217, 150, 200, -5}), core::SystemError);
}

// A window as long as the run or longer: no slope, and nothing read past the end.
TEST(Statistics, AWindowAsLongAsTheRunHasNoSlope) {
    const Readings readings = Generate(1000, Reflow1000);
    EXPECT_FALSE(ComputeStatistics(readings, Limits{217, 150, 200, 1000}).Slope);
    // One window, from reading 1 (26) to reading 1000 (25).
    EXPECT_EQ(ComputeStatistics(readings, Limits{217, 150, 200, 999}).Slope, (Slopes{0.0, -1.0 / 999.0}));
    EXPECT_FALSE(ComputeStatistics(readings, Limits{217, 150, 200, kMax}).Slope);
}

// ---- preheat time and seconds in band ----

struct BandCase {
    std::string name;
    Readings readings;
    std::optional<std::int64_t> preheat;
    std::int64_t inBand;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class SoakBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(SoakBand, PreheatIsTheRiseThroughTheBand) {
    const ChannelStatistics stats = ComputeStatistics(GetParam().readings, Limits{});
    EXPECT_EQ(stats.PreheatSeconds, GetParam().preheat);
    EXPECT_EQ(stats.SecondsInBand, GetParam().inBand);
}

// Soak band 150..200 throughout.
INSTANTIATE_TEST_SUITE_P(
    Table, SoakBand,
    ::testing::Values(
        // 30 + 2k up to 150 at second 60, held at 170 for seconds 61..120,
        // then 170 + 2(k - 120) up to 250 at second 160: 200 at second 135.
        BandCase{"RampHoldRamp",
                 Generate(160, [](int k) { return k <= 60 ? 30 + 2 * k : k <= 120 ? 170 : 170 + 2 * (k - 120); }),
                 135 - 60, 1 + 60 + 15},
        // 100 + 2k reaches 150 at 25 and 200 at 50, on to 240 at 70, then
        // cools by 2 °C/s back through the band (200 at 90, 150 at 115) to
        // 100 at 140: the cooling is in band but no preheat.
        BandCase{"CoolsBackThroughTheBand",
                 Generate(140, [](int k) { return k <= 70 ? 100 + 2 * k : 240 - 2 * (k - 70); }), 50 - 25,
                 26 + 26},
        // Dips back below 150 after reaching it: the first reading at 150 counts.
        BandCase{"DipsBelowTheBand", {140, 150, 140, 145, 160, 199, 200}, 5, 4},
        BandCase{"NeverReachesTheHighEnd", {140, 150, 199, 180, 100}, std::nullopt, 3},
        BandCase{"NeverReachesTheBand", {25, 100, 149, 100}, std::nullopt, 0},
        BandCase{"StartsAboveTheBand", {230, 240, 180, 25}, 0, 1},
        BandCase{"JumpsOverTheBand", {100, 140, 210, 150}, 0, 1},
        BandCase{"Empty", {}, std::nullopt, 0}),
    [](const auto& info) { return info.param.name; });

TEST(SoakBand, AZeroWidthBandIsReachedAtOnce) {
    const ChannelStatistics stats = ComputeStatistics(Readings{100, 170, 171, 170}, Limits{217, 170, 170, 10});
    EXPECT_EQ(stats.PreheatSeconds, 0);
    EXPECT_EQ(stats.SecondsInBand, 2);
}

}  // namespace
