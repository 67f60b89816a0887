// Everything a handler may touch: the recorder state and the outside world.
#pragma once

#include "chart/canvas.h"
#include "link/clock.h"
#include "link/display.h"
#include "link/port.h"
#include "link/recorder_state.h"

namespace core {

struct Station {
    RecorderState& state;
    Port& port;
    Display& display;
    Canvas& canvas;
    Clock& clock;
    Pause& pause;
};

}  // namespace core
