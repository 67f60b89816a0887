// korvalen-history run as a program: its PNG against the window's own chart
// after Open of the same file, its PDF against the station's own print of
// that file, its CSV, and the error paths with their exit status.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QStringList>

#include <string>

#include "app/printer_canvas.h"
#include "app/tests/history_rig.h"
#include "app/tests/image_checks.h"
#include "app/tests/pdf_checks.h"
#include "print/printed_profile.h"
#include "testsupport/fakes.h"

using namespace station;

namespace {

using namespace historyrig;

// Runs the korvalen-history program as a child process and judges it by its exit status, its two
// output streams and the files it leaves. Each test writes its input into a HistoryRig's temporary
// folder, calls RunCompanion and checks the Finished it returns; the picture tests also open the
// same file in the rig's window and compare pixels. In these tests status 0 is success, 1 a file
// or stream that could not be read or written, 2 a command line or process window that was
// refused, and 3 a run outside its window. Messages on standard error are mostly compared whole,
// so a changed word or an extra warning fails a test.
struct Finished {
    // Stays -1 when the program does not start, crashes or runs out of time. No expected status is
    // -1, so those cases fail the test's status check.
    int status{-1};
    QString out;
    QString err;
};

// Runs the program with the test's environment, or through the shell with
// a redirection of its standard output first ("exec >&-").
Finished RunCompanion(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                      const QString& redirection = QString()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (redirection.isEmpty()) {
        process.start(QStringLiteral(KORVALEN_HISTORY), arguments);
    } else {
        // With sh -c, the first word after the script becomes $0 and the rest become "$@", so the
        // program's path and arguments arrive unsplit even with spaces in them. The first exec
        // changes the shell's own standard output, which the program inherits; the second replaces
        // the shell, so the exit code read below is the program's.
        process.start(QStringLiteral("sh"), QStringList{QStringLiteral("-c"),
                                                         QStringLiteral("exec %1; exec \"$0\" \"$@\"").arg(redirection),
                                                         QStringLiteral(KORVALEN_HISTORY)} +
                                                 arguments);
    }
    Finished result;
    // The limit is in milliseconds, two minutes. What was written up to then is still read below,
    // so a failure can show it.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit) {
        result.status = process.exitCode();
    }
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// QImage's equality also compares the pixel format, and an image loaded from PNG may have another
// format than the window's chart. Bringing both to RGB32 leaves only size and colours to differ.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// ---- the chart: the same pixels as the window's ----

class ChartPicture : public ::testing::TestWithParam<int> {};

TEST_P(ChartPicture, IsTheWindowsChartAfterOpen) {
    const int n = GetParam();
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(n));
    // The program runs before the window opens the file, so the two pictures come from separate
    // reads of the same bytes.
    const Finished run = RunCompanion({QStringLiteral("--png"), rig.Path("out.png"), rig.Path("run.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    const QImage png = Rgb(QImage(rig.Path("out.png"), "PNG"));
    ASSERT_FALSE(png.isNull());

    rig.Open(rig.Path("run.txt"));
    ASSERT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'|').toStdString();
    const QImage shown = Rgb(rig.window->ChartImage());
    // Page 500 means that the readings fit one page, and the PNG is then exactly the window's
    // chart. Otherwise the PNG holds both pages side by side and is twice as wide.
    if (rig.window->State().ChartPage == 500) {
        EXPECT_EQ(png, shown);
    } else {
        ASSERT_EQ(png.size(), QSize(2 * shown.width(), shown.height()));
        // After Open of a long file the window stands on its second page, so the right half is
        // compared first.
        EXPECT_EQ(png.copy(shown.width(), 0, shown.width(), shown.height()), shown);  // as the redraw left it
        // Goes back to the first page, which is the left half of the PNG.
        rig.Click("up_peek");
        EXPECT_EQ(png.copy(0, 0, shown.width(), shown.height()), Rgb(rig.window->ChartImage()));
    }
    // Of the lengths tested, 0 and 1 must show no pixel of this colour, and 120 and above must
    // show some.
    EXPECT_EQ(HasColor(png, qRgb(255, 0, 255)), n >= 3);  // the curve drawn, not just the frame
}

// 501 readings still fit the first page; from 502 on the redraw shows the
// second.
INSTANTIATE_TEST_SUITE_P(Readings, ChartPicture, ::testing::Values(0, 1, 120, 501, 502, 700, 1000));

TEST(ChartPicture, ADifferentProfileGivesADifferentPicture) {
    HistoryRig rig;
    WriteAll(rig.Path("a.txt"), HistoryFile(300));
    QByteArray other = HistoryFile(300);
    // replace() changes each line that is exactly 121: reading 101 of channel 1 (20 + 101) and
    // readings 96 and 246 of channel 2 (25 + 96) become 122. The line ends in the pattern keep
    // longer numbers from matching.
    other.replace("\r\n121\r\n", "\r\n122\r\n");  // one reading of channel 1 a degree higher
    WriteAll(rig.Path("b.txt"), other);
    ASSERT_EQ(RunCompanion({QStringLiteral("--png"), rig.Path("a.png"), rig.Path("a.txt")}).status, 0);
    ASSERT_EQ(RunCompanion({QStringLiteral("--png"), rig.Path("b.png"), rig.Path("b.txt")}).status, 0);
    EXPECT_NE(QImage(rig.Path("a.png")), QImage(rig.Path("b.png")));
}

// ---- the printed page: the station's own print ----

QImage RenderPage(const QString& pdf) {
    // With no output name pdftoppm writes the picture to standard output, and -singlefile keeps it
    // to one page. Output that is not a PNG gives a null image.
    return QImage::fromData(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                                                 QStringLiteral("-gray"), QStringLiteral("-png"),
                                                                 QStringLiteral("-singlefile"), pdf}),
                            "PNG");
}

TEST(PrintedPicture, IsTheStationsPrintOfTheOpenedFile) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(700));
    const Finished run = RunCompanion({QStringLiteral("--pdf"), rig.Path("tool.pdf"), rig.Path("run.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const QString text = PdfText(rig.Path("tool.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("KORVALEN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("℃"))) << text.toStdString();
    for (const char* label : {"0S", "250S", "500S", "300", "225", "150", "75"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(label))) << label;
    }
    EXPECT_EQ(text.count(QStringLiteral("\f")), 1);  // one page

    // The print below is drawn from the window's state, so the file has to be opened first.
    rig.Open(rig.Path("run.txt"));
    QtPrinter printer;
    // Takes the place of the pause that PrintCommand is given.
    testsupport::FakePause pause;
    PdfDialog dialog(printer.Device(), rig.Path("station.pdf"));
    core::PrintCommand(rig.window->State(), dialog, printer, pause);
    // Rendered pages are compared and not the PDF bytes, which can differ in details such as a
    // creation time even when the pages look the same.
    const QImage station = RenderPage(rig.Path("station.pdf"));
    const QImage tool = RenderPage(rig.Path("tool.pdf"));
    // Two null images compare equal, so without this check a failed rendering of both files would
    // pass.
    ASSERT_FALSE(station.isNull());
    EXPECT_GT(station.width(), station.height());  // landscape
    EXPECT_EQ(tool, station);
}

// ---- CSV and the error paths ----

TEST(CompanionProgram, CsvHoldsEveryReadingOfTheFile) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(1000));
    // The output exists beforehand, so the run also has to replace old contents completely.
    WriteAll(rig.Path("out.csv"), "old");
    const Finished run = RunCompanion({QStringLiteral("--csv"), rig.Path("out.csv"), rig.Path("run.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QByteArray expected("second,channel1,channel2\n");
    for (int k = 1; k <= 1000; ++k) {
        expected += QByteArray::number(k) + ',' + QByteArray::number(20 + k % 200) + ',' +
                    QByteArray::number(25 + k % 150) + '\n';
    }
    EXPECT_EQ(ReadAll(rig.Path("out.csv")), expected);
    // The two are run.txt and out.csv.
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

TEST(CompanionProgram, AFailedFileIsNamedAndTheOthersAreStillReported) {
    HistoryRig rig;
    WriteAll(rig.Path("good.txt"), HistoryFile(40));
    QByteArray badCount = HistoryFile(0);
    // The 231 after the count makes the match certain to be the count line. 1001 is one above the
    // largest count the other tests read.
    badCount.replace("\r\n0\r\n231\r\n", "\r\n1001\r\n231\r\n");
    WriteAll(rig.Path("badcount.txt"), badCount);
    // The good file stands before and after the two bad ones, so stopping at the first failure
    // would lose its second report.
    const Finished run = RunCompanion(
        {rig.Path("good.txt"), rig.Path("missing.txt"), rig.Path("badcount.txt"), rig.Path("good.txt")});
    EXPECT_EQ(run.status, 1);
    // One line for each failed file, in the order of the arguments, with the file's path in front
    // and not the program's name.
    EXPECT_EQ(run.err, rig.Path("missing.txt") + QStringLiteral(": File not found\n") + rig.Path("badcount.txt") +
                           QStringLiteral(": '1001' is not a valid reading count\n"));
    // The line end after the path counts only lines that end in it, once for each time the file
    // was given.
    EXPECT_EQ(run.out.count(rig.Path("good.txt") + u'\n'), 2) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("40, 231"))) << run.out.toStdString();
}

TEST(CompanionProgram, AnOutputThatCannotBeWrittenFailsAndNamesIt) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(40));
    for (const char* option : {"--csv", "--pdf", "--png"}) {
        // The folder does not exist, so the output cannot be created. The message must name the
        // output and not the history file, which is readable.
        const QString out = rig.Path("no-such-dir/out");
        const Finished run = RunCompanion({QString::fromLatin1(option), out, rig.Path("run.txt")});
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.err, out + QStringLiteral(": Invalid filename\n")) << option;
    }
}

TEST(CompanionProgram, ABadCommandLinePrintsTheUsage) {
    const Finished run = RunCompanion({QStringLiteral("--frobnicate"), QStringLiteral("run.txt")});
    EXPECT_EQ(run.status, 2);
    // The option is named without its dashes, and the usage follows on the same stream.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvalen-history: Unknown option 'frobnicate'.\nusage: ")))
        << run.err.toStdString();
    // Standard output stays empty, so a script that reads it never takes the usage for a result.
    EXPECT_EQ(run.out, QString());
}

// ---- process windows: the exit status a production line acts on ----

// Up at 2 °C/s to 150 (second 60), held to second 140, up at 3 °C/s to 243
// (second 171), held to 190, down at 2 °C/s; channel 2 reads 4 °C lower. Its
// channel 2 reaches SAC305's band late: a preheat of 16 s, out.
QByteArray ReflowFile() {
    // Date and time are fixed German text here, unlike HistoryFile's, so the bytes do not depend
    // on the test machine's locale. The third line, 290, must match the number of pairs written
    // below.
    QByteArray file("12.05.08\r\n09:41:07\r\n290\r\n243\r\n150\r\n90\r\n200\r\n60\r\n240\r\n30\r\n");
    for (int k = 1; k <= 290; ++k) {
        // The pieces meet without a jump: k = 60 and k = 140 both give 150, k = 171 gives 150 + 3
        // * 31 = 243, and k = 190 is still 243. The last reading is 243 - 2 * 100 = 43. Channel 2
        // stands at 146 during the hold.
        const int t = k <= 60 ? 30 + 2 * k : k <= 140 ? 150 : k <= 171 ? 150 + 3 * (k - 140) : k <= 190 ? 243 : 243 - 2 * (k - 190);
        file += QByteArray::number(t) + "\r\n" + QByteArray::number(t - 4) + "\r\n";
    }
    return file;
}

// One row of the table below. The text in err is compared whole, so an empty one demands that the
// run says nothing on standard error.
struct StatusCase {
    const char* name;
    const char* window;   // a built-in name, or the text of line.json
    const char* run;      // "run.txt", or "missing.txt"
    int status;
    const char* err;      // %1: the folder
};

// googletest finds this by argument type and prints the row's name in failure messages instead of
// its raw bytes. It has to stay in the namespace of StatusCase.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class CheckStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CheckStatus, TellsTheProductionLine) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), ReflowFile());
    QString window = QString::fromUtf8(GetParam().window);
    // Text that starts with a brace or bracket, or has a space in it, is taken for the contents of
    // line.json. Anything else goes to the program as it stands, as sac305 and nonexistent.json
    // do. A new row of broken JSON must meet one of these conditions to be written to the file.
    if (window.startsWith(u'{') || window.startsWith(u'[') || window.contains(u' ')) {
        WriteAll(rig.Path("line.json"), GetParam().window);
        window = rig.Path("line.json");
    }
    // missing.txt is never created, so the row that names it tests an unreadable run.
    const Finished run = RunCompanion({QStringLiteral("--check"), window, rig.Path(GetParam().run)});
    EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
    EXPECT_EQ(run.err, QString::fromUtf8(GetParam().err).arg(rig.dir.path()));
}

// Pass holds because the peak of 243 lies in 200 to 260 and the probes differ by 4, within 0 to 5.
// In PeakTwice 243 breaks the first limits and meets the second. Byte positions count from 0: "[1,
// 2" ends at byte 5, and in TwoWindows the first object takes bytes 0 to 16 and the line end byte
// 17, so the second starts at 18. The names become part of the test names and must be unique, of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckStatus,
    ::testing::Values(
        StatusCase{"Pass", R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [200, 260], "probe_difference": [0, 5]}})",
                   "run.txt", 0, ""},
        StatusCase{"OutOfTheWindow", "sac305", "run.txt", 3,
                   "%1/run.txt: FAIL against sac305: preheat time (channel 2)\n"},
        StatusCase{"UnreadableRun", "sac305", "missing.txt", 1, "%1/missing.txt: File not found\n"},
        StatusCase{"NoWindowFile", "nonexistent.json", "run.txt", 2,
                   "korvalen-history: nonexistent.json: File not found\n"},
        StatusCase{"NotJson", "[1, 2", "run.txt", 2,
                   "korvalen-history: %1/line.json: not JSON: text ends where ']' was due at byte 5\n"},
        StatusCase{"NotAnObject", "[1, 2]", "run.txt", 2, "korvalen-history: %1/line.json: not a JSON object\n"},
        StatusCase{"NoLiquidus", R"({"soak": [150, 200], "limits": {"peak": [230, 250]}})", "run.txt", 2,
                   "korvalen-history: %1/line.json: liquidus: missing\n"},
        StatusCase{"UnknownStatistic", R"({"liquidus": 217, "soak": [150, 200], "limits": {"tal": [30, 90]}})",
                   "run.txt", 2, "korvalen-history: %1/line.json: limits.tal: unknown statistic\n"},
        StatusCase{"LowAboveHigh", R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [250, 230]}})",
                   "run.txt", 2, "korvalen-history: %1/line.json: limits.peak: low above high\n"},
        // The last of a key given twice would pass this run at 243 °C.
        StatusCase{"PeakTwice",
                   R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [230, 235], "peak": [0, 1000]}})",
                   "run.txt", 2, "korvalen-history: %1/line.json: limits.peak: given twice\n"},
        StatusCase{"LiquidusTwice",
                   R"({"liquidus": 217, "liquidus": 100, "soak": [150, 200], "limits": {"peak": [200, 260]}})",
                   "run.txt", 2, "korvalen-history: %1/line.json: liquidus: given twice\n"},
        StatusCase{"LimitsNobodyMeans",
                   R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [-1.7e308, 1.7e308]}})", "run.txt", 2,
                   "korvalen-history: %1/line.json: limits.peak: outside 0 to 6553 °C\n"},
        StatusCase{"NulInAKey", R"({"liquidus": 217, "soak": [150, 200], "limits": {"pe\u0000ak": [230, 250]}})",
                   "run.txt", 2, "korvalen-history: %1/line.json: limits.pe\\x00ak: unknown statistic\n"},
        StatusCase{"TwoWindows", "{\"liquidus\": 217}\n{\"liquidus\": 183}\n", "run.txt", 2,
                   "korvalen-history: %1/line.json: one window per file: another JSON value at byte 18\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompanionProgram, TheCheckTableEndsWithThePwi) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), ReflowFile());
    const Finished run = RunCompanion({QStringLiteral("--check"), QStringLiteral("sac305"), rig.Path("run.txt")});
    // A run outside its window still prints its whole table; only the status tells a script of the
    // failure.
    EXPECT_EQ(run.status, 3);
    // The percentage is the distance from the middle of the limits over half their width: for 60
    // to 120 s the middle is 90 and the half 30, so (16 - 90) / 30 = -2.47, or -247 %. A value at
    // either limit would give 100 % in size.
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("  preheat time         2              16 s  60 to 120 s    -247 %  out  <- worst\n")))
        << run.out.toStdString();
    // The PWI line takes the worst row's size without its sign.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\n  PWI 247 %  FAIL\n  warnings"))) << run.out.toStdString();
}

// A German station's file where the locale is C: analysed, its date and
// time shown as stored.
TEST(CompanionProgram, ReadsAGermanFileInTheCLocale) {
    HistoryRig rig;
    WriteAll(rig.Path("de.txt"), ReflowFile());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the machine's own settings cannot reach
    // the program.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    Finished run = RunCompanion({rig.Path("de.txt")}, environment);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("\n  start                  12.05.08 09:41:07\n")))
        << run.out.toStdString();
    // Channel 1 stands at 243 from second 171 to 190; the first second of the peak is the one
    // reported. Channel 2 is 4 lower throughout.
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("\n  peak                   243 °C at 171 s       239 °C at 171 s\n")))
        << run.out.toStdString();
    run = RunCompanion({QStringLiteral("--json"), rig.Path("de.txt")}, environment);
    // The date's text is kept as stored, while its value is null in this locale instead of a
    // guessed date.
    EXPECT_TRUE(run.out.contains(QStringLiteral(R"("start_date":"12.05.08","start_date_value":null,)")))
        << run.out.toStdString();
}

TEST(CompanionProgram, ListsTheBuiltInWindows) {
    const Finished run = RunCompanion({QStringLiteral("--list-windows")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("sac305\n  liquidus 217 "))) << run.out.toStdString();
    // The line ends on both sides require the name to stand alone on its line.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nsn63pb37\n"))) << run.out.toStdString();
}

// ---- files and streams ----

TEST(CompanionProgram, NeverWritesOverARun) {
    HistoryRig rig;
    WriteAll(rig.Path("run1.txt"), HistoryFile(40));
    WriteAll(rig.Path("run2.txt"), HistoryFile(50));
    // A link gives the same run a second path, so comparing path names alone would not notice that
    // it is the input.
    ASSERT_TRUE(QFile::link(rig.Path("run1.txt"), rig.Path("link.txt")));
    // "Charts of my two runs": the first run named as the output.
    Finished run = RunCompanion({QStringLiteral("--png"), rig.Path("run1.txt"), rig.Path("run2.txt")});
    // run1.txt is not an input here, so it can only be refused for what it contains. The next call
    // names an input through the link and gets the other message.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, QStringLiteral("korvalen-history: %1: the output would replace a history file\n")
                           .arg(rig.Path("run1.txt")));
    run = RunCompanion({QStringLiteral("--csv"), rig.Path("link.txt"), rig.Path("run1.txt")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, QStringLiteral("korvalen-history: %1: the output would replace the input %2\n")
                           .arg(rig.Path("link.txt"), rig.Path("run1.txt")));
    EXPECT_EQ(ReadAll(rig.Path("run1.txt")), HistoryFile(40));
    EXPECT_EQ(ReadAll(rig.Path("run2.txt")), HistoryFile(50));
    // Writing a new file and renaming it over the link would leave run1.txt intact but turn the
    // link into a plain file.
    EXPECT_TRUE(QFileInfo(rig.Path("link.txt")).isSymLink());
}

// redirection is shell text that RunCompanion puts after exec; reason is the end of the message
// expected for it.
struct StreamCase {
    const char* name;
    const char* redirection;
    const char* reason;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StandardOutput : public ::testing::TestWithParam<StreamCase> {};

// The table, the JSON and the help all fail with status 1 and say why, once.
TEST_P(StandardOutput, ThatRefusesWritesFailsTheRun) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(1000));
    // The file is given twice in the first case, so a message for each report would show as a
    // second line and fail the comparison.
    for (const QStringList& arguments : {QStringList{rig.Path("run.txt"), rig.Path("run.txt")},
                                         QStringList{QStringLiteral("--json"), rig.Path("run.txt")},
                                         QStringList{QStringLiteral("--help")}}) {
        const Finished run = RunCompanion(arguments, QProcessEnvironment::systemEnvironment(),
                                          QString::fromLatin1(GetParam().redirection));
        EXPECT_EQ(run.status, 1) << arguments.join(u' ').toStdString();
        EXPECT_EQ(run.err, QStringLiteral("korvalen-history: standard output: %1\n").arg(QString::fromLatin1(GetParam().reason)));
    }
    // With standard output closed, descriptor 1 is free, and the next file opened gets the lowest
    // free number. Output meant for the stream could then land in that file.
    EXPECT_EQ(ReadAll(rig.Path("run.txt")), HistoryFile(1000));  // a file opened later never takes its place
}

// The two streams fail at different moments: a closed one from the start, while /dev/full opens
// normally and refuses the data when it is written, which with buffered output may be as late as
// the last flush.
INSTANTIATE_TEST_SUITE_P(Streams, StandardOutput,
                         ::testing::Values(StreamCase{"Closed", ">&-", "not open for writing"},
                                           StreamCase{"OnAFullDisk", ">/dev/full", "Disk full"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures are drawn offscreen whatever the platform variable names, with
// no display and no runtime folder, and a run that succeeds says nothing.
TEST(CompanionProgram, DrawsWithoutADisplayAndSaysNothing) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(40));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // xcb needs a display, and the variables that name one are removed below, so a program that
    // obeyed this setting could not start.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Qt can warn on standard error when this variable is not set, and the empty err expected
    // below would catch that.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    for (const char* option : {"--png", "--pdf"}) {
        // The output name has no extension, so the format has to come from the option. The second
        // round writes over the first one's file, which is a picture and not a history file, so it
        // is not refused.
        const Finished run = RunCompanion({QString::fromLatin1(option), rig.Path("out"), rig.Path("run.txt")}, environment);
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.err, QString()) << option;
        EXPECT_EQ(run.out, QString()) << option;
        EXPECT_GT(QFileInfo(rig.Path("out")).size(), 0) << option;
    }
}

}  // namespace
