/*
 * Checks the live analysis from its parts up to whole snapshots: alignment, tolerance warnings,
 * forecast, early verdict, table rows and what must hold for extreme input. Runs are drawn from
 * knots of second and temperature by Curve and TwoProbes, or derived from Reference() by shifting,
 * warming or cutting it short. They then go to Align, DeviationAt and DeviationWarnings directly,
 * or through AnalyseLive as a whole. The expected numbers rest on the shared reference curve and
 * the sac305 window, so a change to either moves many of them.
 */
#include "reference/live_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "analysis/run_summary.h"
#include "analysis/tests/live_curves.h"

namespace {

using core::analysis::Alignment;
using core::analysis::AnalyseLive;
using core::analysis::LiveSettings;
using core::analysis::LiveSnapshot;
using core::analysis::LiveState;
using core::analysis::Profile;
using core::analysis::RunWarning;
using core::analysis::Statistic;
using live_test::Curve;
using live_test::FirstReadings;
using live_test::ReferenceKnots;
using live_test::TwoProbes;

// Its limits show in the verdicts below: peak 230 to 250 °C, time above liquidus 30 to 90 s,
// preheat 60 to 120 s, rise 1 to 3 °C/s, fall -6 to -1 °C/s. A share is the distance from the
// window's middle in percent of its half width: a 245 °C peak is (245 − 240) / 10 = 50 %.
const core::analysis::ProcessWindow kSac305 = *core::analysis::BuiltInWindow("sac305");

// Built anew on each call, so a test may change its copy without touching another's.
Profile Reference() { return TwoProbes(Curve(ReferenceKnots())); }

// The reference's readings moved `seconds` later (the first reading held
// before), or plus `degrees`.
Profile Later(const Profile& profile, int seconds) {
    Profile moved = profile;
    // The run grows by the inserted seconds, 250 readings moved by 20 becoming 270. Both channels
    // must hold a reading, since front() is taken from each.
    moved.Channel1.insert(moved.Channel1.begin(), static_cast<std::size_t>(seconds), profile.Channel1.front());
    moved.Channel2.insert(moved.Channel2.begin(), static_cast<std::size_t>(seconds), profile.Channel2.front());
    return moved;
}

// Takes the profile by value and returns the changed copy. Both channels move together, so the
// difference between the probes stays the same.
Profile Warmer(Profile profile, int degrees) {
    for (auto* channel : {&profile.Channel1, &profile.Channel2}) {
        for (std::int32_t& t : *channel) {
            t += degrees;
        }
    }
    return profile;
}

// ---- alignment ----

struct AlignCase {
    // The knots are pairs of second and °C.
    const char* Name;
    std::vector<std::pair<int, int>> Run;
    std::vector<std::pair<int, int>> Reference;
    // nullopt switches the alignment off.
    std::optional<std::int32_t> At;
    // The run's second at the temperature, then the shift to the reference's second; nullopt when
    // either run does not reach it.
    std::optional<Alignment> Expected;
};

class Aligning : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Aligning, ShiftsByTheSecondsAtTheTemperature) {
    const AlignCase& c = GetParam();
    EXPECT_EQ(core::analysis::Align(TwoProbes(Curve(c.Run)), TwoProbes(Curve(c.Reference)), c.At), c.Expected);
}

// The first second at or above the temperature counts. RunEarlier climbs 6 °C/s from 25 °C, passes
// 100 °C at 13.5 s and so counts from 14: 39 − 14 = 25. ReachesExactly gives 39 − 21 = 18.
// OtherTemperature passes 150 °C at 83.5 s, so 84, and keeps the shift of −20 because the run is
// the same ramp delayed by 20 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, Aligning,
    ::testing::Values(
        // The run reaches 100 at second 39 + 20, the reference at 39: s = -20.
        AlignCase{"RunLater", {{1, 25}, {21, 25}, {96, 175}}, ReferenceKnots(), 100, Alignment{59, -20}},
        AlignCase{"RunEarlier", {{1, 25}, {26, 175}}, ReferenceKnots(), 100, Alignment{14, 25}},
        // Exactly at T counts as reached.
        AlignCase{"ReachesExactly", {{1, 80}, {21, 100}}, ReferenceKnots(), 100, Alignment{21, 18}},
        AlignCase{"RunNotYetThere", {{1, 25}, {30, 99}}, ReferenceKnots(), 100, std::nullopt},
        AlignCase{"ReferenceNeverThere", ReferenceKnots(), {{1, 25}, {100, 90}}, 100, std::nullopt},
        AlignCase{"OtherTemperature", {{1, 25}, {21, 25}, {96, 175}}, ReferenceKnots(), 150, Alignment{84, -20}},
        AlignCase{"OffComparesFromTheStart", {{1, 25}, {30, 40}}, ReferenceKnots(), std::nullopt, Alignment{1, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Deviation, FromTheAlignmentWhereTheReferenceHoldsTheSecond) {
    const std::vector<std::int32_t> run{10, 20, 30, 40};
    const std::vector<std::int32_t> reference{1, 2, 3, 4, 5};
    // The reference's five readings end the comparison at the run's second 3, as 3 + 2 = 5,
    // although the run itself has a fourth reading.
    const Alignment aligned{2, 2};  // run's t against reference's t + 2
    EXPECT_EQ(core::analysis::DeviationAt(run, reference, aligned, 1), std::nullopt);  // before the alignment
    EXPECT_EQ(core::analysis::DeviationAt(run, reference, aligned, 2), 20 - 4);
    EXPECT_EQ(core::analysis::DeviationAt(run, reference, aligned, 3), 30 - 5);
    EXPECT_EQ(core::analysis::DeviationAt(run, reference, aligned, 4), std::nullopt);  // past the reference
    EXPECT_EQ(core::analysis::DeviationAt(run, reference, aligned, 5), std::nullopt);  // past the run
}

struct ToleranceCase {
    const char* Name;
    std::vector<std::int32_t> Differences;  // run − reference from second 1
    // Each warning holds the second, the channel and the text. Second and degrees are those of the
    // first reading beyond the tolerance, not of the largest.
    std::vector<RunWarning> Expected;
};

class DeviationWarning : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(DeviationWarning, FiveSecondsBeyondTheTolerance) {
    const ToleranceCase& c = GetParam();
    // Three readings longer than the run, so the reference's end cannot cut a streak short.
    const std::vector<std::int32_t> reference(c.Differences.size() + 3, 200);
    std::vector<std::int32_t> run;
    for (std::int32_t d : c.Differences) {
        run.push_back(200 + d);
    }
    // No tolerance is passed, so the function's default applies: the cases show 10 °C as within
    // and 11 °C as beyond. The alignment {1, 0} compares from the first second without a shift.
    EXPECT_EQ(core::analysis::DeviationWarnings(run, reference, Alignment{1, 0}, 1), c.Expected);
}

// FiveBelow reaches 20 °C below, yet its text says 12 °C, the difference at second 2 where the
// streak begins. A streak gives one warning however long it lasts. A reading back within the
// tolerance ends it and a later streak warns again; a change of side also starts the count afresh,
// so three seconds above followed by five below warn only from second 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviationWarning,
    ::testing::Values(
        ToleranceCase{"FiveBelow", {0, -12, -13, -14, -11, -15, -20}, {{2, 1, "channel 1 12 °C below the reference from 2 s"}}},
        ToleranceCase{"FiveAbove", {11, 11, 11, 11, 11}, {{1, 1, "channel 1 11 °C above the reference from 1 s"}}},
        ToleranceCase{"FourOnly", {0, -12, -13, -14, -11, 0, 0}, {}},
        ToleranceCase{"TenIsWithin", {10, 10, 10, 10, 10, -10, -10}, {}},
        ToleranceCase{"CrossingSidesStartsAgain", {12, 12, 12, -12, -12, -12, -12, -12}, 
                      {{4, 1, "channel 1 12 °C below the reference from 4 s"}}},
        ToleranceCase{"AgainAfterComingBack",
                      {12, 12, 12, 12, 12, 12, 0, 15, 15, 15, 15, 15},
                      {{1, 1, "channel 1 12 °C above the reference from 1 s"},
                       {8, 1, "channel 1 15 °C above the reference from 8 s"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DeviationWarning, CountsFromTheAlignmentWithTheShift) {
    // The reference 20 s ahead: the run's second 143 is the reference's 163.
    std::vector<std::int32_t> reference(300, 150);
    std::vector<std::int32_t> run(200, 150);
    // Indices 142 to 149 are seconds 143 to 150, eight in a row at 12 °C below.
    for (std::size_t i = 142; i < 150; ++i) {
        run[i] = 138;
    }
    // The warning must name the run's second, 143, not the reference's 163. The reference is flat,
    // so the shift has no effect on the size of the difference.
    EXPECT_EQ(core::analysis::DeviationWarnings(run, reference, Alignment{100, 20}, 2),
              (std::vector<RunWarning>{{143, 2, "channel 2 12 °C below the reference from 143 s"}}));
}

// ---- forecast ----

struct ForecastCase {
    const char* Name;
    Profile Run;  // while running
    // The alignment temperature; nullopt compares second by second from the start.
    std::optional<std::int32_t> AlignAt;
    // Only the figures listed are checked; the verdict also rests on channel 2.
    std::vector<std::pair<Statistic, double>> Expected;  // channel 1's expected figures
    const char* Verdict;
};

class Forecasting : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(Forecasting, ExpectedFiguresFollowTheReference) {
    const ForecastCase& c = GetParam();
    const Profile reference = Reference();
    LiveSettings settings;
    settings.AlignTemperature = c.AlignAt;
    // The run is passed as still going on, so its figures come from the readings so far joined
    // with the forecast.
    const LiveSnapshot live = AnalyseLive(c.Run, &reference, &kSac305, settings, false);
    ASSERT_TRUE(live.Forecast1.has_value()) << live.ForecastWhy;
    for (const auto& [statistic, value] : c.Expected) {
        const auto* row = live.Find(statistic, 1);
        ASSERT_NE(row, nullptr);
        // Asserted before the value is read, and prints the analysis's own reason when there is
        // none.
        ASSERT_TRUE(row->Expected.has_value()) << row->ExpectedWhy;
        EXPECT_DOUBLE_EQ(*row->Expected, value) << core::analysis::NameOf(statistic).Label;
    }
    EXPECT_EQ(live.Verdict, c.Verdict);
    // A forecast does not end a run: even "expected FAIL" leaves the state at Running.
    EXPECT_EQ(live.State, LiveState::Running);
}

// OffsetByFive and TwentySecondsLate have seen the same stretch of the curve: 100 readings of the
// reference, and 120 of which the first 20 only hold the start. A peak of exactly 250 °C has a
// share of (250 − 240) / 10 = 100 % and is still inside. A forecast that lacks a checked figure
// has no PWI but is still an expected FAIL.
INSTANTIATE_TEST_SUITE_P(
    Cases, Forecasting,
    ::testing::Values(
        // By seconds from the start, 5 °C warmer all along: the peak 250, at
        // the window's edge, still in, but its doubt crosses the top. (The
        // board model rounds the curve's sharp corners: the preheat reads 2 s
        // long.)
        ForecastCase{"OffsetByFive", FirstReadings(Warmer(Reference(), 5), 100), std::nullopt,
                     {{Statistic::Peak, 250}, {Statistic::PreheatTime, 87}, {Statistic::TimeAboveLiquidus, 46}},
                     "Running: PASS or FAIL, peak 250 ± 5 °C near the top"},
        // 20 s late: aligned, the expected figures are the reference's to
        // within the board model's rounding of the sharp corners.
        ForecastCase{"TwentySecondsLate", FirstReadings(Later(Reference(), 20), 120), 100,
                     {{Statistic::Peak, 245},
                      {Statistic::PreheatTime, 84},
                      {Statistic::TimeAboveLiquidus, 41},
                      {Statistic::MaxRise, 2.1},
                      {Statistic::MaxFall, -3.1}},
                     "Running: expected PASS, PWI 70 %"},
        // The same 20 s compared second by second: the fit, kept near no
        // shift, reads most of the lag on the ramp as an offset; the peak,
        // 169 °C, never reaches the liquidus, so no PWI.
        ForecastCase{"TwentySecondsLateUnaligned", FirstReadings(Later(Reference(), 20), 60), std::nullopt,
                     {{Statistic::Peak, 169}},
                     "Running: expected FAIL, PWI n/a"},
        // 6 °C above the reference's soak plateau: the 6 °C carried to the
        // peak, 251 °C, out of 230–250 but within its doubt of the top.
        ForecastCase{"SixAboveOnThePlateau",
                     TwoProbes(Curve({{1, 25}, {76, 175}, {79, 181}, {130, 181}})), 100,
                     {{Statistic::Peak, 251}, {Statistic::PreheatTime, 84}, {Statistic::TimeAboveLiquidus, 46}},
                     "Running: PASS or FAIL, peak 251 ± 3 °C near the top"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Forecast, CurveRunsFromTheNextSecondToTheReferencesEnd) {
    const Profile reference = Reference();
    const LiveSnapshot live =
        AnalyseLive(FirstReadings(Later(Reference(), 20), 120), &reference, &kSac305, LiveSettings{}, false);
    ASSERT_TRUE(live.Forecast1 && live.Forecast2);
    EXPECT_EQ(live.Aligned, (Alignment{59, -20}));
    // The run has 120 readings, so the forecast begins one second later.
    EXPECT_EQ(live.Forecast1->FirstSecond, 121);
    // The fit finds the 20 s and little else: F(t) = R(t - 20) for t = 121 ..
    // 270, to within the board model's rounding of the sharp corners: each
    // value within 1 °C of the reference's 2 s around.
    ASSERT_TRUE(live.Forecast1->Fit.has_value());
    // Fit and offset get margins, unlike the alignment above: the alignment is counted in whole
    // seconds, the fit is an estimate.
    EXPECT_NEAR(live.Forecast1->Fit->Shift, -20, 1);
    EXPECT_NEAR(live.Forecast1->Fit->Stretch, 1, 0.02);
    EXPECT_NEAR(live.Forecast1->Offset, 0, 0.5);
    // Index 100 is the reference's second 101, which a shift of −20 pairs with the run's second
    // 121. From there 150 of its 250 readings remain.
    const std::vector<std::int32_t> rest(reference.Channel1.begin() + 100, reference.Channel1.end());
    // A fitted stretch slightly off 1 can end the curve a few seconds early or late, so the
    // lengths may differ by up to 3.
    ASSERT_NEAR(static_cast<double>(live.Forecast1->Values.size()), static_cast<double>(rest.size()), 3);
    for (std::size_t i = 0; i < std::min(rest.size(), live.Forecast1->Values.size()); ++i) {
        // The neighbourhood runs from two seconds before to two after, cut at both ends of the
        // curve. The upper iterator is exclusive, hence i + 3.
        const auto from = rest.begin() + static_cast<std::ptrdiff_t>(i >= 2 ? i - 2 : 0);
        const auto to = rest.begin() + static_cast<std::ptrdiff_t>(std::min(rest.size(), i + 3));
        EXPECT_GE(live.Forecast1->Values[i], *std::min_element(from, to) - 1) << "second " << 121 + i;
        EXPECT_LE(live.Forecast1->Values[i], *std::max_element(from, to) + 1) << "second " << 121 + i;
    }
    EXPECT_NEAR(static_cast<double>(live.Forecast2->Values.size()), static_cast<double>(rest.size()), 3);
    // Each forecast value has its own doubt, so the two lists must be of equal length.
    EXPECT_EQ(live.Forecast1->Band.size(), live.Forecast1->Values.size());
    // The deviation is that of the latest reading: the run's second 120 against the reference's
    // 100, which hold the same value.
    EXPECT_EQ(live.Deviation1, 0);
    EXPECT_EQ(live.Deviation2, 0);
}

// Readings count from the alignment's second inclusive: 59 to 67 are nine and give no forecast, 59
// to 68 are ten and do. With 58 readings the run has not reached 100 °C and is not even aligned.
TEST(Forecast, NeedsTenReadingsFromTheAlignment) {
    const Profile reference = Reference();
    const Profile run = Later(Reference(), 20);  // at 100 °C from second 59
    for (const auto& [readings, forecast] : std::vector<std::pair<std::size_t, bool>>{{58, false}, {67, false}, {68, true}}) {
        const LiveSnapshot live = AnalyseLive(FirstReadings(run, readings), &reference, &kSac305, LiveSettings{}, false);
        EXPECT_EQ(live.Forecast1.has_value(), forecast) << readings;
        // Ten readings leave the peak in doubt: 245 ± 8 °C.
        EXPECT_EQ(live.Verdict, forecast ? "Running: PASS or FAIL, peak 245 ± 8 °C near the top" : "Running")
            << readings;
        const auto* peak = live.Find(Statistic::Peak, 1);
        ASSERT_NE(peak, nullptr);
        EXPECT_EQ(peak->Expected.has_value(), forecast) << readings;
        // While the run goes on, a peak so far is not judged: without an expected value there is
        // no in or out.
        EXPECT_EQ(peak->In.has_value(), forecast) << readings;
    }
    // Too few readings and no alignment both leave the verdict at "Running"; the reason for a
    // missing alignment is kept apart.
    EXPECT_EQ(AnalyseLive(FirstReadings(run, 58), &reference, &kSac305, LiveSettings{}, false).AlignmentWhy,
              "not yet at 100 °C");
}

// The reference serves as its own run, so no second is left to forecast. While running there is
// still a forecast, with an empty curve; once finished there is none. In both states the expected
// figures equal those of the readings, missing ones included.
TEST(Forecast, AtTheRunsEndExpectedIsFinal) {
    const Profile reference = Reference();
    for (const bool finished : {false, true}) {
        const LiveSnapshot live = AnalyseLive(reference, &reference, &kSac305, LiveSettings{}, finished);
        for (const auto& row : live.Rows) {
            EXPECT_EQ(row.Expected, row.SoFar) << core::analysis::NameOf(row.Of).Label << " " << row.Channel;
        }
        EXPECT_EQ(live.Forecast1.has_value(), !finished);
        if (live.Forecast1) {
            EXPECT_TRUE(live.Forecast1->Values.empty());
        }
    }
}

TEST(Forecast, ReferenceWithoutChannelTwo) {
    Profile reference = Reference();
    // A channel of zeros stands for a probe that was not connected.
    std::fill(reference.Channel2.begin(), reference.Channel2.end(), 0);
    const LiveSnapshot live = AnalyseLive(FirstReadings(Reference(), 100), &reference, &kSac305, LiveSettings{}, false);
    // One missing channel stops the forecast for channel 1 too, while channel 1's deviation is
    // still reported.
    EXPECT_FALSE(live.Forecast1.has_value());
    EXPECT_EQ(live.ForecastWhy, "the reference has no channel 2");
    EXPECT_EQ(live.Deviation1, 0);
    EXPECT_EQ(live.Deviation2, std::nullopt);
}

// ---- early verdict ----

struct EarlyCase {
    const char* Name;
    std::vector<std::pair<int, int>> Knots;
    const char* Verdict;  // while running, no reference
};

class EarlyVerdict : public ::testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyVerdict, FailsOnceAStatisticCannotComeBack) {
    const EarlyCase& c = GetParam();
    // With no reference there is nothing to forecast, so a FAIL here can only come from the
    // readings themselves.
    const LiveSnapshot live = AnalyseLive(TwoProbes(Curve(c.Knots)), nullptr, &kSac305, LiveSettings{}, false);
    EXPECT_EQ(live.Verdict, c.Verdict);
    // The state must follow the early finding, so text and state cannot disagree.
    EXPECT_EQ(live.State, live.Early ? LiveState::Fail : LiveState::Running);
}

// Each FAIL names the first second at which the limit is passed. PeakAboveTheTop climbs 2 °C/s
// from 136 s: 249 °C at 173, 251 at 174. FallTooSteep drops 7 °C/s from 190 s and is measured over
// ten seconds: at 199 nine of them fall, 63 / 10 = 6.30, while at 198 it is 5.60 and still inside.
// RiseTooSteep likewise shows only at second 11, ten seconds after the start. FallWithinItsWindow
// drops at exactly 6 °C/s, and the limit itself is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyVerdict,
    ::testing::Values(
        EarlyCase{"PeakAboveTheTop", {{1, 25}, {76, 175}, {136, 175}, {175, 253}},
                  "FAIL at 174 s: peak 251 °C above 230 to 250 °C"},
        EarlyCase{"LongAboveLiquidus", {{1, 25}, {76, 175}, {136, 175}, {160, 223}, {400, 223}},
                  "FAIL at 248 s: time above liquidus 91 s above 30 to 90 s"},
        EarlyCase{"RiseTooSteep", {{1, 25}, {40, 181}}, "FAIL at 11 s: max rise 4.00 °C/s above 1 to 3 °C/s"},
        EarlyCase{"FallTooSteep", {{1, 25}, {76, 175}, {136, 175}, {171, 245}, {190, 245}, {220, 35}},
                  "FAIL at 199 s: max fall -6.30 °C/s below -6 to -1 °C/s"},
        // The preheat began at second 64 (151 °C) and 121 s later the band's
        // top is still not reached.
        EarlyCase{"PreheatTooLong", {{1, 25}, {76, 175}, {300, 175}},
                  "FAIL at 185 s: preheat time 121 s above 60 to 120 s"},
        EarlyCase{"PreheatTooLongReachedLater", {{1, 25}, {76, 175}, {200, 175}, {210, 205}},
                  "FAIL at 185 s: preheat time 121 s above 60 to 120 s"},
        // Still able to come back: a peak below the bottom may rise, a short
        // time above liquidus may grow, a preheat within its time.
        EarlyCase{"PeakBelowTheBottom", {{1, 25}, {76, 175}, {136, 175}, {160, 223}, {175, 223}}, "Running"},
        EarlyCase{"PreheatUnderWay", {{1, 25}, {76, 175}, {180, 175}}, "Running"},
        EarlyCase{"FallWithinItsWindow", {{1, 25}, {76, 175}, {136, 175}, {171, 245}, {190, 245}, {220, 65}}, "Running"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EarlyVerdict, EarlyFailWinsOverTheForecastAndEndsAsTheFinalCheck) {
    const Profile reference = Reference();
    // The peak passes 250 °C at 174 s, so the 180 readings used below already hold the failure.
    const Profile hot = TwoProbes(Curve({{1, 25}, {76, 175}, {136, 175}, {175, 253}, {190, 253}, {250, 73}}));
    const LiveSnapshot running = AnalyseLive(FirstReadings(hot, 180), &reference, &kSac305, LiveSettings{}, false);
    EXPECT_EQ(running.Verdict, "FAIL at 174 s: peak 251 °C above 230 to 250 °C");
    // The forecast is still made for the curve; the early failure only takes precedence in the
    // verdict.
    EXPECT_TRUE(running.Forecast1.has_value());
    const LiveSnapshot done = AnalyseLive(hot, &reference, &kSac305, LiveSettings{}, true);
    // Once finished, the verdict drops the second and the cause and gives the PWI: the peak of 253
    // °C is (253 − 240) / 10 = 130 %.
    EXPECT_EQ(done.Verdict, "FAIL, PWI 130 %");
    EXPECT_EQ(done.State, LiveState::Fail);
    // The early finding belongs to a running run only; the final check replaces it.
    EXPECT_FALSE(done.Early.has_value());
}

// ---- the verdict's texts and the table ----

struct VerdictCase {
    // The two flags choose whether the reference and the window are passed or left out as null
    // pointers.
    const char* Name;
    Profile Run;
    bool WithReference;
    bool WithWindow;
    bool Finished;
    const char* Verdict;
    LiveState State;
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, Text) {
    const VerdictCase& c = GetParam();
    const Profile reference = Reference();
    // The reference must outlive the call, since its address is handed over; it is therefore a
    // local and not a temporary.
    const LiveSnapshot live = AnalyseLive(c.Run, c.WithReference ? &reference : nullptr,
                                          c.WithWindow ? &kSac305 : nullptr, LiveSettings{}, c.Finished);
    EXPECT_EQ(live.Verdict, c.Verdict);
    EXPECT_EQ(live.State, c.State);
}

// Without a window there is nothing to judge, so the run is just "Running" or "Finished", even
// with a reference. A finished run is judged on its own values, hence 67 % with and without the
// reference. The forecast made after 100 readings says 70 %, since its curve is only close to the
// final one. A run with no readings yet stays at "Running" rather than failing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Verdict,
    ::testing::Values(
        VerdictCase{"RunningNoWindow", FirstReadings(Reference(), 100), true, false, false, "Running", LiveState::Running},
        VerdictCase{"FinishedNoWindow", Reference(), true, false, true, "Finished", LiveState::Finished},
        VerdictCase{"RunningNoReference", FirstReadings(Reference(), 100), false, true, false, "Running",
                    LiveState::Running},
        VerdictCase{"RunningExpectedPass", FirstReadings(Reference(), 100), true, true, false,
                    "Running: expected PASS, PWI 70 %", LiveState::Running},
        VerdictCase{"Pass", Reference(), false, true, true, "PASS, PWI 67 %", LiveState::Pass},
        VerdictCase{"PassWithReference", Reference(), true, true, true, "PASS, PWI 67 %", LiveState::Pass},
        // Never reaches the band's top: no preheat time, so no PWI.
        VerdictCase{"FailWithoutPwi", TwoProbes(Curve({{1, 25}, {76, 175}, {100, 175}})), false, true, true,
                    "FAIL, PWI n/a", LiveState::Fail},
        VerdictCase{"NoReadings", Profile{}, true, true, false, "Running", LiveState::Running}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LiveTable, SoFarExpectedAndTheExpectedValuesShareWhileRunning) {
    const Profile reference = Reference();
    const LiveSnapshot live =
        AnalyseLive(TwoProbes(Curve({{1, 25}, {76, 175}, {79, 181}, {130, 181}})), &reference, &kSac305, {}, false);
    // The same run as SixAboveOnThePlateau, looked at row by row.
    const auto* peak = live.Find(Statistic::Peak, 1);
    ASSERT_NE(peak, nullptr);
    EXPECT_EQ(peak->SoFar, 181);
    EXPECT_EQ(peak->Expected, 251);
    EXPECT_EQ(peak->Limits, (core::analysis::Range{230, 250}));
    ASSERT_TRUE(peak->Share.has_value());
    // The share follows the expected 251 °C: (251 − 240) / 10 = 110 %. Taken from the 181 °C so
    // far it would be −590 %.
    EXPECT_NEAR(*peak->Share, 110, 1e-9);
    // The row judges the bare figure and ignores its doubt, so it is out although the verdict for
    // this run still says PASS or FAIL.
    EXPECT_EQ(peak->In, false);
    const auto* preheat = live.Find(Statistic::PreheatTime, 2);
    ASSERT_NE(preheat, nullptr);
    // The plateau at 181 °C is short of the band's top, so there is no preheat time so far. The
    // forecast supplies one, and it is this that is judged as in.
    EXPECT_EQ(preheat->SoFar, std::nullopt);
    EXPECT_EQ(preheat->SoFarWhy, "never reaches 200 °C");
    EXPECT_EQ(preheat->Expected, 84);
    EXPECT_EQ(preheat->In, true);
    // The probe difference: unchecked by sac305, shown without limits.
    const auto* difference = live.Find(Statistic::ProbeDifference, 0);
    // The difference belongs to both probes, so its row is looked up under channel 0.
    ASSERT_NE(difference, nullptr);
    EXPECT_EQ(difference->SoFar, 2);
    EXPECT_EQ(difference->Limits, std::nullopt);
    EXPECT_EQ(difference->In, std::nullopt);
}

TEST(LiveTable, FinishedRunIsJudgedOnItsFinalValues) {
    const LiveSnapshot live = AnalyseLive(Reference(), nullptr, &kSac305, {}, true);
    const auto* above = live.Find(Statistic::TimeAboveLiquidus, 1);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->SoFar, 42);
    // Without a reference there is no expected value even at the end, and the final value in SoFar
    // is judged instead.
    EXPECT_EQ(above->Expected, std::nullopt);
    EXPECT_EQ(above->ExpectedWhy, "no reference");
    // (42 − 60) / 30 = −60 %: the sign tells that the value lies below the middle. A missing share
    // would read as 0 and fail the check.
    EXPECT_NEAR(above->Share.value_or(0), -60, 1e-9);
    EXPECT_EQ(above->In, true);
    EXPECT_FALSE(live.Forecast1.has_value());
}

TEST(LiveWarnings, WatchdogAndDeviationByTheSecond) {
    const Profile reference = Reference();
    Profile run = FirstReadings(reference, 150);
    // Index 49 is second 50. Lasting a single second, the jump of 30 °C is a spike for the
    // watchdog but too short for a tolerance warning.
    run.Channel2[49] += 30;  // a spike at second 50
    // Eleven seconds at 12 °C below, more than the five a tolerance warning needs.
    for (std::size_t i = 99; i < 110; ++i) {
        run.Channel1[i] -= 12;  // 12 °C below from second 100 to 110
    }
    const LiveSnapshot live = AnalyseLive(run, &reference, &kSac305, {}, false);
    // Findings from two sources come out as one list in order of second.
    EXPECT_EQ(live.Warnings, (std::vector<RunWarning>{{50, 2, "spike"},
                                                      {100, 1, "channel 1 12 °C below the reference from 100 s"}}));
}

}  // namespace

namespace {

// What holds of every snapshot, whatever the readings: the verdict says the
// state (a finished run is judged, a running one runs or has failed for
// good), an alignment or why there is none ("off" always aligns from the
// start), no deviation without one, warnings by second and channel, a share
// within the window exactly when its line is in, and a finished run's PWI
// the largest share of its checked lines (none when one has no value).
void ExpectConsistent(const LiveSnapshot& live, const Profile& run, bool finished,
                      const std::optional<std::int32_t>& at) {
    // The callers pass a window, so a finished run must be judged: the plain "Finished" state is
    // not accepted here.
    if (finished) {
        EXPECT_TRUE(live.State == LiveState::Pass || live.State == LiveState::Fail);
        EXPECT_EQ(live.Verdict.rfind(live.State == LiveState::Pass ? "PASS, PWI " : "FAIL, PWI ", 0), 0U)
            << live.Verdict;
        EXPECT_FALSE(live.Early);
        EXPECT_FALSE(live.Forecast1);
        EXPECT_FALSE(live.Forecast2);
    } else {
        // While running, Fail is allowed only together with an early finding, and the reverse.
        EXPECT_EQ(live.State == LiveState::Fail, live.Early.has_value());
        if (live.Early) {
            EXPECT_EQ(live.Verdict, live.Early->Text);
        } else {
            EXPECT_EQ(live.Verdict.rfind("Running", 0), 0U) << live.Verdict;
        }
    }
    // Exactly one of the two is present, an alignment or the reason for its absence.
    EXPECT_EQ(live.Aligned.has_value(), live.AlignmentWhy.empty()) << live.AlignmentWhy;
    if (!at) {
        // Holds even for a run or a reference without readings.
        EXPECT_EQ(live.Aligned, (Alignment{1, 0}));
    }
    if (!live.Aligned) {
        EXPECT_FALSE(live.Deviation1);
        EXPECT_FALSE(live.Deviation2);
        EXPECT_FALSE(live.Forecast1);
    }
    // The channel breaks ties, so two warnings in the same second have a fixed order.
    const auto bySecond = [](const RunWarning& a, const RunWarning& b) {
        return a.Second != b.Second ? a.Second < b.Second : a.Channel < b.Channel;
    };
    EXPECT_TRUE(std::is_sorted(live.Warnings.begin(), live.Warnings.end(), bySecond));
    // Starts at 0 and grows to the largest share in size. It turns empty at the first checked row
    // without a share and stays empty, as the update below needs both values: −60 and 50 give 60,
    // a missing one gives none.
    std::optional<double> largest = 0.0;
    for (const core::analysis::LiveRow& row : live.Rows) {
        if (row.Share && row.In) {
            // The limit belongs to the window, so a share of exactly 100 % counts as in.
            EXPECT_EQ(*row.In, std::abs(*row.Share) <= 100.0) << *row.Share;
        }
        // Rows without limits, such as the probe difference under sac305, have no part in the PWI.
        if (row.Limits) {
            largest = row.Share && largest ? std::optional<double>(std::max(*largest, std::abs(*row.Share)))
                                           : std::nullopt;
        }
    }
    if (finished) {
        // Compared only for a finished run.
        EXPECT_EQ(live.Pwi, largest);
    }
    if (live.Forecast1) {
        // Counted from channel 1's readings: the forecast joins on directly, with neither a gap
        // nor an overlap.
        EXPECT_EQ(live.Forecast1->FirstSecond, static_cast<std::int64_t>(run.Channel1.size()) + 1);
    }
}

// Whatever a file or a probe holds, the analysis gives a snapshot: extreme
// readings, an empty or one-reading reference, a run far longer than it.
TEST(LiveInput, ExtremesAndShortRunsGiveASnapshot) {
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    Profile wild;
    // Neighbouring readings differ by up to 2^32 − 1, so a slope or a deviation worked out in 32
    // bits would overflow. The flat stretch at 100 lets the run also stand still at the alignment
    // temperature.
    wild.Channel1 = {lo, hi, lo, hi, 0, hi, hi, lo, lo, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, hi};
    wild.Channel2 = wild.Channel1;
    // Reversed, so that the two probes meet opposite extremes in the same second.
    std::reverse(wild.Channel2.begin(), wild.Channel2.end());
    Profile one;
    one.Channel1 = {hi};
    one.Channel2 = {hi};
    // Four references, four runs, two states and four alignments make 128 snapshots, each held
    // against the same rules.
    const std::vector<Profile> references{Profile{}, one, wild, Reference()};
    for (const Profile& reference : references) {
        for (const Profile& run : {wild, one, Profile{}, Reference()}) {
            for (const bool finished : {false, true}) {
                // The lowest temperature is reached by the first reading there is; the highest
                // only by a reading at the very top of the range.
                for (const auto& at : std::vector<std::optional<std::int32_t>>{100, std::nullopt, lo, hi}) {
                    LiveSettings settings;
                    settings.AlignTemperature = at;
                    // Names the combination in each failure message, as the checks themselves sit
                    // in a shared function.
                    SCOPED_TRACE(testing::Message() << "run of " << run.Channel1.size() << " readings, reference of "
                                                    << reference.Channel1.size() << ", align "
                                                    << (at ? std::to_string(*at) : "off")
                                                    << (finished ? ", finished" : ", running"));
                    ExpectConsistent(AnalyseLive(run, &reference, &kSac305, settings, finished), run, finished, at);
                }
            }
        }
    }
    // The run is its own reference, so its deviations are 0 and the warnings below come from the
    // watchdog alone.
    const LiveSnapshot live = AnalyseLive(wild, &wild, &kSac305, {}, false);
    // Channel 2, the readings backwards, starts at the top.
    EXPECT_EQ(live.Verdict, "FAIL at 1 s: peak 2147483647 °C above 230 to 250 °C");
    // Asserted before indexing; only the first two warnings are pinned down.
    ASSERT_GE(live.Warnings.size(), 2U);
    // Channel 2's warning comes first because the second outranks the channel in the order.
    EXPECT_EQ(live.Warnings[0], (RunWarning{1, 2, "implausible"}));
    EXPECT_EQ(live.Warnings[1], (RunWarning{2, 1, "spike"}));
}

}  // namespace
