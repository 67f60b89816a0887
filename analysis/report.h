// What the history tool prints for one file: the statistics table, a JSON
// object (as a tree the program writes out), and the readings as CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/json_value.h"
#include "analysis/profile.h"
#include "analysis/run_texts.h"
#include "analysis/statistics.h"

namespace core::analysis {

struct ProfileReport {
    std::string Name;  // the file name as given
    Limits Settings;
    ChannelStatistics Channel1;
    std::optional<ChannelStatistics> Channel2;  // only when the profile has channel 2
    // The probe difference: |peak of channel 1 − peak of channel 2| in °C,
    // when channel 2 is present.
    std::optional<std::int64_t> ProbeDifference;
};

// Both channels over the readings both hold (see HasChannel2).
ProfileReport AnalyseProfile(std::string name, const Profile& profile, const Limits& limits);

// A human-readable block, UTF-8, ending with a line feed.
std::string FormatTable(const ProfileReport& report, const Profile& profile, const RunTexts& texts = {});

// One channel's statistics as a JSON object: peak, peak_second,
// seconds_above_liquidus, longest_above_liquidus, preheat_seconds,
// seconds_in_band, max_rise, max_fall; absent values are null.
JsonValue ChannelJson(const ChannelStatistics& statistics);

// One JSON object: the file, its header as stored, the limits and both
// channels' statistics; absent values are null.
JsonValue ReportJson(const ProfileReport& report, const Profile& profile);

// "second,channel1,channel2", then one row per reading, LF line ends. The
// channel-2 field is empty when the profile has no channel 2.
std::string FormatCsv(const Profile& profile);

}  // namespace core::analysis
