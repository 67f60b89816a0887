/*
 * Extends the running chart by one reading per call: it counts the reading, writes the run time,
 * swaps in a new frame when one is due and draws up to one segment per channel. PlottedCount gives
 * the column, while PrevPlot1 and PrevPlot2 carry the last drawn values to the next call as
 * starting points.
 */
#include "chart/live_trace.h"

#include "chart/frame.h"
#include "chart/geometry.h"
#include "state/int_text.h"

namespace core {

void PlotReading(RecorderState& state, Canvas& canvas, Display& display,
                 std::int32_t channel1Value, std::int32_t channel2Value) {
    // 1.
    state.PlottedCount += 1;
    const std::int32_t n = state.PlottedCount;
    display.SetText(Field::RunTimeLabel, IntToStr(n) + " S");
    // 2. Page switch; the frame follows ReadingIndex.
    if (n > 500 && state.RolloverPending == 1) {
        // Cleared so that the next reading does not wipe the trace with another frame.
        state.RolloverPending = 0;
        DrawFrame(state, canvas);
    }
    // 3.
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(2);
    canvas.SetPenColor(clFuchsia);
    state.XScale = kXScale;
    state.YScale = kYScale;
    // 4.
    const std::int32_t k = n <= 500 ? n : n - 500;
    // At n = 501, k is 1 and the segment starts at column(0) = 25.
    const auto column = [&](std::int32_t p) { return ClampToInt(Column(p, state.XScale)); };
    const auto row = [&](std::int32_t v) { return ClampToInt(Row(v, state.YScale)); };
    // 5. Channel 1.
    if (n == 1) {
        canvas.MoveTo(25, row(channel1Value));
    } else {
        canvas.MoveTo(column(k - 1), row(state.PrevPlot1));
    }
    canvas.LineTo(column(k), row(channel1Value));
    state.PrevPlot1 = channel1Value;
    // 6. No channel-2 segment at or below 0 degrees.
    if (channel2Value <= 0) {
        // PrevPlot2 keeps the last value drawn, where a later segment starts.
        return;
    }
    // 7. Channel 2.
    canvas.SetPenColor(clRed);
    if (n == 1) {
        canvas.MoveTo(25, row(channel2Value));
    } else {
        canvas.MoveTo(column(k - 1), row(state.PrevPlot2));
    }
    canvas.LineTo(column(k), row(channel2Value));
    state.PrevPlot2 = channel2Value;
}

}  // namespace core
