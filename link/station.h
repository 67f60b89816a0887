// Everything a handler may touch: the recorder state and the outside world.
#pragma once

#include "state/canvas.h"
#include "state/clock.h"
#include "state/display.h"
#include "state/port.h"
#include "state/recorder_state.h"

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
