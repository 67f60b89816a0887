// Everything a handler may touch: the recorder state, the outside world,
// what the station knows about the line, and which run Save writes.
#pragma once

#include "link/line.h"
#include "link/run_events.h"
#include "state/canvas.h"
#include "state/clock.h"
#include "state/display.h"
#include "state/held_profile.h"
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
    Line line{};  // fresh with every station
    RunEvents* runEvents{nullptr};  // told what the run does, when someone follows it
    // The run Save writes; the start of a run holds the live one again.
    HeldProfile held{};
};

}  // namespace core
