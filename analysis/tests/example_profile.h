// A small saved run for the report and tool tests: started 12 May 2008 at
// 9:41:07, three reading pairs (25, 24), (26, 25), (27, 26).
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/profile.h"

namespace analysis_test {

inline core::analysis::Profile ExampleProfile() {
    core::analysis::Profile profile;
    profile.StartDate = 39580;
    profile.StartTime = 34867.0 / 86400.0;
    profile.StartDateText = "2008-5-12";
    profile.StartTimeText = "9:41:07";
    profile.Count = 3;
    profile.PeakTemp = 28;
    profile.Temp1 = 150;
    profile.Time1 = 90;
    profile.Temp2 = 183;
    profile.Time2 = 60;
    profile.Temp3 = 235;
    profile.Time3 = 40;
    profile.Channel1 = {25, 26, 27};
    profile.Channel2 = {24, 25, 26};
    return profile;
}

// A reflow run worked through by hand in the check tests: 32..150 at
// 2 °C/s (150 at second 60), held at 150 to second 140, up at 3 °C/s to 243
// at second 171, held to second 190, down at 2 °C/s to 43 at second 290.
inline std::int32_t HandRun(int k) {
    return k <= 60 ? 30 + 2 * k : k <= 140 ? 150 : k <= 171 ? 150 + 3 * (k - 140) : k <= 190 ? 243 : 243 - 2 * (k - 190);
}

// The hand-computed run on channel 1 and, offset degrees lower, on channel
// 2; without an offset, channel 2 is absent.
inline core::analysis::Profile HandComputedProfile(std::optional<std::int32_t> offset) {
    core::analysis::Profile profile = ExampleProfile();
    profile.Channel1.clear();
    profile.Channel2.clear();
    for (int k = 1; k <= 290; ++k) {
        profile.Channel1.push_back(HandRun(k));
        profile.Channel2.push_back(offset ? HandRun(k) - *offset : 0);
    }
    profile.Count = 290;
    return profile;
}

}  // namespace analysis_test
