// The redraw after Open and the two page buttons: start points, the
// channel-2 condition, the pens, the scales, the run-time label and ReadingIndex.
#include <gtest/gtest.h>

#include <vector>

#include "chart/geometry.h"
#include "chart/page_views.h"
#include "testsupport/fake_display.h"
#include "testsupport/recording_canvas.h"

namespace {

using testsupport::Call;
using testsupport::Pen;

const Pen kFuchsia{core::clFuchsia, 2, core::PenStyle::Solid};
const Pen kRed{core::clRed, 2, core::PenStyle::Solid};

// These helpers use the chart's default scales, so a test that sets other scales has to spell out
// its pixels.
int RowOf(int v) { return static_cast<int>(core::Row(v, core::kYScale)); }
int ColumnOf(int k) { return static_cast<int>(core::Column(k, core::kXScale)); }

// A polyline as drawn: one MoveTo, then LineTos.
struct Polyline {
    Pen pen;
    std::vector<std::pair<int, int>> points;  // the MoveTo first
};

struct PageViews : ::testing::Test {
    core::RecorderState st;
    testsupport::RecordingCanvas canvas;
    testsupport::FakeDisplay display;

    PageViews() {
        // Distinct, recognisable readings: channel 1 = k % 250, channel 2 = k % 200 + 1.
        for (int k = 0; k <= core::kLastReading; ++k) {
            st.Channel1[k] = k % 250;
            // Starting at 1 keeps channel 2 above 0 everywhere, and Channel2[2] = 3 lets
            // RedrawStoredProfile draw it. The two channels also differ at every index, so a
            // mix-up shows.
            st.Channel2[k] = k % 200 + 1;
        }
        // ResetChart would turn these into 0 and 1, which tells the tests whether it ran.
        st.Polling = 1;
        st.LinkAlive = 2;
    }

    // A profile with a second page, drawn with the chart's scales.
    void LongProfile(int readingIndex) {
        // The page buttons draw with the scales already in the state and set none themselves, so
        // the fixture has to supply them.
        st.ReadingIndex = readingIndex;
        st.XScale = core::kXScale;
        st.YScale = core::kYScale;
    }

    // The polylines drawn after the frame (which ends with its last text).
    std::vector<Polyline> Lines() const {
        // Finds the position after the last text. The frame's own MoveTo and LineTo calls all come
        // before its closing "S", so only the profile's lines remain.
        std::size_t from = 0;
        for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
            if (canvas.calls[i].kind == Call::TextOut) {
                from = i + 1;
            }
        }
        std::vector<Polyline> lines;
        for (std::size_t i = from; i < canvas.calls.size(); ++i) {
            const Call& c = canvas.calls[i];
            // Each MoveTo opens a new polyline and fixes the pen that its later LineTo calls must
            // share.
            if (c.kind == Call::MoveTo) {
                lines.push_back({c.pen, {}});
            }
            EXPECT_FALSE(lines.empty());
            EXPECT_EQ(c.pen, lines.back().pen);
            lines.back().points.emplace_back(c.x1, c.y1);
        }
        return lines;
    }

    // The expected polyline: the start reading at column 26, then readings
    // first..last at page positions first - offset...
    static Polyline Expected(const Pen& pen, const core::ChannelArray& channel, int start, int first, int last,
                             int offset) {
        // Column 26 has to be given directly, as no page position maps to it at the chart's scale:
        // position 0 is column 25 and position 1 is column 27.
        Polyline line{pen, {{26, RowOf(channel[start])}}};
        // When last is below first, only the MoveTo point is left.
        for (int r = first; r <= last; ++r) {
            line.points.emplace_back(ColumnOf(r - offset), RowOf(channel[r]));
        }
        return line;
    }
};

void ExpectLines(const std::vector<Polyline>& actual, const std::vector<Polyline>& expected) {
    // A different count ends this helper before the loop indexes both lists. ASSERT returns from
    // the helper only, so the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].pen, expected[i].pen) << i;
        EXPECT_EQ(actual[i].points, expected[i].points) << i;
    }
}

struct RedrawCase {
    int profileLength;
    int chartPage;
    int start, first, last, offset;  // readings of the expected polylines
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class Redraw : public PageViews, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(Redraw, DrawsTheProfileOnThePageItsLengthSelects) {
    const RedrawCase& c = GetParam();
    st.ProfileLength = c.profileLength;
    // The live trace's counter, set to an arbitrary value to show that a redraw leaves it alone.
    st.PlottedCount = 77;
    core::RedrawStoredProfile(st, canvas, display);
    EXPECT_EQ(st.ReadingIndex, c.profileLength - 1);
    EXPECT_EQ(st.ChartPage, c.chartPage);
    EXPECT_EQ(st.LinkAlive, 1);
    EXPECT_EQ(st.Polling, 0);
    EXPECT_EQ(st.PlottedCount, 77);
    EXPECT_FLOAT_EQ(st.XScale, 1.502f);
    EXPECT_FLOAT_EQ(st.YScale, 0.9f);
    EXPECT_EQ(display.Text(core::Field::RunTimeLabel), std::to_string(c.profileLength) + " S");
    ExpectLines(Lines(), {Expected(kFuchsia, st.Channel1, c.start, c.first, c.last, c.offset),
                          Expected(kRed, st.Channel2, c.start, c.first, c.last, c.offset)});
}

// Length 501 gives ReadingIndex 500, the last that fits the first page. Length 502 gives 501: the
// second page starts at that very reading, the range 502 to 501 is empty, and only the MoveTo is
// drawn. Length 1001 reaches index 1000, the end of the arrays.
INSTANTIATE_TEST_SUITE_P(Lengths, Redraw,
                         ::testing::Values(RedrawCase{0, 500, 1, 2, -1, 0},     // ReadingIndex -1: the MoveTo only
                                           RedrawCase{2, 500, 1, 2, 1, 0},      // one reading: the MoveTo only
                                           RedrawCase{3, 500, 1, 2, 2, 0},      // one segment, 26 to 29
                                           RedrawCase{501, 500, 1, 2, 500, 0},  // the last at column 776
                                           RedrawCase{502, 1000, 501, 502, 501, 500},
                                           RedrawCase{503, 1000, 501, 502, 502, 500},
                                           RedrawCase{701, 1000, 501, 502, 700, 500},
                                           RedrawCase{1000, 1000, 501, 502, 999, 500},
                                           RedrawCase{1001, 1000, 501, 502, 1000, 500}));

TEST_F(PageViews, EdgeColumnsOfTheRedraw) {
    st.ProfileLength = 3;
    core::RedrawStoredProfile(st, canvas, display);
    // The first LineTo goes to position 2, so column 27 is skipped.
    EXPECT_EQ(Lines()[0].points, (std::vector<std::pair<int, int>>{{26, RowOf(1)}, {29, RowOf(2)}}));
    canvas.calls.clear();
    st.ProfileLength = 501;
    core::RedrawStoredProfile(st, canvas, display);
    EXPECT_EQ(Lines()[0].points.back().first, 776);
}

TEST_F(PageViews, RedrawLeavesOutChannelTwoWhenItsSecondReadingIsNotAboveZero) {
    st.ProfileLength = 701;
    for (int second : {0, -3}) {
        canvas.calls.clear();
        // The condition looks at reading 2 even though this page starts at 501, so one changed
        // value removes the whole channel-2 line.
        st.Channel2[2] = second;
        core::RedrawStoredProfile(st, canvas, display);
        ExpectLines(Lines(), {Expected(kFuchsia, st.Channel1, 501, 502, 700, 500)});
    }
    // The page buttons draw it all the same, at row 281 where readings are 0.
    st.Channel2.fill(0);
    canvas.calls.clear();
    // The last redraw left ReadingIndex at 700 and the scales set, and the button needs both.
    core::ShowFirstPage(st, canvas);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].pen, kRed);
    // Column(500) is 776 and Row(0) is 281.
    EXPECT_EQ(lines[1].points.back(), std::make_pair(776, 281));
}

TEST_F(PageViews, RedrawSetsThePenItDrawsWith) {
    canvas.pen = Pen{core::clBlue, 1, core::PenStyle::Dot};  // as the frame's grid leaves it
    st.ProfileLength = 10;
    core::RedrawStoredProfile(st, canvas, display);
    // The frame ends with a black pen, so this colour must come from the redraw itself.
    EXPECT_EQ(Lines()[0].pen, kFuchsia);
}

TEST_F(PageViews, UpShowsTheFirstPageAndKeepsReadingIndex) {
    LongProfile(700);
    core::ShowFirstPage(st, canvas);
    // ShowFirstPage lowers the index to 200 while it draws, because DrawFrame picks the page from
    // it, and then adds the 500 back.
    EXPECT_EQ(st.ReadingIndex, 700);
    EXPECT_EQ(st.ChartPage, 500);
    EXPECT_EQ(st.LinkAlive, 1);
    EXPECT_EQ(st.Polling, 0);
    // Reading 1 appears twice, as the start at column 26 and again as position 1 at column 27.
    ExpectLines(Lines(), {Expected(kFuchsia, st.Channel1, 1, 1, 500, 0), Expected(kRed, st.Channel2, 1, 1, 500, 0)});
}

TEST_F(PageViews, DownShowsReadingFiveHundredAtTheLeftEdge) {
    LongProfile(700);
    core::ShowSecondPage(st, canvas);
    EXPECT_EQ(st.ReadingIndex, 700);
    EXPECT_EQ(st.ChartPage, 1000);
    const auto lines = Lines();
    ExpectLines(lines, {Expected(kFuchsia, st.Channel1, 500, 501, 700, 500),
                        Expected(kRed, st.Channel2, 500, 501, 700, 500)});
    EXPECT_EQ(lines[0].points[1].first, 27);
    // Reading 700 is position 200: ceil(200 x 1.502) = 301, plus 25 is 326.
    EXPECT_EQ(lines[0].points.back().first, 326);
}

TEST_F(PageViews, ButtonsUseTheScalesTheyFind) {
    st.ReadingIndex = 600;
    st.XScale = 1.0f;
    st.YScale = 1.0f;
    core::ShowFirstPage(st, canvas);
    // At scale 1, position 1 falls on column 1 + 25 = 26, the same column as the start point.
    EXPECT_EQ(Lines()[0].points[1], std::make_pair(26, 281 - 1));
    EXPECT_EQ(Lines()[0].points.back(), std::make_pair(525, 281));  // reading 500 is 0
}

TEST_F(PageViews, ButtonsDoNothingUpToFiveHundred) {
    for (int index : {-1, 0, 500}) {
        st.ReadingIndex = index;
        // A frame drawn for any of these indexes would set ChartPage to 500, so 1000 exposes one.
        st.ChartPage = 1000;
        core::ShowFirstPage(st, canvas);
        core::ShowSecondPage(st, canvas);
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(st.ReadingIndex, index);
        EXPECT_EQ(st.Polling, 1);
        EXPECT_EQ(st.LinkAlive, 2);
        EXPECT_EQ(st.ChartPage, 1000);
    }
}

TEST_F(PageViews, ButtonsInAnyOrderRedrawTheSamePages) {
    st.ProfileLength = 701;
    core::RedrawStoredProfile(st, canvas, display);
    const auto second = Lines();
    canvas.calls.clear();
    core::ShowFirstPage(st, canvas);
    const auto first = Lines();
    for (int i = 0; i < 3; ++i) {
        canvas.calls.clear();
        core::ShowSecondPage(st, canvas);
        canvas.calls.clear();
        core::ShowFirstPage(st, canvas);
        // Had the call before left ReadingIndex at 200, this one would return without drawing.
        core::ShowFirstPage(st, canvas);
    }
    canvas.calls.clear();
    core::ShowFirstPage(st, canvas);
    ExpectLines(Lines(), first);
    EXPECT_EQ(st.ReadingIndex, 700);
    // "-------->" starts one reading earlier than the redraw did.
    canvas.calls.clear();
    core::ShowSecondPage(st, canvas);
    // The redraw starts at 501 and goes on from 502 to 700, which makes 200 points; the button
    // starts at 500 and goes on from 501, which makes 201.
    EXPECT_EQ(Lines()[0].points.size(), second[0].points.size() + 1);
}

TEST_F(PageViews, AReadingIndexOutOfRangeNeverReadsPastTheArrays) {
    st.Channel1[0] = -1;
    LongProfile(5000);  // no path leaves this; the drawing still stays inside
    core::ShowSecondPage(st, canvas);
    // The last position is cut from 4500 to 1000 - 500 = 500, so the line has its MoveTo and 500
    // LineTo calls.
    EXPECT_EQ(Lines()[0].points.size(), 501u);
    EXPECT_EQ(st.ReadingIndex, 5000);
}

}  // namespace
