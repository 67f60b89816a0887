// The real korvalen-history drawing reports, overlays and trends of history
// files in a folder of the test's own: what it writes, says and returns.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "companion/command_line.h"
#include "companion/tests/terminal_columns.h"
#include "qttestsupport/pixels.h"
#include "qttestsupport/poppler.h"
#include "sqlitestore/sqlite_run_store.h"

using namespace qttestsupport;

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

    // Without a display, in the C locale or the one given, whatever the
    // test's environment (a process reads its locale once).
    static Finished Run(const QStringList& arguments, const QString& locale = QStringLiteral("C")) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));  // would need a display
        environment.remove(QStringLiteral("LANGUAGE"));  // Qt would take the user's language from it first
        environment.insert(QStringLiteral("LC_ALL"), locale);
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
    ASSERT_EQ(qttestsupport::PageCount(pdf), 2);
    const QString first = qttestsupport::PageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("a-gold.txt")));
    EXPECT_TRUE(first.contains(QStringLiteral("PWI 80 %")));
    EXPECT_TRUE(first.contains(QStringLiteral("PASS")));
    const QString second = qttestsupport::PageText(pdf, 2);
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
    EXPECT_EQ(rows[0], QStringLiteral("run,file,date,time,peak,seconds_above_liquidus,preheat_seconds,max_rise,max_fall,pwi,"
                                      "rule1,rule2,rule3,rule4"));
    // Peaks 245 and 245: no spread, no Cpk; above liquidus 43 and 55: mean 49,
    // sd 8.485, Cpk min(90 − 49, 49 − 30) / (3 × 8.485) = 0.7464.
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("mean,,,,245,49,65,")));
    EXPECT_TRUE(rows[7].startsWith(QStringLiteral("cpk,,,,,0.746")));
}

// Six runs of one probe, r1 … r6, recorded alike (so in file-name order),
// each up 1 °C/s to its peak and down again: peaks 240, 242, 244, 242, 242,
// 250. Against all six (mean 243.33, sd 3.50) the 250 is 1.9 sd above and
// breaks no rule; against the first five (mean 242, sd 1.41) it is 5.7 sd
// above: rule 1.
TEST_F(HistoryProgram, TrendRulesOnStandardOutputJudgedByTheBaseline) {
    const int peaks[] = {240, 242, 244, 242, 242, 250};
    for (int i = 0; i < 6; ++i) {
        const int peak = peaks[i];
        Save(QStringLiteral("r%1.txt").arg(i + 1), 300, [peak](int k) { return std::min(25 + k, 2 * peak - 25 - k); },
             kOneProbe);
    }
    const QString six = Path(QStringLiteral("r6.txt"));
    QStringList runs;
    for (int i = 1; i <= 6; ++i) {
        runs << Path(QStringLiteral("r%1.txt").arg(i));
    }
    const QString csv = Path(QStringLiteral("trend.csv"));
    const Finished all = Run(QStringList{QStringLiteral("--trend"), csv} + runs);
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_TRUE(all.out.startsWith(QStringLiteral("peak (°C): mean 243.33, sd 3.50 of all 6 runs\n"
                                                  "  no rule broken\n")))
        << all.out.toStdString();

    const Finished based = Run(QStringList{QStringLiteral("--trend"), csv, QStringLiteral("--baseline"), QStringLiteral("5")} + runs);
    EXPECT_EQ(based.status, 0) << based.err.toStdString();
    EXPECT_TRUE(based.out.startsWith(QStringLiteral("peak (°C): mean 242.00, sd 1.41 of the first 5 runs\n"
                                                    "  run 6 (") + six + QStringLiteral("): 250 °C, rule 1: beyond 3 sd\n")))
        << based.out.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 13);  // header, six runs, mean, sd, min, max, baseline mean and sd
    EXPECT_TRUE(rows[6].startsWith(QStringLiteral("6,") + six + QStringLiteral(",2008-5-12,9:41:07,250,")));
    EXPECT_TRUE(rows[6].section(QLatin1Char(','), -4, -4).split(QLatin1Char(';')).contains(QStringLiteral("peak")))
        << rows[6].toStdString();
    EXPECT_TRUE(rows[11].startsWith(QStringLiteral("baseline_mean,,,,242,"))) << rows[11].toStdString();
    EXPECT_TRUE(rows[12].startsWith(QStringLiteral("baseline_sd,,,,1.414213562,"))) << rows[12].toStdString();

    // As JSON, one line per statistic, the peak's first.
    const Finished json =
        Run(QStringList{QStringLiteral("--json"), QStringLiteral("--trend"), csv, QStringLiteral("--baseline"), QStringLiteral("5")} + runs);
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject first = QJsonDocument::fromJson(json.out.section(QLatin1Char('\n'), 0, 0).toUtf8()).object();
    EXPECT_EQ(first.value(QStringLiteral("statistic")).toString(), QStringLiteral("peak"));
    EXPECT_EQ(first.value(QStringLiteral("unit")).toString(), QStringLiteral("°C"));
    EXPECT_EQ(first.value(QStringLiteral("channel")).toDouble(), 1.0);
    EXPECT_EQ(first.value(QStringLiteral("mean")).toDouble(), 242.0);
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("sd")).toDouble(), std::sqrt(2.0));
    EXPECT_EQ(first.value(QStringLiteral("baseline")).toDouble(), 5.0);
    const QJsonArray points = first.value(QStringLiteral("points")).toArray();
    ASSERT_EQ(points.size(), 1) << json.out.toStdString();
    const QJsonObject point = points[0].toObject();
    EXPECT_EQ(point.value(QStringLiteral("run")).toDouble(), 6.0);
    EXPECT_EQ(point.value(QStringLiteral("file")).toString(), six);
    EXPECT_EQ(point.value(QStringLiteral("value")).toDouble(), 250.0);
    EXPECT_EQ(point.value(QStringLiteral("rules")).toArray(), QJsonArray{1});
    EXPECT_EQ(json.out.count(QLatin1Char('\n')), 5);  // peak, above liquidus, preheat, rise, fall

    // A baseline of more runs than were read: said, nothing written.
    QFile::remove(csv);
    const Finished tooMany = Run(QStringList{QStringLiteral("--trend"), csv, QStringLiteral("--baseline"), QStringLiteral("7")} + runs);
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_EQ(tooMany.err, csv + QStringLiteral(": a baseline of 7 runs, but only 6 were read; nothing written\n"));
    EXPECT_FALSE(QFile::exists(csv));
}

// A folder stored twice: the second time every run is already there and the
// rows are the same; facts that would be SQL elsewhere are kept as given.
TEST_F(HistoryProgram, RunsIntoTheStoreEachOnce) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("runs")));
    const QString gold = Passing(QStringLiteral("runs/gold.txt"));
    const QString line = Failing(QStringLiteral("runs/line.txt"));
    const QString runs = Path(QStringLiteral("runs"));
    const QString db = Path(QStringLiteral("runs.db"));
    const Finished init = Run({QStringLiteral("--store"), db, QStringLiteral("--init")});
    EXPECT_EQ(init.status, 0) << init.err.toStdString();
    EXPECT_EQ(init.out, db + QStringLiteral(": 0 new, 0 already there\n"));

    const QString product = QStringLiteral("'; DROP TABLE runs; --");
    const QString lot(10000, QLatin1Char('L'));
    const QStringList facts{QStringLiteral("--station"), QStringLiteral("line-3"), QStringLiteral("--product"), product,
                            QStringLiteral("--lot"), lot, QStringLiteral("--check"), QStringLiteral("sac305")};
    const Finished first = Run(QStringList{QStringLiteral("--store"), db} + facts + QStringList{runs});
    EXPECT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, db + QStringLiteral(": 2 new, 0 already there\n"));
    const auto rows = [&] {
        const auto store = core::store::SqliteRunStore::Open(db.toStdString(), false);
        std::vector<core::store::StoredRun> kept;
        for (const std::string& hash : store->Hashes()) {
            kept.push_back(*store->Find(hash));
        }
        return kept;
    };
    const std::vector<core::store::StoredRun> before = rows();
    ASSERT_EQ(before.size(), 2u);
    const Finished second = Run(QStringList{QStringLiteral("--store"), db} + facts + QStringList{runs, line});
    EXPECT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, db + QStringLiteral(": 0 new, 2 already there\n"));  // line.txt named twice, kept once
    const std::vector<core::store::StoredRun> after = rows();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].Hash, before[i].Hash);
        EXPECT_EQ(after[i].Facts, before[i].Facts);
        EXPECT_EQ(after[i].Figures, before[i].Figures);
        EXPECT_EQ(after[i].Facts.Product, product.toStdString());
        EXPECT_EQ(after[i].Facts.Lot, lot.toStdString());
        EXPECT_EQ(after[i].Facts.Station, "line-3");
        EXPECT_EQ(after[i].Window, "sac305");
    }
    // The failing run is kept with its verdict.
    const bool lineFails = std::any_of(after.begin(), after.end(), [&](const core::store::StoredRun& run) {
        return run.Facts.FileName == line.toStdString() && run.Pass == false;
    });
    EXPECT_TRUE(lineFails);

    // A lot past 65536 bytes, or no station, is a bad command line: nothing is opened.
    const Finished tooLong =
        Run({QStringLiteral("--store"), Path(QStringLiteral("other.db")), QStringLiteral("--init"), QStringLiteral("--lot"),
             QString(65537, QLatin1Char('L')), runs});
    EXPECT_EQ(tooLong.status, 2);
    EXPECT_EQ(tooLong.err, QStringLiteral("korvalen-history: lot: longer than 65536 bytes\n"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("other.db"))));
    const Finished noStation =
        Run({QStringLiteral("--store"), db, QStringLiteral("--station"), QString(), runs});
    EXPECT_EQ(noStation.status, 2);
    EXPECT_EQ(noStation.err, QStringLiteral("korvalen-history: station: empty\n"));

    // A history file is no store: refused, left as it was.
    const Finished notAStore = Run({QStringLiteral("--store"), gold, line});
    EXPECT_EQ(notAStore.status, 1);
    EXPECT_EQ(notAStore.err, QStringLiteral("korvalen-history: ") + gold + QStringLiteral(": the run store: file is not a database\n"));
}

// The pictures' colour of the first run, and the overlay's reference grey.
constexpr QRgb kFirstRunBlue = 0xff0072b2;
constexpr QRgb kReferenceGrey = 0xff969696;

TEST_F(HistoryProgram, TrendPictureAndOverlayWithTheReferenceAsJson) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QString line = Failing(QStringLiteral("line.txt"));
    const Finished trend = Run({QStringLiteral("--trend"), Path(QStringLiteral("trend.png")), gold, line});
    EXPECT_EQ(trend.status, 0) << trend.err.toStdString();
    // One chart per statistic of the table (peak, above liquidus, preheat,
    // rise, fall; the PWI only with a check), three a row: each of the five
    // cells holds the values' colour, the sixth is empty.
    const QImage trendImage(Path(QStringLiteral("trend.png")));
    ASSERT_EQ(trendImage.size(), QSize(1800, 1050));
    for (int cell = 0; cell < 6; ++cell) {
        const QRect area((cell % 3) * 600, (cell / 3) * 525, 600, 525);
        if (cell < 5) {
            EXPECT_GT(qttestsupport::RowsOf(trendImage, kFirstRunBlue, area, 30).size(), 50u) << cell;
        } else {
            EXPECT_TRUE(qttestsupport::RowsOf(trendImage, kFirstRunBlue, area, 30).empty());
        }
    }

    const QString png = Path(QStringLiteral("overlay.png"));
    const Finished overlay =
        Run({QStringLiteral("--overlay"), png, QStringLiteral("--reference"), gold, QStringLiteral("--json"),
             QStringLiteral("--align"), QStringLiteral("off"), line});
    EXPECT_EQ(overlay.status, 0) << overlay.err.toStdString();
    EXPECT_EQ(overlay.err, QString());
    // Both curves: the run's colour, and the reference's grey far beyond
    // what the same overlay without a reference has of it (its text and
    // grid edges).
    const QImage overlayImage(png);
    ASSERT_EQ(Run({QStringLiteral("--overlay"), Path(QStringLiteral("alone.png")), line}).status, 0);
    const QImage withoutReference(Path(QStringLiteral("alone.png")));
    EXPECT_GT(qttestsupport::RowsOf(overlayImage, kFirstRunBlue, overlayImage.rect(), 30).size(), 1000u);
    EXPECT_GT(qttestsupport::RowsOf(overlayImage, kReferenceGrey, overlayImage.rect(), 20).size(),
              qttestsupport::RowsOf(withoutReference, kReferenceGrey, withoutReference.rect(), 20).size() + 1000u);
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
    // A run whose name ends in .pdf, given as the report too: refused, the
    // run's bytes untouched.
    const QString runAsPdf = Path(QStringLiteral("run.pdf"));
    ASSERT_TRUE(QFile::copy(gold, runAsPdf));
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray runBytes = bytes(gold);
    ASSERT_TRUE(runBytes.startsWith("2008-5-12\r\n")) << runBytes.left(40).toStdString();  // a history file, not a report
    const Finished refused = Run({QStringLiteral("--report"), runAsPdf, runAsPdf});
    EXPECT_EQ(refused.status, 2) << refused.err.toStdString();
    EXPECT_EQ(bytes(runAsPdf), runBytes);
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

// A reference going up 1 °C/s from 26 °C to 225 °C at 200 s, then down; a
// run of the same recipe started `late` seconds later (the first reading
// held before), both probes 10 °C apart.
int Recipe(int k) { return k <= 200 ? 25 + k : 225 - (k - 200); }

TEST_F(HistoryProgram, DeviationFromAReferenceAlignedOrSecondBySecond) {
    const QString gold = Save(QStringLiteral("gold.txt"), 300, Recipe);
    const QString late = Save(QStringLiteral("late.txt"), 300, [](int k) { return Recipe(std::max(1, k - 20)); });
    // Aligned at 100 °C (second 75 of the reference, 95 of the run): the same run.
    const Finished table = Run({QStringLiteral("--reference"), gold, late});
    EXPECT_EQ(table.status, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.contains(QStringLiteral("against the reference ") + gold +
                                   QStringLiteral(" (aligned at 100 °C, tolerance 10 °C): shift -20 s\n"
                                                  "    channel 1  max 0 °C at 95 s, RMS 0.0 °C\n"
                                                  "    channel 2  max 0 °C at 95 s, RMS 0.0 °C\n"
                                                  "  warnings  none\n")))
        << table.out.toStdString();
    // Second by second the late run falls behind 1 °C a second to 20 °C
    // colder at 21 s; beyond a tolerance of 15 °C from second 17 on.
    const Finished off = Run({QStringLiteral("--json"), QStringLiteral("--reference"), gold, QStringLiteral("--align"),
                              QStringLiteral("off"), QStringLiteral("--tolerance"), QStringLiteral("15"), late});
    EXPECT_EQ(off.status, 0) << off.err.toStdString();
    for (const char* expected :
         {"\"align\":null", "\"shift\":0", "\"tolerance\":15", "\"max_deviation\":-20", "\"max_deviation_second\":21",
          "{\"channel\":1,\"second\":17,\"text\":\"channel 1 16 °C below the reference from 17 s\"}"}) {
        EXPECT_TRUE(off.out.contains(QString::fromUtf8(expected))) << expected << "\n" << off.out.toStdString();
    }
}

TEST_F(HistoryProgram, WatchdogFindingsInTableJsonAndReport) {
    // Channel 2 falls off at second 100 and is held at its last value (the
    // station's spike filter) while channel 1 climbs: flat from 99 (114 and
    // 115 °C) on; channel 1 spikes at 150.
    std::string text = "2008-5-12\r\n9:41:07\r\n200\r\n0\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n";
    for (int k = 1; k <= 200; ++k) {
        const int channel1 = Recipe(k) + (k == 150 ? 30 : 0);
        const int channel2 = Recipe(std::min(k, 100)) - 10;
        text += std::to_string(channel1) + "\r\n" + std::to_string(channel2) + "\r\n";
    }
    const QString loose = Write(QStringLiteral("loose.txt"), text);
    const QString clean = Save(QStringLiteral("clean.txt"), 200, Recipe);
    const QString stuck = QStringLiteral("99 s  channel 2  stuck: loose probe, or readings replaced by the spike filter");
    const QString spike = QStringLiteral("150 s  channel 1  spike");

    const Finished table = Run({loose, clean});
    EXPECT_EQ(table.status, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.contains(QStringLiteral("  warnings\n    ") + stuck + QStringLiteral("\n    ") + spike +
                                   QStringLiteral("\n\n")))
        << table.out.toStdString();
    EXPECT_TRUE(table.out.endsWith(QStringLiteral("  warnings  none\n"))) << table.out.toStdString();

    const Finished json = Run({QStringLiteral("--json"), loose});
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"warnings\":[{\"channel\":2,\"second\":99,\"text\":\"stuck: "
                                                 "loose probe, or readings replaced by the spike filter\"},{\"channel\":1,"
                                                 "\"second\":150,\"text\":\"spike\"}]")))
        << json.out.toStdString();

    const QString pdf = Path(QStringLiteral("report.pdf"));
    const Finished report = Run({QStringLiteral("--report"), pdf, QStringLiteral("--reference"), clean, loose, clean});
    EXPECT_EQ(report.status, 0) << report.err.toStdString();
    ASSERT_EQ(qttestsupport::PageCount(pdf), 2);
    const QString first = qttestsupport::PageText(pdf, 1).simplified();
    for (const QString& expected : {QStringLiteral("Warnings"), stuck.simplified(), spike.simplified(),
                                    QStringLiteral("shift 0 s"), QStringLiteral("channel 1 max 30 °C at 150 s")}) {
        EXPECT_TRUE(first.contains(expected)) << expected.toStdString() << "\n" << first.toStdString();
    }
    const QString second = qttestsupport::PageText(pdf, 2).simplified();
    EXPECT_TRUE(second.contains(QStringLiteral("Warnings none"))) << second.toStdString();
}

// The overlay draws each run shifted by its alignment, so a run that is the
// reference 20 s late lies on the reference; its legend says so.
TEST_F(HistoryProgram, OverlayAlignedRunLiesOnTheReference) {
    const QString gold = Save(QStringLiteral("gold.txt"), 300, Recipe);
    const QString late = Save(QStringLiteral("late.txt"), 300, [](int k) { return Recipe(std::max(1, k - 20)); });
    const QString png = Path(QStringLiteral("o.png"));
    const Finished aligned = Run({QStringLiteral("--overlay"), png, QStringLiteral("--reference"), gold,
                                  QStringLiteral("--json"), late});
    EXPECT_EQ(aligned.status, 0) << aligned.err.toStdString();
    for (const char* expected : {"\"shift\":-20", "\"max_abs_diff\":0", "\"rms\":0"}) {
        EXPECT_TRUE(aligned.out.contains(QString::fromUtf8(expected))) << expected << "\n" << aligned.out.toStdString();
    }
    const QString pdf = Path(QStringLiteral("o.pdf"));
    ASSERT_EQ(Run({QStringLiteral("--overlay"), pdf, QStringLiteral("--reference"), gold, late}).status, 0);
    EXPECT_TRUE(qttestsupport::PageText(pdf, 1).simplified().contains(
        QStringLiteral("max 0 °C at 95 s, RMS 0.0 °C, shift -20 s")))
        << qttestsupport::PageText(pdf, 1).toStdString();
    // Off: second by second, as recorded.
    const Finished off = Run({QStringLiteral("--overlay"), png, QStringLiteral("--reference"), gold,
                              QStringLiteral("--json"), QStringLiteral("--align"), QStringLiteral("off"), late});
    EXPECT_TRUE(off.out.contains(QStringLiteral("\"max_abs_diff\":20"))) << off.out.toStdString();
    EXPECT_TRUE(off.out.contains(QStringLiteral("\"shift\":0"))) << off.out.toStdString();
}

// --cfx-json through the real program: the product from its folder, the
// host's name as the sender, the same ids for the same run every time, and
// the envelope's time stamp now with the zone's offset.
TEST_F(HistoryProgram, CfxJsonOfASavedRun) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("products")));
    Write(QStringLiteral("products/board.json"), R"({"name": "board-a", "recipe": "SAC fast", "window": "sac305"})");
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QStringList arguments{QStringLiteral("--cfx-json"),  QStringLiteral("--product"),
                                QStringLiteral("board-a"),     QStringLiteral("--products"),
                                Path(QStringLiteral("products")), QStringLiteral("--lot"),
                                QStringLiteral("L-0042"),      gold};
    const Finished first = Run(arguments);
    const Finished second = Run(arguments);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, QString());
    QJsonParseError error;
    const QJsonObject envelope = QJsonDocument::fromJson(first.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << first.out.toStdString();
    EXPECT_EQ(envelope.value(QStringLiteral("MessageName")).toString(),
              QStringLiteral("CFX.Production.Processing.UnitsProcessed"));
    EXPECT_EQ(envelope.value(QStringLiteral("Source")).toString(),
              QStringLiteral("korvalen.") + QSysInfo::machineHostName());
    const QDateTime stamped = QDateTime::fromString(envelope.value(QStringLiteral("TimeStamp")).toString(), Qt::ISODate);
    EXPECT_LT(std::abs(stamped.secsTo(QDateTime::currentDateTime())), 600) << first.out.toStdString();
    const QJsonObject data = envelope.value(QStringLiteral("MessageBody"))
                                 .toObject()
                                 .value(QStringLiteral("CommonProcessData"))
                                 .toObject();
    EXPECT_EQ(data.value(QStringLiteral("ProductName")).toString(), QStringLiteral("board-a"));
    EXPECT_EQ(data.value(QStringLiteral("RecipeName")).toString(), QStringLiteral("SAC fast"));
    EXPECT_EQ(data.value(QStringLiteral("LotID")).toString(), QStringLiteral("L-0042"));
    EXPECT_EQ(data.value(QStringLiteral("Result")).toString(), QStringLiteral("Passed"));
    const auto idOf = [](const QString& out) {
        return QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("UniqueID")).toString();
    };
    EXPECT_EQ(idOf(first.out), idOf(second.out));
    EXPECT_EQ(idOf(first.out).size(), 36);
}

// ---- in the user's language ----

const QString kChinese = QStringLiteral("zh_CN.UTF-8");
const QString kGerman = QStringLiteral("de_DE.UTF-8");

// Without a catalogue of the user's language the help is as written, byte
// for byte; with one it is translated, and so are the complaints.
TEST_F(HistoryProgram, HelpInTheUsersLanguage) {
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"}) {
        const Finished help = Run({QStringLiteral("--help")}, QString::fromLatin1(locale));
        EXPECT_EQ(help.status, 0) << locale;
        EXPECT_EQ(help.out.toStdString(), std::string(companion::kUsage) + companion::kTrendRulesUsage +
                                              companion::kStoreUsage + companion::kCfxUsage)
            << locale;
    }
    const Finished chinese = Run({QStringLiteral("--help")}, kChinese);
    EXPECT_TRUE(chinese.out.startsWith(QStringLiteral("用法: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]\n")))
        << chinese.out.toStdString();
    for (const QString& words : {QStringLiteral("  --check WINDOW      将每次测温与工艺窗口比对"),
                                 QStringLiteral("保温区"), QStringLiteral("退出状态：0 完成")}) {
        EXPECT_TRUE(chinese.out.contains(words)) << words.toStdString() << "\n" << chinese.out.toStdString();
    }
    const Finished german = Run({QStringLiteral("--help")}, kGerman);
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf: korvalen-history [OPTIONS] RUN.txt"))) << german.out.toStdString();
    for (const QString& words : {QStringLiteral("  --check WINDOW      jeden Lauf gegen ein Prozessfenster prüfen"),
                                 QStringLiteral("Haltezone"), QStringLiteral("Exit-Status: 0 fertig")}) {
        EXPECT_TRUE(german.out.contains(words)) << words.toStdString() << "\n" << german.out.toStdString();
    }
    const Finished bad = Run({QStringLiteral("--window"), QStringLiteral("0"), QStringLiteral("a.txt")}, kChinese);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("korvalen-history: --window: 至少 1 s\n用法: korvalen-history")))
        << bad.err.toStdString();
}

// The report's headings and verdicts in the user's language, its Chinese
// in a CJK font embedded in the file, no word over another; in English as
// it has always read.
TEST_F(HistoryProgram, ReportInTheUsersLanguage) {
    const QString gold = Passing(QStringLiteral("gold.txt"));
    const QString line = Failing(QStringLiteral("line.txt"));
    const auto report = [&](const QString& locale) {
        const QString pdf = Path(locale + QStringLiteral(".pdf"));
        const Finished run = Run({QStringLiteral("--report"), pdf, QStringLiteral("--check"), QStringLiteral("sac305"),
                                  gold, line},
                                 locale);
        EXPECT_EQ(run.status, 3) << locale.toStdString() << run.err.toStdString();
        EXPECT_EQ(qttestsupport::PageCount(pdf), 2) << locale.toStdString();
        return pdf;
    };
    struct Expected {
        QString Locale;
        QStringList Gold;  // the headings, a statistic, the verdict
        QStringList Line;
        QString NotOnGold;
    };
    for (const Expected& expected :
         {Expected{QStringLiteral("C"),
                   {QStringLiteral("Statistic Channel Value Window Share used In/out"), QStringLiteral("Peak"),
                    QStringLiteral("PWI 80 %"), QStringLiteral("PASS")},
                   {QStringLiteral("Preheat time 1 50 s 60 to 120 s -133 % out, worst"), QStringLiteral("FAIL")},
                   QStringLiteral("FAIL")},
          Expected{kGerman,
                   {QStringLiteral("Kennwert Kanal Wert Fenster Genutzter Anteil Im Fenster"),
                    QStringLiteral("Spitzentemperatur"), QStringLiteral("PWI 80 %"), QStringLiteral("i. O.")},
                   {QStringLiteral("Vorheizzeit 1 50 s 60 bis 120 s -133 % außerhalb, schlechtester"),
                    QStringLiteral("n. i. O.")},
                   QStringLiteral("n. i. O.")},
          Expected{kChinese,
                   {QStringLiteral("指标 通道 数值 窗口 窗口占比 窗口内/外"), QStringLiteral("峰值温度"),
                    QStringLiteral("PWI 80 %"), QStringLiteral("合格")},
                   {QStringLiteral("预热时间 1 50 s 60 至 120 s -133 % 窗口外，最差"), QStringLiteral("不合格")},
                   QStringLiteral("不合格")}}) {
        const QString pdf = report(expected.Locale);
        const QString first = qttestsupport::PageText(pdf, 1).simplified();
        const QString second = qttestsupport::PageText(pdf, 2).simplified();
        for (const QString& words : expected.Gold) {
            EXPECT_TRUE(first.contains(words)) << words.toStdString() << "\n" << first.toStdString();
        }
        EXPECT_FALSE(first.contains(expected.NotOnGold)) << first.toStdString();
        for (const QString& words : expected.Line) {
            EXPECT_TRUE(second.contains(words)) << words.toStdString() << "\n" << second.toStdString();
        }
    }
    // English without a catalogue: the words of the C locale's page.
    const QString english = report(QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(qttestsupport::PageText(english, 1), qttestsupport::PageText(Path(QStringLiteral("C.pdf")), 1));
    // Chinese: a CJK font in the file, every character drawn apart.
    const QString chinese = Path(kChinese + QStringLiteral(".pdf"));
    EXPECT_TRUE(QString::fromUtf8(RunTool(QStringLiteral("pdffonts"), {chinese})).contains(QStringLiteral("UMing")));
    for (const int page : {1, 2}) {
        const std::vector<qttestsupport::PageWord> words = qttestsupport::PageWords(chinese, page);
        ASSERT_GT(words.size(), 50U);
        const QStringList over = WordsOverOthers(words);
        EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
    }
}

// What the analysis found in a run (a spike, a run that never reaches the
// alignment temperature) reads in the user's language on the report too.
TEST_F(HistoryProgram, ReportFindingsInTheUsersLanguage) {
    const QString gold = Save(QStringLiteral("gold.txt"), 300, Recipe);
    const QString spiky = Save(QStringLiteral("spiky.txt"), 200, [](int k) { return Recipe(k) + (k == 150 ? 30 : 0); });
    const QString cold = Save(QStringLiteral("cold.txt"), 60, [](int k) { return 25 + k; });
    const QString pdf = Path(QStringLiteral("findings.pdf"));
    const Finished run = Run({QStringLiteral("--report"), pdf, QStringLiteral("--reference"), gold, spiky, cold}, kChinese);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString first = qttestsupport::PageText(pdf, 1).simplified();
    EXPECT_TRUE(first.contains(QStringLiteral("150 s 通道 1 尖峰"))) << first.toStdString();
    const QString second = qttestsupport::PageText(pdf, 2).simplified();
    EXPECT_TRUE(second.contains(QStringLiteral("未对齐：从未达到 100 °C"))) << second.toStdString();
}

// The check table in Chinese: every cell starts (names) or ends (numbers) in
// the same terminal column on every line, a Han character taking two.
TEST_F(HistoryProgram, TerminalTableInChineseLinesUp) {
    const QString line = Failing(QStringLiteral("line.txt"));
    const Finished run = Run({QStringLiteral("--check"), QStringLiteral("sac305"), line}, kChinese);
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral(": 对照 sac305 不合格：预热时间（通道 1, 2）"))) << run.err.toStdString();
    const std::string out = run.out.toStdString();
    const std::vector<std::string> lines = terminal_test::LinesBetween(out, "指标", "PWI");
    ASSERT_EQ(lines.size(), 11U) << out;
    EXPECT_EQ(terminal_test::LinesOutOfColumn(lines), std::vector<std::string>()) << out;
    // The statistics above it: the channels' figures under their names.
    const std::vector<std::string> figures = terminal_test::LinesBetween(out, "通道 1", "探头温差");
    ASSERT_EQ(figures.size(), 8U) << out;
    const terminal_test::CellColumns channels = terminal_test::CellsOf(figures.front());
    ASSERT_EQ(channels.size(), 2U) << figures.front();
    for (std::size_t i = 1; i < figures.size(); ++i) {
        const terminal_test::CellColumns cells = terminal_test::CellsOf(figures[i]);
        ASSERT_EQ(cells.size(), 3U) << figures[i];
        EXPECT_EQ(cells[1].first, channels[0].first) << figures[i];
        EXPECT_EQ(cells[2].first, channels[1].first) << figures[i];
    }
}

// JSON is data: the same bytes whatever the language, its texts (why a
// figure is missing, the warnings, why a run is not aligned) in English.
TEST_F(HistoryProgram, JsonIsTheSameInEveryLanguage) {
    const QString gold = Save(QStringLiteral("gold.txt"), 300, Recipe);
    const QString line = Failing(QStringLiteral("line.txt"));
    const QString cold = Save(QStringLiteral("cold.txt"), 60, [](int k) { return 25 + k; });
    const QStringList arguments{QStringLiteral("--json"), QStringLiteral("--check"), QStringLiteral("sac305"),
                                QStringLiteral("--reference"), gold, line, cold};
    const Finished english = Run(arguments);
    const Finished chinese = Run(arguments, kChinese);
    EXPECT_EQ(english.status, 3);
    EXPECT_EQ(chinese.status, 3);
    EXPECT_EQ(chinese.out.toStdString(), english.out.toStdString());
    for (const char* text : {"\"why\":\"never reaches 200 °C\"", "\"shift_why\":\"never reaches 100 °C\""}) {
        EXPECT_TRUE(english.out.contains(QString::fromUtf8(text))) << text << "\n" << english.out.toStdString();
    }
    EXPECT_NE(chinese.err, english.err);  // the messages are the user's
}

struct BadLine {
    QStringList arguments;
    const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << "[" << c.arguments.join(QLatin1Char(' ')).toStdString() << "]"; }

class HistoryProgramBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(HistoryProgramBadLine, SaysWhyWithStatus2) {
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();  // whatever the user's language
    english.remove(QStringLiteral("LANGUAGE"));
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(english);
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
                      BadLine{{"--trend", "t.csv", "--reference", "g.txt", "a.txt"},
                              "--reference goes with the table, --json, --report or --overlay"},
                      BadLine{{"--reference", "g.txt", "--align", "warm", "a.txt"},
                              "--align takes a temperature from 1 to 500 °C or off, not 'warm'\n"},
                      BadLine{{"--reference", "g.txt", "--align", "", "a.txt"}, "--align needs a value\n"},
                      BadLine{{"--overlay", "o.png", "--align", "7000", "a.txt"},
                              "--align takes a temperature from 1 to 500 °C or off, not '7000'\n"},
                      BadLine{{"--reference", "g.txt", "--tolerance", "-1", "a.txt"},
                              "--tolerance takes a temperature from 1 to 500 °C, not '-1'\n"},
                      BadLine{{"--reference", "g.txt", "--tolerance", "2.5", "a.txt"},
                              "--tolerance takes a temperature from 1 to 500 °C, not '2.5'\n"},
                      BadLine{{"--tolerance", "5", "a.txt"}, "--tolerance goes with --reference"},
                      BadLine{{"--json", "--align", "100", "a.txt"}, "--align goes with --reference or --overlay"},
                      BadLine{{"--overlay", "o.png", "--check", "sac305", "a.txt"},
                              "--check goes with the table, --json, --report or --trend"},
                      BadLine{{"--report", "r.pdf", "--trend", "t.csv", "a.txt"}, "only one of"},
                      BadLine{{"--report", "r.pdf"}, "no history file given"}));

}  // namespace
