/*
 * Checks the history tool from argument parsing to finished output. ParseOptions is fed tables of
 * argument lists, each with the options or the exact refusal text expected of it. RunHistoryTool
 * then runs on a ToolIo whose loader, writer and picture makers are lambdas, so loads, writes,
 * both streams and the exit code can be compared without touching the disk. The last parts swap in
 * the real file writer on a temporary folder, and then an output stream that refuses every byte.
 * Throughout, exit code 0 is success, 1 is a file or stream that failed, and 2 is a command line
 * or output path that was refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/command_line.h"
#include "example_profile.h"
#include "history/history_file.h"

namespace {

using core::analysis::Action;
using core::analysis::kUsage;
using core::analysis::Limits;
using core::analysis::Options;
using core::analysis::ParseOptions;
using core::analysis::Profile;
using core::analysis::RunHistoryTool;
using core::analysis::ToolIo;
using core::analysis::UsageError;

using Args = std::vector<std::string>;

// The separator is chosen by whether the line is still empty, so {"--csv", "o.csv"} gives "[--csv
// o.csv]" and an empty list gives "[]".
std::string Joined(const Args& args) {
    std::string line;
    for (const std::string& arg : args) {
        line += (line.empty() ? "" : " ") + arg;
    }
    return "[" + line + "]";
}

// ---- option parsing ----

Options Make(Action mode, std::string output, Limits limits, Args files) {
    // A row that passes {} for limits expects the defaults. Rows that change one option show them:
    // liquidus 217, soak 150 to 200, window 10, in that field order.
    Options options;
    options.Mode = mode;
    options.Output = std::move(output);
    options.Settings = limits;
    options.Files = std::move(files);
    return options;
}

struct GoodCase {
    Args args;
    Options expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// GoodCase; without it a failure would show the row as raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << Joined(c.args); }

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};
// Options are compared as a whole, so a row also fails when parsing sets a field its arguments did
// not mention.
TEST_P(GoodCommandLine, Parses) { EXPECT_EQ(ParseOptions(GetParam().args), GetParam().expected); }

// The rows also fix the order rules: options may follow files, a repeated --liquidus keeps the
// last value (200, then 210 gives 210), and an option's value may start with a dash, so "-5" is a
// temperature and not an unknown option. Equal soak ends such as 170 and 170 are accepted. Help
// and version expect an empty file list even when a file came before them.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        GoodCase{{"a.txt"}, Make(Action::Table, "", {}, {"a.txt"})},
        GoodCase{{"a.txt", "b.txt", "c.txt"}, Make(Action::Table, "", {}, {"a.txt", "b.txt", "c.txt"})},
        GoodCase{{"--json", "a.txt", "b.txt"}, Make(Action::Json, "", {}, {"a.txt", "b.txt"})},
        GoodCase{{"a.txt", "--json"}, Make(Action::Json, "", {}, {"a.txt"})},
        GoodCase{{"--csv", "out.csv", "a.txt"}, Make(Action::Csv, "out.csv", {}, {"a.txt"})},
        GoodCase{{"--pdf", "o.pdf", "a.txt"}, Make(Action::Pdf, "o.pdf", {}, {"a.txt"})},
        GoodCase{{"--png", "o.png", "a.txt"}, Make(Action::Png, "o.png", {}, {"a.txt"})},
        GoodCase{{"--liquidus", "183", "--window", "5", "a.txt"}, Make(Action::Table, "", {183, 150, 200, 5}, {"a.txt"})},
        GoodCase{{"--soak", "140", "180", "a.txt"}, Make(Action::Table, "", {217, 140, 180, 10}, {"a.txt"})},
        GoodCase{{"--soak", "170", "170", "--liquidus", "-5", "a.txt"},
                 Make(Action::Table, "", {-5, 170, 170, 10}, {"a.txt"})},
        GoodCase{{"--liquidus", "200", "--liquidus", "210", "a.txt"}, Make(Action::Table, "", {210, 150, 200, 10}, {"a.txt"})},
        // A lone "-" is a file name; after "--" everything is.
        GoodCase{{"-"}, Make(Action::Table, "", {}, {"-"})},
        GoodCase{{"--", "--json", "-x"}, Make(Action::Table, "", {}, {"--json", "-x"})},
        // --help and --version win over anything after them.
        GoodCase{{"--help"}, Make(Action::Help, "", {}, {})},
        GoodCase{{"a.txt", "--version", "--bogus"}, Make(Action::Version, "", {}, {})},
        GoodCase{{"--json", "--help"}, Make(Action::Help, "", {}, {})}));

struct BadCase {
    Args args;
    std::string reason;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << Joined(c.args); }

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};
// FAIL returns from the test body, so a command line that parses is reported as such. An exception
// of another type is not caught here and GoogleTest fails the test for it.
TEST_P(BadCommandLine, IsRefused) {
    try {
        ParseOptions(GetParam().args);
        FAIL() << "parsed";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().reason);
    }
}

// Each reason is compared whole, so rewording a message in the parser means changing its row.
// Numbers are strict: "217 " is refused for its trailing space. Two output options clash even when
// they are the same one, as with --csv given twice, unlike a repeated --liquidus.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(BadCase{{}, "no history file given"}, BadCase{{"--json"}, "no history file given"},
                      BadCase{{"--bogus", "a.txt"}, "unknown option --bogus"},
                      BadCase{{"-j", "a.txt"}, "unknown option -j"},
                      BadCase{{"a.txt", "--csv"}, "--csv needs an output file"},
                      BadCase{{"--liquidus"}, "--liquidus needs a temperature"},
                      BadCase{{"--liquidus", "hot", "a.txt"}, "--liquidus: 'hot' is not a valid integer value"},
                      BadCase{{"--liquidus", "217 ", "a.txt"}, "--liquidus: '217 ' is not a valid integer value"},
                      BadCase{{"--soak", "150"}, "--soak needs two temperatures"},
                      BadCase{{"--soak", "200", "150", "a.txt"}, "--soak: LOW is above HIGH"},
                      BadCase{{"--window", "0", "a.txt"}, "--window: at least 1 s"},
                      BadCase{{"--window", "-3", "a.txt"}, "--window: at least 1 s"},
                      BadCase{{"--json", "--csv", "o.csv", "a.txt"}, "only one of --json, --csv, --pdf, --png"},
                      BadCase{{"--csv", "o.csv", "--csv", "p.csv", "a.txt"}, "only one of --json, --csv, --pdf, --png"},
                      BadCase{{"--csv", "o.csv", "a.txt", "b.txt"}, "--csv takes one history file"},
                      BadCase{{"--png", "o.png", "a.txt", "b.txt"}, "--png takes one history file"}));

// ---- the tool, on a loader and a file writer of the test's own ----

class HistoryTool : public ::testing::Test {
protected:
    // The flat run holds 30 readings of 230 on channel 1 and zeros on channel 2, which the JSON
    // test expects to be shown as an absent channel. Its Count stays at the example's 3, so the
    // picture stubs say "of 3" while the statistics are expected to cover 30 s.
    HistoryTool() {
        Profile flat = analysis_test::ExampleProfile();
        flat.Channel1.assign(30, 230);
        flat.Channel2.assign(30, 0);
        profiles_["run.txt"] = analysis_test::ExampleProfile();
        profiles_["flat.txt"] = flat;
        failures_["missing.txt"] = "File not found";
        failures_["badcount.txt"] = "'3x' is not a valid integer value";
    }

    // Streams and maps belong to the fixture, so a second Run in one test adds to what the first
    // left. The two streams have the same type: swapping them in this list would still compile and
    // would send errors to standard output.
    int Run(const Args& args) {
        const ToolIo io{[this](const std::string& path) { return Load(path); },
                        [this](const std::string& path, const std::string& bytes) { Write(path, bytes); },
                        [](const Profile& profile) { return "PDF of " + std::to_string(profile.Count); },
                        [](const Profile& profile) { return "PNG of " + std::to_string(profile.Count); },
                        out_,
                        err_,
                        "9.8"};
        return RunHistoryTool(args, io);
    }

    Profile Load(const std::string& path) {
        // Recorded before the failure check, so loaded_ lists attempts and not successes. A name
        // in neither map throws std::out_of_range from at(), which marks a mistake in the test and
        // not a simulated load failure.
        loaded_.push_back(path);
        if (failures_.count(path) != 0) {
            throw core::SystemError(failures_.at(path));
        }
        return profiles_.at(path);
    }
    void Write(const std::string& path, std::string_view contents) {
        // An empty text means writes succeed. The throw comes before the store, so a failed write
        // leaves no entry in written_.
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
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(HistoryTool, PrintsOneBlockPerFile) {
    EXPECT_EQ(Run({"run.txt", "flat.txt"}), 0);
    const std::string out = out_.str();
    EXPECT_TRUE(out.starts_with("run.txt\n")) << out;
    EXPECT_NE(out.find("\n\nflat.txt\n"), std::string::npos) << out;
    // Every one of the 30 readings is 230, above the default liquidus of 217, and readings are one
    // second apart, hence 30 s.
    EXPECT_NE(out.find("  above 217 °C        30 s\n"), std::string::npos) << out;
    EXPECT_EQ(err_.str(), "");
}

// Good and bad files alternate, which shows that a failure neither stops the loop nor changes the
// order, and that the later success of flat.txt does not reset the exit code to 0.
TEST_F(HistoryTool, ReportsAFailedFileAndGoesOn) {
    EXPECT_EQ(Run({"missing.txt", "run.txt", "badcount.txt", "flat.txt"}), 1);
    EXPECT_EQ(loaded_, (Args{"missing.txt", "run.txt", "badcount.txt", "flat.txt"}));
    EXPECT_EQ(err_.str(), "missing.txt: File not found\nbadcount.txt: '3x' is not a valid integer value\n");
    EXPECT_TRUE(out_.str().starts_with("run.txt\n"));
    EXPECT_NE(out_.str().find("\n\nflat.txt\n"), std::string::npos);
}

TEST_F(HistoryTool, JsonIsOneLinePerGoodFile) {
    EXPECT_EQ(Run({"--json", "run.txt", "missing.txt", "flat.txt"}), 1);
    std::istringstream lines(out_.str());
    std::vector<std::string> objects;
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(line);
    }
    // An assertion and not an expectation, because the lines below index objects[0] and
    // objects[1]. The failed file must leave no line of its own, not even an empty one.
    ASSERT_EQ(objects.size(), 2u) << out_.str();
    EXPECT_TRUE(objects[0].starts_with(R"({"file":"run.txt",)"));
    EXPECT_TRUE(objects[1].starts_with(R"({"file":"flat.txt",)"));
    EXPECT_TRUE(objects[1].ends_with(R"("channel2":null})"));
}

// The example profile carries the start both as numbers and as text. The month and hour without a
// leading zero show that the stored text is passed through and not formatted anew.
TEST_F(HistoryTool, StoredTextsAreShownAsLoaded) {
    EXPECT_EQ(Run({"--json", "run.txt"}), 0);
    EXPECT_NE(out_.str().find(R"("start_date":"2008-5-12","start_time":"9:41:07")"), std::string::npos);
}

TEST_F(HistoryTool, CsvGoesToTheOutputFileOnly) {
    EXPECT_EQ(Run({"--csv", "out.csv", "run.txt"}), 0);
    // Indexing creates an empty entry when nothing was written, so a missing file shows up as a
    // text mismatch. The row for second k holds the k-th reading of both channels.
    EXPECT_EQ(written_["out.csv"], "second,channel1,channel2\n1,25,24\n2,26,25\n3,27,26\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "");
}

// The load has to succeed before the writer is called; otherwise a bad input could replace an
// earlier output with nothing useful.
TEST_F(HistoryTool, CsvOfAFailedFileWritesNothing) {
    EXPECT_EQ(Run({"--csv", "out.csv", "badcount.txt"}), 1);
    EXPECT_TRUE(written_.empty());
    EXPECT_EQ(err_.str(), "badcount.txt: '3x' is not a valid integer value\n");
}

TEST_F(HistoryTool, AFailedWriteNamesTheOutputFile) {
    writeError_ = "Disk full";
    EXPECT_EQ(Run({"--csv", "out.csv", "run.txt"}), 1);
    EXPECT_EQ(err_.str(), "out.csv: Disk full\n");
}

// Both the empty load list and the empty standard output matter: the whole command line is checked
// before the first file is opened, so a bad option cannot leave half a report behind.
TEST_F(HistoryTool, ABadCommandLinePrintsTheUsageAndLoadsNothing) {
    EXPECT_EQ(Run({"--window", "0", "run.txt"}), 2);
    EXPECT_EQ(err_.str(), "korvalen-history: --window: at least 1 s\n" + std::string(kUsage));
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(loaded_.empty());
}

TEST_F(HistoryTool, HelpAndVersionGoToStdout) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out_.str(), kUsage);
    // Emptied so that the version line is compared alone and not appended to the usage text.
    out_.str("");
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out_.str(), "korvalen-history 9.8\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(HistoryTool, PicturesGoToTheOutputFileOnly) {
    EXPECT_EQ(Run({"--pdf", "o.pdf", "run.txt"}), 0);
    EXPECT_EQ(Run({"--png", "o.png", "flat.txt"}), 0);
    // Comparing the whole map also proves that no third file was written.
    EXPECT_EQ(written_, (std::map<std::string, std::string>{{"o.pdf", "PDF of 3"}, {"o.png", "PNG of 3"}}));
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(HistoryTool, APictureOfAFailedFileWritesNothing) {
    EXPECT_EQ(Run({"--png", "o.png", "missing.txt"}), 1);
    EXPECT_EQ(Run({"--pdf", "o.pdf", "badcount.txt"}), 1);
    EXPECT_TRUE(written_.empty());
    EXPECT_EQ(err_.str(), "missing.txt: File not found\nbadcount.txt: '3x' is not a valid integer value\n");
}

// The readings equal the liquidus of 230 and count 0 s, so "above" is strict, while all 30 lie
// within the soak range 220 to 240. The --soak after the file name must still apply to that file.
TEST_F(HistoryTool, LimitsReachTheStatistics) {
    EXPECT_EQ(Run({"--liquidus", "230", "flat.txt", "--soak", "220", "240"}), 0);
    EXPECT_NE(out_.str().find("  above 230 °C        0 s\n"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("  soak 220-240 °C     30 s\n"), std::string::npos) << out_.str();
}

// ---- outputs never replace a run ----

namespace fs = std::filesystem;

// History files, links and other files in a folder of the test's own; the
// tool's real file writer.
class OutputSafety : public ::testing::Test {
protected:
    // The folder is named after the test so that tests do not share files, and is cleared first in
    // case an earlier run ended before TearDown. A parameterised test's name contains a slash,
    // which makes this a nested path, so create_directories is needed.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / (std::string("korvalen-safety-") + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Write("run.txt", kRun);
        Write("other.txt", kRun);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // Binary mode keeps the "\r\n" line ends as given on every platform. The temporary stream
    // closes at the end of the statement, so the bytes are on disk before the tool runs.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The loader ignores its path and returns the example, so the files on disk matter only to the
    // check on the output path and to the real writer, ReplaceFile.
    int Run(const Args& args) {
        const ToolIo io{[](const std::string&) { return analysis_test::ExampleProfile(); },
                        core::ReplaceFile,
                        [](const Profile&) { return std::string("PDF"); },
                        [](const Profile&) { return std::string("PNG"); },
                        out_,
                        err_,
                        "1"};
        return RunHistoryTool(args, io);
    }

    // A history file from a station of another locale: its date and time
    // mean nothing here, its numbers do.
    static constexpr const char* kRun =
        "12.05.08\r\n09:41:07\r\n3\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n";
    fs::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

struct RefusedCase {
    std::string name;
    std::string output;  // in the folder; "run.txt" is the input
    // A reason ending in a space is completed with the input's path by the test, since the folder
    // is not known when the table is built.
    std::string reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// OutputSafety already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedOutput : public OutputSafety, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOutput, LeavesEveryFileAsItWas) {
    fs::create_symlink(Path("run.txt"), Path("link.txt"));
    fs::create_hard_link(Path("run.txt"), Path("hard.txt"));
    // The folder has to exist for "sub/../run.txt" to resolve to the input on disk.
    fs::create_directory(Path("sub"));
    // An input is named as given.
    const std::string reason =
        GetParam().reason.ends_with(' ') ? GetParam().reason + Path("run.txt") : GetParam().reason;
    // Both histories are read back after each option, so a write by one output kind is pinned to
    // that option. A refused path gives exit code 2, as a bad command line does.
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

// Files that do not read as history files are outputs like any other: an
// earlier CSV, a picture, an empty file, a file of two lines.
TEST_F(OutputSafety, OtherFilesAreReplaced) {
    // The last text has enough lines for a header, but its third line, the reading count, is 1001,
    // which the loader refuses as a count.
    const std::string olds[] = {"second,channel1,channel2\n1,25,24\n2,26,25\n", std::string("\x89PNG\r\n\x1a\n", 8), "",
                                "2008-5-12\r\n9:41:07\r\n", "a\r\nb\r\n1001\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"};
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
    // Both ways into the buffer are closed: single characters arrive here and report end of file,
    // while blocks go to xsputn, which reports 0 bytes taken. Either makes the stream set its bad
    // bit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(StandardOutput, AFailedWriteIsSaidAndFails) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    const ToolIo io{[](const std::string&) { return analysis_test::ExampleProfile(); },
                    [](const std::string&, const std::string&) {},
                    [](const Profile&) { return std::string(); },
                    [](const Profile&) { return std::string(); },
                    out,
                    err,
                    "1"};
    for (const Args& args : {Args{"a.txt", "b.txt"}, Args{"--json", "a.txt"}, Args{"--help"}, Args{"--version"}}) {
        // The bad bit from the previous round would otherwise stay set, and the next command would
        // meet a stream that had failed before it wrote anything.
        out.clear();
        err.str("");
        EXPECT_EQ(RunHistoryTool(args, io), 1) << Joined(args);
        // Kept in a variable because str() returns a new string each call, and begin and end below
        // must come from the same one.
        const std::string said = err.str();
        EXPECT_TRUE(said.starts_with("korvalen-history: standard output: ")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;  // said once
    }
}

}  // namespace
