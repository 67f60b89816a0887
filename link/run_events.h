// What a run does, for whoever follows it from outside the link (the
// record of every run, the run analysis): its start, each reading drawn, and
// where it stops for now. Called on the user-interface thread, after the
// link's own work.
#pragma once

#include <algorithm>
#include <vector>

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

// Every follower a program wired, each told in the order added; the link
// holds this one and knows no follower.
class RunEventList : public RunEvents {
public:
    void Add(RunEvents& follower) { followers_.push_back(&follower); }
    void Remove(RunEvents& follower) { std::erase(followers_, &follower); }
    bool Empty() const { return followers_.empty(); }

    void RunStarted() override {
        for (RunEvents* follower : followers_) {
            follower->RunStarted();
        }
    }
    void ReadingPlotted() override {
        for (RunEvents* follower : followers_) {
            follower->ReadingPlotted();
        }
    }
    void RunEnded() override {
        for (RunEvents* follower : followers_) {
            follower->RunEnded();
        }
    }

private:
    std::vector<RunEvents*> followers_;
};

}  // namespace core
