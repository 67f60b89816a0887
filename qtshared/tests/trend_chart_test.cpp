// The trend picture: one chart per statistic, each with its values, mean
// and, for checked runs, window limits.
#include <gtest/gtest.h>

#include "qtshared/chart_sheet.h"
#include "qtshared/trend_chart.h"
#include "qttestsupport/pixels.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

using core::analysis::Range;
using core::analysis::TrendColumn;
using core::analysis::TrendTable;

TrendColumn Column(const char* key, std::vector<std::optional<double>> values, std::optional<Range> window) {
    TrendColumn column;
    column.Key = key;
    column.Label = key;
    column.Unit = "s";
    column.Values = std::move(values);
    std::vector<double> present;
    for (const auto& v : column.Values) {
        if (v) {
            present.push_back(*v);
        }
    }
    column.Summary = core::analysis::Summarise(present);
    column.Control = column.Summary;
    column.Rules.assign(column.Values.size(), 0);
    column.Window = window;
    if (column.Summary && window) {
        column.Capability = core::analysis::Cpk(*column.Summary, *window);
    }
    return column;
}

TEST(TrendImage, OneChartPerStatisticWithValuesAndLimits) {
    TrendTable table;
    table.WindowName = "sac305";
    for (int i = 0; i < 6; ++i) {
        table.Rows.push_back({"run.txt", "", ""});
    }
    for (int i = 0; i < 6; ++i) {
        table.Columns.push_back(Column("x", {40, 60, 50, std::nullopt, 55, 45}, Range{30, 90}));
    }
    const QImage image = qtshared::TrendImage(table, {1200, 700});
    // Three charts a row, two rows: each cell has the values' colour and the
    // window's red.
    for (int cell = 0; cell < 6; ++cell) {
        const QRect area((cell % 3) * 400, (cell / 3) * 350, 400, 350);
        EXPECT_GT(qttestsupport::RowsOf(image, qtshared::RunColour(0).rgb(), area, 30).size(), 50u) << cell;
        EXPECT_GT(qttestsupport::RowsOf(image, qRgb(190, 0, 0), area, 30).size(), 50u) << cell;
    }
}

// A point that breaks a rule is ringed in orange on its own statistic's
// chart only; a chart without one has no orange.
TEST(TrendImage, PointsThatBreakARuleRinged) {
    TrendTable table;
    for (int i = 0; i < 6; ++i) {
        table.Rows.push_back({"run.txt", "", ""});
    }
    table.Columns.push_back(Column("peak", {40, 60, 50, 52, 55, 45}, std::nullopt));
    table.Columns.push_back(Column("max_rise", {40, 60, 50, 52, 55, 45}, std::nullopt));
    table.Columns[0].Rules[4] = core::analysis::RuleBit(1);
    const QImage image = qtshared::TrendImage(table, {1200, 350});
    // Above the legend at the bottom, whose marker is a ring too.
    const auto orange = [&](int cell) {
        return qttestsupport::RowsOf(image, qtshared::kRuleColour, QRect(cell * 400, 0, 400, 250), 20).size();
    };
    EXPECT_GE(orange(0), 30u);  // a ring 16 px across
    EXPECT_EQ(orange(1), 0u);
}

TEST(TrendImage, SingleRunAndNoValuesStillDraw) {
    TrendTable table;
    table.Rows.push_back({"run.txt", "", ""});
    table.Columns.push_back(Column("peak", {245}, std::nullopt));
    table.Columns.push_back(Column("max_rise", {std::nullopt}, std::nullopt));
    const QImage image = qtshared::TrendImage(table, {900, 350});
    EXPECT_FALSE(image.isNull());
    EXPECT_FALSE(qttestsupport::RowsOf(image, qtshared::RunColour(0).rgb(), QRect(0, 0, 300, 350), 30).empty());
}

// Whole runs between the labels, at most about ten of them: three runs are
// numbered 1, 2, 3, not 1 1 1 1 1 2 2 2 2 2 3.
class RunAxis : public ::testing::TestWithParam<std::pair<double, double>> {};
TEST_P(RunAxis, StepsByWholeRuns) { EXPECT_EQ(qtshared::RunAxisStep(GetParam().first), GetParam().second); }
INSTANTIATE_TEST_SUITE_P(Table, RunAxis,
                         ::testing::Values(std::pair{0.0, 1.0}, std::pair{2.0, 1.0}, std::pair{5.0, 1.0},
                                           std::pair{10.0, 1.0}, std::pair{12.0, 2.0}, std::pair{40.0, 5.0},
                                           std::pair{999.0, 100.0}));

// The heading's figures: two decimals, "n/a" for an sd of one run and a
// Cpk of runs all alike (once 137040172549037.67, from an sd of 2.4e-16).
struct HeadingCase {
    const char* name;
    std::vector<std::optional<double>> values;
    std::optional<Range> window;
    const char* expected;
};

class TrendHeadings : public ::testing::TestWithParam<HeadingCase> {};
TEST_P(TrendHeadings, FiguresOrNa) {
    EXPECT_EQ(qtshared::TrendHeading(Column("max_rise", GetParam().values, GetParam().window)).toStdString(),
              GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, TrendHeadings,
    ::testing::Values(
        HeadingCase{"Spread", {240, 242, 244}, Range{230, 250}, "max_rise (s): mean 242.00, sd 2.00, Cpk 1.33"},
        HeadingCase{"AllAlike", std::vector<std::optional<double>>(6, 1.1), Range{1, 3},
                    "max_rise (s): mean 1.10, sd 0.00, Cpk n/a"},
        HeadingCase{"OneRun", {245}, Range{230, 250}, "max_rise (s): mean 245.00, sd n/a, Cpk n/a"},
        HeadingCase{"Unchecked", {240, 242, 244}, std::nullopt, "max_rise (s): mean 242.00, sd 2.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run out of its window is a red point on every statistic's chart, at its
// place; with every run in, no chart has one. No limits here, so the only
// red is the marks'.
TEST(TrendImage, RunsOutOfTheirWindowAreRedPointsOnEveryChart) {
    for (const bool secondOut : {true, false}) {
        TrendTable table;
        table.Rows = {{"a.txt", "", "", false}, {"b.txt", "", "", secondOut}, {"c.txt", "", "", false}};
        for (int i = 0; i < 3; ++i) {
            table.Columns.push_back(Column("x", {40, 60, 50}, std::nullopt));
        }
        const QImage image = qtshared::TrendImage(table, {1200, 350});
        for (int cell = 0; cell < 3; ++cell) {
            const QRect area(cell * 400, 0, 400, 350);
            std::vector<int> columns;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (qttestsupport::Near(image.pixel(x, y), qtshared::kOutOfWindowColour, 25)) {
                        columns.push_back(x - area.left());
                    }
                }
            }
            if (!secondOut) {
                EXPECT_TRUE(columns.empty()) << cell;
                continue;
            }
            ASSERT_GT(columns.size(), 20u) << cell;
            // Run 2 of 1 to 3: the middle of the plot, a little right of the
            // cell's middle for the axis on the left.
            EXPECT_NEAR(qttestsupport::Median(columns), 210, 40) << cell;
        }
    }
}

}  // namespace
