// What a run does, for whoever follows it from outside the link (the
// record of every run): its start, each reading drawn, and where it stops
// for now. Called on the user-interface thread, after the link's own work.
#pragma once

namespace core {

class RunEvents {
public:
    virtual ~RunEvents() = default;
    // The start-of-run sequence went out: StartDate and StartTime are the run's.
    virtual void RunStarted() = 0;
    // A reading was stored, shown and drawn; PlottedCount counts it.
    virtual void ReadingPlotted() = 0;
    // Stop acknowledged, or the port lost.
    virtual void RunEnded() = 0;
};

}  // namespace core
