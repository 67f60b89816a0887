// Which run Save writes: the live run of the recorder state, or the run of
// the file opened last. A file is held only once an Open of it completed,
// and it is kept as that Open read it, so that nothing done afterwards
// (readings polled after a Stop, an Open that failed half-way, a Run still
// waiting for its read-back) changes what Save writes. The start of a run
// holds the live run again.
#pragma once

#include <optional>

#include "state/recorder_state.h"

namespace core {

struct HeldProfile {
    // Save writes the ProfileLength readings of an opened run rather than
    // the PlottedCount readings a live run drew.
    bool fromFile{false};
    // The opened run as Open left it; empty, the state given to Save is
    // that run.
    std::optional<RecorderState> opened{};
};

}  // namespace core
