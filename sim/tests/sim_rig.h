// A fresh station wired to the simulated recorder through SimulatedPort,
// with the test fakes for display, canvas, clock and pause.
#pragma once

#include "link/station.h"
#include "sim/delivery.h"
#include "sim/recorder.h"
#include "testsupport/fakes.h"

namespace simtest {

struct SimRig {
    sim::Recorder recorder;
    sim::SimulatedPort port{recorder};
    core::RecorderState state;
    testsupport::FakeDisplay display;
    testsupport::RecordingCanvas canvas;
    testsupport::FakeClock clock;
    testsupport::FakePause pause;
    core::Station station{state, port, display, canvas, clock, pause};

    void Deliver() { sim::DeliverPending(port, station); }
};

}  // namespace simtest
