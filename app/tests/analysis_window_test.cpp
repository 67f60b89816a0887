// The run analysis window on the station: driven by a scripted recorder
// through a run, after Open of a saved run, and through its own controls.
// Its table and verdict are read back as a user (or a screen reader) sees
// them.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QComboBox>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QXYSeries>
#include <QChart>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "analysis/run_summary.h"
#include "app/analysis_follower.h"
#include "app/analysis_module.h"
#include "app/run_recording.h"
#include "app/tests/history_rig.h"
#include "app/tests/pdf_checks.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/run_inputs.h"
#include "qttestsupport/wait_until.h"
#include "reference/live_analysis.h"

using namespace station;
using namespace qtshared;
using namespace qttestsupport;

namespace {

using namespace historyrig;

// The recorder's answers, one receive event each, to the window's requests.
struct ScriptedRecorder {
    HistoryRig& rig;
    void Answer(std::uint8_t byte) { rig.comm.Deliver({byte}); }
    void StartRun() {
        rig.Click("RUN_button");
        for (std::uint8_t byte : {4, 150, 90, 183, 60, 235, 40}) {
            Answer(byte);
        }
        Answer(1);
    }
    // A tick's request, then the five answers of one reading pair (°C).
    void Reading(int c1, int c2) {
        rig.window->FirePollTick();
        const int h1 = c1 * 10 / 256, l1 = c1 * 10 % 256, h2 = c2 * 10 / 256, l2 = c2 * 10 % 256;
        for (int byte : {h1, l1, h2, l2, (h1 + l1 + h2 + l2) % 256}) {
            Answer(static_cast<std::uint8_t>(byte));
        }
    }
    void Stop() {
        rig.Click("STOP_Button");
        Answer(2);
    }
};

struct AnalysisRig : HistoryRig {
    LiveAnalysisFollower* analysis{};
    std::optional<QString> openFile;  // what the window's file dialogs answer
    std::optional<QString> saveFile;

    // As the program wires it: the record (with a folder) first, then the analysis.
    explicit AnalysisRig(AnalysisRequest request = {}, const QString& recordFolder = QString(),
                         core::RecordFiles& files = core::SystemRecordFiles()) {
        request.wanted = true;
        if (!recordFolder.isEmpty()) {
            window->RecordRunsInto(recordFolder);
        }
        AnalysisDialogs dialogs{[this](QWidget*, const QString&) { return openFile; },
                                [this](QWidget*, const QString&) { return saveFile; }};
        auto follower = std::make_unique<LiveAnalysisFollower>(AnalysisStartFor(request, *window), dialogs, files);
        analysis = follower.get();
        FollowAnalysis(*window, std::move(follower));
        analysis->View()->show();
    }
    void StartRun() { ScriptedRecorder{*this}.StartRun(); }
    // Run, then readings rising 2 °C a second from 30 and 28 °C until
    // `drawn` are drawn (the last answer is stored only).
    void RunRising(int drawn) {
        StartRun();
        for (int k = 0; k <= drawn; ++k) {
            Reading(30 + 2 * k, 28 + 2 * k);
        }
    }
    void Reading(int c1, int c2) { ScriptedRecorder{*this}.Reading(c1, c2); }
    void Stop() { ScriptedRecorder{*this}.Stop(); }
    QTableWidget* Table() const { return analysis->View()->findChild<QTableWidget*>(QStringLiteral("Statistics")); }
    QLabel* Verdict() const { return analysis->View()->findChild<QLabel*>(QStringLiteral("Verdict")); }
    QString Problem() const { return analysis->View()->findChild<QLabel*>(QStringLiteral("Problem"))->text(); }
    QComboBox* WindowBox() const { return analysis->View()->findChild<QComboBox*>(QStringLiteral("WindowChoice")); }
    // The table's cell of a statistic's label, a channel ("1", "2") and a column's header.
    QString Cell(const QString& statistic, const QString& channel, const QString& column) const {
        QTableWidget* table = Table();
        int at = -1;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)->text() == column) {
                at = c;
            }
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0)->text() == statistic && table->item(r, 1)->text() == channel) {
                return at < 0 ? QStringLiteral("(no column)") : table->item(r, at)->text();
            }
        }
        return QStringLiteral("(no row)");
    }
    void ClickInWindow(const char* name) {
        QPushButton* button = analysis->View()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Choose(const QString& entry) {
        const int index = WindowBox()->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        WindowBox()->setCurrentIndex(index);
        emit WindowBox()->activated(index);
    }
};

AnalysisRequest Checked(const char* window) {
    AnalysisRequest request;
    request.windowName = QString::fromUtf8(window);
    request.window = core::analysis::BuiltInWindow(window);
    return request;
}

// A run of 30 drawn readings rising 2 °C a second: the table follows it
// reading by reading, the verdict says it is running, and once the Stop is
// acknowledged the verdict is final and the table shows the final figures.
TEST(AnalysisWindow, FollowsARunOfThirtyReadingsToItsVerdict) {
    AnalysisRig rig(Checked("sac305"));
    EXPECT_EQ(rig.analysis->View()->windowTitle(), QStringLiteral("Run analysis"));
    const QStringList columns{QStringLiteral("Statistic"), QStringLiteral("Channel"), QStringLiteral("So far"),
                              QStringLiteral("Expected"),  QStringLiteral("Window"),  QStringLiteral("Share"),
                              QStringLiteral("In/out")};
    for (int c = 0; c < rig.Table()->columnCount(); ++c) {
        EXPECT_EQ(rig.Table()->horizontalHeaderItem(c)->text(), columns.value(c));
    }
    EXPECT_EQ(rig.Table()->columnCount(), 7);
    EXPECT_EQ(rig.Table()->accessibleName(), QStringLiteral("Statistics"));
    EXPECT_EQ(rig.Verdict()->accessibleDescription(), QStringLiteral("Verdict"));

    // Nothing runs before Run: the station waits for a command.
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("Waiting for a run"));
    EXPECT_EQ(rig.Verdict()->accessibleName(), QStringLiteral("Waiting for a run"));
    DrainPostedEvents();
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("Waiting for a run"));

    rig.StartRun();
    EXPECT_EVENTUALLY_EQ(rig.Verdict()->text(), QStringLiteral("Running"));
    rig.Reading(30, 28);  // stored, not drawn
    for (int k = 1; k <= 30; ++k) {
        rig.Reading(30 + 2 * k, 28 + 2 * k);
        if (k == 10) {
            ASSERT_TRUE(WaitUntil([&] { return rig.Cell("peak", "1", "So far") == QStringLiteral("48 °C"); }))
                << rig.Cell("peak", "1", "So far").toStdString();
        }
    }
    // Drawn: the readings delivered before the last, 30, 32, ..., 88 and 28, 30, ..., 86.
    ASSERT_TRUE(WaitUntil([&] { return rig.window->State().PlottedCount == 30; }));
    ASSERT_TRUE(WaitUntil([&] { return rig.Cell("peak", "1", "So far") == QStringLiteral("88 °C"); }));
    EXPECT_EQ(rig.Cell("peak", "2", "So far"), QStringLiteral("86 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("230 to 250 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QString());  // no reference, no forecast
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("Running"));
    EXPECT_EQ(rig.Verdict()->accessibleName(), rig.Verdict()->text());

    rig.Stop();
    ASSERT_TRUE(WaitUntil([&] { return rig.Verdict()->text().startsWith(QStringLiteral("FAIL")); }))
        << rig.Verdict()->text().toStdString();
    // Never at the liquidus, so its time above it has no value, and no PWI.
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("FAIL, PWI n/a"));
    EXPECT_EQ(rig.Cell("peak", "1", "So far"), QStringLiteral("88 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "In/out"), QStringLiteral("out"));
    EXPECT_EQ(rig.Cell("peak", "1", "Share"), QStringLiteral("< -999 %"));  // 88 against 230–250: -1520 %
    EXPECT_EQ(rig.Cell("max rise", "1", "So far"), QStringLiteral("2.00 °C/s"));
    EXPECT_EQ(rig.Cell("max rise", "2", "So far"), QStringLiteral("2.00 °C/s"));
    EXPECT_EQ(rig.Cell("probe difference", "1, 2", "So far"), QStringLiteral("2 °C"));
    EXPECT_TRUE(rig.errors.isEmpty());
}

// A peak already above the window's top fails the run at once, naming it.
TEST(AnalysisWindow, APeakAboveTheWindowFailsDuringTheRun) {
    AnalysisRig rig(Checked("sac305"));
    rig.StartRun();
    rig.Reading(240, 240);  // the station's spike filter takes steps of 10 °C at most
    for (int t : {245, 249, 252, 255, 251}) {
        rig.Reading(t, t - 3);
    }
    ASSERT_TRUE(WaitUntil([&] { return rig.Verdict()->text().startsWith(QStringLiteral("FAIL at ")); }))
        << rig.Verdict()->text().toStdString();
    EXPECT_TRUE(rig.Verdict()->text().contains(QStringLiteral("peak"))) << rig.Verdict()->text().toStdString();
    EXPECT_EQ(rig.Verdict()->accessibleName(), rig.Verdict()->text());
}

// After Open the run is analysed as finished; choosing another window or
// none recomputes at once; a window file that cannot be read is refused
// with its reason, and the window in use stays.
TEST(AnalysisWindow, OpenedRunAndTheWindowsChoice) {
    AnalysisRig rig(Checked("sac305"));
    WriteAll(rig.Path("run.txt"), HistoryFile(30));  // channel 1 from 21 to 50 °C
    rig.Open(rig.Path("run.txt"));
    ASSERT_TRUE(WaitUntil([&] { return rig.Cell("peak", "1", "So far") == QStringLiteral("50 °C"); }))
        << rig.Cell("peak", "1", "So far").toStdString();
    EXPECT_TRUE(rig.Verdict()->text().startsWith(QStringLiteral("FAIL, PWI"))) << rig.Verdict()->text().toStdString();
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("230 to 250 °C"));

    rig.Choose(QStringLiteral("sn63pb37"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"),
              QString::fromUtf8(core::analysis::LimitsText(
                  *core::analysis::LimitsOf(*core::analysis::BuiltInWindow("sn63pb37"),
                                            core::analysis::Statistic::Peak),
                  "°C")));
    rig.Choose(QStringLiteral("No window"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QString());
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("Finished"));

    WriteAll(rig.Path("broken.json"), "{\"liquidus\": ");
    rig.openFile = rig.Path("broken.json");
    rig.Choose(QStringLiteral("Window file…"));
    EXPECT_TRUE(rig.Problem().contains(QStringLiteral("broken.json: not JSON"))) << rig.Problem().toStdString();
    EXPECT_EQ(rig.WindowBox()->currentText(), QStringLiteral("No window"));
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("Finished"));

    WriteAll(rig.Path("line.json"),
             R"({"name": "my-line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [40, 60]}})");
    rig.openFile = rig.Path("line.json");
    rig.Choose(QStringLiteral("Window file…"));
    EXPECT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
    EXPECT_EQ(rig.WindowBox()->currentText(), QStringLiteral("line.json"));
    EXPECT_EQ(rig.Cell("peak", "1", "In/out"), QStringLiteral("in"));
    EXPECT_TRUE(rig.Verdict()->text().startsWith(QStringLiteral("PASS, PWI 50 %"))) << rig.Verdict()->text().toStdString();

    // Run clears the opened run's analysis.
    rig.StartRun();
    ASSERT_TRUE(WaitUntil([&] { return rig.Verdict()->text() == QStringLiteral("Running"); }))
        << rig.Verdict()->text().toStdString();
}

// A product's own window (no file, no built-in one) stays in the choice by
// its name: chosen again after another, it is taken as the product gave it.
TEST(AnalysisWindow, AProductsOwnWindowCanBeChosenAgain) {
    AnalysisRequest request;
    request.window = core::analysis::WindowFromText(
        R"({"name": "board-a line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [40, 60]}})", "board-a");
    request.windowName = QStringLiteral("board-a line");
    AnalysisRig rig(request);
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("40 to 60 °C"));
    rig.Choose(QStringLiteral("sac305"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("230 to 250 °C"));
    rig.Choose(QStringLiteral("board-a line"));
    EXPECT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("40 to 60 °C"));
}

// A window file given on the command line stays in the choice by its file:
// chosen again after another, it is read again from the same file.
TEST(AnalysisWindow, WindowFileFromTheCommandLineCanBeChosenAgain) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("line.json"));
    WriteAll(file, R"({"name": "my-line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [40, 60]}})");
    AnalysisRequest request;
    request.windowName = file;
    request.window = qtshared::ReadProcessWindow(file.toStdString());
    AnalysisRig rig(request);
    EXPECT_EQ(rig.WindowBox()->currentText(), QStringLiteral("line.json"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("40 to 60 °C"));
    rig.Choose(QStringLiteral("sac305"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("230 to 250 °C"));
    rig.Choose(QStringLiteral("line.json"));
    EXPECT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("40 to 60 °C"));
}

// A reference: refused with its reason when it cannot be read; once read,
// the run is compared and forecast, and "None" clears it.
TEST(AnalysisWindow, ReferenceChosenRefusedAndCleared) {
    AnalysisRig rig(Checked("sac305"));
    rig.openFile = rig.Path("missing.txt");
    rig.ClickInWindow("ReferenceButton");
    EXPECT_TRUE(rig.Problem().contains(QStringLiteral("missing.txt: File not found"))) << rig.Problem().toStdString();

    WriteAll(rig.Path("gold.txt"), HistoryFile(60));
    rig.openFile = rig.Path("gold.txt");
    rig.ClickInWindow("ReferenceButton");
    EXPECT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
    EXPECT_EQ(rig.analysis->View()->findChild<QLabel*>(QStringLiteral("ReferenceName"))->text(), rig.Path("gold.txt"));
    // With a reference and no run, nothing is aligned, so nothing forecast.
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QStringLiteral("no alignment"));

    rig.ClickInWindow("NoReferenceButton");
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QString());
}

// A run against its reference, aligned at 50 °C with a tolerance of 5 °C
// (as --align 50 --tolerance 5 give them). The reference: channel 1 at
// 20 + 4t for t = 1..57 (24 to 248 °C), channel 2 at 25 °C. The run:
// channel 1 at 10 + 4t up to t = 20 (90 °C), 3 °C a second up to t = 28
// (114 °C), then 4 °C a second again, to 150 °C at t = 37; channel 2 stays
// at 25 °C, a probe that came loose.
//
// By hand: channel 1 reaches 50 °C at t = 10 in the run and at t = 8
// (52 °C) in the reference: shift s = 8 − 10 = −2, the reference's second
// u drawn at u + 2. Deviation L(t) − R(t − 2) = −2 up to t = 20, then 18 − t
// down to −10 at t = 28, −10 from there on: beyond 5 °C from t = 24 (−6)
// on, 5 seconds running by t = 28, one warning at 24 s. The forecast
// (reference/forecast.h), fitted to readings that bent away from the
// reference 17 s ago, expects channel 1 to end near 238 °C with a wide doubt
// (± 47 °C), from 38 s to 63 s; channel 2 at 25 ± 1 °C to 59 s. Channel 2
// flat at 25 °C for 20 seconds while channel 1 rises by 80 °C: stuck, from
// its first second. After the Stop the report
// gives the deviation over t = 10..37: channel 1 largest −10 °C, first at
// 28 s, RMS √((11·4 + 9+16+25+36+49+64+81+100 + 9·100) / 28) = √(1324 / 28)
// = 6.88 °C; channel 2 0 °C from 10 s on.
struct ReferencedRun {
    QTemporaryDir dir;
    QString gold = dir.filePath(QStringLiteral("gold.txt"));
    std::unique_ptr<AnalysisRig> rig;

    static int Run1(int t) { return t <= 20 ? 10 + 4 * t : t <= 28 ? 90 + 3 * (t - 20) : 114 + 4 * (t - 28); }

    ReferencedRun() {
        std::vector<int> reference1;
        for (int t = 1; t <= 57; ++t) {
            reference1.push_back(20 + 4 * t);
        }
        WriteAll(gold, HistoryFileOf(reference1, std::vector<int>(57, 25)));
        AnalysisRequest request = Checked("sac305");
        request.referenceName = gold;
        request.reference = qtshared::ReadSavedRun(gold.toStdString());
        request.alignAt = 50;
        request.tolerance = 5;
        rig = std::make_unique<AnalysisRig>(request);
        rig->StartRun();
        for (int t = 1; t <= 38; ++t) {  // the 38th only draws the 37th
            rig->Reading(Run1(t), 25);
        }
    }
    QListWidget* Warnings() const { return rig->analysis->View()->findChild<QListWidget*>(QStringLiteral("Warnings")); }
    QStringList WarningLines() const {
        QStringList lines;
        for (int i = 0; i < Warnings()->count(); ++i) {
            lines << Warnings()->item(i)->text();
        }
        return lines;
    }
    // A series of the window's chart by its legend name.
    QXYSeries* Series(const QString& name) const {
        for (QAbstractSeries* series : rig->analysis->View()->Chart()->chart()->series()) {
            if (series->name() == name) {
                return qobject_cast<QXYSeries*>(series);
            }
        }
        return nullptr;
    }
};

TEST(AnalysisWindow, ComparesARunWithItsReference) {
    ReferencedRun run;
    AnalysisRig& rig = *run.rig;
    ASSERT_EVENTUALLY_EQ(rig.Cell("peak", "1", "So far"), QStringLiteral("150 °C"));
    EXPECT_EQ(rig.window->State().PlottedCount, 37);
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QStringLiteral("238 ± 47 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("230 to 250 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "In/out"), QStringLiteral("in"));
    EXPECT_EQ(rig.Cell("peak", "2", "So far"), QStringLiteral("25 °C"));
    EXPECT_EQ(rig.Cell("peak", "2", "Expected"), QStringLiteral("25 ± 1 °C"));
    // Over sac305's 10-second slope window the run rises 4 °C a second from
    // t = 11 on, beyond its 1–3 °C/s for good.
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("FAIL at 11 s: max rise 4.00 °C/s above 1 to 3 °C/s"));

    // The warnings as the companion writes them: a channel named once.
    EXPECT_EQ(run.WarningLines(),
              (QStringList{QStringLiteral("1 s  channel 2  stuck: loose probe, or readings replaced by the spike filter"),
                           QStringLiteral("24 s  channel 1 6 °C below the reference from 24 s")}));

    // The reference drawn on the run's seconds: its second 1 (24 °C) at 3,
    // with the tolerance band 5 °C either side of channel 1.
    QXYSeries* reference = run.Series(QStringLiteral("reference 1"));
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->count(), 57);
    EXPECT_EQ(reference->at(0), QPointF(3, 24));
    EXPECT_EQ(reference->at(56), QPointF(59, 248));
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* series : rig.analysis->View()->Chart()->chart()->series()) {
        auto* area = qobject_cast<QAreaSeries*>(series);
        if (area != nullptr && area->upperSeries()->count() == 57) {
            band = area;
        }
    }
    ASSERT_NE(band, nullptr);
    const QPointF edge1 = band->upperSeries()->at(0);
    const QPointF edge2 = band->lowerSeries()->at(0);
    EXPECT_EQ(edge1.x(), 3);
    EXPECT_EQ(edge2.x(), 3);
    EXPECT_EQ(std::min(edge1.y(), edge2.y()), 19);
    EXPECT_EQ(std::max(edge1.y(), edge2.y()), 29);
    // Both forecasts, each named: from the last reading (37, 150 °C) on.
    QXYSeries* expected1 = run.Series(QStringLiteral("expected 1"));
    QXYSeries* expected2 = run.Series(QStringLiteral("expected 2"));
    ASSERT_NE(expected1, nullptr);
    ASSERT_NE(expected2, nullptr);
    ASSERT_EQ(expected1->count(), 1 + 26);
    EXPECT_EQ(expected1->at(0), QPointF(37, 150));
    EXPECT_EQ(expected1->at(1).x(), 38);
    EXPECT_EQ(expected1->at(26), QPointF(63, 238));
    // Channel 2's own fit runs through the reference a little slower.
    ASSERT_EQ(expected2->count(), 1 + 22);
    EXPECT_EQ(expected2->at(22), QPointF(59, 25));
    // Around each forecast its doubt, a band from 38 s on holding the dashed
    // curve, wider at its end than at its start.
    std::vector<QAreaSeries*> doubts;
    for (QAbstractSeries* series : rig.analysis->View()->Chart()->chart()->series()) {
        auto* area = qobject_cast<QAreaSeries*>(series);
        if (area != nullptr && area->upperSeries()->count() > 0 && area->upperSeries()->at(0).x() == 38) {
            doubts.push_back(area);
        }
    }
    ASSERT_EQ(doubts.size(), 2U);
    for (QAreaSeries* doubt : doubts) {
        const qsizetype last = doubt->upperSeries()->count() - 1;
        ASSERT_EQ(doubt->lowerSeries()->count(), last + 1);
        EXPECT_LT(doubt->lowerSeries()->at(last).y(), doubt->upperSeries()->at(last).y());
        EXPECT_GT(doubt->upperSeries()->at(last).y() - doubt->lowerSeries()->at(last).y(),
                  doubt->upperSeries()->at(0).y() - doubt->lowerSeries()->at(0).y());
    }
    const QAreaSeries* doubt1 = doubts[0]->upperSeries()->at(0).y() > 100 ? doubts[0] : doubts[1];
    ASSERT_EQ(doubt1->upperSeries()->count(), 26);
    EXPECT_EQ(doubt1->upperSeries()->at(25).x(), 63);
    EXPECT_LE(doubt1->lowerSeries()->at(25).y(), 238);
    EXPECT_GE(doubt1->upperSeries()->at(25).y(), 238);
    QApplication::processEvents();  // the legend follows its series by queued calls
    QStringList legend;
    for (QLegendMarker* marker : rig.analysis->View()->Chart()->chart()->legend()->markers()) {
        if (marker->isVisible()) {
            legend << marker->label();
        }
    }
    EXPECT_TRUE(legend.contains(QStringLiteral("expected 1"))) << legend.join(u',').toStdString();
    EXPECT_TRUE(legend.contains(QStringLiteral("expected 2"))) << legend.join(u',').toStdString();

    // Finished: the final figures, and the report's.
    rig.Stop();
    ASSERT_EVENTUALLY(rig.Verdict()->text().startsWith(QStringLiteral("FAIL, PWI")));
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QStringLiteral("150 °C"));
    EXPECT_EQ(run.WarningLines().size(), 2);
    rig.saveFile = rig.Path("report.pdf");
    rig.ClickInWindow("ReportButton");
    ASSERT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
    const QString text = PdfText(rig.Path("report.pdf")).simplified();
    for (const QString& line :
         {QStringLiteral("(aligned at 50 °C, tolerance 5 °C): shift -2 s"),
          QStringLiteral("channel 1 max -10 °C at 28 s, RMS 6.9 °C"), QStringLiteral("channel 2 max 0 °C at 10 s, RMS 0.0 °C"),
          QStringLiteral("1 s channel 2 stuck: loose probe, or readings replaced by the spike filter"),
          QStringLiteral("24 s channel 1 6 °C below the reference from 24 s")}) {
        EXPECT_TRUE(text.contains(line)) << "no \"" << line.toStdString() << "\" in\n" << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("channel 1 channel 1"))) << text.toStdString();
}

// Report… writes the one-page PDF of the run shown.
TEST(AnalysisWindow, ReportWritesAPdf) {
    AnalysisRig rig(Checked("sac305"));
    WriteAll(rig.Path("run.txt"), HistoryFile(30));
    rig.Open(rig.Path("run.txt"));
    ASSERT_TRUE(WaitUntil([&] { return rig.Verdict()->text().startsWith(QStringLiteral("FAIL, PWI")); }));
    rig.saveFile = rig.Path("report.pdf");
    rig.ClickInWindow("ReportButton");
    EXPECT_TRUE(ReadAll(rig.Path("report.pdf")).startsWith("%PDF")) << rig.Problem().toStdString();
    // The page carries the probe watchdog's findings, as the companion's does.
    const QString text = PdfText(rig.Path("report.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Warnings"))) << text.toStdString();
    rig.saveFile = rig.Path("no such folder/report.pdf");
    rig.ClickInWindow("ReportButton");
    EXPECT_TRUE(rig.Problem().startsWith(QStringLiteral("The report could not be written"))) << rig.Problem().toStdString();
}

// The analysis with --record into a folder of the test's own.
struct RecordedRig {
    QTemporaryDir dir;
    QString runs = dir.filePath(QStringLiteral("runs"));
    AnalysisRig rig;
    explicit RecordedRig(AnalysisRequest request = Checked("sac305")) : rig(std::move(request), runs) {}
    // The history files, reports, ... in the folder, by name.
    QStringList Files(const QString& pattern) const {
        return QDir(runs).entryList({pattern}, QDir::Files | QDir::System, QDir::Name);
    }
    // The path of the first file of the pattern.
    QString First(const QString& pattern) const { return runs + u'/' + Files(pattern).value(0); }
};

struct RunEnd {
    const char* name;
    std::function<void(AnalysisRig& rig, const QString& other)> end;
};

void PrintTo(const RunEnd& end, std::ostream* out) { *out << end.name; }

class RecordedRunEnd : public ::testing::TestWithParam<RunEnd> {};

// With --record and a window, a recorded run gets its report beside its
// history file however it ends, as the record gets the run: with the 12
// readings drawn (30 to 52 °C on channel 1), whatever the station holds next.
TEST_P(RecordedRunEnd, GetsItsReportBesideItsFile) {
    RecordedRig recorded;
    AnalysisRig& rig = recorded.rig;
    const QString other = recorded.dir.filePath(QStringLiteral("other.txt"));
    WriteAll(other, HistoryFile(30));
    rig.RunRising(12);
    ASSERT_EVENTUALLY_EQ(rig.window->State().PlottedCount, 12);
    GetParam().end(rig, other);
    EXPECT_EVENTUALLY_EQ(recorded.Files(QStringLiteral("*.pdf")).size(), 1);
    ASSERT_EQ(recorded.Files(QStringLiteral("*.txt")).size(), 1);
    ASSERT_EQ(recorded.Files(QStringLiteral("*.pdf")).size(), 1);
    const QString report = recorded.First(QStringLiteral("*.pdf"));
    EXPECT_EQ(QFileInfo(report).completeBaseName(), QFileInfo(recorded.First(QStringLiteral("*.txt"))).completeBaseName());
    EXPECT_TRUE(ReadAll(report).startsWith("%PDF"));
    const QString text = PdfText(report);
    EXPECT_TRUE(text.contains(QStringLiteral("52 °C"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("54 °C"))) << text.toStdString();
    EXPECT_EQ(ReadAll(other), HistoryFile(30));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RecordedRunEnd,
    ::testing::Values(RunEnd{"Stop", [](AnalysisRig& rig, const QString&) { rig.Stop(); }},
                      RunEnd{"PortLost", [](AnalysisRig& rig, const QString&) { rig.comm.Lose(); }},
                      RunEnd{"RunPressedAgain", [](AnalysisRig& rig, const QString&) { rig.StartRun(); }},
                      RunEnd{"OpenMidRun", [](AnalysisRig& rig, const QString& other) { rig.Open(other); }},
                      RunEnd{"StationClosed", [](AnalysisRig& rig, const QString&) { rig.window->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that goes on after its Stop (readings still coming) keeps its one
// report, written again with them when it ends again.
TEST(AnalysisWindow, ARunsLaterEndRewritesItsOwnReport) {
    RecordedRig recorded;
    AnalysisRig& rig = recorded.rig;
    rig.RunRising(12);
    rig.Stop();
    ASSERT_EVENTUALLY_EQ(recorded.Files(QStringLiteral("*.pdf")).size(), 1);
    const QString report = recorded.First(QStringLiteral("*.pdf"));
    ASSERT_TRUE(PdfText(report).contains(QStringLiteral("52 °C")));
    rig.Reading(60, 58);  // draws the 13th: 54 °C, the answer before it
    ASSERT_EVENTUALLY_EQ(rig.window->State().PlottedCount, 13);
    rig.window->close();
    EXPECT_EVENTUALLY(PdfText(report).contains(QStringLiteral("54 °C")));
    EXPECT_EQ(recorded.Files(QStringLiteral("*.pdf")).size(), 1);
}

// Beside the recorded run and its report, its facts: who made it and where
// (as the command line gave them), when (its start as its file's name says,
// its end 12 readings later), the window, and korvalen-history --json's
// figures of the run; rewritten when the run goes on.
TEST(AnalysisWindow, ARecordedRunGetsItsFactsBesideIt) {
    AnalysisRequest request = Checked("sac305");
    request.identity.Product = "board-a";
    request.identity.Recipe = "SAC fast";
    request.identity.Lot = "L-0042";
    request.identity.Oven = "Ofen 3";
    request.identity.Lane = 2;
    request.identity.Station = "korvalen.pc3";
    RecordedRig recorded(std::move(request));
    AnalysisRig& rig = recorded.rig;
    rig.RunRising(12);
    ASSERT_EVENTUALLY_EQ(rig.window->State().PlottedCount, 12);
    rig.Stop();
    ASSERT_EVENTUALLY_EQ(recorded.Files(QStringLiteral("*.json")).size(), 1);
    const QString history = recorded.First(QStringLiteral("*.txt"));
    const QString facts = recorded.First(QStringLiteral("*.json"));
    EXPECT_EQ(QFileInfo(facts).completeBaseName(), QFileInfo(history).completeBaseName());
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(ReadAll(facts), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject identity = object.value(QStringLiteral("identity")).toObject();
    EXPECT_EQ(identity.value(QStringLiteral("product")).toString(), QStringLiteral("board-a"));
    EXPECT_EQ(identity.value(QStringLiteral("recipe")).toString(), QStringLiteral("SAC fast"));
    EXPECT_EQ(identity.value(QStringLiteral("lot")).toString(), QStringLiteral("L-0042"));
    EXPECT_TRUE(identity.value(QStringLiteral("barcode")).isNull());
    EXPECT_EQ(identity.value(QStringLiteral("oven")).toString(), QStringLiteral("Ofen 3"));
    EXPECT_EQ(identity.value(QStringLiteral("lane")).toInt(), 2);
    EXPECT_EQ(identity.value(QStringLiteral("station")).toString(), QStringLiteral("korvalen.pc3"));
    // "2026-12-16_09-41-07.txt" started at 2026-12-16T09:41:07.
    QString start = QFileInfo(history).completeBaseName();
    start[10] = u'T';
    start[13] = u':';
    start[16] = u':';
    const QDateTime begun = QDateTime::fromString(start, Qt::ISODate);
    EXPECT_TRUE(identity.value(QStringLiteral("start")).toString().startsWith(start))
        << identity.value(QStringLiteral("start")).toString().toStdString() << " from " << start.toStdString();
    EXPECT_TRUE(identity.value(QStringLiteral("end")).toString().startsWith(
        begun.addSecs(12).toString(Qt::ISODate)))
        << identity.value(QStringLiteral("end")).toString().toStdString();
    EXPECT_EQ(object.value(QStringLiteral("window")).toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("sac305"));
    EXPECT_EQ(object.value(QStringLiteral("file")).toString(), QFileInfo(history).fileName());
    EXPECT_EQ(object.value(QStringLiteral("length")).toInt(), 12);
    const QJsonObject check = object.value(QStringLiteral("check")).toObject();
    EXPECT_EQ(check.value(QStringLiteral("window")).toString(), QStringLiteral("sac305"));
    EXPECT_FALSE(check.value(QStringLiteral("pass")).toBool());
    EXPECT_TRUE(object.value(QStringLiteral("warnings")).isArray());
    EXPECT_EQ(object.value(QStringLiteral("channel1")).toObject().value(QStringLiteral("peak")).toInt(), 52);

    // The run goes on after its Stop: the same facts file, with the 13th reading.
    rig.Reading(60, 58);
    ASSERT_EVENTUALLY_EQ(rig.window->State().PlottedCount, 13);
    rig.window->close();
    EXPECT_EVENTUALLY(QJsonDocument::fromJson(ReadAll(facts)).object().value(QStringLiteral("length")).toInt() == 13);
    EXPECT_EQ(recorded.Files(QStringLiteral("*.json")).size(), 1);
}

// The record's report is made as the record makes its files: never through
// a link someone placed under its name (the run the link names stays as it
// is), never over a file; it takes the next free name.
TEST(AnalysisWindow, RecordedReportNeverReplacesAFile) {
    RecordedRig recorded;
    AnalysisRig& rig = recorded.rig;
    rig.RunRising(1);
    ASSERT_EVENTUALLY_EQ(recorded.Files(QStringLiteral("*.txt")).size(), 1);
    const QString history = recorded.First(QStringLiteral("*.txt"));
    const QString base = QFileInfo(history).path() + u'/' + QFileInfo(history).completeBaseName();
    const QString other = recorded.dir.filePath(QStringLiteral("other.txt"));
    WriteAll(other, HistoryFile(30));
    ASSERT_TRUE(QFile::link(other, base + QStringLiteral(".pdf")));
    WriteAll(base + QStringLiteral("_2.pdf"), "someone's notes");
    rig.Stop();
    EXPECT_EVENTUALLY(ReadAll(base + QStringLiteral("_3.pdf")).startsWith("%PDF"));
    EXPECT_EQ(QFileInfo(base + QStringLiteral(".pdf")).symLinkTarget(), other);
    EXPECT_EQ(ReadAll(other), HistoryFile(30));
    EXPECT_EQ(ReadAll(base + QStringLiteral("_2.pdf")), QByteArray("someone's notes"));
    EXPECT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
}

// Report… never writes onto what the analysis reads or the record writes,
// under any name: the reference (also through a link), the window file, the
// run being recorded, the record's folder. Each is refused with the reason
// in the window, its bytes as they were.
TEST(AnalysisWindow, ReportNeverReplacesAnInput) {
    QTemporaryDir dir;
    const QString gold = dir.filePath(QStringLiteral("gold.txt"));
    const QString line = dir.filePath(QStringLiteral("line.json"));
    WriteAll(gold, HistoryFile(60));
    WriteAll(line, R"({"name": "my-line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [40, 60]}})");
    AnalysisRequest request;
    request.windowName = line;
    request.window = qtshared::ReadProcessWindow(line.toStdString());
    request.referenceName = gold;
    request.reference = qtshared::ReadSavedRun(gold.toStdString());
    RecordedRig recorded(request);
    AnalysisRig& rig = recorded.rig;
    const QString& runs = recorded.runs;
    rig.RunRising(1);
    ASSERT_EVENTUALLY_EQ(recorded.Files(QStringLiteral("*.txt")).size(), 1);
    const QString history = recorded.First(QStringLiteral("*.txt"));
    const QString link = dir.filePath(QStringLiteral("link to gold.txt"));
    ASSERT_TRUE(QFile::link(gold, link));
    ASSERT_TRUE(DrainPostedEvents());

    const std::vector<std::pair<QString, QString>> outputs{
        {gold, gold}, {link, gold}, {line, line}, {history, history}, {runs, runs}};
    for (const auto& [output, input] : outputs) {
        const QByteArray before = ReadAll(input);
        const QStringList entries = recorded.Files(QStringLiteral("*"));
        rig.saveFile = output;
        rig.ClickInWindow("ReportButton");
        EXPECT_TRUE(rig.Problem().startsWith(
            QStringLiteral("The report could not be written: the output would replace the input ")))
            << output.toStdString() << ": " << rig.Problem().toStdString();
        EXPECT_EQ(ReadAll(input), before) << output.toStdString();
        EXPECT_EQ(recorded.Files(QStringLiteral("*")), entries) << output.toStdString();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(runs).isDir());
    // Beside them it is written.
    rig.saveFile = dir.filePath(QStringLiteral("report.pdf"));
    rig.ClickInWindow("ReportButton");
    EXPECT_TRUE(rig.Problem().isEmpty()) << rig.Problem().toStdString();
    EXPECT_TRUE(ReadAll(dir.filePath(QStringLiteral("report.pdf"))).startsWith("%PDF"));
}

// The station beside the analysis is the station without it: the same
// widgets, menus and picture at start-up, and the same chart after the
// same readings.
TEST(AnalysisWindow, LeavesTheStationAsItIs) {
    HistoryRig plain;
    AnalysisRig followed(Checked("sac305"));
    const auto tree = [](QWidget* root) {
        QStringList names;
        for (const QObject* child : root->findChildren<QObject*>()) {
            names << QString::fromLatin1(child->metaObject()->className()) + u':' + child->objectName();
        }
        for (const QAction* action : root->findChildren<QAction*>()) {
            names << action->text() + u'|' + action->shortcut().toString();
        }
        return names;
    };
    EXPECT_EQ(tree(followed.window.get()), tree(plain.window.get()));
    EXPECT_EQ(followed.window->grab().toImage(), plain.window->grab().toImage());

    // The same run on both, through the same answers.
    for (HistoryRig* rig : {static_cast<HistoryRig*>(&plain), static_cast<HistoryRig*>(&followed)}) {
        ScriptedRecorder recorder{*rig};
        recorder.StartRun();
        recorder.Reading(40, 38);
        for (int k = 1; k <= 20; ++k) {
            recorder.Reading(40 + 3 * k, 38 + 3 * k);
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return followed.Cell("peak", "1", "So far") == QStringLiteral("97 °C"); }));
    EXPECT_EQ(followed.window->State().PlottedCount, plain.window->State().PlottedCount);
    EXPECT_EQ(followed.window->ChartImage(), plain.window->ChartImage());
}

}  // namespace
