// The texts about a run, each kind once with its exact words, and the same
// texts through a translator.
#include "analysis/run_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "analysis/check.h"
#include "analysis/tests/live_curves.h"
#include "reference/live_analysis.h"
#include "reference/run_figures.h"
#include "runsets/trend.h"

namespace {

using core::analysis::AnalyseFinishedRun;
using core::analysis::CheckLine;
using core::analysis::LiveSettings;
using core::analysis::ProbeDeviation;
using core::analysis::Profile;
using core::analysis::Range;
using core::analysis::RunCheck;
using core::analysis::RunTexts;
using core::analysis::RunWarning;
using core::analysis::RunWord;
using core::analysis::Statistic;
using live_test::Curve;
using live_test::ReferenceKnots;
using live_test::TwoProbes;

// The texts show -12 with its sign, 143 as the second and 3.44 rounded to 3.4.
const ProbeDeviation kDeviation{{180, 12, 143, 3.44}, -12};

// Channel 1 of a finished run that stays below 100 °C, against a reference
// that reaches it.
core::analysis::ReferenceComparison ColdRunCompared() {
    // The highest reading is 95, at second 60, so the run has no point at which it could be
    // aligned at 100 °C.
    const Profile cold = TwoProbes(Curve({{1, 25}, {60, 95}, {90, 60}}));
    const Profile reference = TwoProbes(Curve(ReferenceKnots()));
    // Reference is filled because a reference profile is passed, and the dereference depends on
    // that. The comparison is returned by value, as the analysis it belongs to is a temporary that
    // ends with this line.
    return *AnalyseFinishedRun(cold, &reference, LiveSettings{}).Reference;
}

// A check with every kind of line that OutList has to handle: one that is in and must not be
// named, one channel out, both channels out, a line without a value, and one that belongs to both
// channels, written as channel 0.
RunCheck TwoOut() {
    RunCheck check;
    // The shares follow from the ranges, as the distance from the middle over half the width. 255
    // in 230 to 250 is 15 above 240 with a half width of 10, so 150; -7 in -6 to -1 is 3.5 below
    // -3.5 over 2.5, so -140; 9 in 0 to 5 is 6.5 over 2.5, so 260. Max fall of channel 2 has a
    // reason in place of a value and counts as out.
    check.Lines = {CheckLine{Statistic::Peak, 1, {230, 250}, 240.0, 0.0, true, {}},
                   CheckLine{Statistic::Peak, 2, {230, 250}, 255.0, 150.0, false, {}},
                   CheckLine{Statistic::MaxFall, 1, {-6, -1}, -7.0, -140.0, false, {}},
                   CheckLine{Statistic::MaxFall, 2, {-6, -1}, std::nullopt, std::nullopt, false, "no readings"},
                   CheckLine{Statistic::ProbeDifference, 0, {0, 5}, 9.0, 260.0, false, {}}};
    return check;
}

// The figures agree with each other. Peaks of 240, 242 and 244 have mean 242 and standard
// deviation 2, and the nearer limit, 250, is 8 away: 8 over 3 times 2 is 4/3, shown as 1.33.
core::analysis::TrendColumn PeakColumn() {
    core::analysis::TrendColumn column;
    column.Label = "peak";
    column.Unit = "°C";
    column.Window = Range{230, 250};
    column.Summary = core::analysis::SeriesSummary{3, 242, 2.0, 240, 244};
    column.Capability = 4.0 / 3.0;
    return column;
}

// Control takes the place of Summary in the heading, with mean 241 and sd 1.5. Capability stays at
// 4/3, so the expected 1.33 also shows that the heading prints the column's own figure: worked out
// from the baseline it would be 9 over 4.5, or 2.00.
core::analysis::TrendColumn BaselinePeak() {
    core::analysis::TrendColumn column = PeakColumn();
    column.Control = core::analysis::SeriesSummary{10, 241, 1.5, 239, 243};
    column.Baseline = 10;
    return column;
}

// One row of the table. Compose is a function and not a finished string, so the text is made while
// its own test runs. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct TextCase {
    const char* Name;
    std::function<std::string(const RunTexts&)> Compose;
    const char* Expected;
};

// GoogleTest finds this by its name and the argument's type. Without it a failing row would be
// printed as the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.Name; }

// Has no state of its own; it ties the parameter type to the tests below.
class RunTextTable : public ::testing::TestWithParam<TextCase> {};

// RunTexts without a translator gives the English source texts, which is what the Expected column
// holds.
TEST_P(RunTextTable, ReadsExactly) { EXPECT_EQ(GetParam().Compose(RunTexts()), GetParam().Expected); }

// Shares are rounded to whole percents, 37.4 to 37, but -100.3 goes outwards to -101: a rounded
// -100 would read as still on the limit. Beyond 999 either way a bound is printed, so the column's
// width stays limited. Channel 0 stands for both channels. The function at the end names each test
// after its row.
INSTANTIATE_TEST_SUITE_P(
    EachKind, RunTextTable,
    ::testing::Values(
        // figures
        TextCase{"Temperature", [](const RunTexts& t) { return t.Value(Statistic::Peak, 253); }, "253 °C"},
        TextCase{"Seconds", [](const RunTexts& t) { return t.Value(Statistic::TimeAboveLiquidus, 42); }, "42 s"},
        TextCase{"Slope", [](const RunTexts& t) { return t.Value(Statistic::MaxFall, -6.3); }, "-6.30 °C/s"},
        // shares and the PWI
        TextCase{"Share", [](const RunTexts& t) { return t.Share(37.4, true); }, "+37 %"},
        TextCase{"ShareJustOut", [](const RunTexts& t) { return t.Share(-100.3, true); }, "-101 %"},
        TextCase{"ShareBeyond999", [](const RunTexts& t) { return t.Share(1520.4, true); }, "> 999 %"},
        TextCase{"ShareBelow999", [](const RunTexts& t) { return t.Share(-1520.4, true); }, "< -999 %"},
        TextCase{"PwiBeyond999", [](const RunTexts& t) { return t.Pwi(297600.0); }, "PWI > 999 %"},
        TextCase{"PwiNone", [](const RunTexts& t) { return t.Pwi(std::nullopt); }, "PWI n/a"},
        // limits and ranges
        TextCase{"WindowRange", [](const RunTexts& t) { return t.RangeOf({-6, -1}, "°C/s"); }, "-6 to -1 °C/s"},
        TextCase{"FractionRange", [](const RunTexts& t) { return t.RangeOf({0.5, 1.8}, "°C/s"); },
                 "0.5 to 1.8 °C/s"},
        TextCase{"WindowSettings", [](const RunTexts& t) { return t.WindowSettings(217, {150, 200}, 10); },
                 "liquidus 217 °C, soak band 150 to 200 °C, slope window 10 s"},
        TextCase{"TableLabel", [](const RunTexts& t) { return t.PreheatBand({150, 200}); }, "preheat 150 to 200 °C"},
        // channels
        TextCase{"Channel1", [](const RunTexts& t) { return t.Channel(1); }, "1"},
        TextCase{"Channel2", [](const RunTexts& t) { return t.Channel(2); }, "2"},
        TextCase{"BothChannels", [](const RunTexts& t) { return t.Channel(0); }, "1, 2"},
        TextCase{"ChannelName", [](const RunTexts& t) { return t.ChannelName(2); }, "channel 2"},
        TextCase{"Heading", [](const RunTexts& t) { return t.Heading(Statistic::TimeAboveLiquidus); },
                 "Time above liquidus"},
        // reasons
        TextCase{"NeverReaches", [](const RunTexts& t) { return t.NeverReaches(200); }, "never reaches 200 °C"},
        TextCase{"NoSlope", [](const RunTexts& t) { return t.NoSlope(10); },
                 "no slope: the run is not longer than the 10 s slope window"},
        // warnings, one a line
        TextCase{"WarningLine", [](const RunTexts& t) { return t.WarningLine(RunWarning{41, 2, "spike"}); },
                 "41 s  channel 2  spike"},
        TextCase{"WarningLineNamingItsChannel",
                 [](const RunTexts& t) {
                     // The composed text already says "channel 1", the warning's own channel, so
                     // WarningLine must not add it again. In the next row the text names channel 1
                     // but the warning is for channel 2, so there the channel is added.
                     return t.WarningLine(RunWarning{143, 1, t.DeviationWarning(1, 12, true, 143)});
                 },
                 "143 s  channel 1 12 °C below the reference from 143 s"},
        TextCase{"WarningLineOtherChannelInText",
                 [](const RunTexts& t) { return t.WarningLine(RunWarning{5, 2, "channel 1 is hot"}); },
                 "5 s  channel 2  channel 1 is hot"},
        // verdicts
        TextCase{"LineVerdict", [](const RunTexts& t) { return t.LineVerdict(false, true); }, "out, worst"},
        TextCase{"CheckVerdict", [](const RunTexts& t) { return t.CheckVerdict(64.2, true); }, "PWI 64 %  PASS"},
        TextCase{"FinalVerdict", [](const RunTexts& t) { return t.FinalVerdict(123.0, false); }, "FAIL, PWI 123 %"},
        TextCase{"ExpectedVerdict", [](const RunTexts& t) { return t.ExpectedVerdict(64.2, true); },
                 "Running: expected PASS, PWI 64 %"},
        TextCase{"EarlyFail",
                 [](const RunTexts& t) { return t.EarlyFail(Statistic::Peak, 231, 253, {230, 250}, true); },
                 "FAIL at 231 s: peak 253 °C above 230 to 250 °C"},
        TextCase{"OutList", [](const RunTexts& t) { return t.OutList(TwoOut()); },
                 "peak (channel 2), max fall (channels 1, 2), probe difference (channels 1, 2)"},
        // the comparison with a reference
        TextCase{"FinishedRunNeverReaches100",
                 [](const RunTexts& t) { return t.Shift(ColdRunCompared(), LiveSettings{}); },
                 "not aligned: never reaches 100 °C"},
        TextCase{"DeviationLine", [](const RunTexts& t) { return t.DeviationLine(1, kDeviation); },
                 "channel 1  max -12 °C at 143 s, RMS 3.4 °C"},
        TextCase{"AgainstReference",
                 [](const RunTexts& t) { return t.AgainstReference("gold.txt", ColdRunCompared(), LiveSettings{}); },
                 "against the reference gold.txt (aligned at 100 °C, tolerance 10 °C): not aligned: never reaches "
                 "100 °C"},
        // legends and headings
        TextCase{"LegendDeviation", [](const RunTexts& t) { return t.LegendDeviation(kDeviation, -20); },
                 "max -12 °C at 143 s, RMS 3.4 °C, shift -20 s"},
        TextCase{"LegendLine",
                 [](const RunTexts& t) {
                     // Two texts are nested: the stamp is composed first and then put into the
                     // note. Date and time go in as they were read, so "2008-5-12" and "9:41:07"
                     // get no leading zeros.
                     return t.LegendNote(t.LegendStamp("2008-5-12", "9:41:07", 2), t.Word(RunWord::AlignedWithIt));
                 },
                 "  2008-5-12 9:41:07 (channel 2): the runs are aligned with it"},
        TextCase{"TrendHeading", [](const RunTexts& t) { return t.TrendHeading(PeakColumn()); },
                 "peak (°C): mean 242.00, sd 2.00, Cpk 1.33"},
        TextCase{"TrendHeadingOfABaseline", [](const RunTexts& t) { return t.TrendHeading(BaselinePeak()); },
                 "peak (°C): baseline mean 241.00, sd 1.50 (first 10 runs), Cpk 1.33"},
        TextCase{"SpcRule3", [](const RunTexts& t) { return t.SpcRule(3); },
                 "rule 3: 4 of 5 in a row beyond 1 sd on one side"},
        TextCase{"SpcRule4", [](const RunTexts& t) { return t.SpcRule(4); },
                 "rule 4: 8 in a row on one side of the mean"},
        TextCase{"SpcLimitsOfAllRuns",
                 [](const RunTexts& t) {
                     // Control is set equal to Summary and Baseline is left unset, the case in
                     // which the limits come from every run: the text ends "of all 3 runs" and not
                     // with a count of first runs.
                     core::analysis::TrendColumn column = PeakColumn();
                     column.Control = column.Summary;
                     return t.SpcLimits(column);
                 },
                 "peak (°C): mean 242.00, sd 2.00 of all 3 runs"},
        TextCase{"SpcPoint", [](const RunTexts& t) { return t.SpcPoint(12, "b.txt", "1.50 °C/s", 4); },
                 "run 12 (b.txt): 1.50 °C/s, rule 4: 8 in a row on one side of the mean"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A translator that knows a few templates, as a Qt translation would.
class Pseudo final : public core::analysis::Translator {
public:
    std::string Translate(std::string_view context, const char* text) const override {
        // The check sits inside the translator, so it holds for each text asked through it, also
        // those asked deep within an analysis.
        EXPECT_EQ(context, "RunTexts");
        // The keys are the templates with their placeholders, not finished sentences, and must
        // match the source texts letter for letter, double spaces included. A key that misses
        // gives no error; its text just stays English.
        static const std::map<std::string, std::string> known{
            {"channel %1", "Kanal %1"},
            {"%1 %2 below the reference from %3 s", "%1 ab %3 s %2 unter der Referenz"},
            {"%1 s  %2  %3", "%2 bei %1 s: %3"},
            {"%1 to %2 %3", "%1 bis %2 %3"},
            {"spike", "Ausreißer"},
        };
        const auto found = known.find(text);
        // An unknown text comes back unchanged, which is why some expected results below are half
        // English.
        return found == known.end() ? text : found->second;
    }
};

// The words come from the translator, its placeholders in its own order; a
// warning that names its channel in the reader's language is not given it
// twice.
TEST(RunTextsTranslated, TemplatesComeFromTheTranslator) {
    const Pseudo pseudo;
    const RunTexts german(pseudo);
    EXPECT_EQ(german.RangeOf({230, 250}, "°C"), "230 bis 250 °C");
    // The range is translated by itself and then filled into the sentence. "FAIL at" is not in the
    // map and stays, while the range inside it reads "230 bis 250 °C".
    EXPECT_EQ(german.EarlyFail(Statistic::Peak, 231, 253, {230, 250}, true),
              "FAIL at 231 s: peak 253 °C above 230 bis 250 °C");
    // The German template puts %3 before %2: %1 is "Kanal 1", itself translated, %3 is 143 and %2
    // is "12 °C".
    const std::string deviation = german.DeviationWarning(1, 12, true, 143);
    EXPECT_EQ(deviation, "Kanal 1 ab 143 s 12 °C unter der Referenz");
    // The channel has to be looked for under its translated name. A search for "channel 1" would
    // find nothing here and put "Kanal 1" in a second time.
    EXPECT_EQ(german.WarningLine(RunWarning{143, 1, deviation}), "143 s  Kanal 1 ab 143 s 12 °C unter der Referenz");
    // This text names no channel, so the three-part template is used, and its German form puts the
    // channel before the second.
    EXPECT_EQ(german.WarningLine(RunWarning{41, 2, "Ausreißer"}), "Kanal 2 bei 41 s: Ausreißer");
    // The watchdog's findings and the deviation warnings of an analysis.
    Profile run = TwoProbes(Curve({{1, 25}, {60, 140}}));
    // The curve climbs 115 °C in 59 s, about 2 °C a second, so one reading lifted by 40 stands out
    // clearly from its neighbours.
    run.Channel1[29] += 40;
    // The translator is handed to the analysis because the finding's text is composed there. With
    // no reference given, no deviation warnings can come in between.
    const auto figures = AnalyseFinishedRun(run, nullptr, LiveSettings{}, german);
    // The test stops here if there is no finding, as front() on an empty list is undefined.
    ASSERT_EQ(figures.Watchdog.size(), 1U);
    EXPECT_EQ(figures.Watchdog.front().Text, "Ausreißer");
}

// A placeholder's text is put in as it is, whatever it holds.
TEST(RunTextsFill, OnePassInTheTemplatesOrder) {
    // The number picks the value and the template sets the order, which lets a translation move
    // the parts of a sentence about.
    EXPECT_EQ(core::analysis::FillPlaceholders("%2 before %1", {"a", "b"}), "b before a");
    // A value that looks like a placeholder is not filled in turn, so a file named "%2" comes out
    // as it is. The single % after it, with no digit, stays too.
    EXPECT_EQ(core::analysis::FillPlaceholders("%1 %", {"%2"}), "%2 %");
    // %3 has no value to go with it and is left standing, not replaced by nothing.
    EXPECT_EQ(core::analysis::FillPlaceholders("%1 and %3", {"x"}), "x and %3");
    // Here the % is the last character, so the search for a digit must stop at the end of the
    // text.
    EXPECT_EQ(core::analysis::FillPlaceholders("100%", {}), "100%");
}

// The statistics' labels are marked where they are written and read the
// same through RunTexts.
TEST(RunTextsLabels, AreTheStatisticNames) {
    // The loop takes its rows from the table itself, so a statistic added there is tested without
    // a change here.
    for (const auto& name : core::analysis::kStatisticNames) {
        EXPECT_EQ(RunTexts().Label(name.Of), name.Label);
    }
}

// The history tool's texts are asked in a context of their own, through
// the same translator.
TEST(ToolTexts, AskTheTranslatorInTheirContext) {
    class Asked final : public core::analysis::Translator {
    public:
        std::string Translate(std::string_view context, const char* text) const override {
            // The context is made part of the answer, so the result shows which one the text was
            // asked in.
            return std::string(context) + ": " + text;
        }
    } asked;
    EXPECT_EQ(core::analysis::ToolTexts(asked).Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: skipped: %2"), {"a", "b"}),
              "HistoryTool: a: skipped: b");
    // The same translator object serves both classes; the prefix shows that RunTexts still asks in
    // its own context.
    EXPECT_EQ(RunTexts(asked).Word(RunWord::Pass), "RunTexts: PASS");
    // Without a translator the context must not show: the source text is just filled in.
    EXPECT_EQ(core::analysis::ToolTexts().Say(KORVALEN_TOOL_TEXT("HistoryTool", "%1: skipped: %2"), {"a", "b"}),
              "a: skipped: b");
}

// A terminal gives an East Asian wide or full-width character two columns,
// every other character one.
struct WidthCase {
    // Columns is neither the number of bytes nor of characters: "längste" has 8 bytes and 7
    // columns, "한글" 6 bytes, 2 characters and 4 columns.
    const char* Text;
    std::size_t Columns;
};

class DisplayWidthTable : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTable, CountsTerminalColumns) {
    // The text is added to the message, as the two numbers alone would not tell which row failed.
    EXPECT_EQ(core::analysis::DisplayWidth(GetParam().Text), GetParam().Columns) << GetParam().Text;
}

// In "245 °C，于 220 s" the wide comma and ideograph take 2 columns each and the other twelve
// characters 1, together 16. Broken UTF-8 has to be counted as well: the two bytes of the cut
// sequence make one column and leave the z after them its own, so 3, while each stray continuation
// byte counts as one.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayWidthTable,
    ::testing::Values(WidthCase{"", 0}, WidthCase{"peak", 4}, WidthCase{"245 °C", 6}, WidthCase{"längste", 7},
                      WidthCase{"… ±", 3}, WidthCase{"峰值温度", 8}, WidthCase{"窗口外，最差", 12},
                      WidthCase{"（1）：", 7}, WidthCase{"245 °C，于 220 s", 16}, WidthCase{"ひらがな", 8},
                      WidthCase{"한글", 4}, WidthCase{"\xF0\xA0\x80\x80", 2},  // U+20000, a supplementary ideograph
                      WidthCase{"a\xE5\xB3z", 3},                                 // a sequence cut short
                      WidthCase{"\x80\xBF", 2}));                                 // stray continuation bytes

}  // namespace
