// The interactive chart alone: curves and bands shown, zoom with the wheel
// and a dragged rectangle, a double click back to the whole chart, and the
// readout of the second and each curve's value under the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QTest>

#include "profile_chart_view.h"

namespace {

using runs::ChartCurve;
using runs::ProfileChartView;

// Shared setup for the tests below: two curves with known values in a shown 800 by 600 view, and
// At to aim the mouse by chart values instead of pixels.
struct Chart : ::testing::Test {
    ProfileChartView view;
    void SetUp() override {
        std::vector<std::int32_t> ramp;
        std::vector<std::int32_t> flat;
        for (int s = 1; s <= 300; ++s) {
            // Index 0 holds second 1, so second 50 reads 45 and the last, second 300, reads 170.
            ramp.push_back(20 + s / 2);  // second s: 20 + s / 2
            flat.push_back(100);
        }
        view.resize(800, 600);
        view.show();
        // flat is cut to its first 100 readings, so past second 100 only ramp has a value.
        view.Show({ChartCurve{"ramp", ramp, QPen(Qt::red)}, ChartCurve{"flat", std::vector<std::int32_t>(flat.begin(), flat.begin() + 100), QPen(Qt::blue)}},
                  {{150, 200, QColor(0, 0, 255, 40), "Soak band"}, {217, 217, Qt::darkRed, "Liquidus"}});
        // Pending show and layout events run first, since At depends on the laid-out plot.
        QApplication::processEvents();
    }
    // Goes from chart values to chart item, scene and then viewport pixels, using the axes as they
    // are now, so a point taken before a zoom is stale after it.
    QPoint At(double second, double temperature) {
        return view.mapFromScene(view.chart()->mapToScene(view.chart()->mapToPosition(QPointF(second, temperature))));
    }
};

TEST_F(Chart, ShowsTheWholeRunAndEveryBandAtFirst) {
    const QRectF shown = view.Shown();
    EXPECT_EQ(shown.left(), 0);
    EXPECT_EQ(shown.right(), 300);
    EXPECT_EQ(shown.top(), 0);
    // The rectangle's bottom is its highest temperature: the line at 217 must fit although ramp
    // peaks at 170.
    EXPECT_GE(shown.bottom(), 217);
    EXPECT_EQ(view.chart()->series().size(), 4);  // the band, the line, two curves
}

TEST_F(Chart, TheReadoutGivesTheSecondAndEachCurvesValueThere) {
    QTest::mouseMove(view.viewport(), At(50, 50));
    EXPECT_EQ(view.Readout().toStdString(), "second 50: ramp 45 °C, flat 100 °C");
    QTest::mouseMove(view.viewport(), At(200, 50));
    EXPECT_EQ(view.Readout().toStdString(), "second 200: ramp 120 °C");
}

TEST_F(Chart, TheWheelAndARectangleZoomAndADoubleClickResets) {
    const QRectF whole = view.Shown();
    const QPoint centre = At(150, 100);
    // An angle delta of 120 is one usual wheel notch.
    QWheelEvent wheel(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    const QRectF zoomed = view.Shown();
    EXPECT_LT(zoomed.width(), whole.width() * 0.9);
    EXPECT_NEAR(zoomed.center().x(), 150, 20);

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(view.Shown(), whole);

    // Dragged from top left to bottom right, as 150 °C lies above 50 °C on screen.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, At(100, 150));
    QTest::mouseMove(view.viewport(), At(150, 50));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, At(150, 50));
    const QRectF rectangle = view.Shown();
    // A pixel spans at least 300 / 800 = 0.375 s, so whole-pixel mouse positions need some
    // tolerance.
    EXPECT_NEAR(rectangle.left(), 100, 3);
    EXPECT_NEAR(rectangle.right(), 150, 3);
}

}  // namespace
