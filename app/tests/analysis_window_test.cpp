// The run analysis window on the station: driven by a scripted recorder
// through a run, after Open of a saved run, and through its own controls.
// Its table and verdict are read back as a user (or a screen reader) sees
// them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <optional>

#include "analysis/live_analysis.h"
#include "analysis_follower.h"
#include "history_rig.h"
#include "pdf_checks.h"
#include "analysis/run_summary.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/run_inputs.h"
#include "run_recording.h"

namespace {

using namespace historyrig;

// Processes events until the condition holds or 10 s pass.
template <typename Condition>
bool WaitFor(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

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
        rig.window->FireTimer1();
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

    explicit AnalysisRig(AnalysisRequest request = {}) {
        request.wanted = true;
        AnalysisDialogs dialogs{[this](QWidget*, const QString&) { return openFile; },
                                [this](QWidget*, const QString&) { return saveFile; }};
        auto follower = std::make_unique<LiveAnalysisFollower>(
            AnalysisStart{request, &window->State(), [this]() -> std::string {
                              return window->Recording() ? window->Recording()->Record().Path() : std::string();
                          }},
            dialogs);
        analysis = follower.get();
        window->Follow(std::move(follower));
        analysis->View()->show();
    }
    void StartRun() { ScriptedRecorder{*this}.StartRun(); }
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

    rig.StartRun();
    rig.Reading(30, 28);  // stored, not drawn
    for (int k = 1; k <= 30; ++k) {
        rig.Reading(30 + 2 * k, 28 + 2 * k);
        if (k == 10) {
            ASSERT_TRUE(WaitFor([&] { return rig.Cell("peak", "1", "So far") == QStringLiteral("48 °C"); }))
                << rig.Cell("peak", "1", "So far").toStdString();
        }
    }
    ASSERT_TRUE(WaitFor([&] { return rig.window->State().PlottedCount == 30; }));
    ASSERT_TRUE(WaitFor([&] { return rig.Cell("peak", "1", "So far") == QStringLiteral("88 °C"); }));
    EXPECT_EQ(rig.Cell("peak", "2", "So far"), QStringLiteral("86 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "Window"), QStringLiteral("230 to 250 °C"));
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QString());  // no reference, no forecast
    EXPECT_EQ(rig.Verdict()->text(), QStringLiteral("Running"));
    EXPECT_EQ(rig.Verdict()->accessibleName(), rig.Verdict()->text());

    rig.Stop();
    ASSERT_TRUE(WaitFor([&] { return rig.Verdict()->text().startsWith(QStringLiteral("FAIL")); }))
        << rig.Verdict()->text().toStdString();
    EXPECT_EQ(rig.Cell("peak", "1", "In/out"), QStringLiteral("out"));
    EXPECT_EQ(rig.Cell("peak", "1", "Share"), QStringLiteral("< -999 %"));  // 88 against 230–250: -1520 %
    // The verdict is the core's for the same thirty readings, finished.
    core::analysis::Profile run;
    for (int k = 1; k <= 30; ++k) {
        run.Channel1.push_back(30 + 2 * k);
        run.Channel2.push_back(28 + 2 * k);
    }
    const core::analysis::ProcessWindow window = *core::analysis::BuiltInWindow("sac305");
    EXPECT_EQ(rig.Verdict()->text().toStdString(),
              core::analysis::AnalyseLive(run, nullptr, &window, {}, true).Verdict);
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
    ASSERT_TRUE(WaitFor([&] { return rig.Verdict()->text().startsWith(QStringLiteral("FAIL at ")); }))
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
    ASSERT_TRUE(WaitFor([&] { return rig.Cell("peak", "1", "So far") == QStringLiteral("50 °C"); }))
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
    ASSERT_TRUE(WaitFor([&] { return rig.Verdict()->text() == QStringLiteral("Running"); }))
        << rig.Verdict()->text().toStdString();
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
    EXPECT_FALSE(rig.Cell("peak", "1", "Expected").isEmpty());  // with a reference: a value or why not

    rig.ClickInWindow("NoReferenceButton");
    EXPECT_EQ(rig.Cell("peak", "1", "Expected"), QString());
}

// Report… writes the one-page PDF of the run shown.
TEST(AnalysisWindow, ReportWritesAPdf) {
    AnalysisRig rig(Checked("sac305"));
    WriteAll(rig.Path("run.txt"), HistoryFile(30));
    rig.Open(rig.Path("run.txt"));
    ASSERT_TRUE(WaitFor([&] { return rig.Verdict()->text().startsWith(QStringLiteral("FAIL, PWI")); }));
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

// With --record and a window, a recorded run's report goes beside its file.
TEST(AnalysisWindow, RecordedRunGetsItsReportBesideIt) {
    AnalysisRig rig(Checked("sac305"));
    rig.window->RecordRunsInto(rig.Path("runs"));
    rig.StartRun();
    rig.Reading(30, 28);
    for (int k = 1; k <= 12; ++k) {
        rig.Reading(30 + 2 * k, 28 + 2 * k);
    }
    rig.Stop();
    ASSERT_TRUE(WaitFor([&] { return !QDir(rig.Path("runs")).entryList({QStringLiteral("*.pdf")}).isEmpty(); }));
    const QStringList texts = QDir(rig.Path("runs")).entryList({QStringLiteral("*.txt")});
    const QStringList pdfs = QDir(rig.Path("runs")).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(texts.size(), 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(QFileInfo(pdfs.front()).completeBaseName(), QFileInfo(texts.front()).completeBaseName());
    EXPECT_TRUE(ReadAll(rig.Path("runs") + u'/' + pdfs.front()).startsWith("%PDF"));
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
    ASSERT_TRUE(WaitFor([&] { return followed.Cell("peak", "1", "So far") == QStringLiteral("97 °C"); }));
    EXPECT_EQ(followed.window->State().PlottedCount, plain.window->State().PlottedCount);
    EXPECT_EQ(followed.window->ChartImage(), plain.window->ChartImage());
    EXPECT_FALSE(AnalysisModuleLoaded());
}

}  // namespace
