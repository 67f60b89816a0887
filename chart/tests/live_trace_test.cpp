/*
 * Checks what one PlotReading call draws, writes to the display and leaves in the state. The tests
 * set the counters and previous values directly, so a single call can stand for a reading deep
 * into a run, and then compare the recorded calls with their pens. They cover ordinary segments on
 * both pages, the change of frame after 500 readings, gaps in channel 2 and rows outside the
 * image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/geometry.h"
#include "chart/live_trace.h"
#include "testsupport/fake_display.h"
#include "testsupport/recording_canvas.h"

namespace {

using testsupport::Call;
using testsupport::Pen;
using testsupport::RecordingCanvas;

const Pen kFuchsia{core::clFuchsia, 2, core::PenStyle::Solid};
const Pen kRed{core::clRed, 2, core::PenStyle::Solid};

// Rows from here show which value was plotted; the literal rows in other checks pin the mapping
// itself.
int RowOf(int v) { return static_cast<int>(core::Row(v, core::kYScale)); }

struct Trace : ::testing::Test {
    core::RecorderState st;
    RecordingCanvas canvas;
    testsupport::FakeDisplay display;

    void Plot(int a, int b) { core::PlotReading(st, canvas, display, a, b); }
};

// The first reading has no predecessor, so the stroke starts at column 25 with its own value and
// both ends share a row: 281 - ceil(20 x 0.9) = 263.
TEST_F(Trace, FirstReadingDrawsALevelStrokeAndTheRunTime) {
    Plot(20, 25);
    const std::vector<Call> expected = {
        {Call::MoveTo, 25, 263, 0, 0, {}, kFuchsia},
        {Call::LineTo, 27, 263, 0, 0, {}, kFuchsia},
        {Call::MoveTo, 25, 258, 0, 0, {}, kRed},
        {Call::LineTo, 27, 258, 0, 0, {}, kRed},
    };
    EXPECT_EQ(canvas.calls, expected);
    EXPECT_EQ(display.Text(core::Field::RunTimeLabel), "1 S");
    EXPECT_EQ(st.PlottedCount, 1);
    EXPECT_FLOAT_EQ(st.XScale, 1.502f);
    EXPECT_FLOAT_EQ(st.YScale, 0.9f);
}

struct SegmentCase {
    int n;         // PlottedCount after the call
    int fromX, toX;
};

class TraceSegment : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(TraceSegment, RunsFromThePreviousColumn) {
    core::RecorderState st;
    RecordingCanvas canvas;
    testsupport::FakeDisplay display;
    // PlotReading counts the reading before using the number, hence one less here.
    st.PlottedCount = GetParam().n - 1;
    st.ReadingIndex = GetParam().n + 1;
    st.PrevPlot1 = 100;
    st.PrevPlot2 = 90;
    core::PlotReading(st, canvas, display, 110, 95);
    // No rollover is pending, so even the cases past 500 draw just these four calls and no frame.
    const std::vector<Call> expected = {
        {Call::MoveTo, GetParam().fromX, RowOf(100), 0, 0, {}, kFuchsia},
        {Call::LineTo, GetParam().toX, RowOf(110), 0, 0, {}, kFuchsia},
        {Call::MoveTo, GetParam().fromX, RowOf(90), 0, 0, {}, kRed},
        {Call::LineTo, GetParam().toX, RowOf(95), 0, 0, {}, kRed},
    };
    EXPECT_EQ(canvas.calls, expected);
    EXPECT_EQ(st.PrevPlot1, 110);
    EXPECT_EQ(st.PrevPlot2, 95);
    EXPECT_EQ(display.Text(core::Field::RunTimeLabel), std::to_string(GetParam().n) + " S");
}

// n = 502 is position 2 of the second page and has the same columns as n = 2.
INSTANTIATE_TEST_SUITE_P(Positions, TraceSegment,
                         ::testing::Values(SegmentCase{2, 27, 29}, SegmentCase{499, 773, 775},
                                           SegmentCase{500, 775, 776}, SegmentCase{502, 27, 29},
                                           SegmentCase{999, 773, 775}));

TEST_F(Trace, PageSwitchDrawsTheSecondFrameBeforeTheSegment) {
    st.PlottedCount = 500;
    st.ReadingIndex = 502;
    st.RolloverPending = 1;
    st.PrevPlot1 = 200;
    st.Polling = 1;
    st.LinkAlive = 1;
    // A channel-2 value of 0 draws nothing, so the last two calls are the channel-1 segment.
    Plot(205, 0);
    ASSERT_GT(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls.front().kind, Call::Rectangle);
    const std::vector<Call> segment(canvas.calls.end() - 2, canvas.calls.end());
    // Position 1 starts from column 25 at the last row of the old page, which carries the trace
    // across the switch.
    const std::vector<Call> expected = {
        {Call::MoveTo, 25, RowOf(200), 0, 0, {}, kFuchsia},
        {Call::LineTo, 27, RowOf(205), 0, 0, {}, kFuchsia},
    };
    EXPECT_EQ(segment, expected);
    EXPECT_EQ(st.ChartPage, 1000);
    EXPECT_EQ(st.RolloverPending, 0);
    EXPECT_EQ(st.ReadingIndex, 502);
    // The switch uses DrawFrame, not ResetChart, so the flags of a running link survive it.
    EXPECT_EQ(st.Polling, 1);
    EXPECT_EQ(st.LinkAlive, 1);

    // No second frame for the rest of the run.
    canvas.calls.clear();
    st.ReadingIndex = 503;
    Plot(206, 0);
    EXPECT_EQ(canvas.calls.size(), 2u);
}

TEST_F(Trace, PageSwitchFollowsReadingIndexForTheLabels) {
    st.PlottedCount = 500;
    st.ReadingIndex = 500;  // a repeated checksum reply put PlottedCount ahead
    st.RolloverPending = 1;
    Plot(100, 0);
    // The count of 501 triggers the frame, but DrawFrame goes by ReadingIndex and picks the first
    // page.
    EXPECT_EQ(st.ChartPage, 500);
}

TEST_F(Trace, ChannelTwoAtOrBelowZeroLeavesAGap) {
    st.PrevPlot2 = 40;  // left from an earlier run
    Plot(20, 0);
    EXPECT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(st.PrevPlot2, 40);
    canvas.calls.clear();
    Plot(21, 30);
    ASSERT_EQ(canvas.calls.size(), 4u);
    // The start column belongs to reading 1, but the row still comes from 40 because the gap did
    // not touch PrevPlot2.
    EXPECT_EQ(canvas.calls[2], (Call{Call::MoveTo, 27, RowOf(40), 0, 0, {}, kRed}));
    EXPECT_EQ(canvas.calls[3], (Call{Call::LineTo, 29, 254, 0, 0, {}, kRed}));
    EXPECT_EQ(st.PrevPlot2, 30);
}

TEST_F(Trace, ValuesOutsideTheImageStillMapToRows) {
    Plot(-10, -5);
    // The row is 289, not 290: 0.9f lies just below 0.9, so the product is just above -9 and
    // rounds up to -8.
    EXPECT_EQ(canvas.calls[1], (Call{Call::LineTo, 27, 289, 0, 0, {}, kFuchsia}));
    canvas.calls.clear();
    Plot(313, 0);
    // Rows are not limited to the image: 313 x 0.9 rounds up to 282, one row above the top edge.
    EXPECT_EQ(canvas.calls[1], (Call{Call::LineTo, 29, -1, 0, 0, {}, kFuchsia}));
}

}  // namespace
