// The real korvalen-history drawing reports, overlays and trends of history
// files in a folder of the test's own: what it writes, says and returns.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

#include "poppler.h"

namespace {

struct Finished {
    int status{-1};
    QString out;
    QString err;
};

class HistoryProgram : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString Path(const QString& name) const { return folder.filePath(name); }

    // A history file as the station saves it: date, time, count, peak, the six
    // parameters, then channel 1 and channel 2 of each reading, CRLF.
    // Channel 2 runs `below` under channel 1; all at 0 (no second probe) when
    // below is kOneProbe.
    static constexpr int kOneProbe = -1;
    QString Save(const QString& name, int count, const std::function<int(int)>& channel1, int below = 10) const {
        std::string text = "2008-5-12\r\n9:41:07\r\n" + std::to_string(count) + "\r\n0\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n";
        for (int k = 1; k <= count; ++k) {
            const int channel2 = below == kOneProbe ? 0 : channel1(k) - below;
            text += std::to_string(channel1(k)) + "\r\n" + std::to_string(channel2) + "\r\n";
        }
        return Write(name, text);
    }
    QString Write(const QString& name, const std::string& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // Out of sac305: preheat 50 s. Up 1 °C/s to 245 at 220 s, down to 165.
    QString Failing(const QString& name) const {
        return Save(name, 300, [](int k) { return k <= 220 ? 25 + k : 245 - (k - 220); });
    }
    // Inside sac305 with one probe: PWI 80 %.
    QString Passing(const QString& name) const {
        return Save(
            name, 300,
            [](int k) {
                return k <= 100 ? 50 + k : k <= 180 ? 150 + (k - 100) * 5 / 8 : k <= 220 ? 200 + (k - 180) * 45 / 40
                                                                                       : 245 - (k - 220) * 3 / 2;
            },
            kOneProbe);
    }

    // Without a display, in the C locale, whatever the test's environment.
    static Finished Run(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));  // would need a display
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KORVALEN_HISTORY), arguments);
        Finished result;
        if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit) {
            result.status = process.exitCode();
        }
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
};

TEST_F(HistoryProgram, ReportOfAFolderWithOneBadFileAmongGoodOnes) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("runs")));
    Passing(QStringLiteral("runs/a-gold.txt"));
    Failing(QStringLiteral("runs/b-line3.txt"));
    // Starts as a history file, fails on a reading: named, unlike a file
    // that is no history file at all.
    Write(QStringLiteral("runs/c-bad.txt"),
          "2008-5-12\r\n9:41:07\r\n3\r\n0\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n25\r\n3x\r\n");
    const QString pdf = Path(QStringLiteral("report.pdf"));
    const Finished run = Run({QStringLiteral("--report"), pdf, QStringLiteral("--check"), QStringLiteral("sac305"),
                              Path(QStringLiteral("runs"))});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();  // a file failed: 1 wins over 3
    EXPECT_TRUE(run.err.contains(Path(QStringLiteral("runs/c-bad.txt")) + QStringLiteral(": '3x'"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(Path(QStringLiteral("runs/b-line3.txt")) + QStringLiteral(": FAIL against sac305")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    ASSERT_EQ(companion_test::PageCount(pdf), 2);
    const QString first = companion_test::PageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("a-gold.txt")));
    EXPECT_TRUE(first.contains(QStringLiteral("PWI 80 %")));
    EXPECT_TRUE(first.contains(QStringLiteral("PASS")));
    const QString second = companion_test::PageText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("b-line3.txt")));
    EXPECT_TRUE(second.contains(QStringLiteral("PWI 133 %")));
    EXPECT_TRUE(second.contains(QStringLiteral("FAIL")));
}

TEST_F(HistoryProgram, TrendCsvOfCheckedRunsEndsWithTheirCapability) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QString line = Failing(QStringLiteral("line.txt"));
    const QString csv = Path(QStringLiteral("trend.csv"));
    const Finished run = Run({QStringLiteral("--trend"), csv, QStringLiteral("--check"), QStringLiteral("sac305"), gold, line});
    EXPECT_EQ(run.status, 3) << run.err.toStdString();  // line.txt is out of its window
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 8);  // header, two runs, mean, sd, min, max, cpk
    EXPECT_EQ(rows[0], QStringLiteral("run,file,date,time,peak,seconds_above_liquidus,preheat_seconds,max_rise,max_fall,pwi"));
    // Peaks 245 and 245: no spread, no Cpk; above liquidus 43 and 55: mean 49,
    // sd 8.485, Cpk min(90 − 49, 49 − 30) / (3 × 8.485) = 0.7464.
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("mean,,,,245,49,65,")));
    EXPECT_TRUE(rows[7].startsWith(QStringLiteral("cpk,,,,,0.746")));
}

TEST_F(HistoryProgram, TrendPictureAndOverlayWithTheReferenceAsJson) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QString line = Failing(QStringLiteral("line.txt"));
    const Finished trend = Run({QStringLiteral("--trend"), Path(QStringLiteral("trend.png")), gold, line});
    EXPECT_EQ(trend.status, 0) << trend.err.toStdString();
    EXPECT_FALSE(QImage(Path(QStringLiteral("trend.png"))).isNull());

    const QString png = Path(QStringLiteral("overlay.png"));
    const Finished overlay =
        Run({QStringLiteral("--overlay"), png, QStringLiteral("--reference"), gold, QStringLiteral("--json"), line});
    EXPECT_EQ(overlay.status, 0) << overlay.err.toStdString();
    EXPECT_EQ(overlay.err, QString());
    EXPECT_FALSE(QImage(png).isNull());
    // One line of JSON: channel 1 of line.txt against gold.txt.
    EXPECT_TRUE(overlay.out.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(overlay.out.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(overlay.out.contains(QStringLiteral("\"channel\":1"))) << overlay.out.toStdString();
    EXPECT_TRUE(overlay.out.contains(QStringLiteral("\"seconds\":300"))) << overlay.out.toStdString();
}

TEST_F(HistoryProgram, AnOutputThatCannotBeWrittenLeavesNothing) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QString nowhere = Path(QStringLiteral("missing/report.pdf"));
    const Finished run = Run({QStringLiteral("--report"), nowhere, gold});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(nowhere + QStringLiteral(": "))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    // An output never replaces a run.
    const Finished replacing = Run({QStringLiteral("--overlay"), Path(QStringLiteral("x.png")), gold});
    EXPECT_EQ(replacing.status, 0);
    EXPECT_EQ(Run({QStringLiteral("--report"), gold + QStringLiteral(".pdf"), gold}).status, 0);
    QFile::rename(gold, gold + QStringLiteral(".pdf"));
    EXPECT_EQ(Run({QStringLiteral("--report"), gold + QStringLiteral(".pdf"), gold + QStringLiteral(".pdf")}).status, 2);
}

// What an earlier trend wrote into the folder and what a killed replacement
// left there are no runs: skipped quietly, named with --verbose.
TEST_F(HistoryProgram, AFolderStandsForItsHistoryFilesOnly) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("runs")));
    const QString gold = Passing(QStringLiteral("runs/gold.txt"));
    Failing(QStringLiteral("runs/line.txt"));
    const QString runs = Path(QStringLiteral("runs"));
    const QString csv = Path(QStringLiteral("runs/trend.csv"));
    const QString png = Path(QStringLiteral("runs/trend.png"));
    ASSERT_EQ(Run({QStringLiteral("--trend"), png, runs}).status, 0);
    ASSERT_EQ(Run({QStringLiteral("--trend"), csv, runs}).status, 0);
    const QString leftover = gold + QStringLiteral(".~Xy12Ab");
    ASSERT_TRUE(QFile::copy(gold, leftover));
    Finished run = Run({QStringLiteral("--trend"), csv, runs});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rows = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(rows.contains(QStringLiteral("\n2,"))) << rows.toStdString();
    EXPECT_FALSE(rows.contains(QStringLiteral("\n3,"))) << rows.toStdString();  // the run kept once
    run = Run({QStringLiteral("--verbose"), QStringLiteral("--trend"), csv, runs});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, leftover + QStringLiteral(": skipped: a leftover temporary file\n") + csv +
                           QStringLiteral(": skipped: not a history file\n") + png +
                           QStringLiteral(": skipped: not a history file\n"));
}

// A run of no reading or one has no curve: left out of the overlay and its
// JSON alike, and named.
TEST_F(HistoryProgram, OverlayLeavesOutRunsWithoutACurve) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QString line = Failing(QStringLiteral("line.txt"));
    const QString none = Save(QStringLiteral("none.txt"), 0, [](int) { return 0; });
    const QString one = Save(QStringLiteral("one.txt"), 1, [](int) { return 200; });
    const QString png = Path(QStringLiteral("overlay.png"));
    const Finished run = Run({QStringLiteral("--overlay"), png, QStringLiteral("--reference"), gold,
                              QStringLiteral("--json"), none, line, one});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, none + QStringLiteral(": fewer than 2 readings, nothing to draw; left out\n") + one +
                           QStringLiteral(": fewer than 2 readings, nothing to draw; left out\n"));
    EXPECT_EQ(run.out.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("line.txt"))) << run.out.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
}

// One window listed by its name is a ready window file; the whole list is not.
TEST_F(HistoryProgram, AListedWindowIsAReadyWindowFile) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const Finished one = Run({QStringLiteral("--list-windows"), QStringLiteral("--json"), QStringLiteral("sac305")});
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(one.out.count(QLatin1Char('\n')), 1);
    const QString window = Write(QStringLiteral("sac.json"), one.out.toStdString());
    Finished run = Run({QStringLiteral("--check"), window, gold});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const Finished all = Run({QStringLiteral("--list-windows"), QStringLiteral("--json")});
    const QString both = Write(QStringLiteral("both.json"), all.out.toStdString());
    run = Run({QStringLiteral("--check"), both, gold});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvalen-history: ") + both +
                                   QStringLiteral(": one window per file: another JSON value at byte ")))
        << run.err.toStdString();
}

struct BadLine {
    QStringList arguments;
    const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << "[" << c.arguments.join(QLatin1Char(' ')).toStdString() << "]"; }

class HistoryProgramBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(HistoryProgramBadLine, SaysWhyWithStatus2) {
    QProcess process;
    process.start(QStringLiteral(KORVALEN_HISTORY), GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                    .startsWith(QStringLiteral("korvalen-history: ") + QString::fromUtf8(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryProgramBadLine,
    ::testing::Values(BadLine{{"--report", "r.png", "a.txt"}, "--report needs a file name ending in .pdf"},
                      BadLine{{"--overlay", "o.csv", "a.txt"}, "--overlay needs a file name ending in .png or .pdf"},
                      BadLine{{"--trend", "t.pdf", "a.txt"}, "--trend needs a file name ending in .png or .csv"},
                      BadLine{{"--trend", "t.png", "--channel", "both", "a.txt"}, "--channel: 1 or 2 with --trend"},
                      BadLine{{"--overlay", "o.png", "--channel", "3", "a.txt"}, "--channel: 1, 2 or both"},
                      BadLine{{"--report", "r.pdf", "--reference", "g.txt", "a.txt"}, "--reference goes with --overlay"},
                      BadLine{{"--overlay", "o.png", "--check", "sac305", "a.txt"},
                              "--check goes with the table, --json, --report or --trend"},
                      BadLine{{"--report", "r.pdf", "--trend", "t.csv", "a.txt"}, "only one of"},
                      BadLine{{"--report", "r.pdf"}, "no history file given"}));

}  // namespace
