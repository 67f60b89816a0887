/*
 * Tests the history tool from its arguments to its exit status, output streams and written files.
 * Most tests go through a fixture whose loader, writer, renderers and clock are fakes, so a result
 * depends only on the arguments and the profiles set up in memory. The output safety tests use
 * real files and the real writer instead, to show that a refused output leaves its target
 * unchanged. A small translator and a stream that refuses writes cover the reader's language and a
 * failing standard output. Streams and recorded calls pile up over several runs within one test,
 * so tests clear what they compare again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "companion/tests/tool_words.h"
#include "analysis/process_window.h"
#include "analysis/tests/command_words.h"
#include "analysis/tests/example_profile.h"
#include "companion/command_line.h"
#include "companion/tests/terminal_columns.h"
#include "history/history_file.h"
#include "testsupport/temp_folder.h"

namespace {

using companion::CommandLineWords;
using core::analysis::JsonValue;
using companion::kCfxUsage;
using companion::kUsage;
using core::analysis::Profile;
using companion::RunHistoryTool;
using companion::ToolIo;

using analysis_test::Args;
using analysis_test::Joined;

// The words a parser finds in the arguments: "--name" takes the next
// argument as its value where the program's option takes one. The real
// parser is tested with the program's Qt side (app/tests/history_qt_test.cpp).
CommandLineWords Words(const Args& args) {
    // The list names the options that take a value. An option that takes one but is not listed
    // would leave its value standing among the run files.
    return analysis_test::Words(args, {"csv", "pdf", "png", "report", "overlay", "trend", "check", "reference",
                                       "liquidus", "soak", "window", "product", "products", "oven", "lane",
                                       "cfx-handle", "lot", "barcode"});
}

// ---- the tool, on a loader and a file writer of the test's own ----

class HistoryTool : public ::testing::Test {
protected:
    // Sets up three runs that load and two paths that fail. The flat run holds 230 in channel 1
    // for 30 readings and zeros in channel 2. Its Count is not touched and stays that of the
    // example profile, which is why its fake picture says 3 and not 30.
    HistoryTool() {
        Profile flat = analysis_test::ExampleProfile();
        flat.Channel1.assign(30, 230);
        flat.Channel2.assign(30, 0);
        profiles_["run.txt"] = analysis_test::ExampleProfile();
        profiles_["flat.txt"] = flat;
        profiles_["good.txt"] = analysis_test::HandComputedProfile(std::nullopt);
        failures_["missing.txt"] = "File not found";
        failures_["badcount.txt"] = "'3x' is not a valid integer value";
    }

    // Builds the ToolIo anew for each call, so changes to language_ or productsFolder_ made
    // between two calls take effect. The picture fakes return the profile's Count as text. The
    // clock stands at 2026-12-18 10:51:11 with an offset of 60 minutes, and the last function
    // gives "bytes of " and the path as a file's content. The expected CFX times and ids rest on
    // these values.
    int Run(const Args& args) {
        const ToolIo io{[this](const std::string& path) { return Load(path); },
                        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); },
                        [](const Profile& profile) { return "PDF of " + std::to_string(profile.Count); },
                        [](const Profile& profile) { return "PNG of " + std::to_string(profile.Count); },
                        [this](const JsonValue& tree) {
                            // The tree is kept for the tests to look into, and the printed text is
                            // a fixed "{}". Tests therefore count lines in out_ and read members
                            // in json_.
                            json_.push_back(tree);
                            return std::string("{}\n");
                        },
                        out_,
                        err_,
                        "9.8",
                        {},
                        language_,
                        {},
                        {},
                        {"pc3", productsFolder_, [] { return core::plant::LocalTime{2026, 12, 18, 10, 51, 11, 0, 60}; },
                         [](const core::plant::LocalTime&) { return std::optional<std::int32_t>(60); },
                         [](const std::string& path) { return "bytes of " + path; }}};
        return RunHistoryTool(Words(args), io);
    }

    Profile Load(const std::string& path) {
        // Recorded before the failure is thrown, so loaded_ shows each attempt in order, failed
        // ones too. A path set up in neither map throws std::out_of_range from at(), not a
        // SystemError.
        loaded_.push_back(path);
        if (failures_.count(path) != 0) {
            throw core::SystemError(failures_.at(path));
        }
        return profiles_.at(path);
    }
    void Write(const std::string& path, std::string_view contents) {
        // The error comes before the entry is made, so a refused write leaves nothing in written_.
        if (!writeError_.empty()) {
            throw core::SystemError(writeError_);
        }
        written_[path] = std::string(contents);
    }

    std::map<std::string, Profile> profiles_;
    std::map<std::string, std::string> failures_;
    std::vector<std::string> loaded_;
    std::map<std::string, std::string> written_;
    std::string writeError_;
    std::vector<JsonValue> json_;
    std::ostringstream out_;
    std::ostringstream err_;
    const core::analysis::Translator* language_{&core::analysis::EnglishTexts()};
    std::string productsFolder_;
};

// The blank line stands between blocks and not before the first. The 30 s come from the flat run:
// thirty readings of 230, all above 217.
TEST_F(HistoryTool, PrintsOneBlockPerFile) {
    EXPECT_EQ(Run({"run.txt", "flat.txt"}), 0);
    const std::string out = out_.str();
    EXPECT_TRUE(out.starts_with("run.txt\n")) << out;
    EXPECT_NE(out.find("\n\nflat.txt\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  above 217 °C           30 s\n"), std::string::npos) << out;
    EXPECT_EQ(err_.str(), "");
}

// The failed file comes first here, yet the output starts directly with the block of run.txt: a
// failed file leaves neither a heading nor a blank line. The status is 1 although two files were
// shown.
TEST_F(HistoryTool, ReportsAFailedFileAndGoesOn) {
    EXPECT_EQ(Run({"missing.txt", "run.txt", "badcount.txt", "flat.txt"}), 1);
    EXPECT_EQ(loaded_, (Args{"missing.txt", "run.txt", "badcount.txt", "flat.txt"}));
    EXPECT_EQ(err_.str(), "missing.txt: File not found\nbadcount.txt: '3x' is not a valid integer value\n");
    EXPECT_TRUE(out_.str().starts_with("run.txt\n"));
    EXPECT_NE(out_.str().find("\n\nflat.txt\n"), std::string::npos);
}

// A failed file adds no line and no placeholder, so the second line belongs to flat.txt, the third
// file given. Its channel 2, all zeros, is present as null, whereas "check" is absent altogether.
TEST_F(HistoryTool, JsonIsOneLinePerGoodFile) {
    EXPECT_EQ(Run({"--json", "run.txt", "missing.txt", "flat.txt"}), 1);
    EXPECT_EQ(out_.str(), "{}\n{}\n");
    ASSERT_EQ(json_.size(), 2u);
    EXPECT_EQ(*json_[0].Member("file"), JsonValue("run.txt"));
    EXPECT_EQ(*json_[1].Member("file"), JsonValue("flat.txt"));
    EXPECT_EQ(*json_[1].Member("channel2"), JsonValue());
    EXPECT_EQ(json_[1].Member("check"), nullptr);  // only with --check
}

// The date comes out as "2008-5-12", without the zeros that a parsed and reformatted date might
// gain.
TEST_F(HistoryTool, StoredTextsAreShownAsLoaded) {
    EXPECT_EQ(Run({"--json", "run.txt"}), 0);
    ASSERT_EQ(json_.size(), 1u);
    EXPECT_EQ(*json_[0].Member("start_date"), JsonValue("2008-5-12"));
    EXPECT_EQ(*json_[0].Member("start_time"), JsonValue("9:41:07"));
}

// Texts a file or a folder brings (a stored date line kept as stored, a
// file's name) reach the terminal with their control characters shown
// escaped, so no escape sequence in them acts on the terminal.
TEST_F(HistoryTool, ControlCharactersOfNamesAndStoredTextsAreShownEscaped) {
    Profile run = analysis_test::HandComputedProfile(std::nullopt);
    // A hex escape in a literal runs on over every hex digit that follows. Here "]" and "[" end
    // it; a text going on with a digit or a letter from a to f would need the literal split.
    run.StartDateText = "\x1b]0;owned\x07";
    run.StartTimeText = "\x1b[2J";
    profiles_["run\x1b[31m.txt"] = run;
    failures_["bad\x1b[2J.txt"] = "File not found";
    EXPECT_EQ(Run({"--check", "sn63pb37", "run\x1b[31m.txt", "bad\x1b[2J.txt"}), 1);  // a failed file wins
    EXPECT_EQ(out_.str().find('\x1b'), std::string::npos) << out_.str();
    EXPECT_EQ(err_.str().find('\x1b'), std::string::npos) << err_.str();
    EXPECT_NE(out_.str().find("run\\x1b[31m.txt\n"), std::string::npos) << out_.str();
    // Date and time are expected on one line with a single space between them, each escaped by
    // itself.
    EXPECT_NE(out_.str().find("\\x1b]0;owned\\x07 \\x1b[2J"), std::string::npos) << out_.str();
    EXPECT_NE(err_.str().find("bad\\x1b[2J.txt: File not found\n"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("run\\x1b[31m.txt: FAIL against sn63pb37"), std::string::npos) << err_.str();
    // A window file's name in its error.
    err_.str("");
    // The window is read before any run, so its error gives status 2 and not the 1 of a failed run
    // file.
    EXPECT_EQ(Run({"--check", "no-such-folder/w\x1b[2J.json", "run.txt"}), 2);
    EXPECT_EQ(err_.str().find('\x1b'), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("w\\x1b[2J.json"), std::string::npos) << err_.str();
}

// Seconds count from 1, and each row holds the readings of both channels for that second. Standard
// output stays empty, so the table is not printed beside the CSV.
TEST_F(HistoryTool, CsvGoesToTheOutputFileOnly) {
    EXPECT_EQ(Run({"--csv", "out.csv", "run.txt"}), 0);
    EXPECT_EQ(written_["out.csv"], "second,channel1,channel2\n1,25,24\n2,26,25\n3,27,26\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "");
}

// The run is loaded before the output is written, so a failed load leaves an earlier output file
// alone.
TEST_F(HistoryTool, CsvOfAFailedFileWritesNothing) {
    EXPECT_EQ(Run({"--csv", "out.csv", "badcount.txt"}), 1);
    EXPECT_TRUE(written_.empty());
    EXPECT_EQ(err_.str(), "badcount.txt: '3x' is not a valid integer value\n");
}

// The message starts with the output's name and not the run's, since the run itself loaded well.
TEST_F(HistoryTool, AFailedWriteNamesTheOutputFile) {
    writeError_ = "Disk full";
    EXPECT_EQ(Run({"--csv", "out.csv", "run.txt"}), 1);
    EXPECT_EQ(err_.str(), "out.csv: Disk full\n");
}

// The arguments are checked before any file is touched. After an error the usage has only its main
// and CFX parts; the trend rules and store parts come with --help.
TEST_F(HistoryTool, ABadCommandLinePrintsTheUsageAndLoadsNothing) {
    EXPECT_EQ(Run({"--window", "0", "run.txt"}), 2);
    EXPECT_EQ(err_.str(), "korvalen-history: --window: at least 1 s\n" + std::string(kUsage) + kCfxUsage);
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(loaded_.empty());
}

TEST_F(HistoryTool, HelpAndVersionGoToStdout) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out_.str(), std::string(kUsage) + companion::kTrendRulesUsage + companion::kStoreUsage +
                              kCfxUsage);
    out_.str("");
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out_.str(), "korvalen-history 9.8\n");
    EXPECT_EQ(err_.str(), "");
}

// Both runs write into the same map, so the comparison also shows that nothing else was written.
// The flat run gives "PNG of 3" because its Count is the example's.
TEST_F(HistoryTool, PicturesGoToTheOutputFileOnly) {
    EXPECT_EQ(Run({"--pdf", "o.pdf", "run.txt"}), 0);
    EXPECT_EQ(Run({"--png", "o.png", "flat.txt"}), 0);
    EXPECT_EQ(written_, (std::map<std::string, std::string>{{"o.pdf", "PDF of 3"}, {"o.png", "PNG of 3"}}));
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "");
}

// err_ is not cleared between the two calls, so the expected text is both messages in a row.
TEST_F(HistoryTool, APictureOfAFailedFileWritesNothing) {
    EXPECT_EQ(Run({"--png", "o.png", "missing.txt"}), 1);
    EXPECT_EQ(Run({"--pdf", "o.pdf", "badcount.txt"}), 1);
    EXPECT_TRUE(written_.empty());
    EXPECT_EQ(err_.str(), "missing.txt: File not found\nbadcount.txt: '3x' is not a valid integer value\n");
}

// A reading equal to the liquidus does not count as above it: thirty readings of 230 against 230
// give 0 s. Against 220 to 240 all thirty count. The second option stands after the file name and
// still applies.
TEST_F(HistoryTool, LimitsReachTheStatistics) {
    EXPECT_EQ(Run({"--liquidus", "230", "flat.txt", "--soak", "220:240"}), 0);
    EXPECT_NE(out_.str().find("  above 230 °C           0 s\n"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("  in band 220 to 240 °C  30 s\n"), std::string::npos) << out_.str();
}

// ---- CFX messages ----

class CfxJson : public HistoryTool {
protected:
    // The product is called board-a while its file is a.json, so the tests that find it show that
    // the name inside the file decides and not the file's name.
    void SetUp() override {
        folder_ = testsupport::MakeTempFolder("korvalen-cfx-products");
        productsFolder_ = folder_.string();
        // The stream is a temporary, destroyed at the end of this statement. That closes the file,
        // so its text is complete before the tool reads it.
        std::ofstream(folder_ / "a.json") << R"({"name":"board-a","recipe":"SAC fast","window":"sac305"})";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

// Every id by name (computed apart from the program, with Python's uuid
// module, over the namespace, the product's name, a zero byte and the bytes).
TEST_F(CfxJson, EachRunsUnitsProcessedOnALine) {
    // The whole line is compared, so the order of the members counts as well as their values.
    // TimeStamp is the fixed clock with its 60 minutes as +01:00. The run's own times begin at its
    // stored 9:41:07 and end 290 s later, at 09:45:57. The ids depend on the fake file bytes and
    // the product's name; changing either in the fixture means computing them again.
    EXPECT_EQ(Run({"--cfx-json", "--product", "board-a", "--oven", "Ofen 3", "--lane", "2", "--lot", "L-0042",
                   "--barcode", "PCB 7", "good.txt"}),
              0);
    EXPECT_EQ(out_.str(),
              R"({"MessageName":"CFX.Production.Processing.UnitsProcessed","Version":"1.2",)"
              R"("TimeStamp":"2026-12-18T10:51:11+01:00","UniqueID":"0d35a704-3a62-5064-b1f6-c9ec5e65229b",)"
              R"("Source":"korvalen.pc3","Target":null,"RequestID":null,)"
              R"("MessageBody":{"$type":"CFX.Production.Processing.UnitsProcessed, CFX",)"
              R"("TransactionId":"5ca333a8-1967-584a-a8ec-4d8cd76ec22c","OverallResult":"Succeeded",)"
              R"("CommonProcessData":{"$type":"CFX.Structures.ReflowProfiling.ReflowProfilingProcessData, CFX",)"
              R"("TimeDateUnitIn":"2008-05-12T09:41:07+01:00","TimeDateUnitOut":"2008-05-12T09:45:57+01:00",)"
              R"("ProductName":"board-a","Barcode":"PCB 7","RecipeName":"SAC fast","ProcessWindowName":"sac305",)"
              R"("LotID":"L-0042","OvenName":"Ofen 3","Lane":2,"ConveyorSpeedSetpoint":0.0,)"
              R"("MeasuredConveyorSpeed":0.0,"Result":"Passed","ProductionUnitPWI":100.0,"ZoneData":[]},)"
              R"("UnitProcessData":[]}})"
              "\n");
    EXPECT_EQ(err_.str(), "");
}

// Without a product, --check gives the window; the line's defaults are the
// host's. A run out of its window is named and gives status 3, a file that
// cannot be read status 1, the others still written.
TEST_F(CfxJson, WithACheckAndTheLinesDefaults) {
    // The share of -300 % is counted from the middle of the window in half widths: for 60 to 120 s
    // the middle is 90 and the half width 30, and (0 - 90) / 30 is -3. ProductionUnitPWI carries
    // the size without the sign. Status 1 comes from missing.txt and outranks the 3 that flat.txt
    // alone gives at the end.
    EXPECT_EQ(Run({"--cfx-json", "--check", "sac305", "flat.txt", "missing.txt", "good.txt"}), 1);
    std::istringstream lines(out_.str());
    std::string flat;
    std::string good;
    std::getline(lines, flat);
    std::getline(lines, good);
    EXPECT_NE(flat.find(R"("UniqueID":"d53a135f-77e7-5596-be72-8f39b527a025")"), std::string::npos) << flat;
    EXPECT_NE(flat.find(R"("TransactionId":"a304611a-bdb6-53cb-b8d8-e86eb4f18b7c")"), std::string::npos) << flat;
    EXPECT_NE(flat.find(R"("ProductName":null,"Barcode":null,"RecipeName":null,"ProcessWindowName":"sac305",)"
                        R"("LotID":null,"OvenName":"pc3","Lane":1,)"),
              std::string::npos)
        << flat;
    // The preheat time 0 s against 60 to 120 s: a share of -300 %.
    EXPECT_NE(flat.find(R"("Result":"Failed","ProductionUnitPWI":300.0,"ZoneData":[])"), std::string::npos) << flat;
    // The same run has another id here than with board-a, because the product's name is part of
    // what the id is made from.
    EXPECT_NE(good.find(R"("UniqueID":"9726a1cd-f41d-54bf-8822-9342ce28e665")"), std::string::npos) << good;
    EXPECT_EQ(err_.str(), "flat.txt: FAIL against sac305: preheat time (channel 1), max rise (channel 1), "
                          "max fall (channel 1)\nmissing.txt: File not found\n");
    out_.str("");
    err_.str("");
    EXPECT_EQ(Run({"--cfx-json", "--check", "sac305", "flat.txt"}), 3);
}

// Comparing whole lines works only because the clock stands still; with a real one TimeStamp could
// differ between the two.
TEST_F(CfxJson, TheSameRunTwiceHasTheSameIds) {
    EXPECT_EQ(Run({"--cfx-json", "--product", "board-a", "good.txt", "good.txt"}), 0);
    std::istringstream lines(out_.str());
    std::string first;
    std::string second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, second);
}

// Each case breaks one rule on how options go together, and the reason must be the first line of
// the message. What follows that line is not compared. That loaded_ is empty after the loop shows
// that each refusal came before a run was read.
TEST_F(CfxJson, RefusedCommandLines) {
    const struct {
        Args Given;
        std::string Reason;
    } cases[] = {
        {{"--cfx-json", "good.txt"}, "--cfx-json needs --product or --check"},
        {{"--cfx-json", "--product", "board-a", "--check", "sac305", "good.txt"},
         "--product gives the window: not with --check"},
        {{"--cfx-json", "--product", "board-a", "--liquidus", "200", "good.txt"},
         "--product takes the liquidus, soak band and slope window from its window"},
        {{"--cfx-json", "--json", "--check", "sac305", "good.txt"},
         "only one of --json, --cfx-json, --csv, --pdf, --png, --report, --overlay, --trend"},
        {{"--json", "--oven", "o", "good.txt"}, "--oven goes with --cfx-json"},
        {{"--product", "board-a", "good.txt"}, "--product goes with --cfx-json"},
        {{"--cfx-json", "--check", "sac305", "--lane", "3", "good.txt"},
         "--lane takes 1 (front) or 2 (back), not '3'"},
        {{"--cfx-json", "--check", "sac305", "--reference", "run.txt", "good.txt"},
         "--reference goes with the table, --json, --report or --overlay"},
    };
    for (const auto& c : cases) {
        err_.str("");
        EXPECT_EQ(Run(c.Given), 2) << c.Reason;
        EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "korvalen-history: " + c.Reason);
    }
    EXPECT_TRUE(loaded_.empty());
}

// Three steps on one fixture: a name not in the folder, no folder at all, and a folder given by
// --products while the host has none. Only the last one loads the run, so loaded_ holds a single
// entry although good.txt was given three times.
TEST_F(CfxJson, AProductThatIsNotThere) {
    EXPECT_EQ(Run({"--cfx-json", "--product", "board-z", "good.txt"}), 2);
    EXPECT_EQ(err_.str(), "korvalen-history: no product 'board-z' in " + productsFolder_ + "\n");
    err_.str("");
    productsFolder_.clear();
    EXPECT_EQ(Run({"--cfx-json", "--product", "board-a", "good.txt"}), 2);
    EXPECT_EQ(err_.str(), "korvalen-history: no products folder: give --products\n");
    err_.str("");
    EXPECT_EQ(Run({"--cfx-json", "--product", "board-a", "--products", folder_.string(), "good.txt"}), 0);
    EXPECT_TRUE(loaded_ == Args{"good.txt"});
}

// ---- process windows ----

TEST_F(HistoryTool, ARunInsideItsWindowPasses) {
    // A PWI of 100 % lies on the edge of the window, and the edge still passes.
    EXPECT_EQ(Run({"--check", "sac305", "good.txt"}), 0);
    EXPECT_NE(out_.str().find("\n  check against sac305\n"), std::string::npos) << out_.str();
    EXPECT_TRUE(out_.str().ends_with("\n  PWI 100 %  PASS\n  warnings  none\n")) << out_.str();
    EXPECT_EQ(err_.str(), "");
}

// The failure of flat.txt appears in both places: its block on standard output as usual, and one
// line on standard error naming each statistic that is out, with its channel.
TEST_F(HistoryTool, ARunOutOfItsWindowIsNamedAndGivesStatus3) {
    EXPECT_EQ(Run({"--check", "sac305", "good.txt", "flat.txt"}), 3);
    EXPECT_EQ(err_.str(), "flat.txt: FAIL against sac305: preheat time (channel 1), max rise (channel 1), "
                          "max fall (channel 1)\n");
    EXPECT_NE(out_.str().find("  PWI 100 %  PASS\n  warnings  none\n\nflat.txt\n"), std::string::npos) << out_.str();
}

// A file that could not be read leaves the answer incomplete: 1 wins over 3.
TEST_F(HistoryTool, AFailedFileWinsOverARunOutOfItsWindow) {
    // The run out of its window comes first and the unreadable one second, so the status is not
    // simply that of the first trouble met.
    EXPECT_EQ(Run({"--check", "sn63pb37", "flat.txt", "missing.txt"}), 1);
    EXPECT_EQ(loaded_, (Args{"flat.txt", "missing.txt"}));
}

// No liquidus is given on the command line, so the 183 in "limits" can only come from the window.
// The five lines are the window's five statistics for one channel; this run is made without a
// second.
TEST_F(HistoryTool, TheCheckTakesItsSettingsFromTheWindow) {
    EXPECT_EQ(Run({"--check", "sn63pb37", "--json", "good.txt"}), 3);
    ASSERT_EQ(json_.size(), 1u);
    EXPECT_EQ(*json_[0].Member("limits")->Member("liquidus"), JsonValue(183));
    const JsonValue* check = json_[0].Member("check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(*check->Member("window"), JsonValue("sn63pb37"));
    EXPECT_EQ(*check->Member("pass"), JsonValue(false));
    EXPECT_EQ(*check->Member("worst"), JsonValue(0));
    EXPECT_EQ(check->Member("lines")->As<core::analysis::JsonArray>()->size(), 5u);
}

TEST_F(HistoryTool, AWindowFileThatCannotBeReadIsABadCommandLine) {
    EXPECT_EQ(Run({"--check", "/nonexistent/line.json", "good.txt"}), 2);
    EXPECT_EQ(err_.str(), "korvalen-history: /nonexistent/line.json: Invalid filename\n");
    EXPECT_TRUE(loaded_.empty());
}

// As text the windows are separated by a blank line; as JSON each is a line of its own. Reading
// the second tree back must give the built-in window itself, so what is written there serves as a
// window file without loss.
TEST_F(HistoryTool, ListsTheBuiltInWindows) {
    EXPECT_EQ(Run({"--list-windows"}), 0);
    EXPECT_EQ(out_.str(),
              "sac305\n"
              "  liquidus 217 °C, soak band 150 to 200 °C, slope window 10 s\n"
              "  preheat time          60 to 120 s\n"
              "  time above liquidus   30 to 90 s\n"
              "  peak                  230 to 250 °C\n"
              "  max rise              1 to 3 °C/s\n"
              "  max fall              -6 to -1 °C/s\n"
              "\n"
              "sn63pb37\n"
              "  liquidus 183 °C, soak band 100 to 150 °C, slope window 10 s\n"
              "  preheat time          60 to 120 s\n"
              "  time above liquidus   60 to 90 s\n"
              "  peak                  220 to 235 °C\n"
              "  max rise              1 to 3 °C/s\n"
              "  max fall              -6 to -1 °C/s\n");
    out_.str("");
    EXPECT_EQ(Run({"--list-windows", "--json"}), 0);
    EXPECT_EQ(out_.str(), "{}\n{}\n");
    ASSERT_EQ(json_.size(), 2u);
    EXPECT_EQ(core::analysis::WindowFromJson(json_[1], "-"), core::analysis::BuiltInWindows()[1]);
}

// One window by its name: as a ready window file with --json.
TEST_F(HistoryTool, ListsOneWindowByItsName) {
    EXPECT_EQ(Run({"--list-windows", "--json", "sn63pb37"}), 0);
    EXPECT_EQ(out_.str(), "{}\n");
    ASSERT_EQ(json_.size(), 1u);
    EXPECT_EQ(core::analysis::WindowFromJson(json_[0], "-"), core::analysis::BuiltInWindows()[1]);
    out_.str("");
    EXPECT_EQ(Run({"--list-windows", "sac305"}), 0);
    EXPECT_EQ(out_.str(), core::analysis::FormatWindows({core::analysis::BuiltInWindows()[0]}));
    out_.str("");
    // The name must match in full: "sac" is not taken as short for sac305. Nothing is printed to
    // standard output, so a redirected file would hold no half answer.
    EXPECT_EQ(Run({"--list-windows", "--json", "sac"}), 2);
    EXPECT_EQ(err_.str(), "korvalen-history: --list-windows: no built-in window sac\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(Run({"--list-windows", "sac305", "sn63pb37"}), 2);
}

// ---- outputs never replace a run ----

namespace fs = std::filesystem;

// History files, links and other files in a folder of the test's own; the
// tool's real file writer.
class OutputSafety : public ::testing::Test {
protected:
    // Two history files with the same content, one to be given as input and one that is only in
    // the way. A check that compared contents alone could not tell them apart, and the two get
    // different messages.
    void SetUp() override {
        folder_ = testsupport::MakeTempFolder("korvalen-safety");
        Write("run.txt", kRun);
        Write("other.txt", kRun);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the CR LF pairs as written; text mode on Windows would turn each LF
        // into CR LF and change the bytes being compared.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int Run(const Args& args) {
        // The loader returns the example profile whatever the path, so the bytes on disk matter
        // only to the check of the output. The writer is the real one and would replace the target
        // if a refusal failed to come.
        const ToolIo io{[](const std::string&) { return analysis_test::ExampleProfile(); },
                        core::ReplaceFile,
                        [](const Profile&) { return std::string("PDF"); },
                        [](const Profile&) { return std::string("PNG"); },
                        [](const JsonValue&) { return std::string("{}\n"); },
                        out_,
                        err_,
                        "1"};
        return RunHistoryTool(Words(args), io);
    }

    // A history file from a station of another locale: its date and time
    // mean nothing here, its numbers do.
    static constexpr const char* kRun =
        "12.05.08\r\n09:41:07\r\n3\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n";
    fs::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// A reason that ends in a space is completed with the path of run.txt by the test, since the
// folder is not known when the table is built.
struct RefusedCase {
    std::string name;
    std::string output;  // in the folder; "run.txt" is the input
    std::string reason;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedOutput : public OutputSafety, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOutput, LeavesEveryFileAsItWas) {
    // Windows makes symbolic links only for some users, and Wine none.
    std::error_code noLink;
    // The error_code overloads report a failure without throwing. A system without links then
    // skips only the case that needs one, and the others still run.
    fs::create_symlink(Path("run.txt"), Path("link.txt"), noLink);
    if (noLink && GetParam().output == "link.txt") {
        GTEST_SKIP() << "no symbolic link here: " << noLink.message();
    }
    std::error_code noHardLink;
    fs::create_hard_link(Path("run.txt"), Path("hard.txt"), noHardLink);
    if (noHardLink && GetParam().output == "hard.txt") {
        GTEST_SKIP() << "no hard link here: " << noHardLink.message();
    }
    // Needed for "sub/../run.txt": the path leads to the input only when sub exists, at least
    // where the system resolves each part in turn.
    fs::create_directory(Path("sub"));
    // An input is named as given.
    const std::string reason =
        GetParam().reason.ends_with(' ') ? GetParam().reason + Path("run.txt") : GetParam().reason;
    // The three options must refuse in the same way, so a check placed in only one of them would
    // show here. The files are read again after each option.
    for (const char* option : {"--csv", "--pdf", "--png"}) {
        err_.str("");
        EXPECT_EQ(Run({option, Path(GetParam().output), Path("run.txt")}), 2) << option;
        EXPECT_EQ(err_.str(), "korvalen-history: " + Path(GetParam().output) + ": " + reason + "\n");
        EXPECT_EQ(Read("run.txt"), kRun);
        EXPECT_EQ(Read("other.txt"), kRun);
    }
    EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOutput,
    ::testing::Values(
        RefusedCase{"TheInputItself", "run.txt", "the output would replace the input "},
        RefusedCase{"TheInputByAnotherPath", "sub/../run.txt", "the output would replace the input "},
        RefusedCase{"ASymbolicLinkToTheInput", "link.txt", "the output would replace the input "},
        RefusedCase{"AHardLinkToTheInput", "hard.txt", "the output would replace the input "},
        RefusedCase{"AnotherHistoryFile", "other.txt", "the output would replace a history file"}),
    [](const auto& info) { return info.param.name; });

// The window file and the reference are inputs too: no output option may
// name them (a window file cannot even be given with --csv, --pdf, --png).
struct InputAsOutputCase {
    std::string name;
    std::string input;  // a window file or the reference, in the folder
    Args args;          // %: the input's path; "run.txt" is in the folder
    std::string reason;  // %: the input's path
};

void PrintTo(const InputAsOutputCase& c, std::ostream* os) { *os << c.name; }

class InputAsOutput : public OutputSafety, public ::testing::WithParamInterface<InputAsOutputCase> {};

TEST_P(InputAsOutput, IsRefusedAndLeftAsItWas) {
    const std::string window = R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [230, 250]}})";
    // The reference cases get the window's text as content too. That does no harm, as the loader
    // does not look at the file; the text only has to be found unchanged afterwards.
    Write(GetParam().input, window);
    // Each search starts again from the front, so the path put in must hold no "%" itself. A text
    // without one, such as "--check", comes back as it is.
    const auto fill = [&](std::string text) {
        for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
            text.replace(at, 1, Path(GetParam().input));
        }
        return text;
    };
    Args args;
    for (const std::string& arg : GetParam().args) {
        args.push_back(arg == "run.txt" ? Path(arg) : fill(arg));
    }
    EXPECT_EQ(Run(args), 2) << Joined(args);
    // Only the start is compared, as a refusal for options that do not go together may have the
    // usage after it.
    EXPECT_TRUE(err_.str().starts_with("korvalen-history: " + fill(GetParam().reason) + "\n")) << err_.str();
    EXPECT_EQ(Read(GetParam().input), window);
    EXPECT_EQ(Read("run.txt"), kRun);
    EXPECT_EQ(out_.str(), "");
}

// The last three cases are refused for their options before the paths matter. They stay in the
// table because the window file must survive whichever rule stops the command.
INSTANTIATE_TEST_SUITE_P(
    Table, InputAsOutput,
    ::testing::Values(
        InputAsOutputCase{"ReportOverItsWindow", "w.pdf", {"--check", "%", "--report", "%", "run.txt"},
                          "%: the output would replace the window file %"},
        InputAsOutputCase{"TrendCsvOverItsWindow", "w.csv", {"--check", "%", "--trend", "%", "run.txt"},
                          "%: the output would replace the window file %"},
        InputAsOutputCase{"TrendPngOverItsWindow", "w.png", {"--check", "%", "--trend", "%", "run.txt"},
                          "%: the output would replace the window file %"},
        InputAsOutputCase{"OverlayPngOverItsReference", "gold.png", {"--overlay", "%", "--reference", "%", "run.txt"},
                          "%: the output would replace the input %"},
        InputAsOutputCase{"OverlayPdfOverItsReference", "gold.pdf", {"--overlay", "%", "--reference", "%", "run.txt"},
                          "%: the output would replace the input %"},
        InputAsOutputCase{"CsvOverAWindow", "w.csv", {"--check", "%", "--csv", "%", "run.txt"},
                          "--check goes with the table, --json, --report or --trend"},
        InputAsOutputCase{"PdfOverAWindow", "w.pdf", {"--check", "%", "--pdf", "%", "run.txt"},
                          "--check goes with the table, --json, --report or --trend"},
        InputAsOutputCase{"PngOverAWindow", "w.png", {"--check", "%", "--png", "%", "run.txt"},
                          "--check goes with the table, --json, --report or --trend"}),
    [](const auto& info) { return info.param.name; });

// Files that do not read as history files are outputs like any other: an
// earlier CSV, a picture, an empty file, a file of two lines.
TEST_F(OutputSafety, OtherFilesAreReplaced) {
    // The last text comes closest to a history file: two lines, a count and seven numbers, as in
    // kRun. Its count says 1001, yet no readings follow, so it may be replaced.
    const std::string olds[] = {"second,channel1,channel2\n1,25,24\n2,26,25\n", std::string("\x89PNG\r\n\x1a\n", 8), "",
                                "2008-5-12\r\n9:41:07\r\n", "a\r\nb\r\n1001\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"};
    // Each round writes the old text over the "PDF" of the round before, so each kind of file is
    // met as an existing output.
    for (const std::string& old : olds) {
        Write("out", old);
        EXPECT_EQ(Run({"--pdf", Path("out"), Path("run.txt")}), 0) << old;
        EXPECT_EQ(Read("out"), "PDF");
    }
    EXPECT_EQ(err_.str(), "");
}

// ---- standard output that refuses writes ----

// A stream buffer that takes nothing, as a closed standard output or a full
// disk does.
class RefusingBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so a single character ends up here, while longer texts go
    // through xsputn. Both must refuse, or part of the output would seem to succeed. The stream
    // then marks itself as failed.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// ---- in the reader's language ----

// A reader of Chinese, whose words take two columns of a terminal: a few of
// the tool's and the run's texts, each in the context its mark names; every
// other text as written.
class Chinese final : public core::analysis::Translator {
public:
    // The key is the context together with the text, so a word listed under RunTexts is not found
    // when asked for under another context. The views compare by content, not by address. A text
    // that is not listed comes back unchanged, which is how the CFX usage stays English in these
    // tests.
    std::string Translate(std::string_view context, const char* text) const override {
        static const std::map<std::pair<std::string_view, std::string_view>, std::string> known{
            {{"HistoryTool", kUsage}, "用法: korvalen-history [OPTIONS] RUN.txt\n"},
            {{"HistoryTool", companion::kTrendRulesUsage}, "\n趋势的控制规则\n"},
            {{"HistoryTool", companion::kStoreUsage}, "\n测温记录库\n"},
            {{"HistoryTool", "--window: at least 1 s"}, "--window: 至少 1 s"},
            {{"HistoryTool", "korvalen-history: %1"}, "korvalen-history: %1"},
            {{"RunTexts", "statistic"}, "指标"},
            {{"RunTexts", "channel"}, "通道"},
            {{"RunTexts", "value"}, "数值"},
            {{"RunTexts", "window"}, "窗口"},
            {{"RunTexts", "share"}, "占比"},
            {{"RunTexts", "preheat time"}, "预热时间"},
            {{"RunTexts", "time above liquidus"}, "液相线以上时间"},
            {{"RunTexts", "peak"}, "峰值温度"},
            {{"RunTexts", "max rise"}, "最大升温斜率"},
            {{"RunTexts", "max fall"}, "最大降温斜率"},
            {{"RunTexts", "in"}, "窗口内"},
            {{"RunTexts", "out"}, "窗口外"},
            {{"RunTexts", "%1 to %2 %3"}, "%1 至 %2 %3"},
            {{"RunTexts", "never reaches %1"}, "从未达到 %1"},
            {{"RunTexts", "no readings"}, "无读数"},
            {{"RunTexts", "start"}, "开始"},
            {{"RunTexts", "%1 at %2"}, "%1，于 %2"},
        };
        const auto found = known.find({context, text});
        return found == known.end() ? text : found->second;
    }
};

class HistoryToolInChinese : public HistoryTool {
protected:
    // Runs after the base constructor has chosen English, so tests of this fixture start in
    // Chinese unless they set language_ themselves.
    HistoryToolInChinese() { language_ = &chinese_; }
    Chinese chinese_;
};

// The order of the parts is the same as in English: usage, trend rules, store, CFX. In the second
// call the reason is translated by itself and then put into the frame "korvalen-history: %1".
TEST_F(HistoryToolInChinese, HelpAndMessagesInTheReadersLanguage) {
    EXPECT_EQ(Run({"--help"}), 0);
    // The CFX part is not in this reader's catalogue: as written.
    EXPECT_EQ(out_.str(),
              "用法: korvalen-history [OPTIONS] RUN.txt\n\n趋势的控制规则\n\n测温记录库\n" + std::string(kCfxUsage));
    out_.str("");
    EXPECT_EQ(Run({"--window", "0", "run.txt"}), 2);
    EXPECT_EQ(err_.str(),
              "korvalen-history: --window: 至少 1 s\n用法: korvalen-history [OPTIONS] RUN.txt\n" + std::string(kCfxUsage));
}

// Every cell of the check table starts (names) or ends (numbers) in the same
// terminal column on every line, whatever the width of its words.
TEST_F(HistoryToolInChinese, CheckTableColumnsLineUp) {
    // A run with a second channel, so each statistic takes two lines and the table has 1 + 5 * 2 =
    // 11.
    profiles_["two.txt"] = analysis_test::HandComputedProfile(7);
    EXPECT_EQ(Run({"--check", "sac305", "two.txt"}), 3);
    const std::vector<std::string> lines = terminal_test::LinesBetween(out_.str(), "指标", "PWI");
    ASSERT_EQ(lines.size(), 11U) << out_.str();  // the headings, five statistics of two channels
    EXPECT_NE(out_.str().find("峰值温度"), std::string::npos) << out_.str();
    // Compared with an empty list rather than counted, so a failure prints the lines that are out
    // of place.
    EXPECT_EQ(terminal_test::LinesOutOfColumn(lines), std::vector<std::string>()) << out_.str();
}

// JSON is data: its texts (why a check line has no value, the warnings)
// stay English whatever the reader's language; the table beside it is not.
TEST_F(HistoryToolInChinese, JsonStaysEnglish) {
    const Args args{"--json", "--check", "sac305", "run.txt", "flat.txt"};
    // The fixture starts in Chinese, so English has to be set for the first run, whose trees serve
    // as the measure for the second.
    language_ = &core::analysis::EnglishTexts();
    EXPECT_EQ(Run(args), 3);
    const std::vector<JsonValue> english = json_;
    ASSERT_EQ(english.size(), 2U);
    // A text the translator has in Chinese is in it: why the short run's
    // preheat has no value.
    const JsonValue& preheat = english[0].Member("check")->Member("lines")->As<core::analysis::JsonArray>()->front();
    // The example run has three readings and its first channel ends at 27, far below 200, so the
    // preheat has a reason and no value. The translator knows this sentence, so a translated tree
    // would differ here.
    EXPECT_EQ(*preheat.Member("why"), JsonValue("never reaches 200 °C"));
    language_ = &chinese_;
    // Without clearing, json_ would hold the trees of both runs, four in all, and never equal the
    // two kept. err_ is cleared so that the word looked for below comes from the second run.
    json_.clear();
    err_.str("");
    EXPECT_EQ(Run(args), 3);
    EXPECT_EQ(json_, english);
    EXPECT_NE(err_.str().find("峰值温度"), std::string::npos) << err_.str();  // the message is the reader's
}

// One ToolIo serves all the cases: a table of two files, JSON, help and version. Each is expected
// to give status 1, since even --help fails when its text cannot be written.
TEST(StandardOutput, AFailedWriteIsSaidAndFails) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    const ToolIo io{[](const std::string&) { return analysis_test::ExampleProfile(); },
                    [](const std::string&, const std::string&) {},
                    [](const Profile&) { return std::string(); },
                    [](const Profile&) { return std::string(); },
                    [](const JsonValue&) { return std::string("{}\n"); },
                    out,
                    err,
                    "1"};
    for (const Args& args : {Args{"a.txt", "b.txt"}, Args{"--json", "a.txt"}, Args{"--help"}, Args{"--version"}}) {
        // The failed write of the round before leaves the stream marked as bad. Clearing it makes
        // each case meet the refusal through its own write.
        out.clear();
        err.str("");
        EXPECT_EQ(RunHistoryTool(Words(args), io), 1) << Joined(args);
        const std::string said = err.str();
        EXPECT_TRUE(said.starts_with("korvalen-history: standard output: ")) << said;
        // With two files the stream could fail for each of them, yet a single line is expected.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;  // said once
    }
}

}  // namespace
