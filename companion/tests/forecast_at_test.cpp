// korvalen-history --forecast-at: what the station would have shown after N
// readings of each run, in the table and in JSON, and the same figures as
// the live analysis of those readings.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/tests/command_words.h"
#include "analysis/tests/live_curves.h"
#include "companion/command_line.h"
#include "companion/tests/tool_words.h"
#include "reference/tests/simulated_runs.h"
#include "sim/oven.h"

namespace {

using analysis_test::Args;
using companion::CommandLineWords;
using core::analysis::JsonValue;
using core::analysis::Profile;
using core::analysis::Statistic;
using live_test::Curve;
using live_test::ReferenceKnots;
using live_test::TwoProbes;

// Drives the history tool in-process and checks what it forecasts for a run cut off after N
// readings. Each test passes a command line to the fixture, which turns it into parsed words and
// hands the tool profiles held in memory instead of files. The tool's text lands in string streams
// and its JSON trees in a vector, where the tests read them. Early tests pin wording and figures
// for an idealised warm run; the last one recomputes the forecast with the live analysis and
// expects equal values.
CommandLineWords Words(const Args& args) {
    // These are the options followed by a value; --json takes none and is not listed. A test that
    // uses a further option with a value has to add it here.
    return analysis_test::Words(args, {"check", "reference", "forecast-at", "align", "tolerance", "overlay"});
}

// GoogleTest builds a new fixture for each test, so streams and trees start empty there; a test
// that calls Run more than once has to clear them itself.
class ForecastAt : public ::testing::Test {
protected:
    ForecastAt() {
        profiles_["gold.txt"] = TwoProbes(Curve(ReferenceKnots()));
        // 6 °C above the reference's soak plateau from 79 s on.
        profiles_["warm.txt"] = TwoProbes(Curve({{1, 25}, {76, 175}, {79, 181}, {200, 181}}));
        profiles_["board.txt"] = simulated_test::ProfileOf(sim::SimulatedBoard(7));
        profiles_["nominal.txt"] = simulated_test::ProfileOf(sim::NominalReference());
    }

    int Run(const Args& args) {
        // The callbacks and streams refer to this fixture, so io lives only as long as the call. A
        // name that is not in profiles_ makes at() throw instead of yielding an empty run.
        const companion::ToolIo io{[this](const std::string& path) { return profiles_.at(path); },
                                        [](const std::string&, const std::string&) {},
                                        [](const Profile&) { return std::string(); },
                                        [](const Profile&) { return std::string(); },
                                        [this](const JsonValue& tree) {
                                            // Keeping the tree lets tests compare typed values;
                                            // the text returned is the same for every tree and
                                            // says nothing about its content.
                                            json_.push_back(tree);
                                            return std::string("{}\n");
                                        },
                                        out_,
                                        err_,
                                        "9.8"};
        return companion::RunHistoryTool(Words(args), io);
    }

    // Keyed by the exact name given on the command line, which also appears in the output.
    std::map<std::string, Profile> profiles_;
    std::vector<JsonValue> json_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ForecastAt, RefusesWhatItDoesNotGoWith) {
    const std::vector<std::pair<Args, std::string>> cases{
        {{"--forecast-at", "100", "warm.txt"}, "--forecast-at goes with --reference and the table or --json"},
        {{"--forecast-at", "100", "--reference", "gold.txt", "--overlay", "o.png", "warm.txt"},
         "--forecast-at goes with --reference and the table or --json"},
        {{"--forecast-at", "0", "--reference", "gold.txt", "warm.txt"}, "--forecast-at: at least 1 reading"},
        {{"--forecast-at", "ten", "--reference", "gold.txt", "warm.txt"}, "--forecast-at: "}};
    // Each message is matched only as a prefix, so the case of "ten" fixes the option's name but
    // leaves the rest of the wording open.
    for (const auto& [args, message] : cases) {
        // Without this reset the stream would still begin with the previous case's message, and
        // starts_with would judge that one.
        err_.str("");
        EXPECT_EQ(Run(args), companion::kStatusBadCommandLine) << analysis_test::Joined(args);
        EXPECT_TRUE(err_.str().starts_with("korvalen-history: " + message)) << err_.str();
    }
}

TEST_F(ForecastAt, TableShowsTheExpectedFiguresWithTheirDoubt) {
    // At reading 130 the warm run has been flat at 181 °C since second 79, so 251 °C can only come
    // from the forecast. With its doubt it spans 248 to 254 °C, across the limit of 250, hence
    // "PASS or FAIL". The status is 0 although the expected peak itself is out of the window.
    EXPECT_EQ(Run({"--forecast-at", "130", "--reference", "gold.txt", "--check", "sac305", "warm.txt"}), 0);
    const std::string out = out_.str();
    EXPECT_TRUE(out.starts_with("warm.txt\n"
                                "after 130 readings, against the reference gold.txt (aligned at 100 °C, tolerance "
                                "10 °C)\n"
                                "  Running: PASS or FAIL, peak 251 ± 3 °C near the top\n"
                                "  fit of channel 1  shift "))
        << out;
    EXPECT_NE(out.find("  fit of channel 2  shift "), std::string::npos) << out;
    EXPECT_NE(out.find("  statistic            channel  so far                expected           window\n"),
              std::string::npos)
        << out;
    // Padding counts characters, not bytes: "181 °C" is 6 characters and gets 16 blanks, filling
    // the same 22 as "so far" in the header, although the degree sign takes two bytes in UTF-8.
    EXPECT_NE(out.find("  peak                 1        181 °C                251 ± 3 °C         230 to 250 °C\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("  preheat time         2        never reaches 200 °C  84 ± 1 s           60 to 120 s\n"),
              std::string::npos)
        << out;
    // Nothing has cooled yet, so the fall so far is zero while the expected one is already
    // negative, like its limits.
    EXPECT_NE(out.find("  max fall             2        0.00 °C/s             -3.10 ± 0.20 °C/s  -6 to -1 °C/s\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(err_.str(), "");
}

TEST_F(ForecastAt, BeforeTheAlignmentTheTableSaysWhy) {
    // The warm run climbs 2 °C/s from 25 °C at second 1: 25 + 29 × 2 = 83 °C at second 30. It
    // would pass the alignment temperature of 100 °C only after second 38.
    EXPECT_EQ(Run({"--forecast-at", "30", "--reference", "gold.txt", "warm.txt"}), 0);
    const std::string out = out_.str();
    EXPECT_NE(out.find("after 30 readings, against the reference gold.txt"), std::string::npos) << out;
    // The line break right after the word matters: without an alignment the verdict carries no
    // forecast.
    EXPECT_NE(out.find("  Running\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  peak                 1        83 °C                 no alignment\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("fit of"), std::string::npos) << out;
}

TEST_F(ForecastAt, JsonHasTheExpectedFiguresShapedAsARunsOwn) {
    EXPECT_EQ(Run({"--forecast-at", "130", "--reference", "gold.txt", "--check", "sac305", "--json", "warm.txt"}), 0);
    ASSERT_EQ(json_.size(), 1U);
    const JsonValue& line = json_[0];
    EXPECT_EQ(*line.Member("file"), JsonValue("warm.txt"));
    EXPECT_EQ(*line.Member("reference"), JsonValue("gold.txt"));
    EXPECT_EQ(*line.Member("readings"), JsonValue(std::int64_t{130}));
    const JsonValue* expected = line.Member("expected");
    ASSERT_NE(expected, nullptr);
    const JsonValue* channel1 = expected->Member("channel1");
    ASSERT_NE(channel1, nullptr);
    EXPECT_EQ(*channel1->Member("peak"), JsonValue(std::int64_t{251}));
    // Only presence is checked: a key holding JSON null would pass as well.
    for (const char* key : {"peak_second", "seconds_above_liquidus", "longest_above_liquidus", "preheat_seconds",
                            "seconds_in_band", "max_rise", "max_fall"}) {
        EXPECT_NE(channel1->Member(key), nullptr) << key;
    }
    ASSERT_NE(expected->Member("channel2"), nullptr);
    EXPECT_NE(expected->Member("channel2")->Member("peak"), nullptr);
    const JsonValue* doubt = line.Member("uncertainty")->Member("channel1")->Member("peak");
    ASSERT_NE(doubt, nullptr);
    // std::get throws if the number is stored as another type, so this also requires the doubt to
    // be a double, whereas the peak above is compared as a whole number.
    const double peakDoubt = std::get<double>(doubt->Data);
    EXPECT_GT(peakDoubt, 2);  // shown as "± 3 °C"
    EXPECT_LE(peakDoubt, 3);
    EXPECT_EQ(*line.Member("verdict"), JsonValue("Running: PASS or FAIL, peak 251 ± 3 °C near the top"));
    // The expected check: the peak 251 °C is out, (251 − 240) / 10 = 110 %.
    EXPECT_EQ(*line.Member("check")->Member("pass"), JsonValue(false));
    // 240 °C is the middle of the window's 230 to 250 °C and 10 half its width; beyond 100 % means
    // outside.
    EXPECT_NEAR(std::get<double>(line.Member("pwi")->Data), 110, 1e-9);
    const JsonValue* fit = line.Member("fit")->Member("channel1");
    ASSERT_NE(fit, nullptr);
    for (const char* key : {"shift", "stretch", "offset", "lag", "residual"}) {
        EXPECT_NE(fit->Member(key), nullptr) << key;
    }
    // Both keys must exist and hold null; a missing one would be a null pointer dereferenced here.
    EXPECT_EQ(*line.Member("departed_since"), JsonValue());
    EXPECT_EQ(*line.Member("why"), JsonValue());
}

// A board of the simulated corpus against the nominal reference: after N
// readings the tool shows what the live analysis of those N readings does.
TEST_F(ForecastAt, EqualsTheLiveAnalysisAtTheSameReading) {
    const Profile board = profiles_.at("board.txt");
    const Profile reference = profiles_.at("nominal.txt");
    const auto window = *core::analysis::BuiltInWindow("sac305");
    for (const std::size_t n : {60U, 150U, 190U, 230U, 5000U}) {
        // Trees pile up across calls, so without this the second count would find two and compare
        // the first count's.
        json_.clear();
        ASSERT_EQ(Run({"--forecast-at", std::to_string(n), "--reference", "nominal.txt", "--check", "sac305", "--json",
                       "board.txt"}),
                  0);
        ASSERT_EQ(json_.size(), 1U);
        // A count beyond the recording is capped at its length, so 5000 expects the tool to accept
        // it and show the figures of all readings there are.
        const Profile part = live_test::FirstReadings(board, std::min(n, board.Channel1.size()));
        // Default settings match the command line above, which gives neither --align nor
        // --tolerance.
        const core::analysis::LiveSnapshot live =
            core::analysis::AnalyseLive(part, &reference, &window, core::analysis::LiveSettings{}, false);
        const JsonValue& line = json_[0];
        EXPECT_EQ(*line.Member("verdict"), JsonValue(live.Verdict)) << n;
        EXPECT_EQ(*line.Member("pwi"), live.Pwi ? JsonValue(*live.Pwi) : JsonValue()) << n;
        for (const auto& [statistic, key] : {std::pair{Statistic::Peak, "peak"},
                                             std::pair{Statistic::TimeAboveLiquidus, "seconds_above_liquidus"},
                                             std::pair{Statistic::PreheatTime, "preheat_seconds"}}) {
            for (const int channel : {1, 2}) {
                const std::string name = channel == 1 ? "channel1" : "channel2";
                const auto* row = live.Find(statistic, channel);
                ASSERT_NE(row, nullptr);
                const JsonValue* expected = line.Member("expected");
                if (!row->Expected) {
                    // The whole "expected" member has to be null here, not just this key, so a
                    // forecast missing for one statistic but present for another would fail.
                    EXPECT_EQ(*expected, JsonValue()) << n << " " << key;
                    continue;
                }
                // Compared exactly, without a tolerance: tool and live analysis must arrive at the
                // identical value.
                EXPECT_EQ(*expected->Member(name)->Member(key), JsonValue(*row->Expected)) << n << " " << key;
                EXPECT_EQ(*line.Member("uncertainty")->Member(name)->Member(key),
                          JsonValue(row->Uncertainty)) << n << " " << key;
            }
        }
    }
}

}  // namespace
