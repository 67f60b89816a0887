// Profile statistics for one channel of a run.
//
// Reading k (k = 1 .. N) is taken at second k, so every count of readings is
// also a number of seconds. The definitions, boundaries included:
//
// - Length: N, the number of readings (seconds) analysed.
// - Peak: the largest reading, and the first second k at which it occurs.
//   None when N = 0.
// - Above liquidus: a reading is above when it is strictly greater than the
//   liquidus temperature L (a reading equal to L is not above). Total: the
//   number of readings above. Longest: the most consecutive readings above.
// - Preheat (soak) time, the ts of component reflow standards: from the
//   first reading at or above the soak band's LOW to the first reading at or
//   above its HIGH, in seconds (second of the second minus second of the
//   first). Cooling back through the band later does not count. None when
//   no reading reaches HIGH.
// - Seconds in band: the number of readings with LOW <= reading <= HIGH
//   (both ends included), whether consecutive or not, rising or cooling.
// - Slope over a window of w seconds (w >= 1): for each i = 1 .. N - w,
//   s(i) = (T[i + w] - T[i]) / w in degrees per second. Maximum rise is
//   max(0, largest s(i)); maximum fall is min(0, smallest s(i)), negative or
//   0, so a run that never cools has a fall of 0. When N <= w no window fits
//   and there are no slopes.
//
// Differences are formed in 64 bits, so any 32-bit readings are safe; the
// one division per slope is the only floating-point step.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace core::analysis {

struct Limits {
    std::int32_t Liquidus{217};
    std::int32_t SoakLow{150};
    std::int32_t SoakHigh{200};
    std::int32_t Window{10};  // seconds, at least 1
    bool operator==(const Limits&) const = default;
};

struct Peak {
    std::int32_t Temperature{};
    std::int64_t Second{};
    bool operator==(const Peak&) const = default;
};

struct Slopes {
    double MaxRise{};  // >= 0, degrees per second
    double MaxFall{};  // <= 0, degrees per second
    bool operator==(const Slopes&) const = default;
};

struct ChannelStatistics {
    std::int64_t Length{};
    std::optional<Peak> PeakReading;
    std::int64_t SecondsAboveLiquidus{};
    std::int64_t LongestAboveLiquidus{};
    std::optional<std::int64_t> PreheatSeconds;
    std::int64_t SecondsInBand{};
    std::optional<Slopes> Slope;
    bool operator==(const ChannelStatistics&) const = default;
};

// Element i of readings is reading i + 1. Throws SystemError when the window
// is below 1.
ChannelStatistics ComputeStatistics(std::span<const std::int32_t> readings, const Limits& limits);

}  // namespace core::analysis
