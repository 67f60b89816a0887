/*
 * Computes one temperature channel's figures from readings taken one per second. ComputeStatistics
 * rejects a slope window below 1 before any other work, then hands the same readings to one helper
 * per figure. Each helper scans them on its own and none uses another's result, so the order of
 * the calls is free. A figure that may not exist comes back as an empty optional, while a count
 * with nothing to count stays 0.
 */
#include "analysis/statistics.h"

#include <algorithm>
#include <cstddef>

#include "state/errors.h"

namespace core::analysis {

namespace {

std::optional<Peak> FindPeak(std::span<const std::int32_t> readings) {
    if (readings.empty()) {
        return std::nullopt;
    }
    const auto highest = std::max_element(readings.begin(), readings.end());  // the first of equals
    return Peak{*highest, (highest - readings.begin()) + 1};
}

// Adds into stats, so both counts must be 0 on entry. With a liquidus of 217, readings 218, 217,
// 219, 220 give a total of 3 and a longest stretch of 2, because 217 ends the first stretch.
void CountAboveLiquidus(std::span<const std::int32_t> readings, std::int32_t liquidus, ChannelStatistics& stats) {
    std::int64_t stretch = 0;
    for (const std::int32_t reading : readings) {
        if (reading > liquidus) {
            ++stats.SecondsAboveLiquidus;
            ++stretch;
            stats.LongestAboveLiquidus = std::max(stats.LongestAboveLiquidus, stretch);
        } else {
            stretch = 0;
        }
    }
}

// With a band of 150 to 200, readings 140, 150, 180, 205 give 2. If nothing reaches low, start is
// already the end, the second search has nothing to scan and the result is empty.
std::optional<std::int64_t> PreheatTime(std::span<const std::int32_t> readings, std::int32_t low,
                                        std::int32_t high) {
    const auto reaches = [](std::int32_t level) { return [level](std::int32_t reading) { return reading >= level; }; };
    const auto start = std::find_if(readings.begin(), readings.end(), reaches(low));
    const auto end = std::find_if(start, readings.end(), reaches(high));  // HIGH >= LOW: never before the start
    if (end == readings.end()) {
        return std::nullopt;
    }
    return end - start;
}

std::int64_t CountInBand(std::span<const std::int32_t> readings, std::int32_t low, std::int32_t high) {
    return std::count_if(readings.begin(), readings.end(),
                         [&](std::int32_t reading) { return reading >= low && reading <= high; });
}

std::optional<Slopes> FindSlopes(std::span<const std::int32_t> readings, std::int32_t window) {
    const auto w = static_cast<std::size_t>(window);
    if (readings.size() <= w) {
        return std::nullopt;
    }
    // Starting both extremes at 0, not at the first difference, is what keeps the rise from going
    // negative and the fall from going positive.
    std::int64_t largest = 0;
    std::int64_t smallest = 0;
    for (std::size_t i = 0; i + w < readings.size(); ++i) {
        const std::int64_t rise = std::int64_t{readings[i + w]} - std::int64_t{readings[i]};
        largest = std::max(largest, rise);
        smallest = std::min(smallest, rise);
    }
    const auto seconds = static_cast<double>(window);
    return Slopes{static_cast<double>(largest) / seconds, static_cast<double>(smallest) / seconds};
}

}  // namespace

ChannelStatistics ComputeStatistics(std::span<const std::int32_t> readings, const Limits& limits) {
    if (limits.Window < 1) {
        throw SystemError("the slope window must be at least 1 s");
    }
    ChannelStatistics stats;
    stats.Length = static_cast<std::int64_t>(readings.size());
    stats.PeakReading = FindPeak(readings);
    CountAboveLiquidus(readings, limits.Liquidus, stats);
    stats.PreheatSeconds = PreheatTime(readings, limits.SoakLow, limits.SoakHigh);
    stats.SecondsInBand = CountInBand(readings, limits.SoakLow, limits.SoakHigh);
    stats.Slope = FindSlopes(readings, limits.Window);
    return stats;
}

}  // namespace core::analysis
