#include "chart/page_views.h"

#include <algorithm>
#include <limits>

#include "chart/frame.h"
#include "chart/geometry.h"
#include "state/int_text.h"

namespace core {
namespace {

constexpr int kStartColumn = 26;  // one pixel right of page position 0

int Pixel(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lo, hi));
}

// The reading at a number; every loop below stays within 0..1000, so this
// only guards a ReadingIndex that something else left out of range.
std::int32_t At(const ChannelArray& channel, std::int32_t reading) {
    return channel[static_cast<std::size_t>(std::clamp(reading, 0, kLastReading))];
}

// A polyline from the start reading at column 26 through page positions
// first..last, position p showing reading offset + p.
void DrawPolyline(const RecorderState& state, Canvas& canvas, const ChannelArray& channel, std::int32_t start,
                  std::int32_t first, std::int32_t last, std::int32_t offset) {
    canvas.MoveTo(kStartColumn, Pixel(Row(At(channel, start), state.YScale)));
    last = std::min(last, kLastReading - offset);
    for (std::int32_t p = first; p <= last; ++p) {
        canvas.LineTo(Pixel(Column(p, state.XScale)), Pixel(Row(At(channel, offset + p), state.YScale)));
    }
}

}  // namespace

void RedrawStoredProfile(RecorderState& state, Canvas& canvas, Display& display) {
    // 1.
    state.ReadingIndex = state.ProfileLength - 1;
    // 2.
    ResetChart(state, canvas);
    // 3.
    display.SetText(Field::RunTimeLabel, IntToStr(state.ProfileLength) + " S");
    // 4.
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(2);
    canvas.SetPenColor(clFuchsia);
    state.XScale = kXScale;
    state.YScale = kYScale;
    // 5. Channel 1, on the page the frame shows.
    const bool firstPage = state.ReadingIndex <= 500;
    const std::int32_t start = firstPage ? 1 : 501;
    const std::int32_t offset = firstPage ? 0 : 500;
    const std::int32_t last = state.ReadingIndex - offset;
    DrawPolyline(state, canvas, state.Channel1, start, 2, last, offset);
    // 6. Channel 2 only when its second reading is above 0.
    if (state.Channel2[2] > 0) {
        canvas.SetPenColor(clRed);
        DrawPolyline(state, canvas, state.Channel2, start, 2, last, offset);
    }
}

void ShowFirstPage(RecorderState& state, Canvas& canvas) {
    // 1.
    if (state.ReadingIndex <= 500) {
        return;
    }
    // 2. The first page.
    state.ReadingIndex -= 500;
    ResetChart(state, canvas);
    // 3.
    canvas.SetPenColor(clFuchsia);
    DrawPolyline(state, canvas, state.Channel1, 1, 1, 500, 0);
    // 4.
    canvas.SetPenColor(clRed);
    DrawPolyline(state, canvas, state.Channel2, 1, 1, 500, 0);
    // 5.
    state.ReadingIndex += 500;
}

void ShowSecondPage(RecorderState& state, Canvas& canvas) {
    // 1.
    if (state.ReadingIndex <= 500) {
        return;
    }
    // 2. The second page.
    ResetChart(state, canvas);
    // 3.
    canvas.SetPenColor(clFuchsia);
    DrawPolyline(state, canvas, state.Channel1, 500, 1, state.ReadingIndex - 500, 500);
    // 4.
    canvas.SetPenColor(clRed);
    DrawPolyline(state, canvas, state.Channel2, 500, 1, state.ReadingIndex - 500, 500);
}

}  // namespace core
