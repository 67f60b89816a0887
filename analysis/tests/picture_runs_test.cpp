// The pictures' way from files to output, with the loading, drawing and
// writing injected: folders, failing files, failing outputs, the overlay's
// JSON and the output formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/picture_runs.h"
#include "analysis/run_files.h"
#include "example_profile.h"
#include "history/file_system.h"
#include "state/errors.h"
#include "testsupport/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using core::analysis::ChannelChoice;
using core::analysis::MakePicture;
using core::analysis::NamedRun;
using core::analysis::PictureFormat;
using core::analysis::PictureKind;
using core::analysis::PictureOptions;

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    // Each test owns its folder through this object, so the files last until the test's scope
    // ends, after its last expectation has run.
    TempFolder() {
        path_ = testsupport::MakeTempFolder("korvalen-pictures");
    }
    // The error_code overload is used because a destructor is noexcept by default: an exception
    // from remove_all here would end the whole test program instead of leaving one folder behind.
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The file's name as the tool names the files of a folder.
    std::string Put(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so it is closed and flushed at the end of this statement and
        // the file can be read as soon as Put returns. A name with a folder in it, such as
        // "sub/deeper.txt", needs that folder to exist already, since opening a file creates no
        // folders.
        std::ofstream(path_ / name) << text;
        return Path() + "/" + name;
    }
    std::string Path() const { return core::Utf8Name(path_); }  // UTF-8, as the tool's names

private:
    fs::path path_;
};

// Files hold "peak N" for a run whose channel 1 is {N}; anything else is a
// file the loader refuses.
class Rig {
public:
    std::ostringstream out;
    std::ostringstream err;
    // Output path to the bytes written there. Nothing reaches the disk, so a test can name an
    // output in a folder that does not exist or in the very folder it reads runs from.
    std::map<std::string, std::string> written;
    std::vector<std::string> drawn;  // names of the runs handed to the drawing
    std::vector<core::analysis::JsonValue> trees;  // written as JSON lines
    // Set before MakePicture is called to make each write throw. Loading and drawing still work,
    // which isolates the write failure.
    bool failWrite = false;

    // The members are given by position, so their order must follow PictureIo's declaration: load,
    // summarise, write, draw report, draw overlay, draw trend, JSON text, then the two streams.
    // The lambdas capture this, so the Rig has to outlive the returned value.
    core::analysis::PictureIo Io() {
        return {
            [](const std::string& path) {
                std::ifstream in(path);
                if (!in) {
                    throw core::SystemError("File not found");
                }
                std::string word;
                int peak = 0;
                // The word is kept for the message: "garbage" gives "'garbage' is not a valid
                // reading count", which the tests compare in full. A file with "peak" but no
                // number is refused too, and its message then quotes 'peak'.
                if (!(in >> word) || word != "peak" || !(in >> peak)) {
                    throw core::SystemError("'" + word + "' is not a valid reading count");
                }
                core::analysis::Profile run = analysis_test::ExampleProfile();
                // Three equal readings match the example's three in channel 2, so "peak 240" gives
                // a peak of 240 at second 1 while channel 2 stays 24, 25, 26 and the start time
                // stays the example's. All runs therefore share one start time, and ordering by
                // time alone cannot separate them.
                run.Channel1 = {peak, peak, peak};
                return run;
            },
            [](const std::string& name, const core::analysis::Profile& run) {
                // The analysis is the real one with default limits, so the figures in a trend's
                // CSV are computed and not canned.
                return core::analysis::SummariseRun(core::analysis::AnalyseProfile(name, run, {}));
            },
            [this](const std::string& path, const std::string& bytes) {
                // The check comes before the recording, so a failed write leaves no entry in
                // written.
                if (failWrite) {
                    throw core::SystemError("Cannot create file");
                }
                written[path] = bytes;
            },
            [this](std::span<const NamedRun> runs) { return Note(runs, "PDF"); },
            [this](std::span<const NamedRun> runs, const NamedRun*, ChannelChoice, PictureFormat format) {
                // The bytes only tell the format apart. The reference run is left unnamed in the
                // signature and is not noted, so drawn holds just the runs being compared.
                return Note(runs, format == PictureFormat::Png ? "PNG" : "PDF");
            },
            [this](const core::analysis::TrendTable& table) {
                // The trend drawing gets a table and not runs, so the names come from its rows, in
                // the table's order.
                for (const auto& row : table.Rows) {
                    drawn.push_back(row.Name);
                }
                return std::string("PNG");
            },
            [this](const core::analysis::JsonValue& tree) {
                // The text is the same for each tree, so out shows how many were printed and trees
                // shows what they held.
                trees.push_back(tree);
                return std::string("json\n");
            },
            out,
            err};
    }

private:
    // Adds to drawn without clearing it: names from several MakePicture calls on one Rig follow
    // each other.
    std::string Note(std::span<const NamedRun> runs, const char* bytes) {
        for (const NamedRun& run : runs) {
            drawn.push_back(run.Name);
        }
        return bytes;
    }
};

// One unreadable file makes the result 1 but does not stop the output. The hidden file and the
// subfolder are skipped without a message: err holds the bad file's line alone, although ".hidden"
// is a readable run with peak 1.
TEST(MakePicture, FolderWithOneBadFileDrawsTheGoodOnesAndNamesTheBad) {
    TempFolder folder;
    folder.Put("b-run.txt", "peak 240\n");
    const std::string bad = folder.Put("c-bad.txt", "garbage\n");
    folder.Put("a-run.txt", "peak 245\n");
    folder.Put(".hidden", "peak 1\n");
    fs::create_directory(folder.Path() + "/sub");
    Rig rig;
    const std::string output = folder.Path() + "/trend.csv";
    PictureOptions options{PictureKind::Trend, output, PictureFormat::Csv, std::nullopt, ChannelChoice::One, false,
                           {folder.Path()}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.err.str(), bad + ": 'garbage' is not a valid reading count\n");
    // Stops the test if the output is absent, because operator[] below would otherwise insert an
    // empty text and the later failures would mislead.
    ASSERT_EQ(rig.written.count(output), 1u);
    // Both good runs, in recorded order (same time: file-name order).
    const std::string& csv = rig.written[output];
    // The line break before the number and the comma after the name pin a whole row start. The
    // files were created b before a, so the numbering shows sorting and not creation order.
    EXPECT_NE(csv.find("\n1," + folder.Path() + "/a-run.txt,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n2," + folder.Path() + "/b-run.txt,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("c-bad"), std::string::npos);
    // (245 + 240) / 2 = 242.5. The hidden run's peak of 1 would pull this down if it were counted.
    EXPECT_NE(csv.find("\nmean,,,,242.5,"), std::string::npos) << csv;
}

// A report keeps the order of the arguments: 2.txt comes before 1.txt although both name and
// creation order could suggest otherwise for a sorted list. The missing file between them is named
// in err and costs only its own page.
TEST(MakePicture, EveryGoodRunOnItsPageInTheOrderGiven) {
    TempFolder folder;
    const std::string second = folder.Put("2.txt", "peak 240\n");
    const std::string first = folder.Put("1.txt", "peak 250\n");
    Rig rig;
    PictureOptions options{PictureKind::Report, folder.Path() + "/r.pdf", PictureFormat::Pdf, std::nullopt,
                           ChannelChoice::One, false, {second, folder.Path() + "/missing.txt", first}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.drawn, (std::vector<std::string>{second, first}));
    EXPECT_EQ(rig.err.str(), folder.Path() + "/missing.txt: File not found\n");
    EXPECT_EQ(rig.written.size(), 1u);
}

// Both calls use one Rig, so err collects the lines of both. Without a run there are two lines,
// the file's reason and then the output's "no run to draw"; with an unreadable reference there is
// only the reference's reason, even though a good run was given.
TEST(MakePicture, NothingWrittenWithoutARunOrWithoutTheReference) {
    TempFolder folder;
    const std::string good = folder.Put("good.txt", "peak 240\n");
    const std::string bad = folder.Put("bad.txt", "x\n");
    Rig rig;
    PictureOptions noRun{PictureKind::Overlay, folder.Path() + "/o.png", PictureFormat::Png, std::nullopt,
                         ChannelChoice::One, false, {bad}};
    EXPECT_EQ(MakePicture(noRun, rig.Io()), 1);
    PictureOptions noReference{PictureKind::Overlay, folder.Path() + "/o.png", PictureFormat::Png, bad,
                               ChannelChoice::One, false, {good}};
    EXPECT_EQ(MakePicture(noReference, rig.Io()), 1);
    EXPECT_TRUE(rig.written.empty());
    EXPECT_EQ(rig.err.str(), bad + ": 'x' is not a valid reading count\n" + folder.Path() +
                                 "/o.png: no run to draw; nothing written\n" + bad +
                                 ": 'x' is not a valid reading count\n");
}

// The run itself is good, so the single error line carries the output's path and not the run's.
TEST(MakePicture, OutputThatCannotBeWrittenIsNamedWithTheReason) {
    TempFolder folder;
    Rig rig;
    rig.failWrite = true;
    PictureOptions options{PictureKind::Report, "/no/such/r.pdf", PictureFormat::Pdf, std::nullopt,
                           ChannelChoice::One, false, {folder.Put("a.txt", "peak 240\n")}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.err.str(), "/no/such/r.pdf: Cannot create file\n");
}

// Both channels are asked for with JSON on, which gives one tree per channel, channel 1 first, and
// the result 0.
TEST(MakePicture, OverlayJsonGivesEachRunsDeviationFromTheReference) {
    TempFolder folder;
    const std::string reference = folder.Put("gold.txt", "peak 240\n");
    const std::string run = folder.Put("run.txt", "peak 243\n");
    Rig rig;
    PictureOptions options{PictureKind::Overlay, folder.Path() + "/o.pdf", PictureFormat::Pdf, reference,
                           ChannelChoice::Both, true, {run}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 0);
    // Channel 1: 3 °C each second; channel 2 (24, 25, 26 in both): none.
    using core::analysis::JsonObject;
    using core::analysis::JsonValue;
    EXPECT_EQ(rig.out.str(), "json\njson\n");
    // Channel 1 differs by 243 - 240 = 3 in all three seconds, so rms is sqrt((9 + 9 + 9) / 3) =
    // 3. The largest difference is equal everywhere and the first second is reported, also for
    // channel 2 where it is 0.
    EXPECT_EQ(rig.trees, (std::vector<JsonValue>{JsonObject{{"file", run},
                                                            {"reference", reference},
                                                            {"channel", 1},
                                                            {"seconds", 3},
                                                            {"max_abs_diff", 3},
                                                            {"max_abs_diff_second", 1},
                                                            {"rms", 3.0}},
                                                 JsonObject{{"file", run},
                                                            {"reference", reference},
                                                            {"channel", 2},
                                                            {"seconds", 3},
                                                            {"max_abs_diff", 0},
                                                            {"max_abs_diff_second", 1},
                                                            {"rms", 0.0}}}));
    // With no deviation to give, the figures become null but stay present as members, so a reader
    // finds the same keys in each tree.
    EXPECT_EQ(core::analysis::DeviationJson("a", "b", 2, std::nullopt),
              (JsonValue{JsonObject{{"file", "a"},
                                    {"reference", "b"},
                                    {"channel", 2},
                                    {"seconds", nullptr},
                                    {"max_abs_diff", nullptr},
                                    {"max_abs_diff_second", nullptr},
                                    {"rms", nullptr}}}));
}

// An expected nullopt means the name's ending gives none of the allowed formats.
struct FormatCase {
    std::string output;
    std::vector<PictureFormat> allowed;
    std::optional<PictureFormat> expected;
};

class FormatOfOutput : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatOfOutput, TheNamesEndingAmongTheAllowed) {
    // The full qualification is needed: inside the test the plain name FormatOfOutput means the
    // fixture class, which hides the function.
    EXPECT_EQ(core::analysis::FormatOfOutput(GetParam().output, GetParam().allowed), GetParam().expected);
}

// The ending is compared without regard to case ("O.PDF"), the dot in the folder name "dir.v2"
// does not disturb it, and only the last ending counts ("o.png.txt" is refused). A name that is
// nothing but the ending, with or without its dot, has no format.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatOfOutput,
    ::testing::Values(FormatCase{"o.png", {PictureFormat::Png, PictureFormat::Pdf}, PictureFormat::Png},
                      FormatCase{"dir.v2/O.PDF", {PictureFormat::Png, PictureFormat::Pdf}, PictureFormat::Pdf},
                      FormatCase{"t.csv", {PictureFormat::Png, PictureFormat::Csv}, PictureFormat::Csv},
                      FormatCase{"t.csv", {PictureFormat::Png, PictureFormat::Pdf}, std::nullopt},
                      FormatCase{".png", {PictureFormat::Png}, std::nullopt},
                      FormatCase{"png", {PictureFormat::Png}, std::nullopt},
                      FormatCase{"o.png.txt", {PictureFormat::Png}, std::nullopt}));

// The folder's files take the folder's place among the arguments, sorted by name, without hidden
// files and without descending into "sub". "missing/" is passed on unchanged and is not reported
// as failed here.
TEST(ExpandRunFiles, FolderGivesItsFilesByNameOtherArgumentsPassThrough) {
    TempFolder folder;
    folder.Put("b.txt", "");
    folder.Put("a.txt", "");
    folder.Put(".hidden", "");
    fs::create_directory(folder.Path() + "/sub");
    folder.Put("sub/deeper.txt", "");
    const std::vector<std::string> arguments{"x.txt", folder.Path(), "missing/"};
    const core::analysis::RunFiles files = core::analysis::ExpandRunFiles(arguments);
    EXPECT_EQ(files.Files,
              (std::vector<std::string>{"x.txt", folder.Path() + "/a.txt", folder.Path() + "/b.txt", "missing/"}));
    EXPECT_TRUE(files.Failed.empty());
}

// Names are UTF-8 in and out, whatever the system's code page.
TEST(ExpandRunFiles, NamesOutsideAsciiComeBackAsUtf8) {
    TempFolder folder;
    const std::string name = "\xE6\xB8\xA9\xE5\xBA\xA6-M\xC3\xBCller.txt";  // 温度-Müller.txt
    // NativePath turns the UTF-8 name into the system's own path. Opening the std::string directly
    // would read it in the code page on Windows and create a file with another name.
    std::ofstream(core::NativePath(folder.Path() + "/" + name)) << "peak 240\n";
    const std::vector<std::string> arguments{folder.Path() + "/"};
    const core::analysis::RunFiles files = core::analysis::ExpandRunFiles(arguments);
    // The argument ends in a slash, and the result must still have one slash and not two between
    // folder and file.
    EXPECT_EQ(files.Files, (std::vector<std::string>{folder.Path() + "/" + name}));
}

}  // namespace
