// One stored run as the history tool analyses it: the ten header values as
// they are held, and the readings of both channels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace core::analysis {

struct Profile {
    double StartDate{};              // whole days since 30 December 1899
    double StartTime{};              // fraction of a day
    std::string StartDateText;       // line 1 as stored, in UTF-8
    std::string StartTimeText;       // line 2 as stored, in UTF-8
    std::int32_t Count{};            // line 3: count N of reading pairs
    std::int32_t PeakTemp{};         // line 4
    std::int32_t Temp1{};            // lines 5 to 10, in file order
    std::int32_t Time1{};
    std::int32_t Temp2{};
    std::int32_t Time2{};
    std::int32_t Temp3{};
    std::int32_t Time3{};
    // Element i is reading i + 1, taken at second i + 1. Both channels hold the
    // same number of readings; everything that walks them stops at the shorter.
    std::vector<std::int32_t> Channel1;
    std::vector<std::int32_t> Channel2;
};

// Readings both channels have.
inline std::size_t ReadingCount(const Profile& profile) {
    return profile.Channel1.size() < profile.Channel2.size() ? profile.Channel1.size() : profile.Channel2.size();
}

// The chart draws channel 2 of a stored profile only when its reading 2 is
// above 0 (no second probe reads 0 or below). The tool follows the chart: with
// fewer than two readings channel 2 is absent.
inline bool HasChannel2(const Profile& profile) {
    return ReadingCount(profile) >= 2 && profile.Channel2[1] > 0;
}

// The readings of channel 1 or 2 both channels hold; channel 2 is empty
// when the run has none (see HasChannel2).
inline std::span<const std::int32_t> ChannelReadings(const Profile& profile, int channel) {
    if (channel == 2) {
        return std::span<const std::int32_t>(profile.Channel2).first(HasChannel2(profile) ? ReadingCount(profile) : 0);
    }
    return std::span<const std::int32_t>(profile.Channel1).first(ReadingCount(profile));
}

}  // namespace core::analysis
