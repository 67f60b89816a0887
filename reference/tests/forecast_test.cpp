// The forecast's fit on curves whose mapping is known, a run that leaves
// the reference's shape and comes back, and the words of its doubt.
#include "reference/forecast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/tests/live_curves.h"
#include "reference/live_analysis.h"

namespace {

using core::analysis::Alignment;
using core::analysis::AnalyseLive;
using core::analysis::FitToReference;
using core::analysis::ForecastFit;
using core::analysis::LiveSettings;
using core::analysis::LiveSnapshot;
using core::analysis::Profile;
using core::analysis::RunTexts;
using core::analysis::Statistic;
using live_test::Curve;
using live_test::FirstReadings;
using live_test::ReferenceKnots;
using live_test::TwoProbes;

const core::analysis::ProcessWindow kSac305 = *core::analysis::BuiltInWindow("sac305");

// A smooth reflow-like curve: a ramp easing into a soak near 170 °C, a
// second rise to near 245 °C and a fall, at any (fractional) second u.
double Smooth(double u) {
    const auto step = [](double x) { return 1 / (1 + std::exp(-x)); };
    return 25 + 150 * step((u - 60) / 14) + 75 * step((u - 190) / 12) - 170 * step((u - 265) / 14);
}

std::vector<std::int32_t> Readings(int count, double stretch, double shift, double offset) {
    std::vector<std::int32_t> readings;
    for (int t = 1; t <= count; ++t) {
        readings.push_back(static_cast<std::int32_t>(std::lround(Smooth(stretch * t + shift) + offset)));
    }
    return readings;
}

struct MappingCase {
    const char* Name;
    double Stretch;  // the run's second t is the reference's Stretch·t + Shift
    double Shift;
    double Offset;
    bool Lag;        // fitted with the board model
};

class FittingAMapping : public ::testing::TestWithParam<MappingCase> {};

// 200 readings of the run against 360 of the reference, from the alignment
// at 100 °C; the fit's shift is the lead at the last reading, (b − 1)·200 + c.
TEST_P(FittingAMapping, RecoversShiftStretchAndOffset) {
    const MappingCase& c = GetParam();
    const std::vector<std::int32_t> reference = Readings(360, 1, 0, 0);
    const std::vector<std::int32_t> run = Readings(200, c.Stretch, c.Shift, c.Offset);
    const auto atRun = core::analysis::SecondReaching(run, 100);
    const auto atReference = core::analysis::SecondReaching(reference, 100);
    ASSERT_TRUE(atRun && atReference);
    const auto fit = FitToReference(run, reference, *atRun, static_cast<double>(*atReference - *atRun), c.Lag);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->Shift, (c.Stretch - 1) * 200 + c.Shift, 1.0);
    // With the board model the lag takes a little of the stretch's part.
    EXPECT_NEAR(fit->Stretch, c.Stretch, c.Lag ? 0.01 : 0.005);
    EXPECT_NEAR(fit->Offset, c.Offset, 0.5);
    EXPECT_EQ(fit->Last, 200);
    EXPECT_LT(fit->Residual, 1.0);
    if (c.Lag) {
        EXPECT_NEAR(fit->Lag, 1, 0.05);  // the reference's own board
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittingAMapping,
    ::testing::Values(MappingCase{"PureShift", 1, 15, 0, false}, MappingCase{"PureStretch", 1.05, 0, 0, false},
                      MappingCase{"PureOffset", 1, 0, 6, false}, MappingCase{"AllThree", 0.96, -12, -4, false},
                      MappingCase{"PureShiftWithLag", 1, 15, 0, true},
                      MappingCase{"PureStretchWithLag", 1.05, 0, 0, true},
                      MappingCase{"PureOffsetWithLag", 1, 0, 6, true},
                      MappingCase{"AllThreeWithLag", 0.96, -12, -4, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FittingAMapping, NothingToFitAgainst) {
    const std::vector<std::int32_t> run = Readings(50, 1, 0, 0);
    EXPECT_FALSE(FitToReference(run, std::vector<std::int32_t>{}, 1, 0).has_value());
    EXPECT_FALSE(FitToReference(std::vector<std::int32_t>{}, Readings(50, 1, 0, 0), 1, 0).has_value());
}

// A heavier board: slower to follow the same air. Fitted with the board
// model, its lag reads above 1 and its peak is forecast lower than the
// reference's; the forecast's doubt grows with the seconds ahead.
TEST(FittingAMapping, AHeavierBoardLagsAndPeaksLower) {
    std::vector<std::int32_t> reference;
    std::vector<std::int32_t> run;
    double light = 25;
    double heavy = 25;
    for (int t = 1; t <= 360; ++t) {
        const double air = Smooth(t + 20.0) + 15;
        light += (air - light) * (1 - std::exp(-1 / 30.0));
        heavy += (air - heavy) * (1 - std::exp(-1 / 40.0));
        reference.push_back(static_cast<std::int32_t>(std::lround(light)));
        run.push_back(static_cast<std::int32_t>(std::lround(heavy)));
    }
    const std::size_t n = 200;
    const auto atRun = core::analysis::SecondReaching(std::span(run).first(n), 100);
    const auto atReference = core::analysis::SecondReaching(reference, 100);
    ASSERT_TRUE(atRun && atReference);
    const Alignment aligned{*atRun, *atReference - *atRun};
    const auto forecast = core::analysis::ForecastChannel(std::span(run).first(n), reference, aligned);
    ASSERT_TRUE(forecast && forecast->Fit);
    EXPECT_GT(forecast->Fit->Lag, 1.15);
    ASSERT_FALSE(forecast->Values.empty());
    const std::int32_t expectedPeak = *std::max_element(forecast->Values.begin(), forecast->Values.end());
    const std::int32_t finalPeak = *std::max_element(run.begin(), run.end());
    const std::int32_t referencePeak = *std::max_element(reference.begin(), reference.end());
    EXPECT_LT(finalPeak, referencePeak);
    EXPECT_NEAR(expectedPeak, finalPeak, 2);
    ASSERT_EQ(forecast->Band.size(), forecast->Values.size());
    EXPECT_GE(forecast->Band.front(), 1.0);
    EXPECT_GT(forecast->Band.back(), forecast->Band.front());
}

// ---- leaving the reference's shape ----

// The reference's run with channel 1 15 °C above it on seconds 90 to 120 of
// the soak plateau, then back on it.
Profile Bumped() {
    Profile run = TwoProbes(Curve(ReferenceKnots()));
    for (std::size_t i = 89; i < 120; ++i) {
        run.Channel1[i] += 15;
    }
    return run;
}

TEST(Departing, StopsTheForecastWhileTheRunLeavesTheShapeAndResumes) {
    const Profile reference = TwoProbes(Curve(ReferenceKnots()));
    const Profile run = Bumped();
    struct Moment {
        std::size_t Readings;
        std::optional<std::int64_t> Since;
    };
    // Nine readings beyond the tolerance are not yet a departure; the tenth
    // is, since the first of them; ten readings back on the reference end it.
    for (const Moment& m : {Moment{98, std::nullopt}, Moment{99, 90}, Moment{110, 90}, Moment{120, 90},
                            Moment{140, std::nullopt}}) {
        const LiveSnapshot live = AnalyseLive(FirstReadings(run, m.Readings), &reference, &kSac305, LiveSettings{}, false);
        ASSERT_TRUE(live.Aligned.has_value());
        if (m.Since) {
            ASSERT_TRUE(live.Departed.has_value()) << m.Readings;
            EXPECT_EQ(live.Departed->Since, *m.Since) << m.Readings;
            EXPECT_EQ(live.Departed->Channel, 1);
            EXPECT_FALSE(live.Forecast1.has_value());
            EXPECT_FALSE(live.Forecast2.has_value());
            const std::string why = "the run departs from the reference since " + std::to_string(*m.Since) + " s";
            EXPECT_EQ(live.ForecastWhy, why);
            EXPECT_EQ(live.Verdict, "Running: no forecast, " + why);
            const auto* peak = live.Find(Statistic::Peak, 1);
            ASSERT_NE(peak, nullptr);
            EXPECT_FALSE(peak->Expected.has_value());
            EXPECT_EQ(peak->ExpectedWhy, why);
            EXPECT_FALSE(live.Pwi.has_value());
        } else {
            EXPECT_FALSE(live.Departed.has_value()) << m.Readings;
            EXPECT_TRUE(live.Forecast1.has_value()) << m.Readings << " " << live.ForecastWhy;
            EXPECT_EQ(live.Verdict.rfind("Running: ", 0), 0U) << live.Verdict;
        }
    }
}

TEST(Departing, WithoutAWindowTheVerdictSaysItToo) {
    const Profile reference = TwoProbes(Curve(ReferenceKnots()));
    const LiveSnapshot live = AnalyseLive(FirstReadings(Bumped(), 110), &reference, nullptr, LiveSettings{}, false);
    EXPECT_EQ(live.Verdict, "Running: no forecast, the run departs from the reference since 90 s");
}

TEST(Departing, TheEarlyFailStillRestsOnTheReadings) {
    // Far above the reference from 100 s on, and past the peak's top.
    const Profile reference = TwoProbes(Curve(ReferenceKnots()));
    const Profile hot = TwoProbes(Curve({{1, 25}, {76, 175}, {96, 175}, {131, 253}, {150, 253}}));
    const LiveSnapshot live = AnalyseLive(hot, &reference, &kSac305, LiveSettings{}, false);
    EXPECT_TRUE(live.Departed.has_value());
    EXPECT_EQ(live.Verdict, "FAIL at 130 s: peak 251 °C above 230 to 250 °C");
}

TEST(Departing, TheEarlierForecastNeverDeparts) {
    const Profile reference = TwoProbes(Curve(ReferenceKnots()));
    LiveSettings settings;
    settings.Forecast = core::analysis::ForecastMethod::ShiftAndOffset;
    const LiveSnapshot live = AnalyseLive(FirstReadings(Bumped(), 110), &reference, &kSac305, settings, false);
    EXPECT_FALSE(live.Departed.has_value());
    ASSERT_TRUE(live.Forecast1.has_value());
    EXPECT_FALSE(live.Forecast1->Fit.has_value());
    EXPECT_TRUE(live.Forecast1->Band.empty());
    EXPECT_EQ(live.Find(Statistic::Peak, 1)->Uncertainty, std::nullopt);
}

// ---- the doubt in words ----

TEST(Doubt, ExpectedFiguresWithTheirUncertainty) {
    const RunTexts texts;
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(texts.Expected(Statistic::Peak, 240, 2.3), "240 ± 3 °C");  // rounded up
    EXPECT_EQ(texts.Expected(Statistic::Peak, 240, 3.0), "240 ± 3 °C");
    EXPECT_EQ(texts.Expected(Statistic::Peak, 240, 0), "240 ± 0 °C");
    EXPECT_EQ(texts.Expected(Statistic::TimeAboveLiquidus, 61, 4.2), "61 ± 5 s");
    EXPECT_EQ(texts.Expected(Statistic::MaxRise, 2.1, 0.123), "2.10 ± 0.13 °C/s");
    EXPECT_EQ(texts.Expected(Statistic::MaxFall, -3.1, 0.2), "-3.10 ± 0.20 °C/s");
    EXPECT_EQ(texts.Expected(Statistic::Peak, 240, inf), "240 °C, uncertain");
    EXPECT_EQ(texts.Expected(Statistic::Peak, 240, std::nullopt), "240 °C");
}

TEST(Doubt, VerdictsInWords) {
    const RunTexts texts;
    EXPECT_EQ(texts.EitherVerdict(Statistic::Peak, 1, 248, 3.2, true),
              "Running: PASS or FAIL, peak 248 ± 4 °C near the top");
    EXPECT_EQ(texts.EitherVerdict(Statistic::Peak, 2, 231, 3, false),
              "Running: PASS or FAIL, peak (channel 2) 231 ± 3 °C near the bottom");
    EXPECT_EQ(texts.EitherVerdict(Statistic::TimeAboveLiquidus, 1, 88, 5, true),
              "Running: PASS or FAIL, time above liquidus 88 ± 5 s near the top");
    EXPECT_EQ(texts.NoForecastVerdict(texts.Departs(103)),
              "Running: no forecast, the run departs from the reference since 103 s");
    ForecastFit fit;
    fit.Shift = 20.26;
    fit.Stretch = 1.0123;
    fit.Offset = -2.14;
    fit.Residual = 0.55;
    fit.Lag = 1.236;
    EXPECT_EQ(texts.FitFigures(fit), "shift +20.3 s, stretch 1.012, offset -2.1 °C, lag 1.24, residual 0.6 °C");
    fit.Shift = -3;
    EXPECT_EQ(texts.FitFigures(fit).rfind("shift -3.0 s, ", 0), 0U);
}

// The verdict from the band: PASS only when every checked band lies inside
// its window, FAIL when one lies wholly outside.
struct BandCase {
    const char* Name;
    int Plateau;  // °C of the run's soak plateau, the reference's 175
    const char* Verdict;
};

class BandVerdict : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandVerdict, FromTheExpectedFiguresAndTheirDoubt) {
    const BandCase& c = GetParam();
    const Profile reference = TwoProbes(Curve(ReferenceKnots()));
    // At 2 °C/s from 25 °C to the plateau, then on it to 130 s.
    const Profile run = TwoProbes(Curve({{1, 25}, {1 + (c.Plateau - 25) / 2, c.Plateau}, {130, c.Plateau}}));
    const LiveSnapshot live = AnalyseLive(run, &reference, &kSac305, LiveSettings{}, false);
    EXPECT_EQ(live.Verdict, c.Verdict);
    for (const auto& row : live.Rows) {
        if (row.Expected) {
            ASSERT_TRUE(row.Uncertainty.has_value()) << core::analysis::NameOf(row.Of).Label;
            EXPECT_GE(*row.Uncertainty, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandVerdict,
    ::testing::Values(BandCase{"OnTheReference", 175, "Running: expected PASS, PWI 67 %"},
                      BandCase{"SixAbove", 181, "Running: PASS or FAIL, peak 251 ± 3 °C near the top"},
                      // The plateau's 20 °C carried to the peak: 265 °C, (265 −
                      // 240) / 10 = 250 % of sac305's peak, its doubt far from 250.
                      BandCase{"TwentyAbove", 195, "Running: expected FAIL, PWI 250 %"},
                      // 225 °C: (240 − 225) / 10 = 150 %.
                      BandCase{"TwentyBelow", 155, "Running: expected FAIL, PWI 150 %"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
