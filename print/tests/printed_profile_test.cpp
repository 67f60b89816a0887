// The printed page on a recording canvas, and the Print command over a
// scripted printer and dialog.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "print/printed_profile.h"
#include "state/errors.h"
#include "testsupport/fakes.h"
#include "testsupport/recording_canvas.h"

namespace {

using testsupport::Call;
using testsupport::RecordingCanvas;

// One drawn page: the constructor runs DrawPrintedProfile at once, so a test only queries the
// recorded calls. The canvas member must stay ahead of use in the constructor body, and each Page
// starts with an empty recording.
struct Page {
    RecordingCanvas canvas;
    testsupport::FakePause pause;

    explicit Page(const core::RecorderState& st) { core::DrawPrintedProfile(st, canvas, pause); }

    // Tells grid from curve by the pen width recorded with each call: 1 for the grid, 3 for the
    // curve. It returns copies in drawing order, so the result outlives a temporary Page, as in
    // Page(st).Curve().
    std::vector<Call> Lines(int width) const {
        std::vector<Call> out;
        for (const Call& c : canvas.calls) {
            if (c.pen.width == width && (c.kind == Call::MoveTo || c.kind == Call::LineTo)) {
                out.push_back(c);
            }
        }
        return out;
    }
    std::vector<Call> Curve() const { return Lines(3); }
    // First text that matches exactly, or null. The pointer leads into canvas.calls, so it holds
    // only while this Page lives and its recording is unchanged.
    const Call* Text(const std::string& text) const {
        for (const Call& c : canvas.calls) {
            if (c.kind == Call::TextOut && c.text == text) {
                return &c;
            }
        }
        return nullptr;
    }
};

TEST(PrintGeometry, GridAndPointsFollowTheSinglePrecisionScales) {
    EXPECT_EQ(core::GridLineX(0), 400);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(core::GridLineX(i), 401 + 69 * i) << i;
    }
    EXPECT_EQ(core::GridLineX(50), 3851);
    for (int j = 0; j <= 16; ++j) {
        EXPECT_EQ(core::GridLineY(j), 1500 + 70 * j);
    }
    // 10 readings are 70 units, 300 degrees 1121.
    EXPECT_EQ(core::ProfilePoint(1, 0), (core::PagePoint{407, 2620}));
    // x: 2 × 6.9 = 13.8, up to 14, gives 414. y: 25 × 3.7333 = 93.33, up to 94, gives 2620 - 94 =
    // 2526.
    EXPECT_EQ(core::ProfilePoint(2, 25), (core::PagePoint{414, 2526}));
    EXPECT_EQ(core::ProfilePoint(10, 300), (core::PagePoint{470, 1499}));
    // Rounding up moves a negative product towards zero: -3.73 becomes -3, so -1 degree lies 3
    // units below the baseline, at 2623.
    EXPECT_EQ(core::ProfilePoint(500, -1), (core::PagePoint{3851, 2623}));
    EXPECT_EQ(core::ProfilePoint(501, 0).x, 3857);
    EXPECT_EQ(core::ProfilePoint(1000, 0).x, 7301);
    // Any temperature a file holds stays a drawable coordinate.
    EXPECT_EQ(core::ProfilePoint(1, INT_MAX).y, INT_MIN);
    EXPECT_EQ(core::ProfilePoint(1, INT_MIN).y, INT_MAX);
}

TEST(PrintedPage, TitleGridAndLabelsInOrder) {
    core::RecorderState st;
    Page page(st);
    const auto& calls = page.canvas.calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, Call::TextOut);
    EXPECT_EQ(calls.front().text, "KORVALEN");
    EXPECT_EQ(calls.front().x1, 1700);
    EXPECT_EQ(calls.front().y1, 200);
    EXPECT_EQ(calls.front().fontSize, 15);
    EXPECT_EQ(page.pause.pauses, std::vector<int>{10});

    // 51 vertical lines, each followed by its time label, then 17 horizontal ones.
    const std::vector<Call> grid = page.Lines(1);
    // Each line is a MoveTo and a LineTo, so 68 lines make 136 calls. The first 102 belong to the
    // vertical lines, which is why the horizontal ones are read from index 102 on.
    ASSERT_EQ(grid.size(), 2u * (51 + 17));
    for (int i = 0; i < 51; ++i) {
        const int x = core::GridLineX(i);
        EXPECT_EQ(grid[2 * i], (Call{Call::MoveTo, x, 1500, 0, 0, {}, {}, 10}));
        EXPECT_EQ(grid[2 * i + 1], (Call{Call::LineTo, x, 2620, 0, 0, {}, {}, 10}));
        // The label is searched by its text, so this checks its place and font but not its
        // position in the call sequence.
        const Call* label = page.Text(std::to_string(10 * i) + "S");
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->x1, x - 15);
        EXPECT_EQ(label->y1, 2640);
        EXPECT_EQ(label->fontSize, 10);
    }
    for (int j = 0; j < 17; ++j) {
        const int y = 1500 + 70 * j;
        EXPECT_EQ(grid[102 + 2 * j], (Call{Call::MoveTo, 400, y, 0, 0, {}, {}, 10}));
        EXPECT_EQ(grid[103 + 2 * j], (Call{Call::LineTo, 3850, y, 0, 0, {}, {}, 10}));
    }
    // The last vertical line is at 3851, one unit right of where the horizontal lines end, and its
    // label starts 15 to the left.
    EXPECT_EQ(page.Text("500S")->x1, 3836);

    const Call* unit = page.Text("℃");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->x1, 330);
    EXPECT_EQ(unit->y1, 1420);
    EXPECT_EQ(unit->fontSize, 10);
}

// Lines are 18.75 degrees apart, so every fourth one falls on a whole number: 300, 225, 150, 75,
// 0. Those are 4 × 70 = 280 units apart, and the lines between carry no label.
TEST(PrintedPage, TemperatureLabelsOnBothSidesOfTheWholeDegreeLines) {
    core::RecorderState st;
    Page page(st);
    std::vector<Call> labels;
    for (const Call& c : page.canvas.Of(Call::TextOut)) {
        // These two x values pick out the temperature labels alone: the time labels start at 385
        // to 3836, the unit at 330 and the title at 1700.
        if (c.x1 == 340 || c.x1 == 3855) {
            labels.push_back(c);
        }
    }
    const std::vector<std::pair<std::string, int>> expected{
        {"300", 1500}, {"225", 1780}, {"150", 2060}, {"75", 2340}, {"0", 2620}};
    ASSERT_EQ(labels.size(), 2 * expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        for (std::size_t side = 0; side < 2; ++side) {
            // Left and right labels of one line are drawn as a pair, so entry 2k is the left one
            // and 2k + 1 the right one.
            const Call& c = labels[2 * k + side];
            EXPECT_EQ(c.text, expected[k].first);
            EXPECT_EQ(c.x1, side == 0 ? 340 : 3855);
            EXPECT_EQ(c.y1, expected[k].second - 21);
            EXPECT_EQ(c.fontSize, 10);
        }
    }
}

// A stored profile length and the number of LineTo calls it must give. Lengths of 0, 1 and below 0
// all give none.
struct LengthCase {
    std::int32_t profileLength;
    std::size_t segments;
};

class CurveLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CurveLength, OneSegmentPerReadingAfterTheFirst) {
    core::RecorderState st;
    for (std::size_t i = 0; i < st.Channel1.size(); ++i) {
        // Neighbouring readings differ, so a curve shifted by one index fails. Channel 2 holds a
        // constant 999, so drawing from the wrong channel fails too.
        st.Channel1[i] = static_cast<std::int32_t>(i % 320);
        st.Channel2[i] = 999;
    }
    st.ProfileLength = GetParam().profileLength;
    Page page(st);
    const std::vector<Call> curve = page.Curve();
    // The extra call is the MoveTo to reading 1, expected even when the length is 0 or negative.
    ASSERT_EQ(curve.size(), 1 + GetParam().segments);
    EXPECT_EQ(curve.front(), (Call{Call::MoveTo, 407, 2620 - 4, 0, 0, {}, {core::clBlack, 3}, 10}));
    for (std::size_t k = 1; k < curve.size(); ++k) {
        // Reading n is stored at index n, and index 0 is not drawn. Call 0 is the MoveTo to
        // reading 1, so call k belongs to reading k + 1: call 1 goes to reading 2, at x 414.
        const auto n = static_cast<std::int32_t>(k + 1);
        const core::PagePoint p = core::ProfilePoint(n, n % 320);
        EXPECT_EQ(curve[k].kind, Call::LineTo);
        EXPECT_EQ(curve[k].x1, p.x) << n;
        EXPECT_EQ(curve[k].y1, p.y) << n;
    }
    // The curve comes last: nothing is drawn over it.
    EXPECT_EQ(page.canvas.calls.back(), curve.back());
}

INSTANTIATE_TEST_SUITE_P(PrintedPage, CurveLength,
                         ::testing::Values(LengthCase{0, 0}, LengthCase{1, 0}, LengthCase{2, 1},
                                           LengthCase{500, 499}, LengthCase{1000, 999},
                                           // a file's count beyond the array stops at reading 1000
                                           LengthCase{1001, 999}, LengthCase{INT_MAX, 999},
                                           LengthCase{-3, 0}));

TEST(PrintedPage, TwoSegmentsProfileAndReadingsBeyondTheGrid) {
    core::RecorderState st;
    st.Channel1[1] = 25;
    st.Channel1[2] = 300;
    st.ProfileLength = 2;
    // A length of 2 gives one MoveTo and one LineTo. The temporary Page may go at the end of the
    // statement because Curve returns copies.
    std::vector<Call> curve = Page(st).Curve();
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].x1, 407);
    EXPECT_EQ(curve[0].y1, 2526);
    EXPECT_EQ(curve[1].x1, 414);
    EXPECT_EQ(curve[1].y1, 1499);

    st.ProfileLength = 1000;
    curve = Page(st).Curve();
    EXPECT_EQ(curve[499].x1, 3851);  // reading 500 on the last grid line
    EXPECT_EQ(curve[500].x1, 3857);  // reading 501 right of the grid
    EXPECT_EQ(curve.back().x1, 7301);
}

// A printer that records what the command asked of it.
struct ScriptedPrinter : core::Printer {
    // The flags are set by the test and never changed by the calls: BeginDoc does not turn
    // printing on, so a test can print twice in a row.
    bool hasPrinter = true;
    bool printing = false;
    bool landscapeWorks = true;
    bool canvasWorks = true;
    // Only the calls that act on the printer are noted here. HasDefaultPrinter and Printing leave
    // no trace, so an empty list does not mean the printer was not asked.
    std::vector<std::string> steps;
    // Shared by all jobs of one printer: calls pile up until the test clears them. BeginDoc hands
    // out a pointer to it, without giving up ownership.
    RecordingCanvas canvas;

    bool HasDefaultPrinter() override { return hasPrinter; }
    bool Printing() override { return printing; }
    bool SetLandscape() override {
        steps.push_back("landscape");
        return landscapeWorks;
    }
    core::Canvas* BeginDoc() override {
        steps.push_back("begin");
        return canvasWorks ? &canvas : nullptr;
    }
    void EndDoc() override { steps.push_back("end"); }
};

struct ScriptedDialog : core::PrintDialog {
    bool answer = true;
    int shown = 0;
    std::function<void()> meanwhile;  // runs as a nested event loop would
    bool Execute() override {
        ++shown;
        if (meanwhile) {
            meanwhile();
        }
        return answer;
    }
};

// The fixture has the same name as the function under test, so the call inside it needs the core::
// qualifier.
struct PrintCommand : ::testing::Test {
    core::RecorderState st;
    ScriptedPrinter printer;
    ScriptedDialog dialog;
    testsupport::FakePause pause;

    void Print() { core::PrintCommand(st, dialog, printer, pause); }
    // Empty when the command ends without an error. Only SystemError is caught; another exception
    // escapes and fails the test.
    std::string PrintError() {
        try {
            Print();
        } catch (const core::SystemError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(PrintCommand, ConfirmedDialogPrintsOneLandscapeDocument) {
    st.ProfileLength = 3;
    Print();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"landscape", "begin", "end"}));
    EXPECT_EQ(printer.canvas.calls.front().text, "KORVALEN");
    EXPECT_EQ(pause.pauses, std::vector<int>{10});
}

TEST_F(PrintCommand, CancelledDialogPrintsNothingAndSaysNothing) {
    dialog.answer = false;
    EXPECT_EQ(PrintError(), "");
    // Not even the orientation may be set before the dialog is confirmed.
    EXPECT_TRUE(printer.steps.empty());
    EXPECT_TRUE(printer.canvas.calls.empty());
}

TEST_F(PrintCommand, TheProfileHeldWhenTheDialogClosesIsPrinted) {
    st.ProfileLength = 1;
    // The length is 1 when the command starts and 2 when the dialog closes, so a copy of the state
    // taken before the dialog would lack this segment.
    dialog.meanwhile = [this] {  // a reading arrives while the dialog is open
        st.Channel1[2] = 100;
        st.ProfileLength = 2;
    };
    Print();
    const auto lines = printer.canvas.Of(Call::LineTo);
    EXPECT_EQ(lines.back().x1, 414);
    // 100 degrees are 373.33 units, rounded up to 374.
    EXPECT_EQ(lines.back().y1, 2620 - 374);
}

// The three failures follow the order of the command's steps: no printer stops it before the
// dialog, a refused orientation before BeginDoc, and a null canvas before any drawing or EndDoc.
TEST_F(PrintCommand, ErrorsEndTheCommandBeforeAnythingIsPrinted) {
    printer.hasPrinter = false;
    EXPECT_EQ(PrintError(), "There is no default printer currently selected");
    EXPECT_EQ(dialog.shown, 0);

    printer.hasPrinter = true;
    printer.landscapeWorks = false;
    EXPECT_EQ(PrintError(), "Operation not supported on selected printer");
    EXPECT_EQ(printer.steps, std::vector<std::string>{"landscape"});

    // The same printer serves all three cases, so the steps of the previous one must go before the
    // next comparison.
    printer.steps.clear();
    printer.landscapeWorks = true;
    printer.canvasWorks = false;
    EXPECT_EQ(PrintError(), "Printer selected is not valid");
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"landscape", "begin"}));
    EXPECT_TRUE(printer.canvas.calls.empty());
}

TEST_F(PrintCommand, SecondPrintWhileTheFirstIsHandedOverIsRefused) {
    printer.printing = true;
    EXPECT_EQ(PrintError(), "Printing in progress");
    // The dialog has been shown once, so the check for a running job comes after it, yet before
    // the orientation is set.
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(printer.steps.empty());
}

TEST_F(PrintCommand, TwoPrintsInARowDrawTheSamePage) {
    st.ProfileLength = 700;
    for (std::size_t i = 0; i < st.Channel1.size(); ++i) {
        st.Channel1[i] = static_cast<std::int32_t>((i * 7) % 280);
    }
    const core::RecorderState before = st;
    Print();
    std::vector<Call> first = printer.canvas.calls;
    // Without this the second recording would begin with the first page's calls.
    printer.canvas.calls.clear();
    // Grid and curve must set their own pen and the texts their own font size, or these leftovers
    // would show up in the comparison.
    printer.canvas.SetPenWidth(9);  // whatever the last page left
    printer.canvas.SetFontSize(33);
    Print();
    // Texts do not use the pen; everything else must match call for call.
    std::vector<Call> second = printer.canvas.calls;
    // Pointers, because an initializer list would hold copies and the pens would be blanked in
    // those instead of in the two recordings.
    for (std::vector<Call>* page : {&first, &second}) {
        for (Call& c : *page) {
            if (c.kind == Call::TextOut) {
                c.pen = {};
            }
        }
    }
    EXPECT_EQ(second, first);
    // The command leaves the state, the screen scales included, as it was.
    EXPECT_EQ(st.XScale, before.XScale);
    EXPECT_EQ(st.YScale, before.YScale);
    EXPECT_EQ(st.Channel1, before.Channel1);
}

}  // namespace
