// The report of hand-made runs, read back from the PDF: its text with
// pdftotext, its chart rendered with pdftoppm.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qtshared/chart_sheet.h"
#include "qtshared/profile_report.h"
#include "qttestsupport/pixels.h"
#include "qttestsupport/poppler.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

using qtshared::ReportChartPlace;
using ReportRun = core::analysis::NamedRun;
using core::analysis::RunSummary;

// Up 1 °C/s from 26 to 245 at second 220, then down 1 °C/s to 165 at second
// 300; channel 2 runs 10 °C below.
std::int32_t Channel1At(int k) { return k <= 220 ? 25 + k : 245 - (k - 220); }

core::analysis::Profile HandMadeRun() {
    core::analysis::Profile run;
    run.StartDateText = "2008-5-12";
    run.StartTimeText = "9:41:07";
    run.Count = 300;
    run.Temp1 = 150;
    run.Time1 = 90;
    run.Temp2 = 183;
    run.Time2 = 60;
    run.Temp3 = 235;
    run.Time3 = 40;
    for (int k = 1; k <= 300; ++k) {
        run.Channel1.push_back(Channel1At(k));
        run.Channel2.push_back(Channel1At(k) - 10);
    }
    return run;
}

// Up 1.0, 0.625, 1.125 °C/s through 150 at second 100 and 200 at second 180
// to 245 at second 220, then down 1.5 °C/s; one channel. Against sac305:
// preheat 80 s (−33 %), 43 s above 217 (−57 %), peak 245 (+50 %), rise
// 1.20 °C/s (−80 %, the first of the worst), fall −1.50 °C/s (+80 %).
// PWI 80 %, PASS.
core::analysis::Profile GoldRun() {
    core::analysis::Profile run = HandMadeRun();
    for (int k = 1; k <= 300; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        run.Channel1[i] = k <= 100   ? 50 + k
                          : k <= 180 ? 150 + (k - 100) * 5 / 8
                          : k <= 220 ? 200 + (k - 180) * 45 / 40
                                     : 245 - (k - 220) * 3 / 2;
        run.Channel2[i] = 0;
    }
    return run;
}

// The run as the companion checks it.
ReportRun CheckedAgainst(const std::string& name, const core::analysis::Profile& run,
                         const core::analysis::ProcessWindow& window) {
    const auto report = core::analysis::AnalyseProfile(name, run, window.Settings);
    return {name, run, core::analysis::SummariseRun(report, &window)};
}

ReportRun Checked(const std::string& name, const core::analysis::Profile& run, const char* window = "sac305") {
    return CheckedAgainst(name, run, *core::analysis::BuiltInWindow(window));
}

class ProfileReportPdf : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("report.pdf"));

    void ExpectNoWordOverAnother(int page) const {
        const std::vector<qttestsupport::PageWord> words = qttestsupport::PageWords(pdf, page);
        ASSERT_GT(words.size(), 50u);
        const QStringList over = WordsOverOthers(words);
        EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
    }

    std::vector<ReportChartPlace> Write(const std::vector<ReportRun>& runs) {
        const qtshared::ReportDocument document = qtshared::ProfileReportPdf(runs);
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(document.Pdf.data(), static_cast<qint64>(document.Pdf.size()));
        return document.Pages;
    }
};

// Against sac305 (preheat 60–120 s, above 217 °C 30–90 s, peak 230–250 °C,
// rise 1–3 °C/s, fall −6 to −1 °C/s), the hand-made run's channel 1:
// preheat 125 → 175 = 50 s (−133 %, out, the worst), 28 + 27 = 55 s above
// 217 (−17 %), peak 245 (+50 %), rise 1.00 (−100 %), fall −1.00 (+100 %);
// channel 2: preheat 50 s, 18 + 17 = 35 s above (−83 %), peak 235 (−50 %).
// PWI 133 %, FAIL.
TEST_F(ProfileReportPdf, EveryFigureAndTheVerdictAreTextOnThePage) {
    Write({Checked("line3/run 1.txt", HandMadeRun()), Checked("gold.txt", GoldRun())});
    ASSERT_EQ(qttestsupport::PageCount(pdf), 2);

    const QString first = qttestsupport::PageText(pdf, 1);
    for (const char* expected :
         {"line3/run 1.txt", "2008-5-12", "9:41:07", "Temp1 150 °C", "Time1 90 s", "Temp2 183 °C", "Time2 60 s",
          "Temp3 235 °C", "Time3 40 s", "Window sac305: liquidus 217 °C, soak band 150 to 200 °C",
          // the statistics, their windows and shares
          "Preheat time", "50 s", "60 to 120 s", "-133 %", "out, worst", "Time above liquidus", "55 s", "30 to 90 s",
          "-17 %", "35 s", "-83 %", "Peak", "245 °C", "230 to 250 °C", "+50 %", "235 °C", "-50 %", "Max rise",
          "1.00 °C/s", "1 to 3 °C/s", "-100 %", "Max fall", "-1.00 °C/s", "-6 to -1 °C/s", "+100 %",
          "Probe difference", "10 °C", "PWI 133 %", "FAIL",
          // the chart's legend and axes
          "Channel 1", "Channel 2", "Liquidus 217 °C", "Soak band 150 to 200 °C", "Peak window 230 to 250 °C",
          "Time (s)", "Temperature (°C)"}) {
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected << "\n" << first.toStdString();
    }
    EXPECT_FALSE(first.contains(QStringLiteral("PASS")));

    const QString second = qttestsupport::PageText(pdf, 2);
    for (const char* expected : {"gold.txt", "80 s", "-33 %", "43 s", "-57 %", "1.20 °C/s", "-80 %", "in, worst",
                                 "-1.50 °C/s", "+80 %", "PWI 80 %", "PASS"}) {
        EXPECT_TRUE(second.contains(QString::fromUtf8(expected))) << expected << "\n" << second.toStdString();
    }
    EXPECT_FALSE(second.contains(QStringLiteral("FAIL")));
    EXPECT_FALSE(second.contains(QStringLiteral("Channel 2")));
}

TEST_F(ProfileReportPdf, AxesLabelledEvery50SecondsAnd50Degrees) {
    Write({Checked("run.txt", HandMadeRun())});
    const QString text = qttestsupport::PageText(pdf, 1);
    // Time 0 to 300 s, temperature 0 to 250 °C.
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    for (int label = 0; label <= 300; label += 50) {
        EXPECT_TRUE(words.contains(QString::number(label))) << label;
    }
    EXPECT_FALSE(words.contains(QStringLiteral("25")));
    EXPECT_FALSE(words.contains(QStringLiteral("350")));
}

TEST_F(ProfileReportPdf, UncheckedRunShowsItsFiguresWithoutVerdict) {
    const core::analysis::Profile run = HandMadeRun();
    const RunSummary summary = core::analysis::SummariseRun(core::analysis::AnalyseProfile("run.txt", run, {}));
    Write({{"run.txt", run, summary}});
    const QString text = qttestsupport::PageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("245 °C")));
    EXPECT_TRUE(text.contains(QStringLiteral("235 °C")));
    EXPECT_TRUE(text.contains(QStringLiteral("55 s")));
    EXPECT_TRUE(text.contains(QStringLiteral("No process window checked")));
    EXPECT_FALSE(text.contains(QStringLiteral("PASS")));
    EXPECT_FALSE(text.contains(QStringLiteral("FAIL")));
    EXPECT_FALSE(text.contains(QStringLiteral("Liquidus")));
}

// Runs no station records, as a file may still hold them: a page each, the
// axes still labelled in a few steps.
TEST_F(ProfileReportPdf, EmptyAndExtremeRunsStillMakeTheirPages) {
    core::analysis::Profile empty = HandMadeRun();
    empty.Channel1.clear();
    empty.Channel2.clear();
    core::analysis::Profile extreme = HandMadeRun();
    extreme.Channel1 = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0};
    extreme.Channel2 = {1, 2, 3};
    const std::vector<ReportChartPlace> places = Write({Checked("empty.txt", empty), Checked("extreme.txt", extreme)});
    ASSERT_EQ(qttestsupport::PageCount(pdf), 2);
    EXPECT_TRUE(qttestsupport::PageText(pdf, 1).contains(QStringLiteral("no readings")));
    EXPECT_EQ(places[0].TimeMax, 50);
    EXPECT_LE(places[1].TimeMax, 50);
    EXPECT_LE(places[1].TemperatureMin, std::numeric_limits<std::int32_t>::min());
    EXPECT_GE(places[1].TemperatureMax, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(qttestsupport::PageText(pdf, 2).contains(QStringLiteral("2147483647 °C")));
}

// A run too short for a slope or the soak band's end: each reason once,
// numbered, below the table, and every word of the page clear of the others.
TEST_F(ProfileReportPdf, StatisticsWithoutValueAreNumberedNotesBelowTheTable) {
    core::analysis::Profile shortRun = HandMadeRun();
    shortRun.Channel1 = {25, 26, 27, 28, 29, 30, 31, 32};
    shortRun.Channel2 = {22, 23, 24, 25, 26, 27, 28, 29};
    Write({Checked("short.txt", shortRun)});
    const QString text = qttestsupport::PageText(pdf, 1);
    for (const char* expected : {"n/a (1)", "n/a (2)", "(1) never reaches 200 °C",
                                 "(2) no slope: the run is not longer than the 10 s slope window", "Probe difference",
                                 "PWI n/a", "FAIL"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
    EXPECT_EQ(text.count(QStringLiteral("never reaches")), 1);

    ExpectNoWordOverAnother(1);
}

// A stored date line of 200 characters (another station's locale, kept as
// stored) takes half the header at most: the file name stays, nothing runs
// off the page or over another word.
TEST_F(ProfileReportPdf, ALongStoredDateLeavesTheFileNameItsPlace) {
    core::analysis::Profile run = HandMadeRun();
    run.StartDateText = std::string(200, 'D');
    Write({Checked("line3/run 1.txt", run)});
    const QString text = qttestsupport::PageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("line3/run 1.txt"))) << text.toStdString();
    for (const qttestsupport::PageWord& word : qttestsupport::PageWords(pdf, 1)) {
        EXPECT_GE(word.Box.left(), 27.0) << word.Text.toStdString();
        EXPECT_LE(word.Box.right(), 842.0 - 27.0) << word.Text.toStdString();
    }
    ExpectNoWordOverAnother(1);
}

// Runs with one reading far from the rest: every word of the page stays
// clear of the others and inside its table cell or the verdict's box, the
// temperature labels are whole (a crowded axis elides each to "…"), and the
// shares and the PWI beyond 999 % read as bounded.
struct ExtremeCase {
    const char* name;
    std::int32_t reading;  // channel 1 at second 200
    std::vector<const char*> texts;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

class ExtremeRunPage : public ProfileReportPdf, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeRunPage, EveryWordReadableInItsPlace) {
    core::analysis::Profile run = HandMadeRun();
    run.Channel1[199] = GetParam().reading;
    const std::vector<ReportChartPlace> places = Write({Checked("run.txt", run)});
    ASSERT_EQ(places.size(), 1u);
    const ReportChartPlace& place = places[0];
    const QString text = qttestsupport::PageText(pdf, 1);
    for (const char* expected : GetParam().texts) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
    // An axis label without room is written as "...", a cell's text cut short ends in "…".
    EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QString::fromUtf8("…"))) << text.toStdString();
    EXPECT_LE(place.TemperatureMin, std::min(0, GetParam().reading));
    EXPECT_GE(place.TemperatureMax, GetParam().reading);
    ExpectNoWordOverAnother(1);

    // A word that starts in a cell ends in it.
    ASSERT_FALSE(place.Cells.empty());
    for (const qttestsupport::PageWord& word : qttestsupport::PageWords(pdf, 1)) {
        for (const QRectF& cell : place.Cells) {
            if (cell.contains(word.Box.topLeft() + QPointF(0.5, 0.5))) {
                EXPECT_TRUE(cell.contains(word.Box.adjusted(0.5, 0.5, -0.5, -0.5)))
                    << word.Text.toStdString() << " leaves its cell";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtremeRunPage,
    ::testing::Values(
        // Peak +297600 % of the peak window.
        ExtremeCase{"At30000", 30000, {"30000 °C", "> 999 %", "PWI > 999 %", "FAIL"}},
        // The fall into it and the rise out of it far past their edges.
        ExtremeCase{"AtMinus30000", -30000, {"< -999 %", "> 999 %", "PWI > 999 %", "FAIL"}},
        ExtremeCase{"AtInt32Max", std::numeric_limits<std::int32_t>::max(), {"2147483647 °C", "> 999 %", "PWI > 999 %"}},
        // Labels every 50 °C from 0 to 600 were too close to be written.
        ExtremeCase{"At600", 600, {"600 °C", "PWI > 999 %", "Temperature (°C)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The page rendered at 144 dpi: two pixels a point.
class ReportPixels : public ProfileReportPdf {
protected:
    static constexpr int kDpi = 144;
    static constexpr double kScale = kDpi / 72.0;
    ReportChartPlace place;
    QImage page;

    void SetUp() override {
        const std::vector<ReportChartPlace> places = Write({Checked("run.txt", HandMadeRun())});
        ASSERT_EQ(places.size(), 1u);
        place = places[0];
        page = qttestsupport::RenderPage(pdf, 1, kDpi);
        ASSERT_FALSE(page.isNull());
    }

    // Where second s at temperature t lands on the rendered page.
    QPoint At(double s, double t) const {
        const QRectF& plot = place.PlotArea;
        const double x = plot.left() + (s - place.TimeMin) / (place.TimeMax - place.TimeMin) * plot.width();
        const double y =
            plot.bottom() - (t - place.TemperatureMin) / (place.TemperatureMax - place.TemperatureMin) * plot.height();
        return QPointF(x * kScale, y * kScale).toPoint();
    }
};

TEST_F(ReportPixels, AxesSpanTheRunAndTheWindow) {
    EXPECT_EQ(place.TimeMin, 0);
    EXPECT_EQ(place.TimeMax, 300);
    EXPECT_EQ(place.TemperatureMin, 0);
    EXPECT_EQ(place.TemperatureMax, 250);
    // The chart fills the page's width: more than 3/4 of 842 points.
    EXPECT_GT(place.PlotArea.width(), 0.75 * 842);
}

// sac305 with a peak window of 0 to 1000 °C over the run that stays under
// 250 °C: the axis still ends at 250 °C, the peak band is clipped at the
// plot's top and lies beneath the soak band, which stays in sight.
TEST_F(ReportPixels, AFarWindowLimitNeitherStretchesTheAxisNorHidesTheSoakBand) {
    core::analysis::ProcessWindow window = *core::analysis::BuiltInWindow("sac305");
    for (core::analysis::WindowLimit& limit : window.Checks) {
        if (limit.Of == core::analysis::Statistic::Peak) {
            limit.Limits = {0, 1000};
        }
    }
    place = Write({CheckedAgainst("run.txt", HandMadeRun(), window)}).at(0);
    page = qttestsupport::RenderPage(pdf, 1, kDpi);
    EXPECT_EQ(place.TemperatureMin, 0);
    EXPECT_EQ(place.TemperatureMax, 250);
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 175)), qRgb(205, 235, 205), 12));
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 110)), qRgb(250, 212, 205), 12));
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 240)), qRgb(250, 212, 205), 12));
    EXPECT_TRUE(qttestsupport::PageText(pdf, 1).contains(QString::fromUtf8("Peak window 0 to 1000 °C")));
}

TEST_F(ReportPixels, CurvesWhereTheirReadingsAre) {
    for (const int second : {30, 100, 180, 220, 260, 295}) {
        const double t = Channel1At(second);
        EXPECT_TRUE(qttestsupport::ColourNear(page, At(second, t), qtshared::RunColour(0).rgb(), 3))
            << "channel 1 at second " << second;
        // Channel 2 is dashed: somewhere within two seconds of it.
        bool found = false;
        for (int s = second - 2; s <= second + 2 && !found; ++s) {
            found = qttestsupport::ColourNear(page, At(s, Channel1At(s) - 10), qtshared::RunColour(1).rgb(), 3);
        }
        EXPECT_TRUE(found) << "channel 2 near second " << second;
    }
    // Never a curve pixel left of, right of or below the plot area (the legend is above it).
    const QRect plot = QRectF(place.PlotArea.topLeft() * kScale, place.PlotArea.bottomRight() * kScale).toRect();
    const QRect below(0, plot.bottom() + 3, page.width(), page.height());
    const QRect left(0, plot.top(), plot.left() - 3, plot.height());
    const QRect right(plot.right() + 3, plot.top(), page.width(), plot.height());
    for (const QRect& outside : {below, left, right}) {
        EXPECT_TRUE(qttestsupport::RowsOf(page, qtshared::RunColour(0).rgb(), outside, 20).empty());
    }
}

TEST_F(ReportPixels, BandsWhereTheWindowSays) {
    // At second 10 the curves are near 35 °C, far from both bands.
    const QRgb soak = qRgb(205, 235, 205);
    const QRgb peak = qRgb(250, 212, 205);
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 175)), soak, 12));
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 153)), soak, 12));
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 240)), peak, 12));
    EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, 247)), peak, 12));
    // Outside the bands, the plot area's white.
    for (const double t : {110.0, 146.0, 204.0, 226.0}) {
        EXPECT_TRUE(qttestsupport::Near(page.pixel(At(10, t)), qRgb(255, 255, 255), 12)) << t;
    }
    // The liquidus line: dark red somewhere along 217 °C.
    bool liquidus = false;
    for (int s = 5; s < 20 && !liquidus; ++s) {
        liquidus = qttestsupport::ColourNear(page, At(s, 217), qRgb(170, 0, 0), 2);
    }
    EXPECT_TRUE(liquidus);
}

}  // namespace
