// Runs against process windows: shares at the centre, at the edges and just
// outside, a run of one channel, statistics that cannot be computed, both
// built-in windows against a hand-computed run, and window files' errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/check.h"
#include "analysis/process_window.h"
#include "analysis/report.h"
#include "analysis/tests/example_profile.h"

namespace {

using core::analysis::AnalyseProfile;
using core::analysis::BuiltInWindow;
using core::analysis::BuiltInWindows;
using core::analysis::CheckLine;
using core::analysis::CheckRun;
using core::analysis::FormatCheck;
using core::analysis::JsonArray;
using core::analysis::JsonObject;
using core::analysis::JsonValue;
using core::analysis::Limits;
using core::analysis::ProcessWindow;
using core::analysis::Profile;
using core::analysis::Range;
using core::analysis::RunCheck;
using core::analysis::Statistic;
using core::analysis::WindowFileError;
using core::analysis::WindowFromJson;
using core::analysis::WindowJson;
using core::analysis::WindowShare;

using Readings = std::vector<std::int32_t>;

// Keeps the example profile's other fields and replaces both channels. The second channel is
// filled to the length of the first, and all zeros there count as a probe that is not present,
// which is how a test asks for a one-channel run. An empty channel1 leaves both channels empty.
Profile RunOf(Readings channel1, Readings channel2 = {}) {
    Profile profile = analysis_test::ExampleProfile();
    if (channel2.empty()) {
        channel2.assign(channel1.size(), 0);  // no second probe
    }
    profile.Channel1 = std::move(channel1);
    profile.Channel2 = std::move(channel2);
    return profile;
}

// The statistics are computed with the window's own liquidus, soak band and slope window, so the
// figures and the limits they are held against belong together. Every share and pass test below
// goes through here or reuses its result.
RunCheck Check(const Profile& profile, const ProcessWindow& window) {
    return CheckRun(AnalyseProfile("run.txt", profile, window.Settings), window);
}

// A window with a single check and the default settings: liquidus 217, soak band 150 to 200, slope
// over 10 s. With one check there is one line to look at, and the PWI comes from that line alone.
ProcessWindow OneLimit(Statistic statistic, Range range) { return {"test", Limits{}, {{statistic, range}}}; }

// The first reading is already one step past from: Ramp(30, 25, 3) runs from 28 to 115. Every
// stretch of 10 s then changes by 10 steps, so the slope is exactly step in °C/s, here 30 / 10 =
// 3.
Readings Ramp(int n, int from, int step) {
    Readings readings;
    for (int k = 1; k <= n; ++k) {
        readings.push_back(from + step * k);
    }
    return readings;
}

// ---- shares ----

struct ShareCase {
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of letters, digits or underscores.
    std::string name;
    Statistic statistic;
    Range range;
    Readings readings;
    // Signed percent of the half range: -100 at the low edge, 0 at the centre, +100 at the high
    // edge. A peak of 229 against 230 to 250 is 11 below the centre with a half range of 10, hence
    // -110.
    double share;
    // Both edges belong to the window, so a share of exactly -100 or 100 still expects true.
    bool in;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure message
// instead of the struct's raw bytes.
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class Share : public ::testing::TestWithParam<ShareCase> {};

TEST_P(Share, IsThePartOfTheHalfRangeUsed) {
    const ShareCase& c = GetParam();
    const RunCheck check = Check(RunOf(c.readings), OneLimit(c.statistic, c.range));
    ASSERT_EQ(check.Lines.size(), 1u);
    const CheckLine& line = check.Lines.front();
    // The share is optional. The ASSERT stops the test here, before the dereference below, when
    // there is none.
    ASSERT_TRUE(line.Share);
    EXPECT_NEAR(*line.Share, c.share, 1e-9);
    EXPECT_EQ(line.In, c.in);
    EXPECT_EQ(check.Pass, c.in);
    EXPECT_NEAR(*check.Pwi, std::abs(c.share), 1e-9);
}

// Peak window 230..250: centre 240, half range 10. Max rise 1..3 °C/s over
// 10 s: centre 2, half range 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Share,
    ::testing::Values(ShareCase{"PeakAtTheCentre", Statistic::Peak, {230, 250}, Readings(20, 240), 0, true},
                      ShareCase{"PeakAtTheLowEdge", Statistic::Peak, {230, 250}, Readings(20, 230), -100, true},
                      ShareCase{"PeakAtTheHighEdge", Statistic::Peak, {230, 250}, Readings(20, 250), 100, true},
                      ShareCase{"PeakJustBelow", Statistic::Peak, {230, 250}, Readings(20, 229), -110, false},
                      ShareCase{"PeakJustAbove", Statistic::Peak, {230, 250}, Readings(20, 251), 110, false},
                      ShareCase{"RiseAtTheHighEdge", Statistic::MaxRise, {1, 3}, Ramp(30, 25, 3), 100, true},
                      // 31 °C in 10 s: 3.1 °C/s.
                      ShareCase{"RiseJustAbove", Statistic::MaxRise, {1, 3},
                                Readings{25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 56}, 110, false},
                      ShareCase{"FallNearTheCentre", Statistic::MaxFall, {-6, -1}, Ramp(30, 300, -3), 20, true}),
    [](const auto& info) { return info.param.name; });

// A value on an edge whose share rounds a hair past 100 (1.8 against 0.5 to
// 1.8 gives 100.00000000000001) is in, uses the whole window and no more,
// and never reads as 101 %.
TEST(Share, AValueOnAnEdgeUsesTheWholeWindowAndNoMore) {
    // Eleven readings leave room for exactly one 10 s window, from the first to the last, so the
    // maximum rise is 18 / 10 = 1.8 and nothing else can influence it.
    const Readings rise{25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 43};  // 18 °C in 10 s
    // The same 1.8 is the high edge of the first range and the low edge of the second, so both
    // signs of the share are tried.
    for (const Range range : {Range{0.5, 1.8}, Range{1.8, 3.1}}) {
        const RunCheck check = Check(RunOf(rise), OneLimit(Statistic::MaxRise, range));
        const CheckLine& line = check.Lines.front();
        ASSERT_TRUE(line.Value);
        EXPECT_DOUBLE_EQ(*line.Value, 1.8);
        EXPECT_TRUE(line.In);
        // An exact bound with no tolerance: the near comparison used elsewhere would let
        // 100.00000000000001 through.
        EXPECT_LE(std::abs(*line.Share), 100.0);
        EXPECT_LE(*check.Pwi, 100.0);
        EXPECT_TRUE(check.Pass);
        // The text searched for leaves out the sign, so it matches +100 % at the high edge and
        // -100 % at the low edge alike.
        EXPECT_NE(FormatCheck(check).find("100 %  in"), std::string::npos) << FormatCheck(check);
        EXPECT_EQ(FormatCheck(check).find("101 %"), std::string::npos) << FormatCheck(check);
    }
}

// The share is the distance from the centre over the half range: 235 against 230 to 250 gives -5 /
// 10 = -50 %. A window of negative values keeps the same direction, so -1, the upper end of -6 to
// -1, is +100 and not -100.
TEST(Share, IsSignedAroundTheCentre) {
    EXPECT_DOUBLE_EQ(WindowShare(240, {230, 250}), 0);
    EXPECT_DOUBLE_EQ(WindowShare(235, {230, 250}), -50);
    EXPECT_DOUBLE_EQ(WindowShare(-3.5, {-6, -1}), 0);
    EXPECT_DOUBLE_EQ(WindowShare(-1, {-6, -1}), 100);
    EXPECT_DOUBLE_EQ(WindowShare(90, {60, 120}), 0);
}

// A share or PWI as written: whole percents, past an edge at least 101 %,
// beyond 999 % no wider than "> 999 %" (a signed one below, "< -999 %").
struct PercentCase {
    double share;
    // True writes a plus or minus in front, as for one statistic's share. False writes the size
    // only, as for a PWI, so -297600 reads "> 999 %" without a sign and "< -999 %" with one.
    bool sign;
    const char* text;
};

TEST(Share, WrittenAsAWholePercentOfBoundedWidth) {
    // The cases sit where the rounding changes. 100.2 would round to 100 but must show 101, or a
    // value outside would look as if it were on the edge. -0.3 loses its sign along with its
    // fraction. 999.4 still rounds to 999, while 999.6 would need a fourth digit and takes the
    // bounded form.
    const PercentCase cases[] = {
        {37.4, true, "+37 %"},          {-100, true, "-100 %"},         {100.2, true, "+101 %"},
        {-0.3, true, "0 %"},            {999.4, true, "+999 %"},        {-999.4, true, "-999 %"},
        {999.6, true, "> 999 %"},       {-999.6, true, "< -999 %"},     {297600, false, "> 999 %"},
        {297600, true, "> 999 %"},      {-297600, true, "< -999 %"},    {-297600, false, "> 999 %"},
        {2.147483647e10, true, "> 999 %"}, {999, false, "999 %"},      {1e300, false, "> 999 %"},
    };
    for (const PercentCase& c : cases) {
        EXPECT_EQ(core::analysis::PercentText(c.share, c.sign), c.text) << c.share << (c.sign ? " signed" : "");
    }
}

// One reading of the hand-computed run at +30000 °C (peak share +297600 %)
// or at -30000 °C (the fall into it and the rise out of it far past their
// edges): the terminal's check bounds every share and the PWI, the JSON
// keeps them exact.
TEST(Share, FarOutOfTheWindowReadsBoundedInTheCheckAndExactInJson) {
    struct Spike {
        std::int32_t t;
        // Pieces of the report that must appear for this spike, including the spaces before the
        // share and the verdict after it.
        std::vector<std::string> texts;
    };
    for (const Spike& spike : {Spike{30000, {"  > 999 %  out"}}, Spike{-30000, {"  > 999 %  out", "  < -999 %  out"}}}) {
        Profile run = analysis_test::HandComputedProfile(4);
        // Index 120 is second 121, in the middle of the hold at 150 °C. A spike to -30000
        // therefore falls by 30150 within one 10 s window and rises by as much in another: slopes
        // of -3015 and +3015 °C/s, which is why that case expects a share beyond each end.
        run.Channel1[120] = spike.t;
        const RunCheck check = Check(run, *BuiltInWindow("sac305"));
        const std::string text = FormatCheck(check);
        for (const std::string& expected : spike.texts) {
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        }
        EXPECT_NE(text.find("PWI > 999 %  FAIL"), std::string::npos) << text;
        // Looks through the whole report for four or more digits before a percent sign, so one
        // unbounded share on a line not named above also fails the test.
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]{4,} %"))) << text;
        ASSERT_TRUE(check.Pwi);
        EXPECT_GT(*check.Pwi, 10000);

        const JsonValue json = core::analysis::CheckJson(check);
        // As gives a pointer that is null when the member is not an array, so the ASSERT has to
        // come before the size is read.
        const JsonArray* lines = json.Member("lines")->As<JsonArray>();
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->size(), check.Lines.size());
        for (std::size_t i = 0; i < lines->size(); ++i) {
            // Compares with the share held in the check itself and not with a rounded figure, so
            // bounding or rounding the JSON the way the text is bounded would be caught.
            EXPECT_EQ(*(*lines)[i].Member("share"), JsonValue(check.Lines[i].Share)) << i;
        }
        EXPECT_EQ(*json.Member("pwi"), JsonValue(check.Pwi));
    }
}

// ---- channels and statistics that cannot be computed ----

TEST(Check, AOneChannelRunHasChannelOneLinesOnly) {
    // None of this window's limits compares the two probes, so a one-channel run gets one line per
    // limit. A two-channel run would get two.
    ProcessWindow window = *BuiltInWindow("sac305");
    // The parentheses matter: they make 100 readings of 240. Braces would make a list of just two
    // readings, 100 and 240.
    const RunCheck check = Check(RunOf(Readings(100, 240)), window);
    ASSERT_EQ(check.Lines.size(), window.Checks.size());
    for (const CheckLine& line : check.Lines) {
        EXPECT_EQ(line.Channel, 1);
    }
}

// The difference belongs to neither probe, so its line carries channel 0. Readings of 240 and 243
// differ by 3, and against 0 to 5 that is 0.5 past the centre of 2.5, or 20 %. With one channel
// the line stays in the result, with a reason in place of a value, and the run fails instead of
// passing for want of data.
TEST(Check, TheProbeDifferenceNeedsTwoChannels) {
    const ProcessWindow window = OneLimit(Statistic::ProbeDifference, {0, 5});
    const RunCheck two = Check(RunOf(Readings(20, 240), Readings(20, 243)), window);
    ASSERT_EQ(two.Lines.size(), 1u);
    EXPECT_EQ(two.Lines[0].Channel, 0);
    EXPECT_EQ(two.Lines[0].Value, 3.0);
    EXPECT_NEAR(*two.Lines[0].Share, 20, 1e-9);
    EXPECT_TRUE(two.Pass);

    const RunCheck one = Check(RunOf(Readings(20, 240)), window);
    ASSERT_EQ(one.Lines.size(), 1u);
    EXPECT_FALSE(one.Lines[0].Value);
    EXPECT_EQ(one.Lines[0].Why, "channel 2 not present");
    EXPECT_FALSE(one.Pass);
}

// Five readings: a peak, but no slope over 10 s and no 200 °C reached. The
// run fails and has no PWI; the first statistic that could not be computed
// is the worst.
TEST(Check, AStatisticThatCannotBeComputedIsOutAndSaysWhy) {
    const RunCheck check = Check(RunOf({150, 170, 190, 199, 195}), *BuiltInWindow("sac305"));
    ASSERT_EQ(check.Lines.size(), 5u);
    EXPECT_FALSE(check.Pass);
    EXPECT_FALSE(check.Pwi);
    EXPECT_EQ(check.Worst, 0u);
    // The highest reading is 199, one degree short of the soak band's upper end, so the preheat
    // time has a start at 150 but no end.
    EXPECT_EQ(check.Lines[0].Why, "never reaches 200 °C");
    EXPECT_EQ(check.Lines[2].Value, 199.0);  // the peak is there, and out
    EXPECT_EQ(check.Lines[3].Why, "no slope: the run is not longer than the 10 s slope window");
    EXPECT_FALSE(check.Lines[4].In);
    EXPECT_TRUE(FormatCheck(check).ends_with("  PWI n/a  FAIL\n")) << FormatCheck(check);
}

TEST(Check, ARunWithoutReadingsHasNothingToCheck) {
    const RunCheck check = Check(RunOf({}), *BuiltInWindow("sn63pb37"));
    ASSERT_EQ(check.Lines.size(), 5u);  // the window's five statistics, channel 1 only
    for (const CheckLine& line : check.Lines) {
        // With no data at all, every statistic gives this one reason and not its own, such as the
        // missing slope or the temperature never reached.
        EXPECT_EQ(line.Why, "no readings");
        EXPECT_FALSE(line.In);
    }
    EXPECT_FALSE(check.Pass);
}

// ---- both built-in windows against one hand-computed run ----

// analysis_test::HandRun; channel 2 reads 4 °C lower throughout.
Profile HandComputedRun() { return analysis_test::HandComputedProfile(4); }

// Each line's value and share, channel 1 and channel 2 by turns.
void ExpectFigures(const RunCheck& check, const double (&expected)[10][2]) {
    ASSERT_EQ(check.Lines.size(), 10u);
    for (std::size_t i = 0; i < check.Lines.size(); ++i) {
        ASSERT_TRUE(check.Lines[i].Value) << i;
        EXPECT_DOUBLE_EQ(*check.Lines[i].Value, expected[i][0]) << i;
        EXPECT_NEAR(*check.Lines[i].Share, expected[i][1], 1e-9) << i;
        EXPECT_EQ(check.Lines[i].Channel, i % 2 == 0 ? 1 : 2) << i;
    }
}

// SAC305, channel 1: preheat from 150 (second 60) to 201 (second 157),
// 97 s: +23.3 %. Above 217: 219..243 rising (seconds 163..171), the hold
// (172..190), 241..219 falling (191..202): 40 s, -66.7 %. Peak 243: +30 %.
// Rise 3 °C/s: +100 %, in. Fall -2 °C/s: +60 %. Channel 2 (4 °C lower)
// holds at 146, so its band starts at 152 (second 142) and reaches 200 at
// second 158: 16 s, -246.7 %, out; above 217 it is 37 s, its peak 239.
TEST(BuiltInWindows, Sac305OnTheHandComputedRun) {
    const RunCheck check = Check(HandComputedRun(), *BuiltInWindow("sac305"));
    // The fractions are distance from the centre over half range. Preheat, 60 to 120 s, has centre
    // 90 and half range 30: 97 gives 7 / 30 and 16 gives -74 / 30. Time above liquidus, 30 to 90
    // s, has centre 60 and the same half range, so 40 gives -20 / 30.
    const double expected[][2] = {{97, 100.0 * 7 / 30},   {16, -100.0 * 74 / 30}, {40, -100.0 * 20 / 30},
                                  {37, -100.0 * 23 / 30}, {243, 30},              {239, -10},
                                  {3, 100},               {3, 100},               {-2, 60},
                                  {-2, 60}};
    ExpectFigures(check, expected);
    EXPECT_FALSE(check.Pass);
    // Row 1 is channel 2's preheat time. Its share of -246.7 % is the largest in size, and the PWI
    // is that size without the sign.
    EXPECT_EQ(check.Worst, 1u);
    EXPECT_NEAR(*check.Pwi, 100.0 * 74 / 30, 1e-9);
    // The whole report is compared as text, so column widths, the rounding of shares and the place
    // of the worst marker are all fixed here. A change to the layout has to be made in this text
    // as well.
    EXPECT_EQ(FormatCheck(check),
              "  check against sac305\n"
              "  statistic            channel       value  window          share\n"
              "  preheat time         1              97 s  60 to 120 s     +23 %  in\n"
              "  preheat time         2              16 s  60 to 120 s    -247 %  out  <- worst\n"
              "  time above liquidus  1              40 s  30 to 90 s      -67 %  in\n"
              "  time above liquidus  2              37 s  30 to 90 s      -77 %  in\n"
              "  peak                 1            243 °C  230 to 250 °C   +30 %  in\n"
              "  peak                 2            239 °C  230 to 250 °C   -10 %  in\n"
              "  max rise             1         3.00 °C/s  1 to 3 °C/s    +100 %  in\n"
              "  max rise             2         3.00 °C/s  1 to 3 °C/s    +100 %  in\n"
              "  max fall             1        -2.00 °C/s  -6 to -1 °C/s   +60 %  in\n"
              "  max fall             2        -2.00 °C/s  -6 to -1 °C/s   +60 %  in\n"
              "  PWI 247 %  FAIL\n");
}

// The same run against a one-channel copy of itself passes SAC305 with the
// rise at the window's edge: PWI 100 %, PASS.
TEST(BuiltInWindows, Sac305PassesAtTheEdge) {
    // Passing nullopt leaves out the second channel, and with it the preheat time of 16 s that
    // fails the run above.
    const RunCheck check = Check(analysis_test::HandComputedProfile(std::nullopt), *BuiltInWindow("sac305"));
    EXPECT_TRUE(check.Pass);
    EXPECT_NEAR(*check.Pwi, 100, 1e-9);
    // With one line per statistic the index counts statistics, so 3 is the rise; in the
    // two-channel table its rows are 6 and 7. Its 100 % is ahead of the 66.7 % for time above
    // liquidus.
    EXPECT_EQ(check.Worst, 3u);  // max rise
    EXPECT_TRUE(FormatCheck(check).ends_with("  PWI 100 %  PASS\n")) << FormatCheck(check);
}

// Sn63/Pb37, channel 1: preheat from 100 (second 35) to 150 (second 60),
// 25 s: -216.7 %. Above 183: 186..243 rising (152..171), the hold
// (172..190), 241..185 falling (191..219): 68 s, -46.7 %. Peak 243 against
// 220..235: +206.7 %. Channel 2: preheat from 100 (second 37) to 150
// (second 142), 105 s: +50 %; above 183: 65 s, -66.7 %; peak 239: +153.3 %.
TEST(BuiltInWindows, Sn63Pb37OnTheHandComputedRun) {
    const RunCheck check = Check(HandComputedRun(), *BuiltInWindow("sn63pb37"));
    // Time above liquidus, 60 to 90 s, has centre 75 and half range 15, so 68 gives -7 / 15. The
    // peak window, 220 to 235, has centre 227.5 and half range 7.5, so 243 gives 15.5 / 7.5.
    // Preheat and slopes are measured against the same limits as for SAC305.
    const double expected[][2] = {{25, -100.0 * 65 / 30}, {105, 50},        {68, -100.0 * 7 / 15},
                                  {65, -100.0 * 10 / 15}, {243, 100.0 * 15.5 / 7.5}, {239, 100.0 * 11.5 / 7.5},
                                  {3, 100},               {3, 100},         {-2, 60},
                                  {-2, 60}};
    ExpectFigures(check, expected);
    EXPECT_FALSE(check.Pass);
    // Shares are ranked by size, not by sign: -216.7 % for the preheat time beats +206.7 % for the
    // peak.
    EXPECT_EQ(check.Worst, 0u);
    EXPECT_NEAR(*check.Pwi, 100.0 * 65 / 30, 1e-9);
}

// ---- windows as JSON trees ----

TEST(WindowFile, ABuiltInWindowAsATree) {
    // Written out by hand to fix the key names and the shape of a window file. The read-back test
    // below could not notice a key renamed in the writer and the reader together; this one does.
    const JsonValue expected = JsonObject{{"name", "sac305"},
                                          {"liquidus", 217},
                                          {"soak", JsonArray{150, 200}},
                                          {"window", 10},
                                          {"limits", JsonObject{{"preheat_seconds", JsonArray{60, 120}},
                                                                {"seconds_above_liquidus", JsonArray{30, 90}},
                                                                {"peak", JsonArray{230, 250}},
                                                                {"max_rise", JsonArray{1, 3}},
                                                                {"max_fall", JsonArray{-6, -1}}}}};
    EXPECT_EQ(WindowJson(*BuiltInWindow("sac305")), expected);
}

// Goes through the whole list of built-in windows, so one added to it later is covered without a
// change here.
TEST(WindowFile, TheBuiltInWindowsReadBack) {
    for (const ProcessWindow& window : BuiltInWindows()) {
        EXPECT_EQ(WindowFromJson(WindowJson(window), "x.json"), window) << window.Name;
    }
}

// A valid tree that the tests below copy and then alter. Its slope window of 5 differs from the
// default of 10, so a value that was ignored would show. Its limits are listed with the probe
// difference ahead of the peak, the reverse of the order in which they are read back.
JsonObject MyLine() {
    return JsonObject{{"name", "my line"},
                      {"liquidus", 217},
                      {"soak", JsonArray{150, 200}},
                      {"window", 5},
                      {"limits", JsonObject{{"probe_difference", JsonArray{0, 5}}, {"peak", JsonArray{235.5, 245}}}}};
}

TEST(WindowFile, GivesEveryFieldItHolds) {
    const ProcessWindow window = WindowFromJson(MyLine(), "dir/line.json");
    EXPECT_EQ(window.Name, "my line");
    EXPECT_EQ(window.Settings, (Limits{217, 150, 200, 5}));
    // In the order statistics are listed, whatever the file's order.
    ASSERT_EQ(window.Checks.size(), 2u);
    EXPECT_EQ(window.Checks[0].Of, Statistic::Peak);
    EXPECT_EQ(window.Checks[0].Limits, (Range{235.5, 245}));
    EXPECT_EQ(window.Checks[1].Of, Statistic::ProbeDifference);
}

// The name falls back to the last part of the path, without the directory, and the slope window to
// the 10 s of Limits. The other fields have no such fallback: the error table below expects
// "missing" for liquidus, soak and limits.
TEST(WindowFile, NameAndSlopeWindowMayBeLeftOut) {
    JsonObject tree = MyLine();
    std::erase_if(tree, [](const auto& member) { return member.first == "name" || member.first == "window"; });
    const ProcessWindow window = WindowFromJson(tree, "dir/line.json");
    EXPECT_EQ(window.Name, "line.json");
    EXPECT_EQ(window.Settings.Window, 10);
}

struct BadWindow {
    std::string name;
    // Makes one thing wrong in a fresh copy of the valid tree, so the expected error can only come
    // from that change.
    std::function<void(JsonObject&)> change;
    // The message without the file name in front, which the test adds itself.
    std::string error;
};

void PrintTo(const BadWindow& c, std::ostream* os) { *os << c.name; }

// Replaces the value in place, so the field keeps its position, or appends the field when there is
// none. The append is how the cases for unknown fields get their extra key.
void Set(JsonObject& tree, const std::string& field, JsonValue value) {
    for (auto& member : tree) {
        if (member.first == field) {
            member.second = std::move(value);
            // Needed after the move: going on would append a second member of the same name
            // holding a moved-from value.
            return;
        }
    }
    tree.emplace_back(field, std::move(value));
}

void Remove(JsonObject& tree, const std::string& field) {
    std::erase_if(tree, [&](const auto& member) { return member.first == field; });
}

// Replaces the whole limits object, so the statistic under test is the only one and no valid limit
// is left beside it. The capture is by value because the returned function runs long after key and
// value, both parameters, are gone.
auto Limit(const std::string& key, JsonValue value) {
    return [=](JsonObject& tree) { Set(tree, "limits", JsonObject{{key, value}}); };
}

class WindowFileErrors : public ::testing::TestWithParam<BadWindow> {};

// The message is compared in full, so the path to the field, such as limits.peak, and the wording
// are both fixed. An exception of another type is not caught here and fails the test.
TEST_P(WindowFileErrors, NameTheFileTheFieldAndTheReason) {
    JsonObject tree = MyLine();
    GetParam().change(tree);
    try {
        WindowFromJson(tree, "line.json");
        // Reached only when the bad tree was accepted without an exception.
        FAIL() << "read";
    } catch (const WindowFileError& error) {
        EXPECT_EQ(std::string(error.what()), "line.json: " + GetParam().error);
    }
}

// Several cases sit one step outside a range, such as 6554 °C or 1001 s. 1e12 is a whole number
// but does not fit 32 bits, so it gets the same message as a fraction. Keys with a NUL are built
// with an explicit length of 6, since a plain literal would end at the NUL and the rest of the key
// would never be tested.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowFileErrors,
    ::testing::Values(
        BadWindow{"UnknownField", [](JsonObject& t) { Set(t, "colour", "red"); }, "colour: unknown field"},
        BadWindow{"NameNotText", [](JsonObject& t) { Set(t, "name", 5); }, "name: not a text"},
        BadWindow{"NoLiquidus", [](JsonObject& t) { Remove(t, "liquidus"); }, "liquidus: missing"},
        BadWindow{"LiquidusText", [](JsonObject& t) { Set(t, "liquidus", "217"); },
                  "liquidus: not a whole number of °C"},
        BadWindow{"LiquidusFraction", [](JsonObject& t) { Set(t, "liquidus", 217.5); },
                  "liquidus: not a whole number of °C"},
        BadWindow{"LiquidusHuge", [](JsonObject& t) { Set(t, "liquidus", 1e12); },
                  "liquidus: not a whole number of °C"},
        BadWindow{"NoSoak", [](JsonObject& t) { Remove(t, "soak"); }, "soak: missing"},
        BadWindow{"SoakOneValue", [](JsonObject& t) { Set(t, "soak", JsonArray{150}); },
                  "soak: not two whole numbers [LOW, HIGH]"},
        BadWindow{"SoakUpsideDown", [](JsonObject& t) { Set(t, "soak", JsonArray{200, 150}); },
                  "soak: low above high"},
        BadWindow{"WindowZero", [](JsonObject& t) { Set(t, "window", 0); }, "window: at least 1 s"},
        BadWindow{"WindowFraction", [](JsonObject& t) { Set(t, "window", 2.5); },
                  "window: not a whole number of seconds"},
        BadWindow{"NoLimits", [](JsonObject& t) { Remove(t, "limits"); }, "limits: missing"},
        BadWindow{"LimitsList", [](JsonObject& t) { Set(t, "limits", JsonArray{}); },
                  "limits: not an object of statistics"},
        BadWindow{"LimitsEmpty", [](JsonObject& t) { Set(t, "limits", JsonObject{}); },
                  "limits: no statistic to check"},
        BadWindow{"UnknownStatistic", Limit("tal", JsonArray{30, 90}), "limits.tal: unknown statistic"},
        BadWindow{"LowAboveHigh", Limit("peak", JsonArray{250, 230}), "limits.peak: low above high"},
        BadWindow{"NoWidth", Limit("peak", JsonArray{240, 240}), "limits.peak: low equals high: the window has no width"},
        BadWindow{"OneLimit", Limit("peak", JsonArray{230}), "limits.peak: not two numbers [LOW, HIGH]"},
        BadWindow{"LimitText", Limit("max_rise", "1-3"), "limits.max_rise: not two numbers [LOW, HIGH]"},
        BadWindow{"LimitNull", Limit("max_fall", JsonArray{nullptr, -1}), "limits.max_fall: not two numbers [LOW, HIGH]"},
        // Limits nobody means: outside what a reflow profile can hold.
        BadWindow{"PeakHuge", Limit("peak", JsonArray{-1.7e308, 1.7e308}), "limits.peak: outside 0 to 6553 °C"},
        BadWindow{"PeakAboveTheReadings", Limit("peak", JsonArray{230, 6554}), "limits.peak: outside 0 to 6553 °C"},
        BadWindow{"PeakInfinite", Limit("peak", JsonArray{230, std::numeric_limits<double>::infinity()}),
                  "limits.peak: not a finite number"},
        BadWindow{"PreheatPastAThousandSeconds", Limit("preheat_seconds", JsonArray{60, 1000.5}),
                  "limits.preheat_seconds: outside 0 to 1000 s"},
        BadWindow{"TimeAboveLiquidusNegative", Limit("seconds_above_liquidus", JsonArray{-1, 90}),
                  "limits.seconds_above_liquidus: outside 0 to 1000 s"},
        BadWindow{"RiseSteeperThanTheReadings", Limit("max_rise", JsonArray{1, 6554}),
                  "limits.max_rise: outside -6553 to 6553 °C/s"},
        BadWindow{"FallSteeperThanTheReadings", Limit("max_fall", JsonArray{-1e308, -1}),
                  "limits.max_fall: outside -6553 to 6553 °C/s"},
        BadWindow{"ProbeDifferenceNegative", Limit("probe_difference", JsonArray{-5, 5}),
                  "limits.probe_difference: outside 0 to 6553 °C"},
        BadWindow{"LiquidusAboveTheReadings", [](JsonObject& t) { Set(t, "liquidus", 6554); },
                  "liquidus: outside 0 to 6553 °C"},
        BadWindow{"LiquidusNegative", [](JsonObject& t) { Set(t, "liquidus", -1); }, "liquidus: outside 0 to 6553 °C"},
        BadWindow{"LiquidusNaN", [](JsonObject& t) { Set(t, "liquidus", std::nan("")); },
                  "liquidus: not a finite number"},
        BadWindow{"SoakBelowZero", [](JsonObject& t) { Set(t, "soak", JsonArray{-10, 200}); },
                  "soak: outside 0 to 6553 °C"},
        BadWindow{"SoakAboveTheReadings", [](JsonObject& t) { Set(t, "soak", JsonArray{150, 7000}); },
                  "soak: outside 0 to 6553 °C"},
        BadWindow{"SlopeWindowPastAThousandSeconds", [](JsonObject& t) { Set(t, "window", 1001); },
                  "window: outside 0 to 1000 s"},
        // A key is shown whole, its control bytes escaped.
        BadWindow{"NulInAKey", [](JsonObject& t) { Set(t, std::string("pe\0ak\x1b", 6), 1); },
                  "pe\\x00ak\\x1b: unknown field"},
        BadWindow{"NulInAStatistic", Limit(std::string("peak\0x", 6), JsonArray{230, 250}),
                  "limits.peak\\x00x: unknown statistic"}),
    [](const auto& info) { return info.param.name; });

// The ranges' ends are what a profile can hold, so they are read.
TEST(WindowFile, SettingsAndLimitsOnTheRangesEdgesAreRead) {
    JsonObject tree = MyLine();
    Set(tree, "liquidus", 6553);
    Set(tree, "soak", JsonArray{0, 6553});
    Set(tree, "window", 1000);
    Set(tree, "limits", JsonObject{{"peak", JsonArray{0, 6553}},
                                   {"preheat_seconds", JsonArray{0, 1000}},
                                   {"max_rise", JsonArray{-6553, 6553}},
                                   {"probe_difference", JsonArray{0, 6553}}});
    const ProcessWindow window = WindowFromJson(tree, "edges.json");
    EXPECT_EQ(window.Settings, (Limits{6553, 0, 6553, 1000}));
    EXPECT_EQ(window.Checks.size(), 4u);
}

// The root has no field to name, so the message goes straight from the file name to the reason.
TEST(WindowFile, ATreeThatIsNoObjectIsRefused) {
    try {
        WindowFromJson(JsonArray{1, 2}, "line.json");
        FAIL() << "read";
    } catch (const WindowFileError& error) {
        EXPECT_EQ(std::string(error.what()), "line.json: not a JSON object");
    }
}

}  // namespace
