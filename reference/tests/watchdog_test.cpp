#include "reference/watchdog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/tests/live_curves.h"
#include "sim/recorder.h"

namespace {

using core::analysis::kImplausibleText;
using core::analysis::kNoisyText;
using core::analysis::kSpikeText;
using core::analysis::kStuckText;
using core::analysis::RunWarning;
using core::analysis::WatchChannel;
using live_test::Curve;

struct WatchCase {
    const char* Name;
    std::vector<std::int32_t> Probe;
    std::vector<std::int32_t> Other;
    std::vector<RunWarning> Expected;  // on channel 1
};

std::vector<std::int32_t> Repeat(std::vector<std::int32_t> head, std::int32_t value, int times) {
    head.insert(head.end(), static_cast<std::size_t>(times), value);
    return head;
}

// Flat readings with `steps` alternating steps of `step` starting after
// reading 5: 100, 100, 100, 100, 100, 100 + step, 100, 100 + step, ...
std::vector<std::int32_t> Bouncing(int steps, int step) {
    std::vector<std::int32_t> r(5, 100);
    for (int i = 1; i <= steps; ++i) {
        r.push_back(i % 2 == 1 ? 100 + step : 100);
    }
    r.insert(r.end(), 5, r.back());
    return r;
}

// Seconds 1..29 up at 3 °C/s, then `flat` seconds at 90, then up at 3 °C/s
// again to second 80.
std::vector<std::int32_t> StopsAt90(int flat) {
    return Curve({{1, 3}, {30, 90}, {30 + flat, 90}, {80, 90 + 3 * (50 - flat)}});
}

// StopsAt90(30) with every other reading of the stop `degrees` warmer.
std::vector<std::int32_t> WobblingAt90(int degrees) {
    auto r = StopsAt90(30);
    for (std::size_t i = 30; i < 60; i += 2) {
        r[i] += degrees;
    }
    return r;
}

const std::vector<std::int32_t> kRamp2 = Curve({{1, 25}, {80, 183}});  // 2 °C/s

class Watchdog : public ::testing::TestWithParam<WatchCase> {};

TEST_P(Watchdog, SaysEachFindingOnceWhereItBegins) {
    const WatchCase& c = GetParam();
    EXPECT_EQ(WatchChannel(c.Probe, c.Other, 1), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Watchdog,
    ::testing::Values(
        // Stuck: 21 readings (20 seconds) within 1 °C while the other probe
        // climbs 40 °C; the stretch begins at second 30.
        WatchCase{"StuckTwentySeconds", StopsAt90(20), kRamp2, {{30, 1, kStuckText}}},
        WatchCase{"StuckLongStretchOnce", StopsAt90(45), kRamp2, {{30, 1, kStuckText}}},
        WatchCase{"FlatOnlyNineteenSeconds", StopsAt90(19), kRamp2, {}},
        WatchCase{"TwoDegreesIsNotStuck", WobblingAt90(2), kRamp2, {}},
        // One degree of wobble is still flat.
        WatchCase{"OneDegreeWobbleIsStuck", WobblingAt90(1), kRamp2, {{30, 1, kStuckText}}},
        // The other probe moves 19 °C only: both may sit on a plateau.
        WatchCase{"OtherMovesNineteen", Repeat({}, 150, 40), Curve({{1, 150}, {20, 169}, {40, 169}}), {}},
        WatchCase{"OtherMovesTwenty", Repeat({}, 150, 40), Curve({{1, 150}, {21, 170}, {40, 170}}),
                  {{1, 1, kStuckText}}},
        // Flat from the start, said once the other probe starts moving.
        WatchCase{"SaidWhereTheFlatBegan", Repeat({}, 150, 80), Curve({{1, 150}, {40, 150}, {80, 230}}),
                  {{1, 1, kStuckText}}},
        WatchCase{"NoOtherProbe", Repeat({}, 150, 40), {}, {}},
        // Spike: 15 °C or more from both neighbours, the neighbours within 5.
        WatchCase{"Spike", {100, 100, 116, 101, 101}, {}, {{3, 1, kSpikeText}}},
        WatchCase{"DownwardSpike", {100, 100, 80, 100, 100}, {}, {{3, 1, kSpikeText}}},
        WatchCase{"FourteenIsNoSpike", {100, 100, 114, 100, 100}, {}, {}},
        WatchCase{"NeighboursSixApart", {100, 100, 122, 106, 106}, {}, {}},
        WatchCase{"StepIsNoSpike", {100, 100, 130, 130, 130}, {}, {}},
        WatchCase{"LastReadingWaitsForTheNext", {100, 100, 130}, {}, {}},
        // Noisy: ten alternating steps of 3 °C or more, at the first's end.
        WatchCase{"TenAlternatingSteps", Bouncing(10, 3), {}, {{6, 1, kNoisyText}}},
        WatchCase{"TwentyStepsOnce", Bouncing(20, 4), {}, {{6, 1, kNoisyText}}},
        WatchCase{"NineSteps", Bouncing(9, 3), {}, {}},
        WatchCase{"StepsOfTwo", Bouncing(10, 2), {}, {}},
        WatchCase{"SameSignIsARamp", Curve({{1, 100}, {20, 157}}), {}, {}},
        WatchCase{"TwoBouts",
                  [] {
                      auto r = Bouncing(10, 3);
                      const auto more = Bouncing(12, 5);
                      r.insert(r.end(), more.begin(), more.end());
                      return r;
                  }(),
                  {},
                  {{6, 1, kNoisyText}, {26, 1, kNoisyText}}},
        // Implausible: above 450 °C, once per stretch.
        WatchCase{"FourFiftyIsPlausible", {440, 450, 450}, {}, {}},
        WatchCase{"AboveFourFifty", {440, 451, 452, 450, 451}, {}, {{2, 1, kImplausibleText}, {5, 1, kImplausibleText}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WatchdogProbes, BothChannelsInOrderOfSecond) {
    core::analysis::Profile run;
    run.Channel1 = {100, 100, 100, 100, 130, 100, 100};
    run.Channel2 = {100, 100, 80, 100, 100, 100, 100};
    EXPECT_EQ(core::analysis::WatchProbes(run),
              (std::vector<RunWarning>{{3, 2, kSpikeText}, {5, 1, kSpikeText}}));
}

TEST(WatchdogProbes, ChannelTwoAbsentIsNotWatched) {
    core::analysis::Profile run;
    run.Channel1 = Repeat({}, 150, 40);
    run.Channel2 = Repeat({0}, 0, 39);  // no second probe: reads 0
    run.Channel2[20] = 40;              // and whatever it reads later is not looked at
    EXPECT_TRUE(core::analysis::WatchProbes(run).empty());
}

// The simulated recorder's smooth runs, soak plateaus and lagging second
// probe included, give no finding: the thresholds leave a real oven alone.
TEST(WatchdogProbes, SimulatedRunsGiveNoFinding) {
    const std::vector<sim::Recorder::Parameters> recipes{
        {150, 90, 245, 60, 230, 40}, {120, 60, 183, 30, 220, 20}, {180, 120, 260, 10, 250, 60}};
    for (const auto& recipe : recipes) {
        sim::Recorder recorder;
        recorder.SetParameters(recipe);
        core::analysis::Profile run;
        for (int second = 1; second <= 999; ++second) {
            const auto [one, two] = recorder.TemperatureTenths(second);
            run.Channel1.push_back(one / 10);
            run.Channel2.push_back(two / 10);
        }
        EXPECT_EQ(core::analysis::WatchProbes(run), std::vector<RunWarning>{}) << recipe.temp1 << "/" << recipe.temp2;
    }
}

}  // namespace
