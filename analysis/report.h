// What the history tool prints for one file: the statistics table, a JSON
// object, and the readings as CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/profile.h"
#include "analysis/statistics.h"

namespace core::analysis {

struct ProfileReport {
    std::string Name;  // the file name as given
    Limits Settings;
    ChannelStatistics Channel1;
    std::optional<ChannelStatistics> Channel2;  // only when the profile has channel 2
};

// Both channels over the readings both hold (see HasChannel2).
ProfileReport AnalyseProfile(std::string name, const Profile& profile, const Limits& limits);

// A human-readable block, UTF-8, ending with a line feed.
std::string FormatTable(const ProfileReport& report, const Profile& profile);

// One JSON object on one line, ending with a line feed. Numbers are written
// with "." whatever the locale; absent values are null.
std::string FormatJson(const ProfileReport& report, const Profile& profile);

// "second,channel1,channel2", then one row per reading, LF line ends. The
// channel-2 field is empty when the profile has no channel 2.
std::string FormatCsv(const Profile& profile);

// A JSON string literal, quotes included. Bytes that are not valid UTF-8
// become U+FFFD, so the result is always valid JSON.
std::string JsonString(std::string_view text);

// Shortest text that reads back as the same double, "." as decimal mark;
// "null" for infinities and NaN.
std::string JsonNumber(double value);

}  // namespace core::analysis
