// The chart frame: background, axes, ticks, dotted grid and labels.
#pragma once

#include "state/canvas.h"
#include "state/recorder_state.h"

namespace core {

// Draws the page that ReadingIndex selects (first page while <= 500) and
// records it in ChartPage. Leaves the pen solid, 2 pixels, black.
void DrawFrame(RecorderState& state, Canvas& canvas);

// DrawFrame, then LinkAlive := 1 and Polling := 0.
void ResetChart(RecorderState& state, Canvas& canvas);

}  // namespace core
