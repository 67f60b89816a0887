// The browser over a folder of hand-made runs, offscreen: the rows, their
// figures and verdicts, the sort and the filter; a file added, rewritten
// and removed while the window is open; one run and several selected, the
// overlay's figures against the companion's worked by hand, many runs
// selected; the window changed without reading a file, the Window box; the
// trend's points out of their window and its layout; the exports, none of
// which replaces an input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>

#include "analysis/load_profile.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/trend_chart.h"
#include "qtshared/window_choice.h"
#include "qttestsupport/round_axis.h"
#include "qttestsupport/wait_until.h"
#include "runs/run_table_model.h"
#include "runs/runs_window.h"
#include "runs/tests/run_folder.h"
#include "runs/trend_view.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/table_file_text.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

namespace ca = core::analysis;
using runstest::Curve;
using runstest::RunText;

bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Browser : ::testing::Test {
    runstest::TempFolder folder;
    std::atomic<int> reads{0};
    std::unique_ptr<runs::RunsWindow> window;

    void SetUp() override {
        runstest::Write(folder.Path("good-1.txt"), RunText("2026-12-16", "09:00:00", Curve(240)));
        runstest::Write(folder.Path("good-2.txt"), RunText("2026-12-17", "09:00:00", Curve(245)));
        runstest::Write(folder.Path("fail.txt"), RunText("2026-12-15", "09:00:00", Curve(262)));
        runstest::Write(folder.Path("line/deep.txt"), RunText("2026-12-18", "09:00:00", Curve(235)));
        // Starts as a history file, but holds 10 of the 300 pairs it announces.
        std::string cut = RunText("2026-12-14", "09:00:00", Curve(240));
        cut.replace(cut.find("\r\n", cut.find("\r\n") + 2) + 2, 3, "300");
        runstest::Write(folder.Path("cut.txt"), cut.substr(0, 200));
        // Not runs: a CSV output, a leftover of a replacement, a dot file.
        runstest::Write(folder.Path("out.csv"), "second,channel1,channel2\n1,25,20\n");
        runstest::Write(folder.Path("good-1.txt.~aBcDeF"), RunText("2026-12-16", "09:00:00", Curve(240)));
        runstest::Write(folder.Path(".hidden.txt"), RunText("2026-12-16", "09:00:00", Curve(240)));
    }

    void Open(const std::vector<std::string>& arguments) {
        runs::RunsIo io{[this](const std::string& path) {
                            ++reads;
                            testsupport::TableFileText text;
                            return ca::LoadProfile(path, testsupport::YearMonthDay24(), text);
                        },
                        [](const std::string& path, const std::string& bytes) { runstest::Write(path, bytes); }, 2};
        window = std::make_unique<runs::RunsWindow>(io, arguments);
        window->show();
    }
    void OpenFolder() {
        Open({folder.Path()});
        ASSERT_TRUE(WaitFor([&] { return !window->Loading() && window->Model()->rowCount() == 5; }))
            << window->Model()->rowCount() << " rows";
    }

    // The visible rows' texts of a column, in their order.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        const QAbstractItemModel* shown = window->Table()->model();
        for (int r = 0; r < shown->rowCount(); ++r) {
            texts.push_back(shown->index(r, column).data().toString().toStdString());
        }
        return texts;
    }
    std::string Cell(const std::string& file, int column) const {
        const int row = window->Model()->RowOf(folder.Path(file));
        return row < 0 ? "no row" : window->Model()->index(row, column).data().toString().toStdString();
    }
    void Select(const std::vector<std::string>& files) {
        QItemSelection selection;
        for (const std::string& file : files) {
            const QModelIndex index =
                window->Filter()->mapFromSource(window->Model()->index(window->Model()->RowOf(folder.Path(file)), 0));
            selection.select(index, index);
        }
        window->Table()->selectionModel()->select(selection,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

TEST_F(Browser, ListsTheRunsOfTheFolderAndItsSubFoldersWithTheirFiguresAndVerdicts) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    std::vector<std::string> files = Column(runs::kFile);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{folder.Path("cut.txt"), folder.Path("fail.txt"),
                                               folder.Path("good-1.txt"), folder.Path("good-2.txt"),
                                               folder.Path("line/deep.txt")}));
    struct Expected {
        const char* file;
        const char* seconds;
        const char* peak1;
        const char* peak2;
        const char* above;
        const char* preheat;
        const char* verdict;
    };
    // The unreadable run has no figure at all.
    for (const Expected& e : {Expected{"good-1.txt", "270", "240", "238", "40", "90", "PASS"},
                              Expected{"fail.txt", "281", "262", "260", "55", "90", "FAIL"},
                              Expected{"line/deep.txt", "267", "235", "233", "36", "90", "PASS"},
                              Expected{"cut.txt", "", "", "", "", "", "unreadable"}}) {
        SCOPED_TRACE(e.file);
        EXPECT_EQ(Cell(e.file, runs::kSeconds), e.seconds);
        EXPECT_EQ(Cell(e.file, runs::kPeak1), e.peak1);
        EXPECT_EQ(Cell(e.file, runs::kPeak2), e.peak2);
        EXPECT_EQ(Cell(e.file, runs::kAbove1), e.above);
        EXPECT_EQ(Cell(e.file, runs::kPreheat1), e.preheat);
        EXPECT_EQ(Cell(e.file, runs::kVerdict), e.verdict);
    }
    EXPECT_EQ(Cell("good-1.txt", runs::kDate), "2026-12-16");
    EXPECT_EQ(Cell("good-1.txt", runs::kRise1), "2.10");
    EXPECT_EQ(Cell("good-1.txt", runs::kFall1), "-2.00");
    // The unreadable run is listed with its reason instead of its figures.
    EXPECT_EQ(Cell("cut.txt", runs::kVerdict), "unreadable");
    EXPECT_NE(Cell("cut.txt", runs::kDate), "");
    EXPECT_EQ(Cell("cut.txt", runs::kPeak1), "");
    EXPECT_EQ(window->StatusText().toStdString(), "5 runs");
}

TEST_F(Browser, SortsByAnyColumnAndFiltersOnTheNameAndOnFailures) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const std::string& path : Column(runs::kFile)) {
            shown.push_back(path.substr(folder.Path().size() + 1));
        }
        return shown;
    };
    // A click on the header sorts; a second click turns the order round.
    const int peakX = window->Table()->horizontalHeader()->sectionViewportPosition(runs::kPeak1) + 5;
    QTest::mouseClick(window->Table()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(peakX, 5));
    const bool ascending = window->Table()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    std::vector<std::string> byPeak{"line/deep.txt", "good-1.txt", "good-2.txt", "fail.txt", "cut.txt"};
    if (!ascending) {
        std::reverse(byPeak.begin(), byPeak.end() - 1);
    }
    EXPECT_EQ(names(), byPeak);
    window->Table()->sortByColumn(runs::kDate, Qt::AscendingOrder);
    EXPECT_EQ(names(), (std::vector<std::string>{"fail.txt", "good-1.txt", "good-2.txt", "line/deep.txt", "cut.txt"}));

    QTest::keyClicks(window->NameFilter(), "GOOD");
    EXPECT_EQ(names(), (std::vector<std::string>{"good-1.txt", "good-2.txt"}));
    window->NameFilter()->clear();
    window->FailedOnly()->setChecked(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"fail.txt", "cut.txt"}));
    // Against another window other runs fail.
    window->ChooseWindow(ca::BuiltInWindow("sn63pb37"));
    EXPECT_EQ(names().size(), 5U);
}

TEST_F(Browser, ChangingTheWindowRecomputesTheVerdictsWithoutReadingAFile) {
    OpenFolder();
    const int before = reads.load();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "PASS");
    EXPECT_EQ(Cell("good-1.txt", runs::kAbove1), "40");
    const std::string pwi = Cell("good-1.txt", runs::kPwi);
    EXPECT_FALSE(pwi.empty());
    window->ChooseWindow(ca::BuiltInWindow("sn63pb37"));
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "FAIL");
    EXPECT_NE(Cell("good-1.txt", runs::kPwi), pwi);
    // Above 183 °C now, where the window's liquidus is.
    EXPECT_NE(Cell("good-1.txt", runs::kAbove1), "40");
    window->ChooseWindow(std::nullopt);
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "");
    EXPECT_EQ(Cell("good-1.txt", runs::kPwi), "");
    EXPECT_EQ(reads.load(), before);
    EXPECT_FALSE(window->Loading());
}

TEST_F(Browser, FollowsTheFolderAsRunsAreAddedRewrittenAndRemoved) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    runstest::Write(folder.Path("line/new.txt"), RunText("2026-12-19", "09:00:00", Curve(241)));
    EXPECT_TRUE(WaitFor([&] { return Cell("line/new.txt", runs::kPeak1) == "241"; }));
    runstest::Replace(folder.Path("good-1.txt"), RunText("2026-12-16", "09:00:00", Curve(262)));
    EXPECT_TRUE(WaitFor([&] { return Cell("good-1.txt", runs::kVerdict) == "FAIL"; }));
    std::filesystem::remove(folder.Path("good-2.txt"));
    EXPECT_TRUE(WaitFor([&] { return Cell("good-2.txt", runs::kFile) == "no row"; }));
    // A new sub-folder is followed too.
    runstest::Write(folder.Path("later/one.txt"), RunText("2026-12-20", "09:00:00", Curve(236)));
    EXPECT_TRUE(WaitFor([&] { return Cell("later/one.txt", runs::kPeak1) == "236"; }));
    EXPECT_TRUE(WaitFor([&] { return window->StatusText() == "6 runs"; })) << window->StatusText().toStdString();
}

TEST_F(Browser, OneRunSelectedShowsBothProbesAndItsCheck) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    Select({"fail.txt"});
    const std::vector<qtshared::NamedCurve>& curves = window->Chart()->Curves();
    ASSERT_EQ(curves.size(), 2U);
    EXPECT_EQ(curves[0].Readings, Curve(262));
    EXPECT_EQ(curves[1].Readings.front(), Curve(262).front() - 2);
    QTableWidget* checks = window->CheckTable();
    ASSERT_GT(checks->rowCount(), 0);
    const int last = checks->rowCount() - 1;
    EXPECT_EQ(checks->item(last, 0)->text().toStdString(), "PWI");
    EXPECT_EQ(checks->item(last, 4)->text().toStdString(), "FAIL");
    bool peakOut = false;
    for (int r = 0; r < last; ++r) {
        peakOut = peakOut || (checks->item(r, 0)->text() == "Peak" && checks->item(r, 4)->text().contains("out"));
    }
    EXPECT_TRUE(peakOut);
}

TEST_F(Browser, TheProbeWatchdogsWarningsAreCountedPerRunAndListedForTheRunSelected) {
    // A spike of 40 °C at second 100 on both probes (channel 2 follows channel 1).
    std::vector<std::int32_t> spiky = Curve(240);
    spiky[99] += 40;
    runstest::Write(folder.Path("spiky.txt"), RunText("2026-12-19", "09:00:00", spiky));
    Open({folder.Path("spiky.txt"), folder.Path("good-1.txt")});
    ASSERT_TRUE(WaitFor([&] { return !window->Loading() && window->Model()->rowCount() == 2; }));
    EXPECT_EQ(Cell("spiky.txt", runs::kWarnings), "2");
    EXPECT_EQ(Cell("good-1.txt", runs::kWarnings), "0");
    Select({"spiky.txt"});
    std::vector<std::string> texts;
    for (int i = 0; i < window->Warnings()->count(); ++i) {
        texts.push_back(window->Warnings()->item(i)->text().toStdString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"100 s  channel 1  spike", "100 s  channel 2  spike"}));
    Select({"good-1.txt"});
    EXPECT_EQ(window->Warnings()->count(), 0);
}

TEST_F(Browser, TheOverlayShowsTheProbesChosen) {
    OpenFolder();
    window->Table()->sortByColumn(runs::kDate, Qt::AscendingOrder);
    window->SetReference(folder.Path("good-1.txt"));
    Select({"good-1.txt", "fail.txt"});
    struct Case {
        int choice;  // the box's item: probe 1, probe 2, both
        std::vector<std::string> starts;
        std::int32_t firstOfFail;  // fail.txt's first reading on its first curve
    };
    for (const Case& c :
         {Case{0, {"Reference good-1.txt  2026-12-16 09:00:00", "fail.txt  2026-12-15 09:00:00: max 22 °C at 175 s"},
               Curve(262).front()},
          Case{1, {"Reference good-1.txt  2026-12-16 09:00:00", "fail.txt  2026-12-15 09:00:00: max "},
               Curve(262).front() - 2},
          Case{2,
               {"Reference good-1.txt  2026-12-16 09:00:00 (channel 1)",
                "Reference good-1.txt  2026-12-16 09:00:00 (channel 2)",
                "fail.txt  2026-12-15 09:00:00 (channel 1): max 22 °C at 175 s",
                "fail.txt  2026-12-15 09:00:00 (channel 2): max "},
               Curve(262).front()}}) {
        SCOPED_TRACE(c.choice);
        window->OverlayChannel()->setCurrentIndex(c.choice);
        const std::vector<qtshared::NamedCurve>& curves = window->Chart()->Curves();
        ASSERT_EQ(curves.size(), c.starts.size());
        for (std::size_t i = 0; i < curves.size(); ++i) {
            EXPECT_TRUE(curves[i].Name.startsWith(QString::fromStdString(c.starts[i]))) << curves[i].Name.toStdString();
        }
        const std::size_t fail = c.starts.size() / 2;
        EXPECT_EQ(curves[fail].Readings.front(), c.firstOfFail);
        EXPECT_TRUE(curves[fail].Name.contains("RMS"));
    }
}

TEST_F(Browser, SeveralRunsSelectedAreLaidOverEachOtherAgainstAReference) {
    OpenFolder();
    window->Table()->sortByColumn(runs::kDate, Qt::AscendingOrder);
    Select({"good-1.txt", "good-2.txt", "fail.txt"});
    std::vector<std::string> names;
    for (const qtshared::NamedCurve& curve : window->Chart()->Curves()) {
        names.push_back(curve.Name.toStdString());
    }
    // Without a reference the runs are aligned with the first, as the companion's overlay says.
    EXPECT_EQ(names, (std::vector<std::string>{"fail.txt  2026-12-15 09:00:00: the runs are aligned with it",
                                               "good-1.txt  2026-12-16 09:00:00", "good-2.txt  2026-12-17 09:00:00"}));
    EXPECT_EQ(window->Chart()->Curves()[2].Readings, Curve(245));
    std::set<std::pair<QRgb, int>> looks;
    for (const qtshared::NamedCurve& curve : window->Chart()->Curves()) {
        looks.insert({curve.Pen.color().rgb(), static_cast<int>(curve.Pen.style())});
    }
    EXPECT_EQ(looks.size(), 3U);

    // Worked by hand: all three reach 100 °C at second 36, so none is
    // shifted; fail.txt differs most on reaching its peak, 262 against 240
    // at 175 s, good-2.txt by 5 °C from 173 s (241 against 236).
    window->SetReference(folder.Path("good-1.txt"));
    const std::vector<qtshared::NamedCurve>& curves = window->Chart()->Curves();
    ASSERT_EQ(curves.size(), 3U);
    EXPECT_EQ(curves[0].Name.toStdString(), "Reference good-1.txt  2026-12-16 09:00:00");
    EXPECT_EQ(curves[0].Pen.color(), QColor(150, 150, 150));
    EXPECT_EQ(curves[1].Name.toStdString(), "fail.txt  2026-12-15 09:00:00: max 22 °C at 175 s, RMS 14.6 °C");
    EXPECT_EQ(curves[2].Name.toStdString(), "good-2.txt  2026-12-17 09:00:00: max 5 °C at 173 s, RMS 3.3 °C");
    EXPECT_EQ(curves[1].Shift, 0);
}

// A run 17 s late and one 20 °C colder against the reference, as the
// companion's overlay gives them: aligned where probe 1 first reaches
// 100 °C, the deviation signed (run minus reference), the curves drawn
// shifted. By hand: the reference reaches 100 °C at second 36, the late run
// at 53 (shift -17), after which it matches the reference to the degree;
// the cold run at 46 (shift -10), and on the way down, from second 200, it
// is 20 °C below the reference 10 s earlier, which is 20 °C above its own
// second: -40 °C (the RMS over its 225 seconds compared, 25.3 °C). Second
// by second from the start the browser used to say "max 36 °C at 24 s,
// RMS 25.3 °C" and "max 20 °C at 1 s, RMS 20.0 °C".
TEST_F(Browser, ALateAndAColdRunReadAsTheCompanionsAlignedSignedFigures) {
    runstest::TempFolder runs;
    std::vector<std::int32_t> late(17, 25);
    for (const std::int32_t reading : Curve(240)) {
        late.push_back(reading);
    }
    std::vector<std::int32_t> cold = Curve(240);
    for (std::int32_t& reading : cold) {
        reading -= 20;
    }
    runstest::Write(runs.Path("gold.txt"), RunText("2026-12-10", "09:00:00", Curve(240)));
    runstest::Write(runs.Path("late.txt"), RunText("2026-12-11", "09:00:00", late));
    runstest::Write(runs.Path("cold.txt"), RunText("2026-12-12", "09:00:00", cold));
    Open({runs.Path()});
    ASSERT_TRUE(WaitFor([&] { return !window->Loading() && window->Model()->rowCount() == 3; }));
    window->Table()->sortByColumn(runs::kDate, Qt::AscendingOrder);
    window->SetReference(runs.Path("gold.txt"));
    window->Table()->selectAll();
    const std::vector<qtshared::NamedCurve>& curves = window->Chart()->Curves();
    ASSERT_EQ(curves.size(), 3U);
    EXPECT_EQ(curves[1].Name.toStdString(),
              "late.txt  2026-12-11 09:00:00: max 0 °C at 53 s, RMS 0.0 °C, shift -17 s");
    EXPECT_EQ(curves[2].Name.toStdString(),
              "cold.txt  2026-12-12 09:00:00: max -40 °C at 200 s, RMS 25.3 °C, shift -10 s");
    EXPECT_EQ(curves[0].Shift, 0);
    EXPECT_EQ(curves[1].Shift, -17);
    EXPECT_EQ(curves[2].Shift, -10);
    // The legend names the alignment, then each curve as the chart has it.
    std::vector<std::string> legend;
    for (int i = 0; i < window->Legend()->count(); ++i) {
        legend.push_back(window->Legend()->item(i)->text().toStdString());
    }
    ASSERT_EQ(legend.size(), 4U);
    EXPECT_EQ(legend[0], "aligned at 100 °C");
    EXPECT_EQ(legend[2], curves[1].Name.toStdString());
    // Hovering reads the late run where it is drawn: its reading 53 (100 °C) at second 36.
    QTest::mouseMove(window->Chart()->viewport(),
                     window->Chart()->mapFromScene(window->Chart()->chart()->mapToScene(
                         window->Chart()->chart()->mapToPosition(QPointF(36, 150)))));
    EXPECT_TRUE(window->Chart()->Readout().contains("late.txt  2026-12-11 09:00:00: max 0 °C at 53 s, RMS 0.0 °C, "
                                                    "shift -17 s 100 °C"))
        << window->Chart()->Readout().toStdString();
}

// Many runs selected: no more curves than a legend names (the companion's
// page holds 23), the first in the list's order, only those read, and the
// note says how many of the runs selected are shown.
TEST_F(Browser, AnOverlayOfManyRunsDrawsNoMoreCurvesThanALegendNames) {
    runstest::TempFolder many;
    for (int i = 0; i < 30; ++i) {
        runstest::Write(many.Path("run-" + std::to_string(100 + i) + ".txt"),
                        RunText("2026-12-10", "09:00:00", Curve(230 + i)));
    }
    Open({many.Path()});
    ASSERT_TRUE(WaitFor([&] { return !window->Loading() && window->Model()->rowCount() == 30; }));
    struct Case {
        int choice;
        bool reference;
        std::size_t curves;
        const char* note;
    };
    for (const Case& c : {Case{0, false, 23, "23 of 30 selected runs shown"},
                          Case{2, false, 22, "11 of 30 selected runs shown"},
                          Case{0, true, 23, "22 of 29 selected runs shown"}}) {
        SCOPED_TRACE(c.note);
        window->Table()->clearSelection();
        window->SetReference(c.reference ? many.Path("run-129.txt") : std::string());
        window->OverlayChannel()->setCurrentIndex(c.choice);
        const int before = reads.load();
        window->Table()->selectAll();
        EXPECT_EQ(window->Chart()->Curves().size(), c.curves);
        EXPECT_LE(reads.load() - before, 23);
        EXPECT_EQ(window->OverlayNote()->text().toStdString(), c.note);
        EXPECT_EQ(window->Legend()->count(), 1 + static_cast<int>(c.curves));
        EXPECT_TRUE(window->Chart()->Curves()[c.reference ? 1 : 0].Name.startsWith("run-100.txt"));
    }
    // A selection the legend holds says nothing more.
    window->SetReference(std::string());
    Select({});
    window->Table()->selectRow(0);
    window->Table()->selectionModel()->select(window->Filter()->index(1, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(window->Chart()->Curves().size(), 2U);
    EXPECT_EQ(window->OverlayNote()->text().toStdString(), "");
}

// With nothing selected the chart gives way to a plain hint, no frame and
// no legend of curves that are not there.
TEST_F(Browser, WithNothingSelectedTheChartGivesWayToAHint) {
    OpenFolder();
    EXPECT_FALSE(window->ChartShown());
    EXPECT_TRUE(window->ChartHint()->isVisible());
    EXPECT_EQ(window->ChartHint()->text().toStdString(), "Select a run");
    Select({"good-1.txt"});
    EXPECT_TRUE(window->ChartShown());
    EXPECT_FALSE(window->ChartHint()->isVisible());
    Select({"cut.txt"});  // unreadable: nothing to draw
    EXPECT_FALSE(window->ChartShown());
    Select({});
    EXPECT_FALSE(window->ChartShown());
    EXPECT_TRUE(window->Chart()->Curves().empty());
}

TEST_F(Browser, TheTrendMarksTheRunsOutOfTheirWindowAndAClickSelectsOne) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    window->RefreshTrend();
    // Recorded order: fail (15th), good-1, good-2, deep (18th); the unreadable run is not in it.
    std::vector<std::string> files;
    for (const std::string& path : window->TrendFiles()) {
        files.push_back(path.substr(folder.Path().size() + 1));
    }
    EXPECT_EQ(files, (std::vector<std::string>{"fail.txt", "good-1.txt", "good-2.txt", "line/deep.txt"}));
    // fail.txt is out on its peak alone, and red on every statistic's chart.
    for (const ca::TrendColumn& column : window->Trend()->Table().Columns) {
        EXPECT_EQ(window->Trend()->OutRows(column.Key), std::vector<int>{0}) << column.Key;
    }
    EXPECT_TRUE(window->Trend()->Heading("peak").contains("Cpk")) << window->Trend()->Heading("peak").toStdString();
    emit window->Trend()->RowClicked(2);
    const QModelIndexList selected = window->Table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().data().toString().toStdString(), folder.Path("good-2.txt"));
    // The filter narrows the trend.
    QTest::keyClicks(window->NameFilter(), "good");
    window->RefreshTrend();
    EXPECT_EQ(window->TrendFiles().size(), 2U);
    EXPECT_TRUE(window->Trend()->OutRows("peak").empty());
}

// Five runs a day apart, peaks 240, 241, 240, 241, 250. Against all five
// (mean 242.4, sd 4.28) the 250 is 1.8 sd above and breaks no rule; with a
// baseline of the first four (mean 240.5, sd 0.58) it is 16 sd above: rule
// 1, ringed in orange on the peak's chart.
TEST(BrowserTrend, TheBaselineBoxRingsThePointThatBreaksARule) {
    runstest::TempFolder folder;
    const int peaks[] = {240, 241, 240, 241, 250};
    for (int i = 0; i < 5; ++i) {
        runstest::Write(folder.Path("p" + std::to_string(i + 1) + ".txt"),
                        RunText("2026-12-1" + std::to_string(i), "09:00:00", Curve(peaks[i])));
    }
    runs::RunsIo io{[](const std::string& path) {
                        testsupport::TableFileText text;
                        return ca::LoadProfile(path, testsupport::YearMonthDay24(), text);
                    },
                    [](const std::string& path, const std::string& bytes) { runstest::Write(path, bytes); }, 2};
    runs::RunsWindow window(io, {folder.Path()});
    window.show();
    ASSERT_TRUE(WaitFor([&] { return !window.Loading() && window.Model()->rowCount() == 5; }));
    runs::TrendView* trend = window.Trend();
    EXPECT_FALSE(trend->BaselineBar()->isVisible());  // beside the tabs, with the trend only
    window.Tabs()->setCurrentWidget(trend);
    EXPECT_TRUE(trend->BaselineBar()->isVisible());
    window.RefreshTrend();
    ASSERT_EQ(trend->Table().Columns.front().Values.back(), 250.0);
    EXPECT_TRUE(trend->RuleRows("peak").empty());
    EXPECT_FALSE(trend->Baseline());

    trend->BaselineBox()->setValue(4);  // the window builds the trend again
    EXPECT_EQ(trend->Baseline(), 4U);
    EXPECT_EQ(trend->RuleRows("peak"), std::vector<int>{4});
    EXPECT_EQ(trend->RulesText("peak", 4).toStdString(), "rule 1: beyond 3 sd");
    EXPECT_TRUE(trend->Heading("peak").startsWith("peak (°C): baseline mean 240.50, sd 0.58 (first 4 runs)"))
        << trend->Heading("peak").toStdString();
    // The ring: an orange, hollow marker at run 5's point, on the peak's chart.
    const auto ringed = [](const QChartView* view) {
        QList<QPointF> points;
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* scatter = qobject_cast<QScatterSeries*>(series);
            if (scatter != nullptr && scatter->pen().color().rgb() == qtshared::kRuleColour) {
                points += scatter->points();
            }
        }
        return points;
    };
    ASSERT_EQ(trend->Charts().size(), 5U);  // no window chosen: no PWI
    EXPECT_EQ(ringed(trend->Charts().front()), (QList<QPointF>{QPointF(5, 250)}));
    // Drawn where the point is: orange pixels in the peak's chart.
    ASSERT_TRUE(DrainPostedEvents());
    EXPECT_EVENTUALLY(!trend->Charts().front()->chart()->plotArea().isEmpty());
    const QImage shot = trend->Charts().front()->grab().toImage();
    const QPointF at = trend->Charts().front()->chart()->mapToPosition(QPointF(5, 250));
    int orange = 0;
    for (int y = static_cast<int>(at.y()) - 10; y <= static_cast<int>(at.y()) + 10; ++y) {
        for (int x = static_cast<int>(at.x()) - 10; x <= static_cast<int>(at.x()) + 10; ++x) {
            const QRgb pixel = shot.valid(x, y) ? shot.pixel(x, y) : 0;
            orange += std::abs(qRed(pixel) - 0xff) < 30 && std::abs(qGreen(pixel) - 0x8c) < 30 && qBlue(pixel) < 40 ? 1 : 0;
        }
    }
    EXPECT_GT(orange, 20);
    // Back to all runs: nothing is ringed.
    trend->BaselineBox()->setValue(0);
    EXPECT_TRUE(trend->RuleRows("peak").empty());
    EXPECT_TRUE(ringed(trend->Charts().front()).isEmpty());
}

TEST(RunsWindowSize, OpensAt1400By850OrLessOnASmallerScreen) {
    EXPECT_EQ(runs::RunsWindow::DefaultSize({1920, 1040}), QSize(1400, 850));
    EXPECT_EQ(runs::RunsWindow::DefaultSize({1280, 984}), QSize(1152, 850));
    EXPECT_EQ(runs::RunsWindow::DefaultSize({800, 600}), QSize(720, 540));
}

// The trend's six charts at the window's size on a 1920 x 1080 screen and on
// a 1280 x 1024 one (each less a 40-pixel panel), and in a small window: an
// even grid of charts alike, each plot large enough to read its points,
// each heading whole, round ticks and whole runs along the bottom;
// scrolling where the window is too small for them.
TEST_F(Browser, TheTrendsChartsLieInAnEvenGridWithReadablePlotsAndRoundTicks) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    window->Tabs()->setCurrentWidget(window->Trend());
    window->RefreshTrend();
    struct Case {
        QSize Size;
        int PerRow;
        bool Scrolls;
    };
    for (const Case& c : {Case{runs::RunsWindow::DefaultSize({1920, 1040}), 2, false},
                          Case{runs::RunsWindow::DefaultSize({1280, 984}), 1, true}, Case{QSize(700, 500), 1, true}}) {
        SCOPED_TRACE(std::to_string(c.Size.width()) + " x " + std::to_string(c.Size.height()));
        window->resize(c.Size);
        const std::vector<QChartView*>& charts = window->Trend()->Charts();
        ASSERT_EQ(charts.size(), 6U);
        // The grid and then the charts lay themselves out by posted events.
        ASSERT_TRUE(DrainPostedEvents());
        const auto laidOut = [&] {
            return std::all_of(charts.begin(), charts.end(), [](const QChartView* view) {
                return view->chart()->size() == QSizeF(view->viewport()->size()) && !view->chart()->plotArea().isEmpty();
            });
        };
        EXPECT_EVENTUALLY(laidOut());
        for (const QChartView* view : charts) {
            SCOPED_TRACE(view->accessibleName().toStdString());
            EXPECT_NEAR(view->width(), charts.front()->width(), 1);  // an odd pixel aside
            EXPECT_NEAR(view->height(), charts.front()->height(), 1);
            const QRectF plot = view->chart()->plotArea();
            EXPECT_GE(plot.width(), 200);
            EXPECT_GE(plot.height(), 120);
            const QString title = view->chart()->title();
            EXPECT_LE(QFontMetrics(view->chart()->titleFont()).horizontalAdvance(title), view->width() - 8)
                << title.toStdString();
            for (const Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
                const auto* axis = qobject_cast<const QValueAxis*>(view->chart()->axes(side).front());
                EXPECT_TRUE(RoundTicksOn(axis));
                if (side == Qt::Horizontal) {
                    EXPECT_GE(axis->tickInterval(), 1.0);  // runs are counted whole
                }
            }
        }
        EXPECT_EQ(window->Trend()->PerRow(), c.PerRow);
        const bool scrolls = window->Trend()->widget()->height() > window->Trend()->viewport()->height() ||
                             window->Trend()->widget()->width() > window->Trend()->viewport()->width();
        EXPECT_EQ(scrolls, c.Scrolls) << window->Trend()->widget()->height() << " in "
                                      << window->Trend()->viewport()->height();
    }
}

// The list names each file below the folder given (a file given by itself
// by its name), elided in the middle where the column is narrow, the whole
// path as its tool tip; the verdict and the PWI lie in view without
// scrolling at the window's size on a 1920 x 1080 and a 1280 x 1024 screen.
TEST_F(Browser, TheListNamesEachFileBelowItsFolderWithTheVerdictAndPwiInView) {
    runstest::TempFolder alone;
    runstest::Write(alone.Path("given.txt"), RunText("2026-12-20", "09:00:00", Curve(240)));
    Open({folder.Path(), alone.Path("given.txt")});
    ASSERT_TRUE(WaitFor([&] { return !window->Loading() && window->Model()->rowCount() == 6; }));
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    QTableView* table = window->Table();
    QAbstractItemDelegate* delegate = table->itemDelegateForColumn(runs::kFile);
    ASSERT_NE(delegate, nullptr);
    const auto shown = [&](const std::string& path) {
        const QModelIndex index = window->Filter()->mapFromSource(window->Model()->index(window->Model()->RowOf(path), 0));
        return static_cast<QStyledItemDelegate*>(delegate)->displayText(index.data(), QLocale()).toStdString();
    };
    EXPECT_EQ(shown(folder.Path("line/deep.txt")), "line/deep.txt");
    EXPECT_EQ(shown(folder.Path("good-1.txt")), "good-1.txt");
    EXPECT_EQ(shown(alone.Path("given.txt")), "given.txt");
    EXPECT_EQ(window->ShownName(folder.Path("line/deep.txt")).toStdString(), "line/deep.txt");
    EXPECT_EQ(table->textElideMode(), Qt::ElideMiddle);

    for (const QSize screen : {QSize(1920, 1040), QSize(1280, 984)}) {
        SCOPED_TRACE(screen.width());
        window->resize(runs::RunsWindow::DefaultSize(screen));
        ASSERT_TRUE(DrainPostedEvents());
        for (const int column : {runs::kFile, runs::kVerdict, runs::kPwi}) {
            const int left = table->horizontalHeader()->sectionViewportPosition(column);
            EXPECT_GE(left, 0) << column;
            EXPECT_LE(left + table->columnWidth(column), table->viewport()->width()) << column;
        }
    }
    // The whole path as the tool tip of the file's cell.
    const QModelIndex deep =
        window->Filter()->mapFromSource(window->Model()->index(window->Model()->RowOf(folder.Path("line/deep.txt")), 0));
    table->scrollTo(deep);
    const QPoint at = table->visualRect(deep).center();
    QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), folder.Path("line/deep.txt"));
}

// No output replaces an input: a run listed, a file listed that is no run,
// the window file in use, the reference, a folder given and a file given by
// itself (the last three outside the folder listed), for each of the three
// outputs; each refused with the reason, its bytes as they were. The trend
// is written as .csv or .png only: the inputs whose names end otherwise are
// reached through a hard link of that name, the same file under another name.
TEST_F(Browser, NoOutputReplacesAnyInput) {
    runstest::TempFolder other;
    runstest::Write(other.Path("line.json"),
                    R"({"name": "line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [241, 250]}})");
    runstest::Write(other.Path("gold.txt"), RunText("2026-12-20", "09:00:00", Curve(241)));
    runstest::Write(other.Path("given.txt"), RunText("2026-12-21", "09:00:00", Curve(242)));
    runstest::Write(other.Path("given.csv/in-folder.txt"), RunText("2026-12-22", "09:00:00", Curve(243)));
    Open({folder.Path(), other.Path("given.txt"), other.Path("given.csv")});
    ASSERT_TRUE(WaitFor([&] { return !window->Loading() && window->Model()->rowCount() == 7; }));
    ASSERT_EQ(window->ChooseWindowFile(other.Path("line.json")).toStdString(), "");
    window->SetReference(other.Path("gold.txt"));
    Select({"good-2.txt"});  // something to report
    runstest::TempFolder links;
    const std::vector<std::string> inputs{folder.Path("good-1.txt"), folder.Path("out.csv"), other.Path("line.json"),
                                          other.Path("gold.txt"),    other.Path("given.txt"), other.Path("given.csv")};
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        const bool isFolder = std::filesystem::is_directory(input);
        const std::string before = isFolder ? std::string() : ReadAll(input);
        std::string asCsv = input;
        if (input.substr(input.size() - 4) != ".csv") {
            asCsv = links.Path(std::filesystem::path(input).filename().string() + ".csv");
            std::filesystem::create_hard_link(input, asCsv);
        }
        for (const auto& [name, refused] :
             {std::pair{"table", window->ExportTable(input)}, std::pair{"trend", window->ExportTrend(asCsv)},
              std::pair{"report", window->ExportReport(input)}}) {
            EXPECT_TRUE(refused.contains("would replace")) << name << ": " << refused.toStdString();
        }
        if (isFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(input));
            EXPECT_EQ(ReadAll(input + "/in-folder.txt"), RunText("2026-12-22", "09:00:00", Curve(243)));
        } else {
            EXPECT_TRUE(ReadAll(input) == before) << "its bytes changed";  // not printed: a PDF's perhaps
        }
    }
    // Elsewhere each is written.
    EXPECT_EQ(window->ExportTable(links.Path("runs.csv")).toStdString(), "");
}

// The Window box shows the window in use, always: a window file named
// "sac305" with limits of its own is an item of its own, named with its
// file, and neither the built-in window of that name nor a cancelled file
// dialog takes its place.
TEST_F(Browser, TheWindowBoxAlwaysShowsTheWindowInUse) {
    OpenFolder();
    runstest::TempFolder windows;
    runstest::Write(windows.Path("mine.json"),
                    R"({"name": "sac305", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [241, 250]}})");
    QComboBox* box = window->WindowChoice();
    ASSERT_EQ(window->ChooseWindowFile(windows.Path("mine.json")).toStdString(), "");
    const ca::ProcessWindow mine = *window->Model()->Window();
    EXPECT_NE(mine, *ca::BuiltInWindow("sac305"));
    EXPECT_EQ(box->currentText().toStdString(), "sac305 (mine.json)");
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "FAIL");  // the file's peak window, 241 to 250 °C

    // "Window file…" chosen and its dialog cancelled.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    cancel.start(20);
    emit box->activated(box->findText("Window file…"));
    cancel.stop();
    EXPECT_EQ(box->currentText().toStdString(), "sac305 (mine.json)");
    EXPECT_EQ(*window->Model()->Window(), mine);

    // The built-in window, and the file's again by its window.
    emit box->activated(box->findText("sac305"));
    EXPECT_EQ(box->currentText().toStdString(), "sac305");
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "PASS");
    window->ChooseWindow(mine);
    EXPECT_EQ(box->currentText().toStdString(), "sac305 (mine.json)");
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "FAIL");
    window->ChooseWindow(std::nullopt);
    EXPECT_EQ(box->currentText().toStdString(), "No window");
}

TEST_F(Browser, TheTableExportsItsVisibleRowsInTheirOrderAndNeverOverARun) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    window->Table()->sortByColumn(runs::kPeak1, Qt::DescendingOrder);
    QTest::keyClicks(window->NameFilter(), "good");
    runstest::TempFolder out;
    ASSERT_EQ(window->ExportTable(out.Path("runs.csv")).toStdString(), "");
    const std::string csv = ReadAll(out.Path("runs.csv"));
    const std::string header = csv.substr(0, csv.find('\n'));
    EXPECT_EQ(header.substr(0, 38), "File,Date,Time,Length (s),Peak 1 (°C)");
    EXPECT_NE(header.find(",PWI (%),Verdict,Warnings"), std::string::npos);
    const std::string rows = csv.substr(csv.find('\n') + 1);
    const std::string first = folder.Path("good-2.txt") + ",2026-12-17,09:00:00,";
    const std::string second = folder.Path("good-1.txt") + ",2026-12-16,09:00:00,";
    EXPECT_EQ(rows.substr(0, first.size()), first);
    EXPECT_NE(rows.find("\n" + second), std::string::npos);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2);
    EXPECT_NE(rows.find(",PASS,0\n"), std::string::npos);

    const std::string run = ReadAll(folder.Path("fail.txt"));
    EXPECT_NE(window->ExportTable(folder.Path("fail.txt")).toStdString(), "");
    EXPECT_EQ(ReadAll(folder.Path("fail.txt")), run);
}

TEST_F(Browser, TheTrendAndReportExportsWriteTheirFiles) {
    OpenFolder();
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    runstest::TempFolder out;
    ASSERT_EQ(window->ExportTrend(out.Path("trend.csv")).toStdString(), "");
    const std::string csv = ReadAll(out.Path("trend.csv"));
    EXPECT_EQ(csv.substr(0, 14), "run,file,date,");
    EXPECT_NE(csv.find("\ncpk,"), std::string::npos);
    ASSERT_EQ(window->ExportTrend(out.Path("trend.png")).toStdString(), "");
    EXPECT_EQ(ReadAll(out.Path("trend.png")).substr(1, 3), "PNG");
    EXPECT_NE(window->ExportTrend(out.Path("trend.txt")).toStdString(), "");
    EXPECT_NE(window->ExportReport(out.Path("report.pdf")).toStdString(), "");  // nothing selected
    Select({"good-1.txt", "fail.txt"});
    ASSERT_EQ(window->ExportReport(out.Path("report.pdf")).toStdString(), "");
    const std::string pdf = ReadAll(out.Path("report.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST_F(Browser, AWindowFileWithTheBuiltInSettingsChecksEveryRunWithoutReadingAFile) {
    OpenFolder();
    runstest::TempFolder windows;
    runstest::Write(windows.Path("line.json"),
                    R"({"name": "line", "liquidus": 217, "soak": [150, 200], "limits": {"peak": [241, 250]}})");
    const int before = reads.load();
    ASSERT_EQ(window->ChooseWindowFile(windows.Path("line.json")).toStdString(), "");
    EXPECT_EQ(window->Model()->Window()->Name, "line");
    EXPECT_EQ(Cell("good-1.txt", runs::kVerdict), "FAIL");
    EXPECT_EQ(Cell("good-2.txt", runs::kVerdict), "PASS");
    EXPECT_EQ(reads.load(), before);
}

TEST_F(Browser, AWindowFileThatCannotBeReadLeavesTheWindowAsItWas) {
    OpenFolder();
    EXPECT_NE(window->ChooseWindowFile(folder.Path("no-such-window.json")).toStdString(), "");
    EXPECT_EQ(window->Model()->Window(), std::nullopt);
}

}  // namespace
