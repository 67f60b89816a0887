// The live trace: one segment per channel for every reading of a run.
#pragma once

#include <cstdint>

#include "state/canvas.h"
#include "state/display.h"
#include "state/recorder_state.h"

namespace core {

void PlotReading(RecorderState& state, Canvas& canvas, Display& display,
                 std::int32_t channel1Value, std::int32_t channel2Value);

}  // namespace core
