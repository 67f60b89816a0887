// A small saved run for the report and tool tests: started 12 May 2008 at
// 9:41:07, three reading pairs (25, 24), (26, 25), (27, 26).
#pragma once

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

}  // namespace analysis_test
