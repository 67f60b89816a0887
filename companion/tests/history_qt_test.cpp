// korvalen-history's Qt Core side: the command line through QCommandLineParser
// into the analysis's options, JSON text out of and into trees through Qt's
// JSON classes. No platform plugin.
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "analysis/json_text.h"
#include "analysis/process_window.h"
#include "analysis/report.h"
#include "analysis/tests/analysis_option_cases.h"
#include "analysis/tests/command_words.h"
#include "analysis/tests/example_profile.h"
#include "companion/history_qt.h"
#include "qtshared/json_text.h"

using namespace qtshared;

namespace {

using companion::Action;
using core::analysis::ChannelChoice;
using core::analysis::PictureFormat;
using core::analysis::JsonArray;
using core::analysis::JsonObject;
using core::analysis::JsonValue;
using core::analysis::Limits;
using companion::Options;
using companion::OptionsFrom;
using core::analysis::UsageError;

using analysis_test::Args;
using analysis_test::Joined;

// Runs both halves of the reading as one: the parser turns the words into a CommandLineWords-like
// result, and OptionsFrom turns that into Options. The tests below thus see a refusal as a
// UsageError whichever half found it, an unknown option as well as a bad value.
Options Parse(const Args& args) { return OptionsFrom(companion::ReadHistoryCommandLine(args)); }

// ---- the command line ----

Options Make(Action mode, std::string output, Limits limits, Args files, std::optional<std::string> check = {}) {
    // Starts from default Options, so whatever the helper does not set states that an option left
    // out keeps its default. The helpers further down take such a value, change the fields of
    // their own options and hand it on, which lets a row build its expectation by nesting calls.
    Options options;
    options.Mode = mode;
    options.Output = std::move(output);
    // The four numbers of Limits stand in the order liquidus, soak low, soak high, slope window.
    // An empty {} in a row means the defaults 217, 150, 200 and 10, so --soak 140:180 alone is
    // expected as {217, 140, 180, 10}.
    options.Settings = limits;
    options.Files = std::move(files);
    options.Check = std::move(check);
    return options;
}

// Adds what a picture of runs needs on top of Make. The default arguments stand for a command line
// without --reference, --json and --channel; a row with one of these has to pass it here, or the
// comparison fails.
Options Picture(Options options, PictureFormat format, std::optional<std::string> reference = {}, bool json = false,
                ChannelChoice channels = ChannelChoice::One) {
    options.Format = format;
    options.Reference = std::move(reference);
    // A flag of its own beside the mode: --json alone selects Action::Json, but next to --overlay
    // or --trend the mode stays that of the picture and only this flag is set.
    options.Json = json;
    options.Channels = channels;
    return options;
}

// The words as typed, without the program's name, and the complete Options they must give. Since
// the whole value is compared, a row also fails when an option changes a field it should leave
// alone.
struct GoodCase {
    Args args;
    Options expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodCase. Without it a failing row would be shown as the raw bytes of the struct instead of its
// command line.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << Joined(c.args); }

// Holds no state; it exists to give the table a test name and the parameter type.
class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};
// There is no catch here: a UsageError from Parse leaves the test body, and googletest reports it
// as a failure of that row.
TEST_P(GoodCommandLine, Parses) { EXPECT_EQ(Parse(GetParam().args), GetParam().expected); }

// In this mode a bare word is not a history file but the name of one window, so Files stays empty
// and "sn63pb37" is expected in WindowName. No name leaves the optional empty, which is distinct
// from an empty name.
Options ListWindows(bool json, std::optional<std::string> name = {}) {
    Options options;
    options.Mode = Action::ListWindows;
    options.Json = json;
    options.WindowName = std::move(name);
    return options;
}

// Here the database file goes into the Store field, while Output stays the empty string the rows
// give to Make. Runs and the window to check come from Make as well, so --init alone is written
// with an empty list of files.
Options Store(Options options, std::string file, bool init, std::optional<std::string> station = {},
              std::vector<std::pair<std::string, std::string>> facts = {}) {
    options.Store = std::move(file);
    options.Init = init;
    options.Station = std::move(station);
    // The facts are compared as an ordered list, and the order is not that of typing: the row that
    // gives --lane before --lot expects lot first, then lane. A change to the order in which the
    // facts are collected therefore shows up here.
    options.Facts = std::move(facts);
    return options;
}

// Wraps a finished Picture, as --baseline is accepted with --trend only. The number is a count of
// runs, and 2 is the smallest the parser takes.
Options Baseline(Options options, std::size_t runs) {
    options.Baseline = runs;
    return options;
}

// Sets the reference together with the reading count, because both forecast rows give --reference
// too. Picture is not used for them: their modes are the table and JSON, which have no picture
// format to set.
Options ForecastAt(Options options, std::string reference, std::int64_t readings) {
    options.Reference = std::move(reference);
    options.ForecastAt = readings;
    return options;
}

// Changes one flag and nothing else, so the row with --verbose shows that the option leaves the
// trend's other settings as they are.
Options Verbose(Options options) {
    options.Verbose = true;
    return options;
}

// --cfx-json with the product, line and run's facts as the real parser
// gives them (the line's defaults are the host's, filled in when it runs).
Options CfxJson() {
    // The row puts --lot and --barcode between the two files, so this list also states that files
    // are gathered in their order wherever options stand among them.
    Options options = Make(Action::CfxJson, "", {}, {"a.txt", "b.txt"});
    // Takes the plant settings that come from no words at all as the starting point and then
    // overwrites the given ones. Default Options would not do, as the fields without an option in
    // the row must hold what the real reader puts there.
    options.Plant = core::plant::ReadPlantOptions({}, "");
    options.Plant.Product = "board 1";
    options.Plant.ProductsFolder = "/srv/products";
    // Oven, lane and handle, in this order. The lane is a number here, so the text "2" must have
    // been converted; with --store the lane stays text, and "B" is accepted there.
    options.Plant.Where = {"Ofen 3", 2, "plant.l3"};
    options.Plant.Lot = "L-1";
    options.Plant.Barcode = "PCB 7";
    return options;
}

// One test for each row. Some rows fix rules that are easy to break: a value may begin with a
// minus, so --liquidus -5 and --soak -5:-1 are values and not options; a repeated --liquidus keeps
// the last, 210 after 200; equal soak limits such as 170:170 are allowed; "020" is read as decimal
// 20, not octal 16; and "r.PDF" counts as a PDF whatever the case of its ending. Both --csv
// out.csv and --csv=out.csv give the same result.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        GoodCase{{"a.txt"}, Make(Action::Table, "", {}, {"a.txt"})},
        GoodCase{{"a.txt", "b.txt", "c.txt"}, Make(Action::Table, "", {}, {"a.txt", "b.txt", "c.txt"})},
        GoodCase{{"--json", "a.txt", "b.txt"}, Make(Action::Json, "", {}, {"a.txt", "b.txt"})},
        GoodCase{{"a.txt", "--json"}, Make(Action::Json, "", {}, {"a.txt"})},
        GoodCase{{"--csv", "out.csv", "a.txt"}, Make(Action::Csv, "out.csv", {}, {"a.txt"})},
        GoodCase{{"--csv=out.csv", "a.txt"}, Make(Action::Csv, "out.csv", {}, {"a.txt"})},
        GoodCase{{"--pdf", "o.pdf", "a.txt"}, Make(Action::Pdf, "o.pdf", {}, {"a.txt"})},
        GoodCase{{"--png", "o.png", "a.txt"}, Make(Action::Png, "o.png", {}, {"a.txt"})},
        GoodCase{{"--liquidus", "183", "--window", "5", "a.txt"}, Make(Action::Table, "", {183, 150, 200, 5}, {"a.txt"})},
        GoodCase{{"--soak", "140:180", "a.txt"}, Make(Action::Table, "", {217, 140, 180, 10}, {"a.txt"})},
        GoodCase{{"--soak", "170:170", "--liquidus", "-5", "a.txt"},
                 Make(Action::Table, "", {-5, 170, 170, 10}, {"a.txt"})},
        GoodCase{{"--soak", "-5:-1", "a.txt"}, Make(Action::Table, "", {217, -5, -1, 10}, {"a.txt"})},
        GoodCase{{"--liquidus", "200", "--liquidus", "210", "a.txt"}, Make(Action::Table, "", {210, 150, 200, 10}, {"a.txt"})},
        GoodCase{{"--check", "sac305", "a.txt", "b.txt"}, Make(Action::Table, "", {}, {"a.txt", "b.txt"}, "sac305")},
        GoodCase{{"--json", "--check", "my.json", "a.txt"}, Make(Action::Json, "", {}, {"a.txt"}, "my.json")},
        GoodCase{{"--list-windows"}, ListWindows(false)},
        GoodCase{{"--json", "--list-windows"}, ListWindows(true)},
        GoodCase{{"--list-windows", "--json", "sn63pb37"}, ListWindows(true, "sn63pb37")},
        GoodCase{{"--verbose", "--trend", "t.csv", "runs"},
                 Verbose(Picture(Make(Action::Trend, "t.csv", {}, {"runs"}), PictureFormat::Csv))},
        // A lone "-" is a file name; after "--" everything is.
        GoodCase{{"-"}, Make(Action::Table, "", {}, {"-"})},
        GoodCase{{"--", "--json", "-x"}, Make(Action::Table, "", {}, {"--json", "-x"})},
        // --help and --version win over anything else.
        GoodCase{{"--help"}, Make(Action::Help, "", {}, {})},
        GoodCase{{"a.txt", "--version", "--bogus"}, Make(Action::Version, "", {}, {})},
        GoodCase{{"--json", "--help"}, Make(Action::Help, "", {}, {})},
        // The pictures of many runs: the format from the output's name.
        GoodCase{{"--report", "r.PDF", "--check", "sac305", "a.txt", "runs/"},
                 Picture(Make(Action::Report, "r.PDF", {}, {"a.txt", "runs/"}, "sac305"), PictureFormat::Pdf)},
        GoodCase{{"--trend", "t.csv", "--channel", "2", "runs"},
                 Picture(Make(Action::Trend, "t.csv", {}, {"runs"}), PictureFormat::Csv, {}, false, ChannelChoice::Two)},
        GoodCase{{"--trend=t.png", "--liquidus", "183", "runs"},
                 Picture(Make(Action::Trend, "t.png", {183, 150, 200, 10}, {"runs"}), PictureFormat::Png)},
        GoodCase{{"--overlay", "o.png", "--reference", "g.txt", "a.txt", "b.txt"},
                 Picture(Make(Action::Overlay, "o.png", {}, {"a.txt", "b.txt"}), PictureFormat::Png, "g.txt")},
        // --json beside --overlay, either side of it: the deviations as JSON.
        GoodCase{{"--json", "--overlay", "o.pdf", "--channel", "both", "a.txt"},
                 Picture(Make(Action::Overlay, "o.pdf", {}, {"a.txt"}), PictureFormat::Pdf, {}, true,
                         ChannelChoice::Both)},
        GoodCase{{"--overlay", "o.pdf", "--json", "a.txt"},
                 Picture(Make(Action::Overlay, "o.pdf", {}, {"a.txt"}), PictureFormat::Pdf, {}, true)},
        // --json beside --trend: the rules' findings as JSON; --baseline
        // with --trend, the last given counts.
        GoodCase{{"--json", "--trend", "t.csv", "runs"},
                 Picture(Make(Action::Trend, "t.csv", {}, {"runs"}), PictureFormat::Csv, {}, true)},
        GoodCase{{"--trend", "t.png", "--baseline", "30", "--baseline", "020", "runs"},
                 Baseline(Picture(Make(Action::Trend, "t.png", {}, {"runs"}), PictureFormat::Png), 20)},
        // --store: with --init alone, or runs with their facts.
        GoodCase{{"--store", "runs.db", "--init"}, Store(Make(Action::Store, "", {}, {}), "runs.db", true)},
        GoodCase{{"--store=s.db", "--station", "line-3", "--lane", "B", "--lot", "'; DROP TABLE runs; --", "--check",
                  "sac305", "runs"},
                 Store(Make(Action::Store, "", {}, {"runs"}, "sac305"), "s.db", false, "line-3",
                       {{"lot", "'; DROP TABLE runs; --"}, {"lane", "B"}})},
        // What the station would have shown after 120 readings.
        GoodCase{{"--forecast-at", "120", "--reference", "g.txt", "--json", "a.txt"},
                 ForecastAt(Make(Action::Json, "", {}, {"a.txt"}), "g.txt", 120)},
        GoodCase{{"--forecast-at=90", "--reference=g.txt", "a.txt"},
                 ForecastAt(Make(Action::Table, "", {}, {"a.txt"}), "g.txt", 90)},
        GoodCase{{"--cfx-json", "--product", "board 1", "--products=/srv/products", "--oven", "Ofen 3", "--lane", "2",
                  "--cfx-handle", "plant.l3", "a.txt", "--lot", "L-1", "--barcode", "PCB 7", "b.txt"},
                 CfxJson()}));

// A command line that must be refused and the full message the user gets. The text is part of the
// expectation, so rewording a message in the parser means changing the rows that quote it.
struct BadCase {
    Args args;
    std::string reason;
};

// The counterpart of the printer for GoodCase; overloads are chosen by the parameter's type, so
// both tables name their failing rows by the command line.
void PrintTo(const BadCase& c, std::ostream* os) { *os << Joined(c.args); }

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};
// Expects the exception and its text in one go, which a plain EXPECT_THROW would not do, as that
// checks the type alone.
TEST_P(BadCommandLine, IsRefused) {
    try {
        // The result is dropped on purpose: reaching the next line at all is the failure.
        Parse(GetParam().args);
        // FAIL records the failure and returns from the test, so a command line that was accepted
        // does not go on to the comparison in the handler.
        FAIL() << "parsed";
    } catch (const UsageError& error) {
        // Compares the whole message, not a part of it. This matters where several rules could
        // refuse the same words, because the row then also fixes which rule speaks first.
        EXPECT_EQ(std::string(error.what()), GetParam().reason);
    }
}

// Rows worth knowing before changing a rule: "150" has no colon and gets the hint about the form,
// while "150:" splits and fails on its empty upper half; giving --csv twice counts as two outputs,
// though the option is the same; "--overlay .png" is refused because a bare ending is no file
// name; and for --baseline the values "1", "0x10", "" and "9999999999" share one message, so too
// small, malformed, empty and too large are not told apart.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(BadCase{{}, "no history file given"}, BadCase{{"--json"}, "no history file given"},
                      BadCase{{"--bogus", "a.txt"}, "Unknown option 'bogus'."},
                      BadCase{{"-j", "a.txt"}, "Unknown option 'j'."},
                      BadCase{{"a.txt", "--csv"}, "Missing value after '--csv'."},
                      BadCase{{"--liquidus"}, "Missing value after '--liquidus'."},
                      BadCase{{"--liquidus", "hot", "a.txt"}, "--liquidus: 'hot' is not a valid integer value"},
                      BadCase{{"--liquidus", "217 ", "a.txt"}, "--liquidus: '217 ' is not a valid integer value"},
                      BadCase{{"--soak", "150", "a.txt"}, "--soak takes LOW:HIGH, as 150:200"},
                      BadCase{{"--soak", "150:", "a.txt"}, "--soak: '' is not a valid integer value"},
                      BadCase{{"--soak", "200:150", "a.txt"}, "--soak: LOW is above HIGH"},
                      BadCase{{"--window", "0", "a.txt"}, "--window: at least 1 s"},
                      BadCase{{"--window", "-3", "a.txt"}, "--window: at least 1 s"},
                      BadCase{{"--json", "--csv", "o.csv", "a.txt"}, "only one of --json, --csv, --pdf, --png, --report, --overlay, --trend"},
                      BadCase{{"--csv", "o.csv", "--csv", "p.csv", "a.txt"}, "only one of --json, --csv, --pdf, --png, --report, --overlay, --trend"},
                      BadCase{{"--csv", "o.csv", "a.txt", "b.txt"}, "--csv takes one history file"},
                      BadCase{{"--png", "o.png", "a.txt", "b.txt"}, "--png takes one history file"},
                      BadCase{{"--check", "sac305", "--check", "sn63pb37", "a.txt"}, "--check given more than once"},
                      BadCase{{"--reference", "g.txt", "--reference", "h.txt", "a.txt"},
                              "--reference given more than once"},
                      BadCase{{"--check", "sac305", "--pdf", "o.pdf", "a.txt"},
                              "--check goes with the table, --json, --report or --trend"},
                      BadCase{{"--check", "sac305", "--overlay", "o.pdf", "a.txt"},
                              "--check goes with the table, --json, --report or --trend"},
                      BadCase{{"--report", "r.pdf", "--trend", "t.csv", "a.txt"},
                              "only one of --json, --csv, --pdf, --png, --report, --overlay, --trend"},
                      BadCase{{"--trend", "t.csv", "--json", "--report", "r.pdf", "a.txt"},
                              "only one of --json, --csv, --pdf, --png, --report, --overlay, --trend"},
                      BadCase{{"--baseline", "5", "a.txt"}, "--baseline goes with --trend"},
                      BadCase{{"--init", "a.txt"}, "--init goes with --store"},
                      BadCase{{"--recipe", "R1", "a.txt"}, "--station and --recipe go with --store"},
                      BadCase{{"--lot", "L1", "a.txt"}, "--lot goes with --cfx-json"},
                      BadCase{{"--store", "s.db", "--cfx-handle", "h", "a.txt"}, "--cfx-handle goes with --cfx-json"},
                      BadCase{{"--store", "s.db", "--products", "p", "a.txt"}, "--products goes with --cfx-json"},
                      BadCase{{"--store", "s.db", "--json", "a.txt"},
                              "--store goes with runs, --init, --check, --station and the runs' facts only"},
                      BadCase{{"--store", "s.db", "--trend", "t.csv", "a.txt"},
                              "--store goes with runs, --init, --check, --station and the runs' facts only"},
                      BadCase{{"--store", "s.db", "--reference", "g.txt", "a.txt"},
                              "--store goes with runs, --init, --check, --station and the runs' facts only"},
                      BadCase{{"--store", "s.db"}, "no history file given"},
                      BadCase{{"--overlay", "o.png", "--baseline", "5", "a.txt"}, "--baseline goes with --trend"},
                      BadCase{{"--trend", "t.csv", "--baseline", "1", "a.txt"}, "--baseline: a number of runs, at least 2"},
                      BadCase{{"--trend", "t.csv", "--baseline", "0x10", "a.txt"},
                              "--baseline: a number of runs, at least 2"},
                      BadCase{{"--trend", "t.csv", "--baseline", "", "a.txt"}, "--baseline: a number of runs, at least 2"},
                      BadCase{{"--trend", "t.csv", "--baseline", "9999999999", "a.txt"},
                              "--baseline: a number of runs, at least 2"},
                      BadCase{{"--report", "r.png", "a.txt"}, "--report needs a file name ending in .pdf"},
                      BadCase{{"--overlay", ".png", "a.txt"}, "--overlay needs a file name ending in .png or .pdf"},
                      BadCase{{"--trend", "t.png.txt", "a.txt"}, "--trend needs a file name ending in .png or .csv"},
                      BadCase{{"--csv", "o.csv", "--reference", "g.txt", "a.txt"},
                              "--reference goes with the table, --json, --report or --overlay"},
                      BadCase{{"--trend", "t.csv", "--reference", "g.txt", "a.txt"},
                              "--reference goes with the table, --json, --report or --overlay"},
                      BadCase{{"--align", "off", "a.txt"}, "--align goes with --reference or --overlay"},
                      BadCase{{"--overlay", "o.png", "--tolerance", "5", "a.txt"}, "--tolerance goes with --reference"},
                      BadCase{{"--channel", "2", "a.txt"}, "--channel goes with --overlay or --trend"},
                      BadCase{{"--overlay", "o.png", "--channel", "3", "a.txt"}, "--channel: 1, 2 or both"},
                      BadCase{{"--trend", "t.png", "--channel", "both", "a.txt"}, "--channel: 1 or 2 with --trend"},
                      BadCase{{"--report", "r.pdf"}, "no history file given"},
                      BadCase{{"--check", "sac305", "--soak", "140:180", "a.txt"},
                              "--check takes the liquidus, soak band and slope window from its window"},
                      BadCase{{"--list-windows", "sac305", "sn63pb37"},
                              "--list-windows takes only --json and one window's name"},
                      BadCase{{"--list-windows", "--verbose"}, "--list-windows takes only --json and one window's name"}));

// --align and --tolerance take what the station takes, and refuse the rest
// with its words.
class AnalysisDegrees : public ::testing::TestWithParam<analysis_test::DegreesCase> {};

// The cases come from a table shared with other tests, and each is tried with both options. A
// value may be taken by one option and refused by the other, so the two expectations are kept
// apart in the case.
TEST_P(AnalysisDegrees, AsTheStationReadsThem) {
    const analysis_test::DegreesCase& c = GetParam();
    // The loop variable is a std::string, not a const char*, so that the comparisons below compare
    // text and the words can be joined with +.
    for (const std::string option : {"align", "tolerance"}) {
        // Adds the option's name to failure messages, since one case runs through this body twice.
        SCOPED_TRACE(option);
        // --reference has to be there: without it --align and --tolerance are refused for standing
        // alone, and the value would not be what is tested. The value is joined with "=" so that
        // it stays in one word with its option, whatever it begins with.
        const Args args{"--reference", "g.txt", "--" + option + "=" + c.Value, "a.txt"};
        // For --align the case has a flag of its own; for --tolerance a filled optional means
        // taken. Exactly one of the two outcomes below is right for a given value.
        const bool taken = option == "align" ? c.AlignTaken : c.Tolerance.has_value();
        try {
            const Options options = Parse(args);
            // Does not end the test, so a value that was wrongly accepted also shows what it was
            // read as in the comparison that follows.
            EXPECT_TRUE(taken);
            if (option == "align") {
                EXPECT_EQ(options.Align, c.Align);
            } else {
                EXPECT_EQ(options.Tolerance, c.Tolerance);
            }
        } catch (const UsageError& error) {
            // Reached when the value was refused. If the case says it should be taken, the
            // parser's message is printed along with the failure to tell why.
            EXPECT_FALSE(taken) << error.what();
            EXPECT_EQ(std::string(error.what()), analysis_test::Refusal(option, c.Value));
        }
    }
}

// The names make a failing case readable where googletest would give its index. It requires them
// to be unique within the table and made of letters, digits and underscores, which holds for new
// cases too.
INSTANTIATE_TEST_SUITE_P(Table, AnalysisDegrees, ::testing::ValuesIn(analysis_test::DegreesCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Names reach the analysis byte for byte, also where they are not UTF-8.
TEST(CommandLine, NamesPassUnchanged) {
    // The byte E4 followed by "r" is no valid UTF-8 sequence. A plain trip through QString would
    // put U+FFFD in its place and the file could no longer be found under its name.
    const std::string latin1 = "m\xE4rz.txt";
    const std::string gbk = "\xC8\xD5\xD6\xBE.txt";
    // Two bytes, 01 and the digit 0. The literal is split because a hex escape takes as many
    // digits as follow, and "\x010" would be read as one character.
    const std::string tokenLike = "\x01" "0";
    // Checks the value of an option, where the lines after it check file names; both must keep
    // their bytes.
    EXPECT_EQ(Parse({"--csv", "\xFF.csv", latin1}).Output, "\xFF.csv");
    // The second name begins with a minus and is a file only because of the "--" before it, which
    // itself must not appear in the list.
    EXPECT_EQ(Parse({latin1, "--", "-" + gbk}).Files, (Args{latin1, "-" + gbk}));
    EXPECT_EQ(Parse({tokenLike}).Files, Args{tokenLike});
}

// ---- JSON text ----

TEST(JsonText, OneObjectOnOneLineMembersInNameOrder) {
    const core::analysis::Profile profile = analysis_test::ExampleProfile();
    const auto report = core::analysis::AnalyseProfile("run.txt", profile, Limits{});
    // The expected text is one line: the raw strings are joined by the compiler, and only the last
    // piece ends it with a newline. Names are sorted inside the nested objects too. The peaks of
    // 27 and 26 lie below the soak band and the liquidus, so the seconds are 0, while figures that
    // do not exist are null and not left out. The start time value is a fraction of a day: 9:41:07
    // is 34867 s, and 34867 / 86400 gives 0.40355...
    EXPECT_EQ(qtshared::JsonLine(core::analysis::ReportJson(report, profile)),
              R"({"channel1":{"longest_above_liquidus":0,"max_fall":null,"max_rise":null,"peak":27,"peak_second":3,)"
              R"("preheat_seconds":null,"seconds_above_liquidus":0,"seconds_in_band":0},)"
              R"("channel2":{"longest_above_liquidus":0,"max_fall":null,"max_rise":null,"peak":26,"peak_second":3,)"
              R"("preheat_seconds":null,"seconds_above_liquidus":0,"seconds_in_band":0},)"
              R"("count":3,"file":"run.txt","length":3,)"
              R"("limits":{"liquidus":217,"soak_high":200,"soak_low":150,"window":10},)"
              R"("parameters":{"Temp1":150,"Temp2":183,"Temp3":235,"Time1":90,"Time2":60,"Time3":40},)"
              R"("peak":28,"probe_difference":1,"start_date":"2008-5-12","start_date_value":39580,)"
              R"("start_time":"9:41:07","start_time_value":0.4035532407407407})"
              "\n");
}

// The raw bytes given to the writer and the JSON string expected for them, including its quotes
// but not the brackets around it.
struct TextCase {
    std::string in;
    std::string out;
};

// PrintToString quotes the text and escapes control characters, so rows with a zero byte or a
// newline stay readable in the test's output.
void PrintTo(const TextCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.in); }

class JsonStringOf : public ::testing::TestWithParam<TextCase> {};
// The string is wrapped in an array of one element, so the expected line is the string between
// brackets, followed by the newline that ends a line.
TEST_P(JsonStringOf, Escapes) { EXPECT_EQ(qtshared::JsonLine(JsonArray{GetParam().in}), "[" + GetParam().out + "]\n"); }

INSTANTIATE_TEST_SUITE_P(
    Table, JsonStringOf,
    ::testing::Values(TextCase{"", R"("")"}, TextCase{"2008-5-12", R"("2008-5-12")"},
                      TextCase{R"(a"b\c)", R"("a\"b\\c")"}, TextCase{"a\nb\rc\td", R"("a\nb\rc\td")"},
                      TextCase{std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
                      TextCase{std::string("a\0b", 3), R"("a\u0000b")"},
                      // Valid UTF-8 passes: "°C", "下午", an emoji.
                      TextCase{"\xC2\xB0" "C \xE4\xB8\x8B\xE5\x8D\x88 \xF0\x9F\x98\x80",
                               "\"\xC2\xB0" "C \xE4\xB8\x8B\xE5\x8D\x88 \xF0\x9F\x98\x80\""},
                      // GBK bytes left undecoded become U+FFFD.
                      TextCase{"\xA1\xE6", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""}));

// Whatever Qt makes of other broken sequences, the line is valid UTF-8 JSON
// that reads back, with U+FFFD in place of what was broken.
TEST(JsonText, BrokenUtf8BecomesReplacementCharacters) {
    // Four ways to be broken: an overlong form of zero, half of a surrogate pair, a three-byte
    // character cut off after two bytes, and a code point above U+10FFFF.
    for (const std::string& broken : {std::string("\xC0\x80"), std::string("\xED\xA0\x80"), std::string("9\xE4\xB8"),
                                     std::string("\xF4\x90\x80\x80")}) {
        const std::string line = qtshared::JsonLine(JsonArray{broken});
        const JsonValue back = core::analysis::ParseJsonText(line);
        const std::string& text = *(*back.As<JsonArray>())[0].As<std::string>();
        // Asks only for at least one replacement character, since how many a broken sequence
        // yields is left to Qt.
        EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos) << line;
        // A trip through QString changes invalid UTF-8 but leaves valid text as it is, so equality
        // here proves that the text read back is valid.
        EXPECT_EQ(QString::fromStdString(text).toStdString(), text);
    }
}

struct NumberCase {
    double in;
    std::string out;
};

// The stream's default of six digits is enough to find the row; 4294967295 appears as 4.29497e+09,
// so this text is not what the writer is measured by.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.in; }

class JsonNumberOf : public ::testing::TestWithParam<NumberCase> {};
TEST_P(JsonNumberOf, Writes) { EXPECT_EQ(qtshared::JsonLine(JsonArray{GetParam().in}), "[" + GetParam().out + "]\n"); }

// Whole numbers are written without a decimal point or an exponent, also beyond the range of a
// signed 32-bit integer. JSON has no form for NaN and infinity, so both are written as null and
// the line stays readable for a parser.
INSTANTIATE_TEST_SUITE_P(Table, JsonNumberOf,
                         ::testing::Values(NumberCase{0.0, "0"}, NumberCase{2.0, "2"}, NumberCase{-22.5, "-22.5"},
                                           NumberCase{0.1, "0.1"}, NumberCase{39580.0, "39580"},
                                           NumberCase{4294967295.0, "4294967295"},
                                           NumberCase{-2147483648.0, "-2147483648"},
                                           NumberCase{std::nan(""), "null"},
                                           NumberCase{std::numeric_limits<double>::infinity(), "null"}));

// Decimal commas in the global locale change nothing.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    // The string's bytes are group sizes: the character with value 3 means groups of three digits,
    // so a stream under this locale writes 1100 as 1.100. That catches a writer that keeps the
    // point but still groups.
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(JsonText, NumbersKeepTheDecimalPointWhateverTheLocale) {
    // The locale takes ownership of the facet and deletes it with the last locale that uses it, so
    // there is no delete here. The call returns the locale that was global before, which is needed
    // to put it back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // The text must be made while the locale with commas is global; 1100 is among the numbers to
    // test the grouping as well as the point.
    const std::string line = qtshared::JsonLine(JsonArray{2.5, 1100, -0.25});
    // Put back before the check, so that neither a failure message nor the tests that run
    // afterwards are formatted with commas.
    std::locale::global(previous);
    EXPECT_EQ(line, "[2.5,1100,-0.25]\n");
}

// ---- JSON text in ----

TEST(JsonText, AWindowReadsBackThroughText) {
    // Takes every built-in window through text and back, so a member that the writer leaves out or
    // the reader takes differently shows as a difference. A window added to the built-in ones is
    // covered without a change here.
    for (const auto& window : core::analysis::BuiltInWindows()) {
        EXPECT_EQ(core::analysis::WindowFromText(qtshared::JsonLine(core::analysis::WindowJson(window)), "w"), window);
    }
}

}  // namespace
