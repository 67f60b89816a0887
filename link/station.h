// Everything a handler may touch: the recorder state, the outside world,
// and what the station knows about the line.
#pragma once

#include "state/canvas.h"
#include "state/clock.h"
#include "state/display.h"
#include "state/port.h"
#include "state/recorder_state.h"
#include "link/line.h"
#include "link/run_events.h"

namespace core {

struct Station {
    RecorderState& state;
    Port& port;
    Display& display;
    Canvas& canvas;
    Clock& clock;
    Pause& pause;
    Line line{};  // fresh with every station
    RunEvents* runEvents{nullptr};  // told what the run does, when someone follows it
};

}  // namespace core
