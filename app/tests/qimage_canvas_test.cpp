// The chart drawn on the real QImage canvas, checked pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "chart/frame.h"
#include "chart/live_trace.h"
#include "qtshared/qimage_canvas.h"
#include "testsupport/fake_display.h"

using namespace qtshared;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kFuchsia = qRgb(255, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);

QRgb At(const QImageCanvas& c, int x, int y) { return c.Image().pixel(x, y) | 0xFF000000u; }

int CountIn(const QImageCanvas& c, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += At(c, x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

TEST(QImageCanvas, StartsWhite) {
    QImageCanvas c;
    EXPECT_EQ(c.Image().size(), QSize(801, 305));
    EXPECT_EQ(CountIn(c, QRect(0, 0, 801, 305), kWhite), 801 * 305);
}

TEST(QImageCanvas, LineToLeavesItsEndPointOut) {
    QImageCanvas c;
    c.SetPenColor(core::clBlack);
    c.MoveTo(10, 5);
    c.LineTo(20, 5);
    EXPECT_EQ(At(c, 10, 5), kBlack);
    EXPECT_EQ(At(c, 19, 5), kBlack);
    EXPECT_EQ(At(c, 20, 5), kWhite);
    EXPECT_EQ(At(c, 9, 5), kWhite);
}

TEST(QImageCanvas, TwoPixelLinesCoverTheRowAboveAndTheColumnLeft) {
    QImageCanvas c;
    c.SetPenColor(core::clBlack);
    c.SetPenWidth(2);
    c.MoveTo(10, 10);
    c.LineTo(40, 10);
    EXPECT_EQ(At(c, 20, 9), kBlack);
    EXPECT_EQ(At(c, 20, 10), kBlack);
    EXPECT_EQ(At(c, 20, 11), kWhite);
    EXPECT_EQ(At(c, 20, 8), kWhite);
    c.MoveTo(60, 10);
    c.LineTo(60, 40);
    EXPECT_EQ(At(c, 59, 20), kBlack);
    EXPECT_EQ(At(c, 60, 20), kBlack);
    EXPECT_EQ(At(c, 61, 20), kWhite);
}

TEST(QImageCanvas, RectangleCoversUpToOneLessThanItsCorner) {
    QImageCanvas c;
    c.SetPenColor(core::clBlack);
    c.Rectangle(10, 10, 20, 15);
    EXPECT_EQ(At(c, 10, 10), kBlack);
    EXPECT_EQ(At(c, 19, 14), kBlack);
    EXPECT_EQ(At(c, 20, 14), kWhite);
    EXPECT_EQ(At(c, 19, 15), kWhite);
    EXPECT_EQ(At(c, 15, 12), kWhite);  // filled with the white brush
}

TEST(QImageCanvas, DottedLinesPaintTheirGapsWhite) {
    QImageCanvas c;
    c.SetPenColor(core::clRed);
    c.SetPenWidth(4);
    c.MoveTo(0, 50);
    c.LineTo(100, 50);  // a solid red band
    c.SetPenColor(core::clBlue);
    c.SetPenWidth(1);
    c.SetPenStyle(core::PenStyle::Dot);
    c.MoveTo(0, 50);
    c.LineTo(90, 50);
    const QRect row(0, 50, 90, 1);
    EXPECT_GT(CountIn(c, row, kBlue), 20);
    EXPECT_GT(CountIn(c, row, kWhite), 40);
    EXPECT_EQ(CountIn(c, row, kRed), 0);
}

// The canvas reuses the last few pens it made: lines drawn through more
// pens than it keeps, and back to earlier ones, each come out in the colour,
// width and style set for them.
struct PenStep {
    core::Color color;
    int width;
    core::PenStyle style;
};

TEST(QImageCanvas, EveryLineInThePenSetForItThroughManyPenChanges) {
    const core::Color green{0, 128, 0};
    const core::Color navy{0, 0, 128};
    const std::vector<PenStep> steps{
        {core::clBlack, 1, core::PenStyle::Solid}, {core::clRed, 2, core::PenStyle::Solid},
        {core::clFuchsia, 2, core::PenStyle::Solid}, {core::clRed, 2, core::PenStyle::Solid},
        {core::clBlue, 1, core::PenStyle::Dot},    {green, 3, core::PenStyle::Solid},
        {navy, 1, core::PenStyle::Solid},          {core::clRed, 1, core::PenStyle::Solid},
        {core::clFuchsia, 2, core::PenStyle::Solid}, {core::clBlack, 1, core::PenStyle::Solid},
        {core::clBlue, 1, core::PenStyle::Dot},    {green, 3, core::PenStyle::Solid},
    };
    QImageCanvas c;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int y = 10 + static_cast<int>(i) * 20;
        c.SetPenStyle(steps[i].style);
        c.SetPenWidth(steps[i].width);
        c.SetPenColor(steps[i].color);
        c.MoveTo(100, y);
        c.LineTo(400, y);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int y = 10 + static_cast<int>(i) * 20;
        const QRgb colour = qRgb(steps[i].color.r, steps[i].color.g, steps[i].color.b);
        const int rows = CountIn(c, QRect(200, y - 5, 1, 11), colour);  // one column across the line
        const int row = CountIn(c, QRect(100, y, 300, 1), colour);       // along its middle
        if (steps[i].style == core::PenStyle::Dot) {
            EXPECT_GE(row, 80) << "line " << i;
            EXPECT_LT(row, 200) << "line " << i;  // dots and white gaps
        } else {
            EXPECT_EQ(rows, steps[i].width) << "line " << i;
            EXPECT_EQ(row, 300) << "line " << i;
        }
    }
}

TEST(QImageCanvas, TextIsBlackOnAnOpaqueWhiteBoxWithoutGreys) {
    QImageCanvas c;
    c.SetPenColor(core::clRed);
    c.SetPenWidth(20);
    c.MoveTo(0, 20);
    c.LineTo(200, 20);
    c.TextOut(10, 12, "300 ℃");
    const QRect box(10, 12, 30, 8);
    EXPECT_GT(CountIn(c, box, kBlack), 10);
    EXPECT_GT(CountIn(c, box, kWhite), 50);
    EXPECT_EQ(CountIn(c, box, kBlack) + CountIn(c, box, kWhite), box.width() * box.height());
}

TEST(QImageCanvas, EmptyFrameAndTraceLookRight) {
    QImageCanvas c;
    core::RecorderState st;
    testsupport::FakeDisplay display;
    core::ResetChart(st, c);

    // Temperature axis (x 25-26) and time axis (y 279-280), black.
    EXPECT_EQ(At(c, 25, 150), kBlack);
    EXPECT_EQ(At(c, 26, 150), kBlack);
    EXPECT_EQ(At(c, 400, 279), kBlack);
    EXPECT_EQ(At(c, 400, 280), kBlack);
    EXPECT_EQ(At(c, 776, 150), kBlack);  // right border
    EXPECT_EQ(At(c, 400, 9), kBlack);    // top border over the dotted line
    // Dotted blue grid: the vertical line at x = 101 has dots and white gaps.
    const QRect grid(101, 30, 1, 200);
    EXPECT_GT(CountIn(c, grid, kBlue), 40);
    EXPECT_GT(CountIn(c, grid, kWhite), 80);
    // The "300 ℃" label and the "0" under the first time tick are drawn.
    EXPECT_GT(CountIn(c, QRect(3, 0, 20, 9), kBlack), 5);
    EXPECT_GT(CountIn(c, QRect(20, 290, 6, 9), kBlack), 3);
    // Plot area interior is white away from the grid.
    EXPECT_EQ(At(c, 60, 100), kWhite);

    st.RolloverPending = 1;
    core::PlotReading(st, c, display, 20, 25);  // fuchsia at row 263, red at 258
    st.ReadingIndex = 3;
    core::PlotReading(st, c, display, 20, 25);
    EXPECT_EQ(At(c, 26, 263), kFuchsia);
    EXPECT_EQ(At(c, 28, 262), kFuchsia);
    EXPECT_EQ(At(c, 28, 258), kRed);
    EXPECT_EQ(display.Text(core::Field::RunTimeLabel), "2 S");
}

TEST(QImageCanvas, ANewFrameWipesTheTrace) {
    QImageCanvas c;
    core::RecorderState st;
    testsupport::FakeDisplay display;
    core::ResetChart(st, c);
    core::PlotReading(st, c, display, 100, 0);
    ASSERT_EQ(At(c, 26, 191), kFuchsia);
    core::ResetChart(st, c);
    EXPECT_EQ(CountIn(c, QRect(0, 0, 801, 305), kFuchsia), 0);
}

}  // namespace
