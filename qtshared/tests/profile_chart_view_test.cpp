// The interactive profile chart: what hovering reads, and zooming by wheel
// that stays while readings come in until a double click shows everything;
// named curves and bands, their legend and readout, zoom and reset; round
// ticks on both axes, also after a zoom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QSignalSpy>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "qtshared/axis_ticks.h"
#include "qtshared/profile_chart_view.h"
#include "qttestsupport/round_axis.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

using qtshared::ChartCurve;
using qtshared::NamedCurve;
using qtshared::ProfileChartView;

std::vector<std::int32_t> Ramp(int n, int from, int step) {
    std::vector<std::int32_t> values;
    for (int k = 0; k < n; ++k) {
        values.push_back(from + k * step);
    }
    return values;
}

struct ShownChart {
    ProfileChartView view;
    ShownChart() {
        view.resize(640, 400);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Where a second and temperature lie in the view's coordinates.
    QPoint At(double second, double temperature) {
        const QPointF inChart = view.chart()->mapToPosition(QPointF(second, temperature));
        return view.mapFromScene(view.chart()->mapToScene(inChart));
    }
    void Wheel(const QPoint& at, int delta) {
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
    }
};

struct TicksCase {
    double Low, High;
    int Most;
    double Finest;
    qtshared::AxisTicks Expected;
};

void PrintTo(const TicksCase& c, std::ostream* out) { *out << c.Low << " to " << c.High << " in " << c.Most; }

class RoundTicks : public ::testing::TestWithParam<TicksCase> {};

TEST_P(RoundTicks, AreOneTwoOrFiveTimesAPowerOfTen) {
    const TicksCase& c = GetParam();
    EXPECT_EQ(qtshared::RoundTicks(c.Low, c.High, c.Most, c.Finest), c.Expected)
        << c.Low << " to " << c.High << ": " << qtshared::RoundTicks(c.Low, c.High, c.Most, c.Finest).First << " by "
        << qtshared::RoundTicks(c.Low, c.High, c.Most, c.Finest).Interval;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTicks,
    ::testing::Values(
        // A run of 245 s over five intervals (Qt's own ticks: 0, 61, 122, 183, 245).
        TicksCase{0, 245, 5, 1, {0, 50, 0}}, TicksCase{0, 311, 4, 1, {0, 100, 0}},
        TicksCase{0, 300, 10, 1, {0, 50, 0}},
        // Zoomed into odd ends.
        TicksCase{37.4, 118.9, 8, 1, {40, 20, 0}}, TicksCase{143.2, 151.7, 10, 1, {144, 1, 0}},
        TicksCase{221.9, 267.2, 5, 1, {230, 10, 0}},
        // Seconds never finer than one apart.
        TicksCase{10.2, 11.9, 10, 1, {11, 1, 0}},
        // Without a finest step: fractions, with the decimals their labels need.
        TicksCase{0.4, 3.6, 8, 0, {0.5, 0.5, 1}}, TicksCase{-6.8, -0.3, 6, 0, {-6, 2, 0}},
        TicksCase{1.93, 2.07, 7, 0, {1.94, 0.02, 2}},
        // Trend runs 1 to 14, plotted from 0.5 to 14.5: whole runs.
        TicksCase{0.5, 14.5, 10, 1, {2, 2, 0}}, TicksCase{0.5, 3.5, 10, 1, {1, 1, 0}},
        // Nothing to divide: the finest step.
        TicksCase{5, 5, 4, 1, {5, 1, 0}}, TicksCase{5, 2, 4, 0, {5, 1, 0}},
        TicksCase{0, std::nan(""), 4, 1, {0, 1, 0}}));

const QValueAxis* AxisOf(const ProfileChartView& view, Qt::Orientation orientation) {
    return qobject_cast<const QValueAxis*>(view.chart()->axes(orientation).front());
}

TEST(ProfileChartView, HoverReadsTheSecondAndBothProbes) {
    ShownChart chart;
    const std::vector<std::int32_t> one = Ramp(40, 25, 3);
    const std::vector<std::int32_t> two = Ramp(40, 30, 2);
    chart.view.SetRun(one, two);
    EXPECT_EQ(chart.view.HoverTextAt(chart.At(10, 100)).toStdString(), "10 s: 52 °C, 48 °C");
    EXPECT_EQ(chart.view.HoverTextAt(chart.At(40.2, 100)).toStdString(), "40 s: 142 °C, 108 °C");
    EXPECT_TRUE(chart.view.HoverTextAt(chart.At(55, 100)).isEmpty());  // past the last reading
    chart.view.SetRun(one, {});  // no channel 2
    EXPECT_EQ(chart.view.HoverTextAt(chart.At(10, 100)).toStdString(), "10 s: 52 °C");
}

TEST(ProfileChartView, FitsTheRunTheReferenceAndTheForecast) {
    ShownChart chart;
    chart.view.SetRun(Ramp(30, 25, 2), Ramp(30, 25, 2));
    EXPECT_EQ(chart.view.Shown(), QRectF(QPointF(0, 0), QPointF(60, 300)));  // the least it shows
    // The reference drawn on the run's seconds: its second u at u - shift.
    chart.view.SetReference(qtshared::ChartReference{{1, Ramp(200, 25, 1)}, {1, Ramp(200, 25, 1)}, 20, 10});
    EXPECT_EQ(chart.view.Shown().right(), 180);
    chart.view.SetForecast(ChartCurve{31, Ramp(220, 85, 1)}, std::nullopt);
    EXPECT_EQ(chart.view.Shown().right(), 250);
    EXPECT_EQ(chart.view.Shown().bottom(), 350);  // 304 °C, to the next 50 above
}

TEST(ProfileChartView, WheelZoomStaysUntilADoubleClick) {
    ShownChart chart;
    chart.view.SetRun(Ramp(100, 25, 2), {});
    const QRectF whole = chart.view.Shown();
    chart.Wheel(chart.At(50, 100), 120);
    const QRectF zoomed = chart.view.Shown();
    EXPECT_LT(zoomed.width(), whole.width() * 0.9);
    EXPECT_GT(50, zoomed.left());  // the second under the pointer stays in view
    EXPECT_LT(50, zoomed.right());
    chart.view.SetRun(Ramp(101, 25, 2), {});  // a new reading keeps the zoom
    EXPECT_EQ(chart.view.Shown(), zoomed);
    QTest::mouseDClick(chart.view.viewport(), Qt::LeftButton, Qt::NoModifier, chart.At(50, 100));
    EXPECT_EQ(chart.view.Shown(), QRectF(QPointF(0, 0), QPointF(101, 300)));
    chart.Wheel(chart.At(50, 100), -120);  // out
    EXPECT_GT(chart.view.Shown().width(), 101);
}

TEST(ProfileChartView, TicksAreRoundOnBothAxesAlsoAfterAZoom) {
    ShownChart chart;
    chart.view.SetRun(Ramp(245, 25, 1), Ramp(245, 20, 1));
    QApplication::processEvents();
    EXPECT_TRUE(RoundTicksOn(AxisOf(chart.view, Qt::Horizontal)));
    EXPECT_TRUE(RoundTicksOn(AxisOf(chart.view, Qt::Vertical)));
    // A wheel step off the middle and a rectangle leave odd ends.
    chart.Wheel(chart.At(77, 131), 120);
    chart.Wheel(chart.At(91, 143), 120);
    QApplication::processEvents();
    EXPECT_NE(std::fmod(chart.view.Shown().left(), 1.0), 0.0);
    EXPECT_TRUE(RoundTicksOn(AxisOf(chart.view, Qt::Horizontal)));
    EXPECT_TRUE(RoundTicksOn(AxisOf(chart.view, Qt::Vertical)));
    QTest::mousePress(chart.view.viewport(), Qt::LeftButton, {}, chart.At(83.3, 151.7));
    QTest::mouseMove(chart.view.viewport(), chart.At(97.9, 117.2));
    QTest::mouseRelease(chart.view.viewport(), Qt::LeftButton, {}, chart.At(97.9, 117.2));
    QApplication::processEvents();
    EXPECT_TRUE(RoundTicksOn(AxisOf(chart.view, Qt::Horizontal)));
    EXPECT_TRUE(RoundTicksOn(AxisOf(chart.view, Qt::Vertical)));
}

// Named curves: a ramp of 300 s and a flat curve of 100 s, a soak band and a
// liquidus line.
struct NamedChart : ::testing::Test {
    ShownChart chart;
    void SetUp() override {
        std::vector<std::int32_t> ramp;
        for (int s = 1; s <= 300; ++s) {
            ramp.push_back(20 + s / 2);  // second s: 20 + s / 2
        }
        chart.view.resize(800, 600);
        chart.view.ShowCurves({NamedCurve{"ramp", ramp, QPen(Qt::red)},
                               NamedCurve{"flat", std::vector<std::int32_t>(100, 100), QPen(Qt::blue)}},
                              {{150, 200, QColor(0, 0, 255, 40), "Soak band"}, {217, 217, Qt::darkRed, "Liquidus"}});
        QApplication::processEvents();
    }
    std::vector<std::string> Legend() const {
        QApplication::processEvents();  // the legend follows its series by queued calls
        std::vector<std::string> names;
        for (QLegendMarker* marker : chart.view.chart()->legend()->markers()) {
            if (marker->isVisible()) {
                names.push_back(marker->label().toStdString());
            }
        }
        return names;
    }
};

TEST_F(NamedChart, ShowsTheWholeRunAndEveryBandAtFirst) {
    const QRectF shown = chart.view.Shown();
    EXPECT_EQ(shown.left(), 0);
    EXPECT_EQ(shown.right(), 300);
    EXPECT_EQ(shown.top(), 0);
    EXPECT_GE(shown.bottom(), 217);
    // The legend names what is shown, none of a run's probes.
    EXPECT_EQ(Legend(), (std::vector<std::string>{"Soak band", "Liquidus", "ramp", "flat"}));
}

TEST_F(NamedChart, TheReadoutGivesTheSecondAndEachCurvesValueThere) {
    QSignalSpy changed(&chart.view, &qtshared::ProfileChartView::ReadoutChanged);
    QTest::mouseMove(chart.view.viewport(), chart.At(50, 50));
    EXPECT_EQ(chart.view.Readout().toStdString(), "second 50: ramp 45 °C, flat 100 °C");
    QTest::mouseMove(chart.view.viewport(), chart.At(200, 50));
    EXPECT_EQ(chart.view.Readout().toStdString(), "second 200: ramp 120 °C");
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.back().front().toString(), chart.view.Readout());
    // Away from the plot, and once the pointer left, it reads nothing.
    QTest::mouseMove(chart.view.viewport(), QPoint(1, 1));
    EXPECT_TRUE(chart.view.Readout().isEmpty());
    QTest::mouseMove(chart.view.viewport(), chart.At(50, 50));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart.view, &leave);
    EXPECT_TRUE(chart.view.Readout().isEmpty());
}

TEST_F(NamedChart, TheWheelAndARectangleZoomAndADoubleClickResets) {
    ProfileChartView& view = chart.view;
    const QRectF whole = view.Shown();
    const QPoint centre = chart.At(150, 100);
    chart.Wheel(centre, 120);
    const QRectF zoomed = view.Shown();
    EXPECT_LT(zoomed.width(), whole.width() * 0.9);
    EXPECT_NEAR(zoomed.center().x(), 150, 20);

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(view.Shown(), whole);

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, chart.At(100, 150));
    QTest::mouseMove(view.viewport(), chart.At(150, 50));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, chart.At(150, 50));
    const QRectF rectangle = view.Shown();
    EXPECT_NEAR(rectangle.left(), 100, 3);
    EXPECT_NEAR(rectangle.right(), 150, 3);
}

TEST_F(NamedChart, AShiftedCurveIsDrawnAndReadAtItsShiftedSeconds) {
    // "late" is drawn 20 s earlier: its reading 21 (61 °C) at second 1, its
    // first at second -19, where the axis now starts.
    std::vector<std::int32_t> late;
    for (int s = 1; s <= 100; ++s) {
        late.push_back(40 + s);
    }
    chart.view.ShowCurves({NamedCurve{"late", late, QPen(Qt::red), -20},
                           NamedCurve{"on time", std::vector<std::int32_t>(90, 100), QPen(Qt::blue)}},
                          {});
    EXPECT_EQ(chart.view.Shown().left(), -20);
    EXPECT_EQ(chart.view.Shown().right(), 90);
    QTest::mouseMove(chart.view.viewport(), chart.At(1, 50));
    EXPECT_EQ(chart.view.Readout().toStdString(), "second 1: late 61 °C, on time 100 °C");
    QTest::mouseMove(chart.view.viewport(), chart.At(-10, 50));
    EXPECT_EQ(chart.view.Readout().toStdString(), "second -10: late 50 °C");
    QTest::mouseMove(chart.view.viewport(), chart.At(85, 50));
    EXPECT_EQ(chart.view.Readout().toStdString(), "second 85: on time 100 °C");
}

TEST_F(NamedChart, NewCurvesReplaceTheOldAndShowTheWholeChart) {
    chart.Wheel(chart.At(150, 100), 120);
    chart.view.ShowCurves({NamedCurve{"long", std::vector<std::int32_t>(2500, 180), QPen(Qt::green)}}, {});
    EXPECT_EQ(chart.view.Shown(), QRectF(QPointF(0, 0), QPointF(2500, 300)));
    EXPECT_EQ(Legend(), (std::vector<std::string>{"long"}));
    chart.view.Clear();
    EXPECT_TRUE(chart.view.Curves().empty());
    EXPECT_EQ(chart.view.Shown(), QRectF(QPointF(0, 0), QPointF(60, 300)));
    // With nothing else shown a run's legend is back, as the station shows it.
    chart.view.SetRun(Ramp(30, 25, 2), Ramp(30, 25, 2));
    EXPECT_EQ(Legend(), (std::vector<std::string>{"reference 1", "channel 1", "channel 2", "expected 1", "expected 2"}));
}

}  // namespace
