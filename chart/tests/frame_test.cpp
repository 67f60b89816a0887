/*
 * Checks the chart frame through a canvas that records the drawing calls together with the pen in
 * force. One test compares the complete call list in order; the others cover the pen carried over
 * from one frame to the next, the page and time labels that ReadingIndex selects, and the link
 * flags, which ResetChart sets and DrawFrame leaves alone. Coordinates are spelled out here
 * instead of being taken from the drawing code, so a shifted pixel or a swapped step fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/frame.h"
#include "testsupport/recording_canvas.h"

namespace {

using testsupport::Call;
using testsupport::Pen;
using testsupport::RecordingCanvas;

const Pen kBlack2{core::clBlack, 2, core::PenStyle::Solid};
const Pen kBlueDot{core::clBlue, 1, core::PenStyle::Dot};

// Collects the time labels as "text@x". The row y = 290 also holds the "S" row and the time unit,
// which the text test drops; the lowest temperature label is at y = 272.
std::vector<std::string> TimeLabels(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const auto& call : c.Of(Call::TextOut)) {
        if (call.y1 == 290 && call.text != "S") {
            out.push_back(call.text + "@" + std::to_string(call.x1));
        }
    }
    return out;
}

// The whole first part of the call list, in order: clearing, the unit,
// the axes, the ticks and the temperature labels.
TEST(DrawFrame, DrawsInItsOrder) {
    core::RecorderState st;
    RecordingCanvas c;
    core::DrawFrame(st, c);

    // DrawFrame sets only the colour before clearing, so the first two calls still carry the new
    // canvas's width of 1.
    const Pen white1{core::clWhite, 1, core::PenStyle::Solid};
    std::vector<Call> expected = {
        {Call::Rectangle, 0, 0, 800, 300, {}, white1},
        {Call::TextOut, 3, 0, 0, 0, "300 ℃", white1},
        {Call::MoveTo, 26, 10, 0, 0, {}, kBlack2},
        {Call::LineTo, 26, 280, 0, 0, {}, kBlack2},
        {Call::MoveTo, 26, 280, 0, 0, {}, kBlack2},
        {Call::LineTo, 776, 280, 0, 0, {}, kBlack2},
        {Call::LineTo, 776, 10, 0, 0, {}, kBlack2},
    };
    // Sixteen ticks, the last at 10 + 18 x 15 = 280, on the time axis.
    for (int i = 0; i <= 15; ++i) {
        expected.push_back({Call::MoveTo, 26, 10 + 18 * i, 0, 0, {}, kBlack2});
        expected.push_back({Call::LineTo, 23, 10 + 18 * i, 0, 0, {}, kBlack2});
    }
    for (int i = 1; i <= 15; ++i) {
        expected.push_back({Call::TextOut, 3, 290 - 18 * i, 0, 0, std::to_string(20 * (i - 1)), kBlack2});
    }
    for (int x = 1; x <= 800; ++x) {
        expected.push_back({Call::TextOut, x, 290, 0, 0, "S", kBlack2});
    }
    // Checked first because the loop below indexes the recorded calls by position in the expected
    // list.
    ASSERT_GE(c.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(c.calls[i], expected[i]) << "call " << i;
    }

    // Time labels and ticks, then the grid, the top border and the unit.
    std::vector<Call> tail;
    // The spacing is uneven: 20 + 75i gives 20 and 95, then 16 + 75i takes over with 166.
    const std::vector<int> firstPageX = {20, 95, 166, 241, 316, 391, 466, 541, 616, 691, 766};
    for (int i = 0; i <= 10; ++i) {
        tail.push_back({Call::TextOut, firstPageX[static_cast<std::size_t>(i)], 290, 0, 0, std::to_string(50 * i), kBlack2});
        tail.push_back({Call::MoveTo, 26 + 75 * i, 283, 0, 0, {}, kBlack2});
        tail.push_back({Call::LineTo, 26 + 75 * i, 280, 0, 0, {}, kBlack2});
    }
    // Inner lines only, since columns 26 and 776 belong to the axis and the right border.
    for (int i = 1; i <= 9; ++i) {
        tail.push_back({Call::MoveTo, 26 + 75 * i, 10, 0, 0, {}, kBlueDot});
        tail.push_back({Call::LineTo, 26 + 75 * i, 278, 0, 0, {}, kBlueDot});
    }
    // The last dotted row is y = 262; the next, 280, is the time axis.
    for (int i = 0; i <= 14; ++i) {
        tail.push_back({Call::MoveTo, 26, 10 + 18 * i, 0, 0, {}, kBlueDot});
        tail.push_back({Call::LineTo, 775, 10 + 18 * i, 0, 0, {}, kBlueDot});
    }
    tail.push_back({Call::MoveTo, 26, 10, 0, 0, {}, kBlack2});
    tail.push_back({Call::LineTo, 775, 10, 0, 0, {}, kBlack2});
    tail.push_back({Call::TextOut, 790, 290, 0, 0, "S", kBlack2});

    ASSERT_EQ(c.calls.size(), expected.size() + tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        EXPECT_EQ(c.calls[expected.size() + i], tail[i]) << "tail call " << i;
    }
    EXPECT_EQ(c.pen, kBlack2);
}

TEST(DrawFrame, SecondClearKeepsThePenTheLastDrawingLeft) {
    core::RecorderState st;
    RecordingCanvas c;
    core::DrawFrame(st, c);
    c.calls.clear();
    core::DrawFrame(st, c);
    // The width is now 2, left by the end of the first frame.
    EXPECT_EQ(c.calls.front(), (Call{Call::Rectangle, 0, 0, 800, 300, {}, {core::clWhite, 2, core::PenStyle::Solid}}));
}

struct PageCase {
    std::int32_t readingIndex;
    std::int32_t chartPage;
    std::vector<std::string> labels;
};

const std::vector<std::string> kFirst = {"0@20",   "50@95",  "100@166", "150@241", "200@316", "250@391",
                                         "300@466", "350@541", "400@616", "450@691", "500@766"};
// Here every label uses 16 + 75i, so the first two sit 4 pixels further left than on the first
// page.
const std::vector<std::string> kSecond = {"500@16",  "550@91",  "600@166", "650@241", "700@316", "750@391",
                                          "800@466", "850@541", "900@616", "950@691", "1000@766"};

class FramePage : public ::testing::TestWithParam<PageCase> {};

TEST_P(FramePage, ReadingIndexSelectsThePage) {
    core::RecorderState st;
    st.ReadingIndex = GetParam().readingIndex;
    // The opposite of what ResetChart would set, so a change to either flag shows.
    st.LinkAlive = 0;
    st.Polling = 1;
    RecordingCanvas c;
    core::DrawFrame(st, c);
    EXPECT_EQ(st.ChartPage, GetParam().chartPage);
    EXPECT_EQ(TimeLabels(c), GetParam().labels);
    // DrawFrame leaves the link flags alone.
    EXPECT_EQ(st.LinkAlive, 0);
    EXPECT_EQ(st.Polling, 1);
    EXPECT_EQ(st.ReadingIndex, GetParam().readingIndex);
}

// 500 and 501 are the two sides of the page switch, and a negative index counts as the first page.
INSTANTIATE_TEST_SUITE_P(Pages, FramePage,
                         ::testing::Values(PageCase{0, 500, kFirst}, PageCase{-7, 500, kFirst},
                                           PageCase{500, 500, kFirst}, PageCase{501, 1000, kSecond},
                                           PageCase{1000, 1000, kSecond}));

TEST(ResetChart, DrawsTheFrameAndResetsTheLinkFlags) {
    // Different starting values show that LinkAlive is assigned, not toggled or counted up.
    for (int before : {0, 1, 2}) {
        core::RecorderState st;
        st.LinkAlive = before;
        st.Polling = 1;
        RecordingCanvas c;
        core::ResetChart(st, c);
        EXPECT_EQ(st.LinkAlive, 1);
        EXPECT_EQ(st.Polling, 0);
        EXPECT_EQ(st.ChartPage, 500);
        EXPECT_EQ(c.calls.front().kind, Call::Rectangle);
    }
}

}  // namespace
