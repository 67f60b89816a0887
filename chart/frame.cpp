#include "chart/frame.h"

#include "state/int_text.h"

namespace core {

void DrawFrame(RecorderState& state, Canvas& canvas) {
    const bool firstPage = state.ReadingIndex <= 500;
    // The same calls for every frame of a page: a surface may keep the result.
    canvas.BeginRepeatedDrawing();

    // 1. Clear; the pen keeps the width and style the last drawing left.
    canvas.SetPenColor(clWhite);
    canvas.Rectangle(0, 0, 800, 300);
    // 2. Unit and top value of the temperature axis.
    canvas.TextOut(3, 0, "300 ℃");
    // 3.
    canvas.SetPenWidth(2);
    canvas.SetPenColor(clBlack);
    // 4. Temperature axis, time axis, right border.
    canvas.MoveTo(26, 10);
    canvas.LineTo(26, 280);
    canvas.MoveTo(26, 280);
    canvas.LineTo(776, 280);
    canvas.LineTo(776, 10);
    // 5. Temperature ticks.
    for (state.LoopIndex = 0; state.LoopIndex <= 15; ++state.LoopIndex) {
        const int y = 10 + 18 * state.LoopIndex;
        canvas.MoveTo(26, y);
        canvas.LineTo(23, y);
    }
    // 6. Temperature labels, 0 to 280.
    for (state.LoopIndex = 1; state.LoopIndex <= 15; ++state.LoopIndex) {
        canvas.TextOut(3, 290 - 18 * state.LoopIndex, IntToStr(20 * (state.LoopIndex - 1)));
    }
    // 7. The label row.
    for (state.LoopIndex = 1; state.LoopIndex <= 800; ++state.LoopIndex) {
        canvas.TextOut(state.LoopIndex, 290, "S");
    }
    // 8. Time labels and ticks.
    for (state.LoopIndex = 0; state.LoopIndex <= 10; ++state.LoopIndex) {
        const int i = state.LoopIndex;
        if (firstPage) {
            const int x = i <= 1 ? 20 + 75 * i : 16 + 75 * i;
            canvas.TextOut(x, 290, IntToStr(50 * i));
        } else {
            canvas.TextOut(16 + 75 * i, 290, IntToStr(500 + 50 * i));
        }
        canvas.MoveTo(26 + 75 * i, 283);
        canvas.LineTo(26 + 75 * i, 280);
    }
    state.ChartPage = firstPage ? 500 : 1000;
    // 9.
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(1);
    // 10. Vertical grid.
    for (state.LoopIndex = 1; state.LoopIndex <= 9; ++state.LoopIndex) {
        canvas.MoveTo(26 + 75 * state.LoopIndex, 10);
        canvas.LineTo(26 + 75 * state.LoopIndex, 278);
    }
    // 11. Horizontal grid.
    for (state.LoopIndex = 0; state.LoopIndex <= 14; ++state.LoopIndex) {
        canvas.MoveTo(26, 10 + 18 * state.LoopIndex);
        canvas.LineTo(775, 10 + 18 * state.LoopIndex);
    }
    // 12.
    canvas.SetPenColor(clBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(2);
    // 13. Top border over the dotted line at y = 10.
    canvas.MoveTo(26, 10);
    canvas.LineTo(775, 10);
    // 14. Time unit.
    canvas.TextOut(790, 290, "S");
    canvas.EndRepeatedDrawing();
}

void ResetChart(RecorderState& state, Canvas& canvas) {
    DrawFrame(state, canvas);
    state.LinkAlive = 1;
    state.Polling = 0;
}

}  // namespace core
