// A finished run's figures against a reference and the watchdog's findings,
// as the companion writes them: the same figures as the live analysis.
#include "reference/run_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/tests/live_curves.h"
#include "reference/deviation.h"

namespace {

using core::analysis::Alignment;
using core::analysis::AnalyseFinishedRun;
using core::analysis::Deviation;
using core::analysis::FinishedFigures;
using core::analysis::LiveSettings;
using core::analysis::ProbeDeviation;
using core::analysis::Profile;
using live_test::Curve;
using live_test::ReferenceKnots;
using live_test::TwoProbes;

Profile Reference() { return TwoProbes(Curve(ReferenceKnots())); }

// `seconds` later (the first reading held before), then `degrees` warmer.
Profile Moved(int seconds, int degrees) {
    Profile moved = Reference();
    for (auto* channel : {&moved.Channel1, &moved.Channel2}) {
        channel->insert(channel->begin(), static_cast<std::size_t>(seconds), channel->front());
        for (std::int32_t& t : *channel) {
            t += degrees;
        }
    }
    moved.Count = static_cast<std::int32_t>(moved.Channel1.size());
    return moved;
}

LiveSettings Aligned(std::optional<std::int32_t> at) {
    LiveSettings settings;
    settings.AlignTemperature = at;
    return settings;
}

// ---- the deviation over the aligned seconds, by hand ----

struct AlignedCase {
    const char* Name;
    std::vector<std::int32_t> Reference;
    std::vector<std::int32_t> Run;
    Alignment At;
    std::optional<ProbeDeviation> Expected;
};

class AlignedDeviationTable : public ::testing::TestWithParam<AlignedCase> {};

TEST_P(AlignedDeviationTable, ComparesRunSecondWithReferenceSecondPlusShift) {
    const AlignedCase& c = GetParam();
    EXPECT_EQ(core::analysis::AlignedDeviation(c.Reference, c.Run, c.At), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlignedDeviationTable,
    ::testing::Values(
        // A second late: run t against reference t − 1, from second 2 on; all equal.
        AlignedCase{"LateBySecond", {10, 20, 30, 40}, {0, 10, 20, 30, 40}, {2, -1}, ProbeDeviation{{4, 0, 2, 0.0}, 0}},
        // Two seconds early: run 1..2 against reference 3..4; the run's third
        // second has no reference second.
        AlignedCase{"Early", {10, 20, 30, 40}, {33, 36, 99}, {1, 2}, ProbeDeviation{{2, 4, 2, 3.5355339059327378}, -4}},
        // Off: second by second; the largest keeps its sign.
        AlignedCase{"OffColder", {100, 110, 120}, {101, 98, 120}, {1, 0}, ProbeDeviation{{3, 12, 2, 6.95221787153807}, -12}},
        AlignedCase{"NothingInCommon", {10, 20}, {10, 20}, {1, 5}, std::nullopt},
        AlignedCase{"FromBeyondTheRun", {10, 20}, {10, 20}, {3, 0}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AlignedDeviation, OffIsTheSecondBySecondComparison) {
    const std::vector<std::int32_t> reference{100, 110, 120, 130};
    const std::vector<std::int32_t> run{101, 107, 122};
    EXPECT_EQ(core::analysis::CompareWithReference(reference, run), (Deviation{3, 3, 2, 2.1602468994692869}));
}

// ---- the comparison of a finished run ----

struct FiguresCase {
    const char* Name;
    Profile Run;
    std::optional<std::int32_t> Align;
    std::string Shift;    // ShiftText
    std::string Channel1; // DeviationFiguresText
};

class FinishedRunFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(FinishedRunFigures, ShiftAndDeviation) {
    const FiguresCase& c = GetParam();
    const Profile reference = Reference();
    const FinishedFigures figures = AnalyseFinishedRun(c.Run, &reference, Aligned(c.Align));
    ASSERT_TRUE(figures.Reference);
    EXPECT_EQ(core::analysis::ShiftText(*figures.Reference, Aligned(c.Align)), c.Shift);
    EXPECT_EQ(core::analysis::DeviationFiguresText(figures.Reference->Channel1), c.Channel1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FinishedRunFigures,
    ::testing::Values(
        // 20 s late: aligned it is the reference, from its second at 100 °C (59).
        FiguresCase{"LateAligned", Moved(20, 0), 100, "shift -20 s", "max 0 °C at 59 s, RMS 0.0 °C"},
        // Not aligned, 20 s late reads as 40 °C colder on the 2 °C/s ramps and
        // 60 °C warmer on the 3 °C/s way down.
        FiguresCase{"LateOff", Moved(20, 0), std::nullopt, "shift 0 s (seconds from the start)",
                    "max 60 °C at 210 s, RMS 36.0 °C"},
        FiguresCase{"WarmerOff", Moved(0, 5), std::nullopt, "shift 0 s (seconds from the start)",
                    "max 5 °C at 1 s, RMS 5.0 °C"},
        FiguresCase{"NeverAtTheTemperature", Moved(0, 0), 300, "not aligned: the reference never reaches 300 °C",
                    "nothing to compare"},
        // A saved run is finished: it does not wait to reach the temperature.
        FiguresCase{"RunNeverAtTheTemperature", TwoProbes(Curve({{1, 25}, {60, 95}, {90, 60}})), 100,
                    "not aligned: never reaches 100 °C", "nothing to compare"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The companion's figures are the live analysis's once the run has ended.
TEST(FinishedRunFigures, AreTheLiveAnalysisOfTheFinishedRun) {
    const Profile reference = Reference();
    Profile run = Moved(7, 12);
    run.Channel2[120] += 40;  // a spike
    const LiveSettings settings;
    const FinishedFigures figures = AnalyseFinishedRun(run, &reference, settings);
    const core::analysis::LiveSnapshot snapshot = core::analysis::AnalyseLive(run, &reference, nullptr, settings, true);
    EXPECT_EQ(core::analysis::AllWarnings(figures), snapshot.Warnings);
    ASSERT_TRUE(snapshot.Compared);
    EXPECT_EQ(figures.Reference->Aligned, snapshot.Aligned);
    EXPECT_EQ(figures.Reference->Channel1, snapshot.Compared->Channel1);
    EXPECT_EQ(figures.Reference->Channel2, snapshot.Compared->Channel2);
    EXPECT_FALSE(figures.Reference->Warnings.empty());  // 12 °C above for good
}

// The table's block: the reference's lines, then the warnings or "none".
TEST(FormatFigures, WarningsOneLineEachOrNone) {
    Profile run = Reference();
    EXPECT_EQ(core::analysis::FormatFigures(AnalyseFinishedRun(run, nullptr, {}), "", {}), "  warnings  none\n");

    run.Channel2[40] += 30;  // a spike on channel 2 at second 41, on the ramp
    const Profile reference = Reference();
    EXPECT_EQ(core::analysis::FormatFigures(AnalyseFinishedRun(run, &reference, {}), "gold.txt", {}),
              "  against the reference gold.txt (aligned at 100 °C, tolerance 10 °C): shift 0 s\n"
              "    channel 1  max 0 °C at 39 s, RMS 0.0 °C\n"
              "    channel 2  max 30 °C at 41 s, RMS 2.1 °C\n"  // 30 / sqrt(212 seconds)
              "  warnings\n"
              "    41 s  channel 2  spike\n");
}

// A warning's line names its channel once, whether or not its text does.
TEST(WarningLine, NamesTheChannelOnce) {
    using core::analysis::RunWarning;
    using core::analysis::WarningLine;
    EXPECT_EQ(WarningLine(RunWarning{41, 2, "spike"}), "41 s  channel 2  spike");
    EXPECT_EQ(WarningLine(RunWarning{143, 1, "channel 1 12 °C below the reference from 143 s"}),
              "143 s  channel 1 12 °C below the reference from 143 s");
    EXPECT_EQ(WarningLine(RunWarning{20, 1, "channel 10 stuck"}), "20 s  channel 1  channel 10 stuck");
}

TEST(ReferenceJson, SaysWhyThereIsNoShift) {
    const Profile reference = Reference();
    const LiveSettings settings = Aligned(300);
    const FinishedFigures figures = AnalyseFinishedRun(reference, &reference, settings);
    const core::analysis::JsonValue json = core::analysis::ReferenceJson(*figures.Reference, "gold.txt", settings);
    const auto& members = std::get<core::analysis::JsonObject>(json.Data);
    const auto member = [&](const std::string& name) {
        for (const auto& [key, value] : members) {
            if (key == name) {
                return value;
            }
        }
        ADD_FAILURE() << name;
        return core::analysis::JsonValue();
    };
    EXPECT_EQ(member("align"), core::analysis::JsonValue(300));
    EXPECT_EQ(member("shift"), core::analysis::JsonValue());
    EXPECT_EQ(member("shift_why"), core::analysis::JsonValue("the reference never reaches 300 °C"));
    EXPECT_EQ(member("channel2"), core::analysis::JsonValue());

    const Profile cold = TwoProbes(Curve({{1, 25}, {60, 95}, {90, 60}}));
    const FinishedFigures coldFigures = AnalyseFinishedRun(cold, &reference, {});
    const core::analysis::JsonValue coldJson = core::analysis::ReferenceJson(*coldFigures.Reference, "gold.txt", {});
    EXPECT_EQ(std::get<core::analysis::JsonObject>(coldJson.Data)[4],
              (std::pair<std::string, core::analysis::JsonValue>("shift_why", "never reaches 100 °C")));
}

}  // namespace
