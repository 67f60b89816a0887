// Runs of the simulated oven (sim/oven.h) as the analysis reads them.
#pragma once

#include <cstdint>

#include "analysis/profile.h"
#include "sim/oven.h"

namespace simulated_test {

inline core::analysis::Profile ProfileOf(const sim::SimulatedRun& run) {
    core::analysis::Profile profile;
    profile.Channel1 = run.Channel1;
    profile.Channel2 = run.Channel2;
    profile.Count = static_cast<std::int32_t>(run.Channel1.size());
    return profile;
}

}  // namespace simulated_test
