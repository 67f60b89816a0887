#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "runsets/trend.h"

namespace {

using core::analysis::BuildTrend;
using core::analysis::Cpk;
using core::analysis::FormatTrendCsv;
using core::analysis::Range;
using core::analysis::RunSummary;
using core::analysis::SeriesSummary;
using core::analysis::StatisticLine;
using core::analysis::Summarise;
using core::analysis::TrendRun;
using core::analysis::TrendTable;

struct SummaryCase {
    std::string name;
    std::vector<double> values;
    std::optional<SeriesSummary> expected;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

// Sample standard deviation: sum of squares over n − 1.
const SummaryCase kSummaryCases[] = {
    {"None", {}, std::nullopt},
    {"One", {240}, SeriesSummary{1, 240, std::nullopt, 240, 240}},
    // mean 242, squares 4 + 0 + 4 = 8, sd sqrt(8 / 2) = 2.
    {"Three", {240, 242, 244}, SeriesSummary{3, 242, 2, 240, 244}},
    // mean 5, squares 9+1+1+1+0+0+4+16 = 32, sd sqrt(32 / 7).
    {"Eight", {2, 4, 4, 4, 5, 5, 7, 9}, SeriesSummary{8, 5, std::sqrt(32.0 / 7.0), 2, 9}},
    {"AllEqual", {60, 60, 60}, SeriesSummary{3, 60, 0, 60, 60}},
    // Their sum's rounding gave a mean of 1.0999999999999999 and an sd of 2.4e-16.
    {"SixEqualFractions", {1.1, 1.1, 1.1, 1.1, 1.1, 1.1}, SeriesSummary{6, 1.1, 0, 1.1, 1.1}},
    {"SevenEqualFractions", std::vector<double>(7, 2.3), SeriesSummary{7, 2.3, 0, 2.3, 2.3}},
    {"Negative", {-3, -1}, SeriesSummary{2, -2, std::sqrt(2.0), -3, -1}},
};

class SummariseTable : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummariseTable, MeanSampleDeviationAndExtremes) {
    const SummaryCase& c = GetParam();
    const std::optional<SeriesSummary> got = Summarise(c.values);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(got->Count, c.expected->Count);
        if (c.expected->Min == c.expected->Max) {
            // Equal values: their own value and no spread, exactly.
            EXPECT_EQ(got->Mean, c.expected->Mean);
            EXPECT_EQ(got->StandardDeviation, c.expected->StandardDeviation);
        } else {
            EXPECT_DOUBLE_EQ(got->Mean, c.expected->Mean);
            ASSERT_TRUE(got->StandardDeviation);
            EXPECT_DOUBLE_EQ(*got->StandardDeviation, *c.expected->StandardDeviation);
        }
        EXPECT_EQ(got->Min, c.expected->Min);
        EXPECT_EQ(got->Max, c.expected->Max);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SummariseTable, ::testing::ValuesIn(kSummaryCases),
                         [](const auto& info) { return info.param.name; });

struct CpkCase {
    std::string name;
    SeriesSummary summary;
    Range window;
    std::optional<double> expected;
};

void PrintTo(const CpkCase& c, std::ostream* os) { *os << c.name; }

const CpkCase kCpkCases[] = {
    // Centred: min(250 − 240, 240 − 230) / (3 × 2) = 10 / 6.
    {"Centred", {3, 240, 2, 0, 0}, {230, 250}, 10.0 / 6.0},
    // Nearer the high side: (250 − 246) / 6.
    {"NearHigh", {3, 246, 2, 0, 0}, {230, 250}, 4.0 / 6.0},
    {"NearLow", {3, 232.5, 0.5, 0, 0}, {230, 250}, 2.5 / 1.5},
    // Outside the window: negative.
    {"MeanOutside", {3, 255, 2.5, 0, 0}, {230, 250}, -5.0 / 7.5},
    {"NoSpread", {3, 240, 0, 0, 0}, {230, 250}, std::nullopt},
    {"SingleRun", {1, 240, std::nullopt, 0, 0}, {230, 250}, std::nullopt},
};

class CpkTable : public ::testing::TestWithParam<CpkCase> {};

TEST_P(CpkTable, NearestLimitOverThreeSigma) {
    const CpkCase& c = GetParam();
    const std::optional<double> got = Cpk(c.summary, c.window);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CpkTable, ::testing::ValuesIn(kCpkCases),
                         [](const auto& info) { return info.param.name; });

// A checked run's summary with channel-1 figures and a PWI, against sac305.
RunSummary Checked(double peak, double above, double preheat, double rise, std::optional<double> fall, double pwi) {
    using core::analysis::Statistic;
    RunSummary summary;
    const auto line = [&](Statistic statistic, std::optional<double> value) {
        StatisticLine l;
        l.Of = statistic;
        l.Channel = 1;
        l.Value = value;
        summary.Lines.push_back(l);
    };
    line(Statistic::Peak, peak);
    line(Statistic::TimeAboveLiquidus, above);
    line(Statistic::PreheatTime, preheat);
    line(Statistic::MaxRise, rise);
    line(Statistic::MaxFall, fall);
    summary.Window = core::analysis::BuiltInWindow("sac305");
    summary.Pwi = pwi;
    summary.Pass = pwi < 100;
    return summary;
}

// Three runs given out of order: c.txt recorded first, a.txt last, b.txt
// between them. Peak 240, 242, 244 in recorded order: mean 242, sd 2, Cpk
// min(8, 12) / 6.
std::vector<TrendRun> ThreeRuns() {
    return {
        {"a.txt", 39582.5, "2008-5-14", "12:00:00", Checked(244, 70, 90, 2.5, -2.0, 60)},
        {"b.txt", 39581.5, "2008-5-13", "12:00:00", Checked(242, 60, 80, 2.0, std::nullopt, 40)},
        {"c.txt", 39580.5, "2008-5-12", "12:00:00", Checked(240, 50, 70, 1.5, -3.0, 20)},
    };
}

TEST(BuildTrend, RowsInRecordedOrderAndEveryStatisticSummarised) {
    const std::vector<TrendRun> runs = ThreeRuns();
    const TrendTable table = BuildTrend(runs, 1);
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Rows[0].Name, "c.txt");
    EXPECT_EQ(table.Rows[2].Name, "a.txt");
    ASSERT_EQ(table.Columns.size(), 6u);  // five statistics and the PWI

    const auto& peak = table.Columns[0];
    EXPECT_EQ(peak.Key, "peak");
    EXPECT_EQ(peak.Values, (std::vector<std::optional<double>>{240, 242, 244}));
    ASSERT_TRUE(peak.Summary && peak.Capability);
    EXPECT_DOUBLE_EQ(peak.Summary->Mean, 242);
    EXPECT_EQ(peak.Summary->StandardDeviation, 2);
    EXPECT_DOUBLE_EQ(*peak.Capability, 8.0 / 6.0);
    EXPECT_EQ(peak.Window, (Range{230, 250}));

    // A run without a slope is left out of that statistic: -3, -2.
    const auto& fall = table.Columns[4];
    EXPECT_EQ(fall.Values[1], std::nullopt);
    ASSERT_TRUE(fall.Summary);
    EXPECT_EQ(fall.Summary->Count, 2u);
    EXPECT_DOUBLE_EQ(fall.Summary->Mean, -2.5);

    // The PWI's only limit is 100 %: (100 − 40) / (3 × 20).
    const auto& pwi = table.Columns[5];
    EXPECT_EQ(pwi.Key, "pwi");
    ASSERT_TRUE(pwi.Capability);
    EXPECT_DOUBLE_EQ(*pwi.Capability, 1.0);
}

TEST(BuildTrend, WithoutCheckNoPwiColumnAndNoCapability) {
    std::vector<TrendRun> runs = ThreeRuns();
    for (TrendRun& run : runs) {
        run.Summary.Window.reset();
        run.Summary.Pwi.reset();
    }
    const TrendTable table = BuildTrend(runs, 1);
    ASSERT_EQ(table.Columns.size(), 5u);
    for (const auto& column : table.Columns) {
        EXPECT_FALSE(column.Window) << column.Key;
        EXPECT_FALSE(column.Capability) << column.Key;
    }
    EXPECT_EQ(FormatTrendCsv(table).find("cpk"), std::string::npos);
}

// A checked run that failed is marked out of its window on its row (the
// pictures mark it on every chart); an unchecked run never is.
TEST(BuildTrend, RowsOfRunsOutOfTheirWindowMarked) {
    std::vector<TrendRun> runs = ThreeRuns();
    runs[1].Summary.Pass = false;  // b.txt, recorded second
    const TrendTable checked = BuildTrend(runs, 1);
    EXPECT_EQ((std::vector<bool>{checked.Rows[0].OutOfWindow, checked.Rows[1].OutOfWindow,
                                 checked.Rows[2].OutOfWindow}),
              (std::vector<bool>{false, true, false}));
    for (TrendRun& run : runs) {
        run.Summary.Window.reset();
    }
    for (const auto& row : BuildTrend(runs, 1).Rows) {
        EXPECT_FALSE(row.OutOfWindow) << row.Name;
    }
}

TEST(BuildTrend, ChannelTwoFromItsOwnLines) {
    std::vector<TrendRun> runs = ThreeRuns();
    const TrendTable table = BuildTrend(runs, 2);  // the summaries hold channel 1 only
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(table.Columns[i].Values, (std::vector<std::optional<double>>(3, std::nullopt)));
        EXPECT_FALSE(table.Columns[i].Summary);
    }
}

TEST(TrendOrder, DatedRunsByTimeThenUndatedByFileName) {
    const std::vector<TrendRun> runs{
        {"z.txt", std::nullopt, "12.05.08", "", {}},
        {"m.txt", 39580.75, "", "", {}},
        {"b.txt", std::nullopt, "", "", {}},
        {"y.txt", 39580.25, "", "", {}},
        {"k.txt", 39580.75, "", "", {}},  // same time as m.txt: file name decides
        {"a.txt", std::nan(""), "12.05.08", "", {}},  // read in another locale
    };
    EXPECT_EQ(core::analysis::TrendOrder(runs), (std::vector<std::size_t>{3, 4, 1, 5, 2, 0}));
}

TEST(FormatTrendCsv, RowPerRunThenMeanSdMinMaxCpk) {
    std::vector<TrendRun> runs = ThreeRuns();
    runs[0].Name = "line 1, \"gold\".txt";  // quoted as RFC 4180 says
    const std::string csv = FormatTrendCsv(BuildTrend(runs, 1));
    EXPECT_EQ(csv,
              "run,file,date,time,peak,seconds_above_liquidus,preheat_seconds,max_rise,max_fall,pwi,rule1,rule2,rule3,rule4\n"
              "1,c.txt,2008-5-12,12:00:00,240,50,70,1.5,-3,20,,,,\n"
              "2,b.txt,2008-5-13,12:00:00,242,60,80,2,,40,,,,\n"
              "3,\"line 1, \"\"gold\"\".txt\",2008-5-14,12:00:00,244,70,90,2.5,-2,60,,,,\n"
              "mean,,,,242,60,80,2,-2.5,40,,,,\n"
              "sd,,,,2,10,10,0.5,0.7071067812,20,,,,\n"
              "min,,,,240,50,70,1.5,-3,20,,,,\n"
              "max,,,,244,70,90,2.5,-2,60,,,,\n"
              // peak 8/6, TAL min(30, 30)/30, preheat min(40, 20)/30, rise min(1, 1)/1.5,
              // fall min(1.5, 3.5)/(3 × 0.7071), PWI (100 − 40)/60.
              "cpk,,,,1.333333333,1,0.6666666667,0.6666666667,0.7071067812,1,,,,\n");
}

// Runs all alike have no spread and no Cpk; a single run has no sd: the
// summary rows of the CSV, after the header and the runs' rows.
struct SpreadCase {
    std::string name;
    std::vector<double> rises;
    std::string summaryRows;
};

void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }

class TrendCsvSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(TrendCsvSpread, SummaryRows) {
    std::vector<TrendRun> runs;
    for (std::size_t i = 0; i < GetParam().rises.size(); ++i) {
        runs.push_back({"r" + std::to_string(i) + ".txt", 39580.5 + static_cast<double>(i), "", "",
                        Checked(240, 60, 80, GetParam().rises[i], -2.0, 50)});
    }
    const std::string csv = FormatTrendCsv(BuildTrend(runs, 1));
    const std::size_t mean = csv.find("\nmean,");
    ASSERT_NE(mean, std::string::npos) << csv;
    EXPECT_EQ(csv.substr(mean + 1), GetParam().summaryRows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrendCsvSpread,
    ::testing::Values(
        // Peak, time above liquidus, preheat, max fall and PWI equal in every
        // case; the rise 1.1 six times: no binary noise in its mean, sd 0, no Cpk.
        SpreadCase{"SixEqualRises", std::vector<double>(6, 1.1),
                   "mean,,,,240,60,80,1.1,-2,50,,,,\n"
                   "sd,,,,0,0,0,0,0,0,,,,\n"
                   "min,,,,240,60,80,1.1,-2,50,,,,\n"
                   "max,,,,240,60,80,1.1,-2,50,,,,\n"
                   "cpk,,,,,,,,,,,,,\n"},
        SpreadCase{"OneRun", {1.1},
                   "mean,,,,240,60,80,1.1,-2,50,,,,\n"
                   "sd,,,,,,,,,,,,,\n"
                   "min,,,,240,60,80,1.1,-2,50,,,,\n"
                   "max,,,,240,60,80,1.1,-2,50,,,,\n"
                   "cpk,,,,,,,,,,,,,\n"},
        // 1.1 and 1.3: sd 0.1414213562, Cpk min(3 − 1.2, 1.2 − 1) / (3 × 0.1414) in sac305's 1 to 3 °C/s.
        SpreadCase{"TwoRises", {1.1, 1.3},
                   "mean,,,,240,60,80,1.2,-2,50,,,,\n"
                   "sd,,,,0,0,0,0.1414213562,0,0,,,,\n"
                   "min,,,,240,60,80,1.1,-2,50,,,,\n"
                   "max,,,,240,60,80,1.3,-2,50,,,,\n"
                   "cpk,,,,,,,0.4714045208,,,,,,\n"}),
    [](const auto& info) { return info.param.name; });

// Ten checked runs a day apart: peaks 240, 242, 244, 242, 242, then five at
// 247; the other statistics as Checked gives them, all alike.
std::vector<TrendRun> ShiftedRuns() {
    const double peaks[] = {240, 242, 244, 242, 242, 247, 247, 247, 247, 247};
    std::vector<TrendRun> runs;
    for (std::size_t i = 0; i < 10; ++i) {
        runs.push_back({"r" + std::to_string(i + 1) + ".txt", 39580.5 + static_cast<double>(i), "", "",
                        Checked(peaks[i], 60, 80, 2.0, -2.0, 50)});
    }
    return runs;
}

std::vector<core::analysis::SpcRules> RulesOf(const TrendTable& table, const std::string& key) {
    for (const auto& column : table.Columns) {
        if (column.Key == key) {
            return column.Rules;
        }
    }
    return {};
}

// Against all ten runs (mean 244.5, sd sqrt(70.5 / 9) = 2.80) no peak breaks
// a rule: 247 is 0.89 sd above, the longest row on one side is five. Against
// the first five (mean 242, sd sqrt(8 / 4) = 1.41) every 247 is 3.54 sd
// above: rule 1 from the sixth run, rule 2 from the seventh, rule 3 from the
// ninth. The summary and Cpk stay those of all ten runs.
TEST(BuildTrend, BaselineJudgesByItsFirstRuns) {
    using core::analysis::RuleBit;
    const std::vector<TrendRun> runs = ShiftedRuns();
    const TrendTable all = BuildTrend(runs, 1);
    EXPECT_FALSE(all.Baseline);
    EXPECT_EQ(RulesOf(all, "peak"), std::vector<core::analysis::SpcRules>(10, 0));

    const TrendTable based = BuildTrend(runs, 1, {}, 5);
    EXPECT_EQ(based.Baseline, 5u);
    const core::analysis::SpcRules r1 = RuleBit(1);
    const core::analysis::SpcRules r12 = RuleBit(1) | RuleBit(2);
    const core::analysis::SpcRules r123 = r12 | RuleBit(3);
    EXPECT_EQ(RulesOf(based, "peak"), (std::vector<core::analysis::SpcRules>{0, 0, 0, 0, 0, r1, r12, r12, r123, r123}));
    const auto& peak = based.Columns[0];
    ASSERT_TRUE(peak.Control && peak.Control->StandardDeviation && peak.Summary);
    EXPECT_DOUBLE_EQ(peak.Control->Mean, 242.0);
    EXPECT_DOUBLE_EQ(*peak.Control->StandardDeviation, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(peak.Summary->Mean, 244.5);
    EXPECT_DOUBLE_EQ(*peak.Summary->StandardDeviation, std::sqrt(70.5 / 9.0));
    // sac305's peak 230 to 250: min(5.5, 14.5) / (3 × 2.80).
    ASSERT_TRUE(peak.Capability);
    EXPECT_DOUBLE_EQ(*peak.Capability, 5.5 / (3.0 * std::sqrt(70.5 / 9.0)));

    // A baseline past the runs is all of them.
    EXPECT_EQ(BuildTrend(runs, 1, {}, 50).Baseline, 10u);
    EXPECT_EQ(RulesOf(BuildTrend(runs, 1, {}, 50), "peak"), std::vector<core::analysis::SpcRules>(10, 0));
}

TEST(FormatTrendCsv, RuleColumnsNameTheStatisticsAndBaselineRowsFollow) {
    std::vector<TrendRun> runs = ShiftedRuns();
    runs.resize(7);
    // The PWI of the seventh run far above the first five's 50, 50, 50, 50, 52.
    runs[4].Summary.Pwi = 52;
    runs[6].Summary.Pwi = 99;
    const std::string csv = FormatTrendCsv(BuildTrend(runs, 1, {}, 5));
    EXPECT_EQ(csv,
              "run,file,date,time,peak,seconds_above_liquidus,preheat_seconds,max_rise,max_fall,pwi,"
              "rule1,rule2,rule3,rule4\n"
              "1,r1.txt,,,240,60,80,2,-2,50,,,,\n"
              "2,r2.txt,,,242,60,80,2,-2,50,,,,\n"
              "3,r3.txt,,,244,60,80,2,-2,50,,,,\n"
              "4,r4.txt,,,242,60,80,2,-2,50,,,,\n"
              "5,r5.txt,,,242,60,80,2,-2,52,,,,\n"
              "6,r6.txt,,,247,60,80,2,-2,50,peak,,,\n"
              "7,r7.txt,,,247,60,80,2,-2,99,peak;pwi,peak,,\n"
              "mean,,,,243.4285714,60,80,2,-2,57.28571429,,,,\n"
              "sd,,,,2.699206233,0,0,0,0,18.40936615,,,,\n"
              "min,,,,240,60,80,2,-2,50,,,,\n"
              "max,,,,247,60,80,2,-2,99,,,,\n"
              "cpk,,,,0.8115260568,,,,,0.7734158322,,,,\n"
              "baseline_mean,,,,242,60,80,2,-2,50.4,,,,\n"
              "baseline_sd,,,,1.414213562,0,0,0,0,0.894427191,,,,\n");
}

TEST(FormatTrendRules, EachRuleBrokenOnItsLine) {
    std::vector<TrendRun> runs = ShiftedRuns();
    runs.resize(7);
    const TrendTable table = BuildTrend(runs, 1, {}, 5);
    EXPECT_EQ(core::analysis::FormatTrendRules(table),
              "peak (°C): mean 242.00, sd 1.41 of the first 5 runs\n"
              "  run 6 (r6.txt): 247 °C, rule 1: beyond 3 sd\n"
              "  run 7 (r7.txt): 247 °C, rule 1: beyond 3 sd\n"
              "  run 7 (r7.txt): 247 °C, rule 2: 2 of 3 in a row beyond 2 sd on one side\n"
              "time above liquidus (s): no spread, no rule judged\n"
              "  no rule broken\n"
              "preheat time (s): no spread, no rule judged\n"
              "  no rule broken\n"
              "max rise (°C/s): no spread, no rule judged\n"
              "  no rule broken\n"
              "max fall (°C/s): no spread, no rule judged\n"
              "  no rule broken\n"
              "PWI (%): no spread, no rule judged\n"
              "  no rule broken\n");
    const std::vector<core::analysis::JsonValue> json = core::analysis::TrendRulesJson(table);
    ASSERT_EQ(json.size(), 6u);
    using core::analysis::JsonArray;
    using core::analysis::JsonObject;
    using core::analysis::JsonValue;
    const JsonValue peak = JsonObject{
        {"statistic", "peak"},
        {"unit", "°C"},
        {"channel", 1},
        {"mean", 242.0},
        {"sd", std::sqrt(2.0)},
        {"baseline", 5},
        {"points", JsonArray{JsonObject{{"run", 6}, {"file", "r6.txt"}, {"value", 247.0}, {"rules", JsonArray{1}}},
                             JsonObject{{"run", 7}, {"file", "r7.txt"}, {"value", 247.0}, {"rules", JsonArray{1, 2}}}}}};
    EXPECT_EQ(json[0], peak);
    EXPECT_EQ(*json[5].Member("mean"), JsonValue());
    EXPECT_EQ(*json[5].Member("points"), JsonValue(JsonArray{}));
}

}  // namespace
