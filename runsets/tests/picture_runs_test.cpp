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

#include "analysis/tests/example_profile.h"
#include "history/file_system.h"
#include "runsets/picture_runs.h"
#include "runsets/run_files.h"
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
    TempFolder() {
        path_ = testsupport::MakeTempFolder("korvalen-pictures");
    }
    ~TempFolder() {
        // The error_code form does not throw on a failed removal; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The file's name as the tool names the files of a folder.
    std::string Put(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the name is returned. A name such as "sub/deeper.txt" needs its sub-folder
        // made first, as ofstream creates none.
        std::ofstream(path_ / name, std::ios::binary) << text;  // CR LF as given, on Windows too
        // Joined with "/" by hand so that the name equals, character for character, the folder +
        // "/" + name that ListFiles gives.
        return Path() + "/" + name;
    }
    std::string Path() const { return core::Utf8Name(path_); }  // UTF-8, as the tool's names

private:
    fs::path path_;
};

// Files hold "peak N" for a run whose channel 1 is {N, N, N}, or "peak N K"
// for one of K readings (channel 2 cut to K); anything else is a file the
// loader refuses. Every file of a folder is a run unless isRun says not.
class Rig {
public:
    std::ostringstream out;
    std::ostringstream err;
    // Output path to bytes: the writing ends here and not on disk, so a test sees what would be
    // written and under which name.
    std::map<std::string, std::string> written;
    std::vector<std::string> drawn;  // names of the runs handed to the drawing
    std::vector<core::analysis::JsonValue> trees;  // written as JSON lines
    bool failWrite = false;
    core::analysis::ReadsAsRun isRun = [](const std::string&) { return true; };

    // The functions go in by position, so their order has to match PictureIo's members: load,
    // summarise, write, draw the report, draw the overlay, draw the trend, write JSON. Several
    // capture this and the streams are handed over by reference, so the Rig must outlive what it
    // returns.
    core::analysis::PictureIo Io() {
        return {
            [](const std::string& path) {
                std::ifstream in(path);
                if (!in) {
                    throw core::SystemError("File not found");
                }
                std::string word;
                int peak = 0;
                // The message quotes the first word of the file, so "garbage" gives "'garbage' is
                // not a valid reading count"; the tests compare this text in full.
                if (!(in >> word) || word != "peak" || !(in >> peak)) {
                    throw core::SystemError("'" + word + "' is not a valid reading count");
                }
                core::analysis::Profile run = analysis_test::ExampleProfile();
                run.Channel1 = {peak, peak, peak};
                // Without a second number the read fails and the three readings stay. With one,
                // both channels get that length: "peak 243 0" leaves them empty, "peak 243 2"
                // leaves {243, 243}, and a count above 3 would pad with the peak and 24.
                if (std::size_t count = 0; in >> count) {
                    run.Channel1.resize(count, peak);
                    run.Channel2.resize(count, 24);
                }
                return run;
            },
            [](const std::string& name, const core::analysis::Profile& run) {
                // The statistics are the real ones, taken with default limits, so the figures in a
                // trend follow from the peaks in the files.
                return core::analysis::SummariseRun(core::analysis::AnalyseProfile(name, run, {}));
            },
            [this](const std::string& path, const std::string& bytes) {
                // Thrown before the bytes are noted, so a failed output leaves no entry in
                // written.
                if (failWrite) {
                    throw core::SystemError("Cannot create file");
                }
                written[path] = bytes;
            },
            [this](std::span<const NamedRun> runs) { return Note(runs, "PDF"); },
            [this](std::span<const NamedRun> runs, const NamedRun*, ChannelChoice, PictureFormat format) {
                // The reference comes as its own argument and is not noted: drawn holds the
                // compared runs alone.
                return Note(runs, format == PictureFormat::Png ? "PNG" : "PDF");
            },
            [this](const core::analysis::TrendTable& table) {
                // Names are taken from the table's rows, so drawn shows the order the trend put
                // them in, not the order of the arguments.
                for (const auto& row : table.Rows) {
                    drawn.push_back(row.Name);
                }
                return std::string("PNG");
            },
            [this](const core::analysis::JsonValue& tree) {
                // The tree itself is kept for comparing field by field; the fixed text returned
                // makes the number of lines in out equal the number of trees.
                trees.push_back(tree);
                return std::string("json\n");
            },
            out,
            err,
            isRun};
    }

private:
    // Records the order of the runs and returns the format's name in place of a drawing.
    std::string Note(std::span<const NamedRun> runs, const char* bytes) {
        for (const NamedRun& run : runs) {
            drawn.push_back(run.Name);
        }
        return bytes;
    }
};

TEST(MakePicture, FolderWithOneBadFileDrawsTheGoodOnesAndNamesTheBad) {
    TempFolder folder;
    folder.Put("b-run.txt", "peak 240\n");
    const std::string bad = folder.Put("c-bad.txt", "garbage\n");
    folder.Put("a-run.txt", "peak 245\n");
    // Neither this file nor the sub-folder may count as a run or as a failure. If this peak of 1
    // were taken in, the mean would be (240 + 245 + 1) / 3 = 162 and not 242.5.
    folder.Put(".hidden", "peak 1\n");
    fs::create_directory(folder.Path() + "/sub");
    Rig rig;
    const std::string output = folder.Path() + "/trend.csv";
    // By position: kind, output, its format, the reference, the channels, whether JSON is printed,
    // the files; a last value, left out here, is verbose.
    PictureOptions options{PictureKind::Trend, output, PictureFormat::Csv, std::nullopt, ChannelChoice::One, false,
                           {folder.Path()}};
    // One file that fails sets the status to 1 although the picture is still written from the
    // others.
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.err.str(), bad + ": 'garbage' is not a valid reading count\n");
    ASSERT_EQ(rig.written.count(output), 1u);
    // Both good runs, in recorded order (same time: file-name order).
    const std::string& csv = rig.written[output];
    // The leading line break ties the number to the start of a row, so "1," cannot match inside
    // another field.
    EXPECT_NE(csv.find("\n1," + folder.Path() + "/a-run.txt,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n2," + folder.Path() + "/b-run.txt,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("c-bad"), std::string::npos);
    // The mean of the two good peaks: (245 + 240) / 2 = 242.5.
    EXPECT_NE(csv.find("\nmean,,,,242.5,"), std::string::npos) << csv;
}

TEST(MakePicture, EveryGoodRunOnItsPageInTheOrderGiven) {
    TempFolder folder;
    const std::string second = folder.Put("2.txt", "peak 240\n");
    const std::string first = folder.Put("1.txt", "peak 250\n");
    Rig rig;
    // The missing file stands between two good ones to show that a failure does not stop those
    // after it. The names are given as 2 before 1, so sorting the pages by name would fail the
    // test.
    PictureOptions options{PictureKind::Report, folder.Path() + "/r.pdf", PictureFormat::Pdf, std::nullopt,
                           ChannelChoice::One, false, {second, folder.Path() + "/missing.txt", first}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.drawn, (std::vector<std::string>{second, first}));
    EXPECT_EQ(rig.err.str(), folder.Path() + "/missing.txt: File not found\n");
    EXPECT_EQ(rig.written.size(), 1u);
}

// A run reached under several names (a folder and the folder with "/.", the
// run named beside its folder, twice) counts once in the trend's mean, sd
// and Cpk; --verbose names each other name.
TEST(MakePicture, ARunNamedSeveralTimesIsInTheTrendOnce) {
    TempFolder folder;
    const std::string a = folder.Put("a.txt", "peak 240\n");
    const std::string b = folder.Put("b.txt", "peak 250\n");
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> drawn;
        std::size_t named;  // lines naming another name of a run
    };
    // In the first case the folder gives a and b, "/." gives both again and a is named once more:
    // 3 repeats. In the second, b comes first and the folder adds a and repeats b: 1. In the
    // third, a is followed by two further names of itself: 2.
    for (const Case& c : {Case{{folder.Path(), folder.Path() + "/.", a}, {a, b}, 3},
                          Case{{b, folder.Path()}, {a, b}, 1},
                          Case{{a, a, folder.Path() + "/./a.txt"}, {a}, 2}}) {
        SCOPED_TRACE(c.files.front() + " and " + std::to_string(c.files.size() - 1) + " more");
        Rig rig;
        PictureOptions options{PictureKind::Trend, folder.Path() + "/t.png", PictureFormat::Png, std::nullopt,
                               ChannelChoice::One, false, c.files, true};
        // A repeated name is no failure, so the status stays 0.
        EXPECT_EQ(MakePicture(options, rig.Io()), 0);
        EXPECT_EQ(rig.drawn, c.drawn);  // in recorded order
        const std::string err = rig.err.str();
        std::size_t named = 0;
        // Searching on from at + 1 steps past the match just counted; without it the loop would
        // find the same one for ever.
        for (std::size_t at = err.find("skipped: the same file as "); at != std::string::npos;
             at = err.find("skipped: the same file as ", at + 1)) {
            ++named;
        }
        EXPECT_EQ(named, c.named) << err;
    }
}

TEST(MakePicture, NothingWrittenWithoutARunOrWithoutTheReference) {
    TempFolder folder;
    const std::string good = folder.Put("good.txt", "peak 240\n");
    const std::string bad = folder.Put("bad.txt", "x\n");
    Rig rig;
    // The one file given fails to load, which leaves no run to draw.
    PictureOptions noRun{PictureKind::Overlay, folder.Path() + "/o.png", PictureFormat::Png, std::nullopt,
                         ChannelChoice::One, false, {bad}};
    EXPECT_EQ(MakePicture(noRun, rig.Io()), 1);
    // Here the run is good and the reference is the file that fails; the overlay is not drawn
    // without the reference asked for.
    PictureOptions noReference{PictureKind::Overlay, folder.Path() + "/o.png", PictureFormat::Png, bad,
                               ChannelChoice::One, false, {good}};
    EXPECT_EQ(MakePicture(noReference, rig.Io()), 1);
    EXPECT_TRUE(rig.written.empty());
    // Both calls write to the same err. The first gives two lines, the file's reason and then the
    // output's; the second gives the reference's reason alone.
    EXPECT_EQ(rig.err.str(), bad + ": 'x' is not a valid reading count\n" + folder.Path() +
                                 "/o.png: no run to draw; nothing written\n" + bad +
                                 ": 'x' is not a valid reading count\n");
}

TEST(MakePicture, OutputThatCannotBeWrittenIsNamedWithTheReason) {
    TempFolder folder;
    Rig rig;
    // The run loads and is drawn; the failure comes at the last step, so the message has to name
    // the output and not the input.
    rig.failWrite = true;
    PictureOptions options{PictureKind::Report, "/no/such/r.pdf", PictureFormat::Pdf, std::nullopt,
                           ChannelChoice::One, false, {folder.Put("a.txt", "peak 240\n")}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.err.str(), "/no/such/r.pdf: Cannot create file\n");
}

TEST(MakePicture, OverlayJsonGivesEachRunsDeviationFromTheReference) {
    TempFolder folder;
    const std::string reference = folder.Put("gold.txt", "peak 240\n");
    const std::string run = folder.Put("run.txt", "peak 243\n");
    Rig rig;
    // Both channels are asked for, with JSON on. The run lies 243 - 240 = 3 above the reference at
    // each of its three readings, so the largest difference is 3 and the rms is the square root of
    // (9 + 9 + 9) / 3, again 3.
    PictureOptions options{PictureKind::Overlay, folder.Path() + "/o.pdf", PictureFormat::Pdf, reference,
                           ChannelChoice::Both, true, {run}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 0);
    // Channel 1: 3 °C each second; channel 2 (24, 25, 26 in both): none.
    using core::analysis::JsonObject;
    using core::analysis::JsonValue;
    // One line for each channel of the run; the reference gets none of its own.
    EXPECT_EQ(rig.out.str(), "json\njson\n");
    // Seconds count from 1 and the first of equal differences is named: second 1 for channel 1,
    // where all three differ by 3, and also for channel 2, where they are all 0.
    EXPECT_EQ(rig.trees, (std::vector<JsonValue>{JsonObject{{"file", run},
                                                            {"reference", reference},
                                                            {"channel", 1},
                                                            {"seconds", 3},
                                                            {"max_abs_diff", 3},
                                                            {"max_abs_diff_second", 1},
                                                            {"rms", 3.0},
                                                            {"shift", 0},
                                                            {"max_deviation", 3}},
                                                 JsonObject{{"file", run},
                                                            {"reference", reference},
                                                            {"channel", 2},
                                                            {"seconds", 3},
                                                            {"max_abs_diff", 0},
                                                            {"max_abs_diff_second", 1},
                                                            {"rms", 0.0},
                                                            {"shift", 0},
                                                            {"max_deviation", 0}}}));
    // Without a deviation the figures are present as null, while "shift" and "max_deviation" are
    // left out altogether.
    EXPECT_EQ(core::analysis::DeviationJson("a", "b", 2, std::nullopt),
              (JsonValue{JsonObject{{"file", "a"},
                                    {"reference", "b"},
                                    {"channel", 2},
                                    {"seconds", nullptr},
                                    {"max_abs_diff", nullptr},
                                    {"max_abs_diff_second", nullptr},
                                    {"rms", nullptr}}}));
}

// A run of 0 or 1 reading has no curve: left out of the overlay's picture,
// legend and JSON alike, and named on stderr; the status stays 0.
TEST(MakePicture, OverlayLeavesOutRunsWithoutACurve) {
    TempFolder folder;
    const std::string reference = folder.Put("gold.txt", "peak 240\n");
    const std::string none = folder.Put("none.txt", "peak 243 0\n");
    const std::string one = folder.Put("one.txt", "peak 243 1\n");
    // Two readings are the fewest that make a curve, so this run stays beside the reference's
    // three.
    const std::string two = folder.Put("two.txt", "peak 243 2\n");
    Rig rig;
    PictureOptions options{PictureKind::Overlay, folder.Path() + "/o.pdf", PictureFormat::Pdf, reference,
                           ChannelChoice::One, true, {none, one, two}};
    EXPECT_EQ(MakePicture(options, rig.Io()), 0);
    EXPECT_EQ(rig.drawn, (std::vector<std::string>{two}));
    // An ASSERT, since the next line reads the first element and must not run on an empty vector.
    ASSERT_EQ(rig.trees.size(), 1u);
    EXPECT_EQ(*rig.trees[0].Member("file"), core::analysis::JsonValue(two));
    EXPECT_EQ(rig.err.str(), none + ": fewer than 2 readings, nothing to draw; left out\n" + one +
                                 ": fewer than 2 readings, nothing to draw; left out\n");
    // None left: nothing written, as for a folder without runs.
    rig.err.str("");
    // With the run of no readings alone, leaving it out empties the picture: the status turns from
    // 0 to 1.
    options.Files = {none};
    EXPECT_EQ(MakePicture(options, rig.Io()), 1);
    EXPECT_EQ(rig.written.size(), 1u);
}

// What a folder holds besides runs (a trend's CSV and PNG, a leftover of a
// replacement) is skipped quietly; --verbose names each.
TEST(MakePicture, AFolderStandsForItsRunsOnly) {
    TempFolder folder;
    const std::string run = folder.Put("a-run.txt", "peak 240\n");
    const std::string csv = folder.Put("trend.csv", "second,channel1,channel2\n");
    // The content is a good run, so it is the name that keeps it out: the target's name, ".~" and
    // six letters or digits.
    const std::string leftover = folder.Put("a-run.txt.~Ab12Cd", "peak 240\n");
    for (const bool verbose : {false, true}) {
        Rig rig;
        // This reader goes by the ending, so the CSV is refused here whatever it contains.
        rig.isRun = [](const std::string& path) { return !path.ends_with(".csv"); };
        PictureOptions options{PictureKind::Trend, folder.Path() + "/t.csv", PictureFormat::Csv, std::nullopt,
                               ChannelChoice::One, false, {folder.Path()}, verbose};
        // Skipping is no failure, with or without verbose.
        EXPECT_EQ(MakePicture(options, rig.Io()), 0) << verbose;
        const std::string& written = rig.written[folder.Path() + "/t.csv"];
        EXPECT_NE(written.find("\n1," + run + ","), std::string::npos) << written;
        // A second row would mean that the leftover, which loads like the run beside it, had been
        // taken in.
        EXPECT_EQ(written.find("\n2,"), std::string::npos) << written;
        // The skipped files are named in the folder's order by name, so "a-run.txt.~Ab12Cd" comes
        // before "trend.csv".
        EXPECT_EQ(rig.err.str(), verbose ? leftover + ": skipped: a leftover temporary file\n" + csv +
                                               ": skipped: not a history file\n"
                                         : "")
            << verbose;
    }
}

struct FormatCase {
    std::string output;
    std::vector<PictureFormat> allowed;
    std::optional<PictureFormat> expected;
};

class FormatOfOutput : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatOfOutput, TheNamesEndingAmongTheAllowed) {
    // The qualified name is needed: inside the test, FormatOfOutput alone would mean the fixture
    // class.
    EXPECT_EQ(core::analysis::FormatOfOutput(GetParam().output, GetParam().allowed), GetParam().expected);
}

// The last ending decides, in either case of letters, and a dot in a folder's name does not count:
// "dir.v2/O.PDF" is a PDF and "o.png.txt" is nothing. An ending that is not among the allowed
// gives none, and so do ".png", which has no name before the dot, and "png", which has no dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatOfOutput,
    ::testing::Values(FormatCase{"o.png", {PictureFormat::Png, PictureFormat::Pdf}, PictureFormat::Png},
                      FormatCase{"dir.v2/O.PDF", {PictureFormat::Png, PictureFormat::Pdf}, PictureFormat::Pdf},
                      FormatCase{"t.csv", {PictureFormat::Png, PictureFormat::Csv}, PictureFormat::Csv},
                      FormatCase{"t.csv", {PictureFormat::Png, PictureFormat::Pdf}, std::nullopt},
                      FormatCase{".png", {PictureFormat::Png}, std::nullopt},
                      FormatCase{"png", {PictureFormat::Png}, std::nullopt},
                      FormatCase{"o.png.txt", {PictureFormat::Png}, std::nullopt}));

// A history file as a station saves it, of three readings.
constexpr const char* kHistory =
    "2008-5-12\r\n9:41:07\r\n3\r\n28\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n25\r\n24\r\n26\r\n25\r\n27\r\n26\r\n";

TEST(ExpandRunFiles, FolderGivesItsFilesByNameAndAMissingNameItsReason) {
    TempFolder folder;
    folder.Put("b.txt", kHistory);
    folder.Put("a.txt", kHistory);
    folder.Put(".hidden", kHistory);
    fs::create_directory(folder.Path() + "/sub");
    // A good history file one level down, which must not appear: this expansion stops at the
    // folder itself.
    folder.Put("sub/deeper.txt", kHistory);
    const std::string given = folder.Put("x.txt", "not even a run: the loader's to refuse");
    // x.txt is named outright and also lies in the folder, so it comes first and is not listed
    // again after a.txt and b.txt. Its text is no history file, which matters for a folder's files
    // but not for one named outright.
    const std::vector<std::string> arguments{given, folder.Path(), "missing.txt", "missing/"};
    const core::analysis::RunFiles files = core::analysis::ExpandRunFiles(arguments);
    EXPECT_EQ(files.Files, (std::vector<std::string>{given, folder.Path() + "/a.txt", folder.Path() + "/b.txt"}));
    // Open's texts, as the loader gives them.
    EXPECT_EQ(files.Failed,
              (core::analysis::Reasons{{"missing.txt", "File not found"}, {"missing/", "Invalid filename"}}));
}

// Names are UTF-8 in and out, whatever the system's code page.
TEST(ExpandRunFiles, NamesOutsideAsciiComeBackAsUtf8) {
    TempFolder folder;
    // Spelled as escapes, the bytes are UTF-8 whatever encoding the source is read in.
    const std::string name = "\xE6\xB8\xA9\xE5\xBA\xA6-M\xC3\xBCller.txt";  // 温度-Müller.txt
    // Opened through NativePath and not Put: on Windows a path made from a plain string would be
    // read in the system's code page and name another file.
    std::ofstream(core::NativePath(folder.Path() + "/" + name), std::ios::binary) << kHistory;
    // The folder is given with a "/" at its end, yet the expected name has a single one before the
    // file's.
    const std::vector<std::string> arguments{folder.Path() + "/"};
    const core::analysis::RunFiles files = core::analysis::ExpandRunFiles(arguments);
    EXPECT_EQ(files.Files, (std::vector<std::string>{folder.Path() + "/" + name}));
}

// A folder's files that are no run, with the station's own reader: a
// leftover of the whole-file replacement (this system's name or Windows'),
// a trend's CSV and PNG, an empty file. A file that starts as a run and is
// cut short later is the loader's to report; a file named outright passes.
TEST(ExpandRunFiles, SkipsWhatIsNoRunAndSaysWhy) {
    TempFolder folder;
    const std::string history(kHistory);
    const std::string run = folder.Put("run.txt", history);
    // The last 8 bytes are the two lines "27" and "26" with their line ends. The start is
    // unharmed, so the file passes here.
    const std::string cut = folder.Put("cut.txt", history.substr(0, history.size() - 8));
    const std::string posixLeftover = folder.Put("run.txt.~aB3xY9", history);
    // Five digits after ".~", within the limit of six.
    const std::string windowsLeftover = folder.Put("run.txt.~40213", history);
    const std::string csv = folder.Put("trend.csv", "run,name,date,time,peak\n1,run.txt,2008-5-12,9:41:07,27\n");
    // The length is given because the text holds NUL bytes: without it the string would end after
    // the first 8 bytes.
    const std::string png = folder.Put("trend.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const std::string empty = folder.Put("empty.txt", "");
    // More than six characters follow ".~" and one of them is a dot, so this is an ordinary name.
    const std::string notLeftover = folder.Put("run.~toolong.txt", history);
    const std::vector<std::string> arguments{folder.Path(), csv};
    const core::analysis::RunFiles files = core::analysis::ExpandRunFiles(arguments);
    // "run.txt" comes before "run.~toolong.txt" since "~" sorts after the letters. The CSV is
    // last: refused as one of the folder's files, it still passes when named outright, so being
    // skipped for its content does not count as being listed.
    EXPECT_EQ(files.Files, (std::vector<std::string>{cut, run, notLeftover, csv}));
    using Skip = std::pair<std::string, std::string>;
    // By name again, whatever the reason: "~4" sorts before "~a", so the name with digits comes
    // first.
    EXPECT_EQ(files.Skipped, (std::vector<Skip>{{empty, "not a history file"},
                                                {windowsLeftover, "a leftover temporary file"},
                                                {posixLeftover, "a leftover temporary file"},
                                                {csv, "not a history file"},
                                                {png, "not a history file"}}));
}

}  // namespace
