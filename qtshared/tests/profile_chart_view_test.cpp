// The interactive profile chart: what hovering reads, and zooming by wheel
// that stays while readings come in until a double click shows everything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineSeries>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include "qtshared/profile_chart_view.h"

namespace {

using qtshared::ChartCurve;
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

}  // namespace
