// The command line of both programs: what starts the station, what ends
// the program at once, and what it prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "analysis/tests/analysis_option_cases.h"
#include "app/command_line.h"
#include "app/serial_comm.h"
#include "app/tests/history_rig.h"

using namespace station;

namespace {

// A row with no `exitStatus` expects the program to start, and then the test looks at `portName`
// and at both outputs being empty. A row with a status expects the program to end, and then
// `outHas` and `errHas` are looked for and `portName` is not read.
struct LineCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique within the table and made of letters, digits and underscores, as GoogleTest
    // demands.
    const char* name;
    Program program;
    std::vector<const char*> arguments;  // after the program's path
    // Empty when the program goes on to start. In this table 0 goes with printed information such
    // as the help, and 2 with a refused command line.
    std::optional<int> exitStatus;
    const char* portName;  // nullptr: the platform's first serial port
    const char* outHas;    // in standard output
    const char* errHas;    // in standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `LineCase`. Without it a failing row would be shown as the raw bytes of the struct instead of
// its name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineCase : public ::testing::TestWithParam<LineCase> {};

// No port on this pretend machine.
std::vector<PortEntry> NoPorts() { return {}; }

// The texts as written, whatever the machine's language.
const qtshared::Translations& English() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for every test that reads a command line.
    static const qtshared::Translations english{QStringList(), QString()};
    return english;
}

// The command line of the program at the path with the arguments after it.
CommandLine Read(const char* path, const std::vector<const char*>& after, Program program) {
    // The list has the shape of `argv`: the program's path comes first and is not an option, and
    // the row's arguments start at index 1.
    QStringList arguments{QString::fromUtf8(path)};
    for (const char* argument : after) {
        arguments << QString::fromUtf8(argument);
    }
    // `NoPorts` is passed as the source of the ports, so the outcome of `--list-ports` does not
    // depend on what is plugged into the machine running the tests.
    return ReadCommandLine(arguments, program, English(), NoPorts);
}

TEST_P(CommandLineCase, StartsOrEndsWithItsOutput) {
    const LineCase& c = GetParam();
    // The path has folders in front of the name on purpose: the usage is expected to say "Usage:
    // korvalen", which would not be found if it printed "/opt/k/korvalen".
    const CommandLine line = Read("/opt/k/korvalen", c.arguments, c.program);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
    // This asks whether there is a status, not whether it is zero. The help rows hold 0, which is
    // still a status, so they go on to the text checks below.
    if (!c.exitStatus) {
        EXPECT_TRUE(line.out.isEmpty());
        EXPECT_TRUE(line.err.isEmpty());
        // The demo refuses `--port`, as the row `DemoHasNoPortOption` shows, so the port's name is
        // compared for the station alone.
        if (c.program == Program::Station) {
            // The default is asked for at run time rather than written in the table, because the
            // first port's name differs between platforms and machines.
            EXPECT_EQ(line.portName, c.portName ? QString::fromUtf8(c.portName) : SerialComm::DefaultPortName());
        }
        return;
    }
    EXPECT_TRUE(line.out.contains(QString::fromUtf8(c.outHas))) << line.out.toStdString();
    EXPECT_TRUE(line.err.contains(QString::fromUtf8(c.errHas))) << line.err.toStdString();
    // Rows without a status have returned above, so there is a value to dereference here. Status 2
    // means the line was refused: the reason and the usage then share standard error, and standard
    // output must stay empty for whoever pipes it.
    if (*c.exitStatus == 2) {
        EXPECT_TRUE(line.out.isEmpty());  // the usage goes to standard error
        EXPECT_TRUE(line.err.contains(QStringLiteral("Usage: korvalen"))) << line.err.toStdString();
    }
}

// The Qt rows check that such options are passed over together with their values. In
// `QtStyleBesideThePort`, "fusion" belongs to `-style` and must not count as a stray argument,
// `-reverse` takes no value, and `--port` between them is still read. `AnythingElseIsStillRefused`
// uses `-platformx` to show that the whole option name has to match, not just its beginning.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCase,
    ::testing::Values(
        LineCase{"NoOptionStartsOnTheFirstPort", Program::Station, {}, std::nullopt, nullptr, "", ""},
        LineCase{"PortOption", Program::Station, {"--port", "/dev/ttyUSB0"}, std::nullopt, "/dev/ttyUSB0", "", ""},
        LineCase{"PortOptionWithEquals", Program::Station, {"--port=COM3"}, std::nullopt, "COM3", "", ""},
        LineCase{"PortWithoutItsName", Program::Station, {"--port"}, 2, nullptr, "", "Missing value after '--port'"},
        LineCase{"PortWithAnEmptyName", Program::Station, {"--port", ""}, 2, nullptr, "", "--port needs a port name"},
        LineCase{"PortTwice", Program::Station, {"--port", "a", "--port", "b"}, 2, nullptr, "", "more than once"},
        LineCase{"UnknownOption", Program::Station, {"--bogus"}, 2, nullptr, "", "Unknown option 'bogus'"},
        LineCase{"StrayArgument", Program::Station, {"ttyUSB0"}, 2, nullptr, "", "Unexpected argument 'ttyUSB0'"},
        LineCase{"ListPortsWithoutPorts", Program::Station, {"--list-ports"}, 0, nullptr, "", "no serial ports found"},
        LineCase{"Help", Program::Station, {"--help"}, 0, nullptr, "--list-ports", ""},
        LineCase{"ShortHelp", Program::Station, {"-h"}, 0, nullptr, "--port <NAME>", ""},
        LineCase{"Version", Program::Station, {"--version"}, 0, nullptr, "korvalen ", ""},
        LineCase{"DemoStartsWithoutOptions", Program::Demo, {}, std::nullopt, nullptr, "", ""},
        LineCase{"DemoHelp", Program::Demo, {"--help"}, 0, nullptr, "simulated recorder", ""},
        LineCase{"HelpNamesRecord", Program::Station, {"--help"}, 0, nullptr, "--record <DIR>", ""},
        LineCase{"DemoHelpNamesRecord", Program::Demo, {"--help"}, 0, nullptr, "--record <DIR>", ""},
        LineCase{"DemoVersion", Program::Demo, {"-v"}, 0, nullptr, "korvalen ", ""},
        LineCase{"DemoHasNoPortOption", Program::Demo, {"--port", "COM3"}, 2, nullptr, "", "Unknown option 'port'"},
        // Qt's standard options are the application object's.
        LineCase{"QtPlatform", Program::Station, {"-platform", "offscreen"}, std::nullopt, nullptr, "", ""},
        LineCase{"QtStyleBesideThePort",
                 Program::Station,
                 {"-style", "fusion", "--port", "/dev/ttyUSB0", "-reverse"},
                 std::nullopt,
                 "/dev/ttyUSB0",
                 "",
                 ""},
        LineCase{"QtOptionsWithEqualsOrTwoDashes",
                 Program::Station,
                 {"-style=fusion", "--platform", "offscreen:fontengine=freetype", "--qwindowgeometry", "800x600"},
                 std::nullopt,
                 nullptr,
                 "",
                 ""},
        LineCase{"DemoQtPlatform", Program::Demo, {"-platform", "offscreen", "-style", "fusion"}, std::nullopt,
                 nullptr, "", ""},
        LineCase{"QtOptionThenHelp", Program::Station, {"-platform", "offscreen", "--help"}, 0, nullptr, "--port", ""},
        LineCase{"AnythingElseIsStillRefused", Program::Station, {"-platformx", "offscreen"}, 2, nullptr, "",
                 "Unknown option"}),
    [](const auto& info) { return std::string(info.param.name); });

// `folder` is compared in every row, also in those that end the program, so a refused line must
// leave the record folder as the row states it and not half filled from the arguments.
struct RecordCase {
    const char* name;
    Program program;
    std::vector<const char*> arguments;
    std::optional<int> exitStatus;
    const char* folder;  // --record's folder when the program starts
    const char* errHas;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordOption : public ::testing::TestWithParam<RecordCase> {};

// Both programs take --record DIR; nothing records without it.
TEST_P(RecordOption, NamesTheFolderOrEndsWithTheUsage) {
    // There is no early return here, unlike in the port test: status, folder and error text are
    // checked for starting and ending rows alike.
    const RecordCase& c = GetParam();
    const CommandLine line = Read("korvalen", c.arguments, c.program);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
    EXPECT_EQ(line.recordFolder, QString::fromUtf8(c.folder));
    EXPECT_TRUE(line.err.contains(QString::fromUtf8(c.errHas))) << line.err.toStdString();
}

// `DemoWithEquals` has a space in the folder's name to show that one argument stays one folder.
// `Twice` expects a refusal, so neither the first nor the last folder given wins silently.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RecordOption,
    ::testing::Values(
        RecordCase{"StationWithout", Program::Station, {}, std::nullopt, "", ""},
        RecordCase{"Station", Program::Station, {"--record", "/srv/runs", "--port", "COM3"}, std::nullopt, "/srv/runs",
                   ""},
        RecordCase{"DemoWithEquals", Program::Demo, {"--record=runs dir"}, std::nullopt, "runs dir", ""},
        RecordCase{"WithoutItsFolder", Program::Demo, {"--record"}, 2, "", "Missing value after '--record'"},
        RecordCase{"AnEmptyFolder", Program::Station, {"--record", ""}, 2, "", "--record needs a folder"},
        RecordCase{"Twice", Program::Demo, {"--record", "a", "--record", "b"}, 2, "", "--record given more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

// The strings are raw bytes, not text, because the rows include names that are not UTF-8 and would
// not survive a conversion to `QString` and back.
struct FolderBytesCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's path
    const char* folder;                  // the bytes the core records into
};

void PrintTo(const FolderBytesCase& c, std::ostream* os) { *os << c.name; }

class RecordFolderBytes : public ::testing::TestWithParam<FolderBytesCase> {};

// The folder is the one named on the command line, byte for byte, as the
// companion takes its file names: a name that is not UTF-8 is no other
// folder's.
TEST_P(RecordFolderBytes, AreTheArgumentsAsGiven) {
    const FolderBytesCase& c = GetParam();
    // The array imitates the one `main` gets, whose element type is `char*`; hence the casts. The
    // pointers lead to string literals, so nothing called with this array may write through them.
    std::vector<char*> argv{const_cast<char*>("korvalen")};
    for (const char* argument : c.arguments) {
        argv.push_back(const_cast<char*>(argument));
    }
    // Counted before the closing null pointer is added, as in `main`: for {"--record", "x"} `argc`
    // is 3 while the vector ends up with 4 elements.
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    // The line is parsed from decoded arguments, but the original array is needed again below: a
    // byte such as 0xff has no place in UTF-8, so the folder's exact bytes cannot be rebuilt from
    // the parsed `QString`.
    const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv.data()), Program::Station, English(), NoPorts);
    // Stops the test when the line was refused, since the folder of a program that does not start
    // says nothing.
    ASSERT_FALSE(line.exitStatus);
    EXPECT_EQ(CoreRecordFolder(line, argc, argv.data()), c.folder);
}

// In the last row the first `--record` is the value of `-style` and the second is the option, so
// the folder is "x\xff". A plain search for the first `--record` would return the text "--record"
// instead. When adding rows, mind that a `\x` escape swallows all hex digits after it: "\xe9s"
// ends at the "s", but an "a" there would become part of the number.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RecordFolderBytes,
    ::testing::Values(FolderBytesCase{"Without", {"--port", "COM3"}, ""},
                      FolderBytesCase{"Utf8", {"--record", "runs/\xe6\xb8\xa9\xe5\xba\xa6"}, "runs/\xe6\xb8\xa9\xe5\xba\xa6"},
                      FolderBytesCase{"NotUtf8", {"--record", "runs/r\xe9sultats\xff"}, "runs/r\xe9sultats\xff"},
                      FolderBytesCase{"NotUtf8WithEquals", {"--record=r\xe9sultats"}, "r\xe9sultats"},
                      FolderBytesCase{"AfterAQtOptionsValueNamedLikeIt",
                                      {"-style", "--record", "--record", "x\xff"},
                                      "x\xff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpOfTheDemoLeavesOutThePortOptions) {
    const CommandLine line =
        ReadCommandLine({QStringLiteral("korvalen-demo"), QStringLiteral("--help")}, Program::Demo, English());
    EXPECT_FALSE(line.out.contains(QStringLiteral("--port")));
    EXPECT_TRUE(line.out.contains(QStringLiteral("Usage: korvalen-demo")));
}

TEST(CommandLine, ListPortsPrintsOnePortALine) {
    // The second port has neither a description nor a maker, which is what makes the expected text
    // below interesting.
    const std::vector<PortEntry> ports{{QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART"),
                                        QStringLiteral("FTDI")},
                                       {QStringLiteral("ttyS0"), QString(), QString()}};
    const CommandLine line = ReadCommandLine({QStringLiteral("korvalen"), QStringLiteral("--list-ports")},
                                             Program::Station, English(), [&ports] { return ports; });
    EXPECT_EQ(line.exitStatus, 0);
    // Fields are separated by tabs, and a missing field keeps its tab: "ttyS0" is followed by two
    // tabs and the line end. Each line thus has three columns, and a script can split it without
    // special cases.
    EXPECT_EQ(line.out, QStringLiteral("ttyUSB0\tFT232R USB UART\tFTDI\nttyS0\t\t\n"));
    EXPECT_TRUE(line.err.isEmpty());
}

// The analysis options: each implies --analysis; the window and the
// reference are read before any window opens, and one that cannot be read
// ends the program with its reason (no usage) and status 2.
struct AnalysisCase {
    const char* name;
    Program program;
    std::vector<const char*> arguments;  // "@" starts a file name in the test's folder
    std::optional<int> exitStatus;
    // This and the next four fields are compared for rows that start. In rows that end the program
    // they are fillers, because the test returns before reading them.
    bool wanted;
    const char* window;     // the window's name, or nullptr for none
    // The number of values in the reference's first channel. "gold.txt" is made with 30 readings,
    // so rows that load it expect 30; -1 keeps "no reference" apart from a reference with no
    // readings.
    int referenceReadings;  // -1: no reference
    // Empty stands for `--align off`. Without the option the expected value is 100, so empty and
    // "not given" are different outcomes.
    std::optional<int> alignAt;
    int tolerance;
    // Besides being looked for, this text decides whether the usage is expected: a reason that
    // begins with "--" blames an option and comes with the usage, while one such as "none.txt:
    // File not found" blames a file and comes without it. Keep that in mind when shortening a text
    // here.
    const char* errHas;
};

void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

class AnalysisOptions : public ::testing::TestWithParam<AnalysisCase> {
protected:
    // GoogleTest builds a new fixture for each test, so every row gets its own set of files and
    // cannot disturb another. `dir` is declared further down but is already constructed when this
    // body runs.
    AnalysisOptions() {
        historyrig::WriteAll(dir.filePath(QStringLiteral("gold.txt")), historyrig::HistoryFile(30));
        // The same history cut off after its first 60 characters, so it ends before all its 30
        // readings have come.
        historyrig::WriteAll(dir.filePath(QStringLiteral("short.txt")), historyrig::HistoryFile(30).left(60));
        historyrig::WriteAll(dir.filePath(QStringLiteral("line.json")),
                  R"({"name": "my-line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [235, 245]}})");
        historyrig::WriteAll(dir.filePath(QStringLiteral("broken.json")), "{\"name\": ");
        // Same soak and liquidus as "line.json", but the peak limits are the wrong way round, 245
        // before 235. The refusal is expected to name the field, "limits.peak".
        historyrig::WriteAll(dir.filePath(QStringLiteral("wrong.json")),
                  R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [245, 235]}})");
        // The folder has to exist before the product files are written, since opening a file for
        // writing does not create its folder.
        QDir(dir.path()).mkdir(QStringLiteral("products"));
        // The reference is relative to the product file's own folder: from "products/",
        // "../gold.txt" leads to the file written above. The row `Product` relies on this when it
        // expects 30 readings.
        historyrig::WriteAll(dir.filePath(QStringLiteral("products/a.json")),
                  R"({"name": "board-a", "recipe": "SAC fast", "window": "sn63pb37", "reference": "../gold.txt",
                      "align": 150, "tolerance": 5})");
        // The tolerance 0 lies outside the accepted 1 to 500, so choosing "board-b" ends the
        // program. The row `Product` picks "board-a" from this same folder and still starts, so
        // one wrong product must not block the others.
        historyrig::WriteAll(dir.filePath(QStringLiteral("products/b.json")),
                  R"({"name": "board-b", "recipe": "r", "window": "sac305", "tolerance": 0})");
    }
    // Owns the folder on disk and removes it with all its files when the test's fixture is
    // destroyed.
    QTemporaryDir dir;
};

TEST_P(AnalysisOptions, ImplyTheWindowAndReadTheirFilesFirst) {
    const AnalysisCase& c = GetParam();
    // The strings are all stored first and their pointers taken in a second loop. Taking `c_str()`
    // while `texts` still grows would leave dangling pointers, because a reallocation moves the
    // strings.
    std::vector<std::string> texts;
    for (const char* argument : c.arguments) {
        // "@line.json" becomes the full path of "line.json" in the test's folder. The mark counts
        // only at the start of an argument, so a file has to be given as its own argument and not
        // after an equals sign. For an empty argument, `argument[0]` is the terminating null and
        // the text is passed on unchanged.
        texts.push_back(argument[0] == '@' ? dir.filePath(QString::fromUtf8(argument + 1)).toStdString() : argument);
    }
    std::vector<const char*> arguments;
    for (const std::string& text : texts) {
        arguments.push_back(text.c_str());
    }
    const CommandLine line = Read("korvalen", arguments, c.program);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
    EXPECT_TRUE(line.err.contains(QString::fromUtf8(c.errHas))) << line.err.toStdString();
    if (c.exitStatus) {
        // A file's reason alone; the usage is for a wrong option.
        EXPECT_EQ(line.err.contains(QStringLiteral("Usage:")), std::string(c.errHas).find("--") == 0)
            << line.err.toStdString();
        return;
    }
    const AnalysisRequest& got = line.analysis;
    EXPECT_EQ(got.wanted, c.wanted);
    // Both sides turn a missing window into "(none)", so a mismatch prints two readable names and
    // no null pointer is compared.
    EXPECT_EQ(got.window ? got.window->Name : std::string("(none)"), c.window ? c.window : "(none)");
    EXPECT_EQ(got.reference ? static_cast<int>(got.reference->Channel1.size()) : -1, c.referenceReadings);
    EXPECT_EQ(got.alignAt, c.alignAt);
    EXPECT_EQ(got.tolerance, c.tolerance);
}

// `Without` fixes the defaults: no analysis, alignment at 100 and tolerance 10. `AlignOff` and
// `ToleranceAlone` show that a single option switches the analysis on and leaves the other values
// at their defaults. `UnknownWindow` shows the order of lookup: "sac999" is no built-in name, so
// it is tried as a file, and the reason is that file's.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AnalysisOptions,
    ::testing::Values(
        AnalysisCase{"Without", Program::Station, {}, std::nullopt, false, nullptr, -1, 100, 10, ""},
        AnalysisCase{"AnalysisAlone", Program::Station, {"--analysis"}, std::nullopt, true, nullptr, -1, 100, 10, ""},
        AnalysisCase{"BuiltInWindow", Program::Demo, {"--check", "sn63pb37"}, std::nullopt, true, "sn63pb37", -1, 100,
                     10, ""},
        AnalysisCase{"WindowFile", Program::Station, {"--check", "@line.json"}, std::nullopt, true, "my-line", -1, 100,
                     10, ""},
        AnalysisCase{"ReferenceAlignAndTolerance",
                     Program::Station,
                     {"--reference", "@gold.txt", "--align", "150", "--tolerance=5", "--check=sac305"},
                     std::nullopt,
                     true,
                     "sac305",
                     30,
                     150,
                     5,
                     ""},
        AnalysisCase{"AlignOff", Program::Demo, {"--align", "off"}, std::nullopt, true, nullptr, -1, std::nullopt, 10,
                     ""},
        AnalysisCase{"ToleranceAlone", Program::Demo, {"--tolerance", "12"}, std::nullopt, true, nullptr, -1, 100, 12,
                     ""},
        AnalysisCase{"UnknownWindow", Program::Station, {"--check", "sac999"}, 2, false, nullptr, -1, 100, 10,
                     "sac999: File not found"},
        AnalysisCase{"WindowFileNotJson", Program::Station, {"--check", "@broken.json"}, 2, false, nullptr, -1, 100,
                     10, "broken.json: not JSON"},
        AnalysisCase{"WindowFileWrong", Program::Demo, {"--check", "@wrong.json"}, 2, false, nullptr, -1, 100, 10,
                     "limits.peak"},
        AnalysisCase{"ReferenceMissing", Program::Station, {"--reference", "@none.txt"}, 2, false, nullptr, -1, 100,
                     10, "none.txt: File not found"},
        AnalysisCase{"ReferenceShorterThanItsCount", Program::Demo, {"--reference", "@short.txt"}, 2, false, nullptr,
                     -1, 100, 10, "short.txt: "},
        AnalysisCase{"AlignNotANumber", Program::Station, {"--align", "hot"}, 2, false, nullptr, -1, 100, 10,
                     "--align takes a temperature"},
        AnalysisCase{"ToleranceZero", Program::Station, {"--tolerance", "0"}, 2, false, nullptr, -1, 100, 10,
                     "--tolerance takes a temperature"},
        AnalysisCase{"CheckTwice", Program::Station, {"--check", "sac305", "--check", "sn63pb37"}, 2, false, nullptr,
                     -1, 100, 10, "--check given more than once"},
        AnalysisCase{"ReferenceEmpty", Program::Demo, {"--reference", ""}, 2, false, nullptr, -1, 100, 10,
                     "--reference needs a value"},
        // A product brings its window, reference, alignment and tolerance.
        AnalysisCase{"Product", Program::Station, {"--products", "@products", "--product", "board-a"}, std::nullopt,
                     true, "sn63pb37", 30, 150, 5, ""},
        AnalysisCase{"ProductWithACheck", Program::Demo,
                     {"--products", "@products", "--product", "board-a", "--check", "sac305"}, 2, false, nullptr, -1,
                     100, 10, "--product gives the window, reference, alignment and tolerance: not with --check"},
        AnalysisCase{"ProductNotThere", Program::Station, {"--products", "@products", "--product", "board-z"}, 2, false,
                     nullptr, -1, 100, 10, "no product 'board-z' in "},
        AnalysisCase{"ProductFileWrong", Program::Station, {"--products", "@products", "--product", "board-b"}, 2,
                     false, nullptr, -1, 100, 10, "b.json: tolerance: outside 1 to 500 °C"},
        AnalysisCase{"LaneThree", Program::Demo, {"--lane", "3"}, 2, false, nullptr, -1, 100, 10,
                     "--lane takes 1 (front) or 2 (back), not '3'"},
        AnalysisCase{"BarcodeWithAControlCharacter", Program::Station, {"--barcode", "a\tb"}, 2, false, nullptr, -1,
                     100, 10, "--barcode: a control character"},
        AnalysisCase{"LotTwice", Program::Station, {"--lot", "a", "--lot", "b"}, 2, false, nullptr, -1, 100, 10,
                     "--lot given more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

// --align and --tolerance take what korvalen-history takes, and refuse the
// rest with its words and the usage.
class AnalysisDegrees : public ::testing::TestWithParam<analysis_test::DegreesCase> {};

// Each case is tried with both options, because the same value may be taken by one and refused by
// the other.
TEST_P(AnalysisDegrees, AsTheCompanionReadsThem) {
    const analysis_test::DegreesCase& c = GetParam();
    for (const std::string option : {"align", "tolerance"}) {
        // Adds the option's name to any failure in this pass; the case's name alone would not tell
        // which of the two failed.
        SCOPED_TRACE(option);
        // Joined with an equals sign, option and value are one argument whatever characters the
        // value holds.
        const std::string argument = "--" + option + "=" + c.Value;
        const CommandLine line = Read("/opt/k/korvalen-demo", {argument.c_str()}, Program::Demo);
        // For `--align` the case has its own flag, because an empty alignment can be a good
        // answer: "off" is taken and leaves `alignAt` without a value. For `--tolerance` a missing
        // number can only mean refusal.
        if (option == "align" ? c.AlignTaken : c.Tolerance.has_value()) {
            EXPECT_FALSE(line.exitStatus) << line.err.toStdString();
            EXPECT_TRUE(line.analysis.wanted);
            if (option == "align") {
                EXPECT_EQ(line.analysis.alignAt, c.Align);
            } else {
                EXPECT_EQ(line.analysis.tolerance, c.Tolerance);
            }
            continue;
        }
        EXPECT_EQ(line.exitStatus, 2);
        // The whole first line is pinned: program name, the shared refusal text and the line end.
        // A change of wording in only one of the two programs therefore fails here.
        const QString said = QStringLiteral("korvalen-demo: ") +
                             QString::fromStdString(analysis_test::Refusal(option, c.Value)) + u'\n';
        EXPECT_TRUE(line.err.startsWith(said)) << line.err.toStdString();
        EXPECT_TRUE(line.err.contains(QStringLiteral("Usage: korvalen-demo"))) << line.err.toStdString();
    }
}

// The cases come from the shared table, so a row added there is tested here without any change to
// this file.
INSTANTIATE_TEST_SUITE_P(Table, AnalysisDegrees, ::testing::ValuesIn(analysis_test::DegreesCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Who made the runs and where, for each run's facts; the line's defaults
// are the host's.
TEST_F(AnalysisOptions, TheRunsIdentity) {
    const std::string products = dir.filePath(QStringLiteral("products")).toStdString();
    const CommandLine line =
        Read("korvalen", {"--products", products.c_str(), "--product", "board-a", "--lot", "L-0042", "--barcode",
                          "PCB 7", "--oven", "Ofen 3", "--lane", "2", "--cfx-handle", "plant.line3"},
             Program::Station);
    ASSERT_FALSE(line.exitStatus) << line.err.toStdString();
    // The expected identity draws on two sources: `Product` and `Recipe` come from
    // "products/a.json", the rest from the options. `--lane` arrives as a number and
    // `--cfx-handle` ends up in `Station`.
    core::plant::RunIdentity expected;
    expected.Product = "board-a";
    expected.Recipe = "SAC fast";
    expected.Lot = "L-0042";
    expected.Barcode = "PCB 7";
    expected.Oven = "Ofen 3";
    expected.Lane = 2;
    expected.Station = "plant.line3";
    EXPECT_EQ(line.analysis.identity, expected);
    const CommandLine plain = Read("korvalen", {}, Program::Demo);
    EXPECT_EQ(plain.analysis.identity.Lane, 1);
    // The host's name differs from machine to machine, so the station is checked against the oven
    // read from the same line: on a host called "bench" they would be "korvalen.bench" and
    // "bench".
    EXPECT_EQ(plain.analysis.identity.Station, "korvalen." + plain.analysis.identity.Oven);
    // Needed beside the check above, which would also pass with an empty oven and a bare
    // "korvalen." as the station.
    EXPECT_FALSE(plain.analysis.identity.Oven.empty());
}

TEST(CommandLine, HelpNamesTheAnalysisOptions) {
    for (Program program : {Program::Station, Program::Demo}) {
        const CommandLine line =
            ReadCommandLine({QStringLiteral("k"), QStringLiteral("--help")}, program, English());
        // The options are looked for together with their value placeholders, so renaming a
        // placeholder in the help has to be repeated here.
        for (const char* option : {"--analysis", "--check <WINDOW>", "--reference <FILE>", "--align <T|off>",
                                   "--tolerance <T>"}) {
            EXPECT_TRUE(line.out.contains(QString::fromUtf8(option))) << option;
        }
    }
}

}  // namespace
