// The chart canvas keeps the frame it drew and copies it the next times:
// every picture must be the one the drawing calls give, pixel for pixel.
// Each case runs the same steps on the real canvas and on a plain painter
// canvas on a QImage that draws every call, and compares after each step.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "chart/frame.h"
#include "chart/live_trace.h"
#include "chart/page_views.h"
#include "qtshared/qimage_canvas.h"
#include "testsupport/fake_display.h"

using namespace qtshared;

namespace {

// The drawing path without any keeping: every call is drawn.
class DrawnImageCanvas : public PainterCanvas {
public:
    DrawnImageCanvas() : image_(QImageCanvas::kWidth, QImageCanvas::kHeight, QImage::Format_RGB32) {
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
        Attach(*painter_, QImageCanvas::CanvasFont());
    }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

using Step = std::function<void(core::RecorderState&, core::Canvas&)>;

struct Case {
    const char* name;
    int repeats;  // how often the steps run, one after another; enough for copies
    std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Plot(core::RecorderState& st, core::Canvas& c, int first, int last, int offset) {
    testsupport::FakeDisplay display;
    for (int r = first; r <= last; ++r) {
        st.ReadingIndex = r;
        const int v = offset + (r * 7) % 320;
        core::PlotReading(st, c, display, v, v - 40);
    }
}

core::RecorderState OpenedProfile(int length) {
    core::RecorderState st;
    st.ProfileLength = length;
    for (int r = 1; r <= length && r <= core::kLastReading; ++r) {
        st.Channel1[static_cast<std::size_t>(r)] = 20 + (r * 3) % 290;
        st.Channel2[static_cast<std::size_t>(r)] = 25 + (r * 5) % 260;
    }
    return st;
}

const Step kReset = [](core::RecorderState& st, core::Canvas& c) { core::ResetChart(st, c); };
// What the start of a run sets before its ResetChart.
const Step kNewRun = [](core::RecorderState& st, core::Canvas&) {
    st.ReadingIndex = 0;
    st.PlottedCount = 0;
    st.RolloverPending = 1;
};

const std::vector<Case> kCases = {
    {"FirstPageAtStartUpAndEachRun", 4,
     {kNewRun, kReset, [](core::RecorderState& st, core::Canvas& c) { Plot(st, c, 2, 60, 0); }}},
    {"SecondPageAtTheSwitch", 4,
     {kNewRun, kReset, [](core::RecorderState& st, core::Canvas& c) { Plot(st, c, 2, 560, 0); }}},
    // Temperatures far below 0 draw under the label row, where the frame
    // leaves the pixels as they are.
    {"TraceUnderTheLabelRowStays", 4,
     {kNewRun, [](core::RecorderState& st, core::Canvas& c) { Plot(st, c, 2, 40, -40); }, kReset}},
    {"RedrawOfAnOpenedProfileAndThePageButtons", 3,
     {[](core::RecorderState& st, core::Canvas& c) {
          st = OpenedProfile(800);
          testsupport::FakeDisplay display;
          core::RedrawStoredProfile(st, c, display);
      },
      [](core::RecorderState& st, core::Canvas& c) { core::ShowFirstPage(st, c); },
      [](core::RecorderState& st, core::Canvas& c) { core::ShowSecondPage(st, c); },
      [](core::RecorderState& st, core::Canvas& c) {
          st = OpenedProfile(300);
          testsupport::FakeDisplay display;
          core::RedrawStoredProfile(st, c, display);
      }}},
    // Runs of one text one pixel apart, as the label row has them: wide
    // letters, digits, the Han face's degree sign, a run cut short.
    {"RunsOfOneTextOnePixelApart", 3,
     {[](core::RecorderState&, core::Canvas& c) {
         c.BeginRepeatedDrawing();
         for (int x = 1; x <= 120; ++x) {
             c.TextOut(x, 20, "W");
         }
         for (int x = 100; x <= 220; ++x) {
             c.TextOut(x, 25, "10");  // over the run above
         }
         for (int x = 300; x <= 360; ++x) {
             c.TextOut(x, 60, "℃");
         }
         for (int x = 400; x <= 405; ++x) {
             c.TextOut(x, 60, "S");
         }
         for (int x = 500; x <= 560; x += 2) {
             c.TextOut(x, 60, "S");
         }
         c.EndRepeatedDrawing();
     }}},
    // A repeated drawing that starts from the pen and the position it finds:
    // a different start must not get the copy of another.
    {"RepeatedDrawingReadsItsStart", 3,
     {[](core::RecorderState&, core::Canvas& c) {
          c.SetPenWidth(1);
          c.MoveTo(100, 100);
      },
      [](core::RecorderState&, core::Canvas& c) {
          c.BeginRepeatedDrawing();
          c.LineTo(200, 120);
          c.Rectangle(300, 30, 340, 60);
          c.EndRepeatedDrawing();
      },
      [](core::RecorderState&, core::Canvas& c) {
          c.SetPenWidth(2);
          c.MoveTo(150, 200);
      },
      [](core::RecorderState&, core::Canvas& c) {
          c.BeginRepeatedDrawing();
          c.LineTo(200, 120);
          c.Rectangle(300, 30, 340, 60);
          c.EndRepeatedDrawing();
          c.LineTo(250, 250);  // from where the drawing left the position
      }}},
};

class FrameCopy : public ::testing::TestWithParam<Case> {};

TEST_P(FrameCopy, PicturesAreThoseOfTheDrawnCalls) {
    QImageCanvas kept;
    DrawnImageCanvas drawn;
    core::RecorderState keptState;
    core::RecorderState drawnState;
    for (int round = 1; round <= GetParam().repeats; ++round) {
        for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
            GetParam().steps[i](keptState, kept);
            GetParam().steps[i](drawnState, drawn);
            ASSERT_TRUE(kept.Image() == drawn.Image()) << "round " << round << ", step " << i + 1;
            ASSERT_EQ(keptState.LoopIndex, drawnState.LoopIndex);
            ASSERT_EQ(keptState.ChartPage, drawnState.ChartPage);
        }
    }
    EXPECT_GT(kept.RepeatsCopied(), 0);  // else the copies were never compared
}

INSTANTIATE_TEST_SUITE_P(Canvas, FrameCopy, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The pictures above prove nothing if nothing was copied. The start-up
// frame starts from a 1-pixel pen, every later one from 2 pixels; from the
// third time with the same pen on, a page is copied.
TEST(FrameCopy, APageDrawnAgainIsCopied) {
    QImageCanvas canvas;
    core::RecorderState st;
    for (int i = 0; i < 4; ++i) {
        core::ResetChart(st, canvas);
    }
    EXPECT_EQ(canvas.RepeatsCopied(), 1);
    EXPECT_TRUE(canvas.TakeChanged());
    // The frames that were drawn set the label row's covered columns directly.
    EXPECT_GT(canvas.TextsCovered(), 3 * 700);
    st.ReadingIndex = 700;
    for (int i = 0; i < 4; ++i) {
        core::DrawFrame(st, canvas);
    }
    EXPECT_EQ(canvas.RepeatsCopied(), 3);
}

}  // namespace
