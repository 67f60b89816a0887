// Whole-profile drawings from the channel arrays: the redraw after a
// history file is opened, and the two page buttons.
#pragma once

#include "state/canvas.h"
#include "state/display.h"
#include "state/recorder_state.h"

namespace core {

// ReadingIndex := ProfileLength - 1, resets the chart to the page that
// selects, writes the run time and draws readings 1 (or 501) to
// ReadingIndex; channel 2 only when its second reading is above 0.
void RedrawStoredProfile(RecorderState& state, Canvas& canvas, Display& display);

// "<-------": the first page, readings 1 to 500 of both channels, when the
// profile has a second page. ReadingIndex is the same afterwards.
void ShowFirstPage(RecorderState& state, Canvas& canvas);

// "-------->": the second page, reading 500 at its left edge, then 501 to
// ReadingIndex of both channels, when the profile has a second page.
void ShowSecondPage(RecorderState& state, Canvas& canvas);

}  // namespace core
