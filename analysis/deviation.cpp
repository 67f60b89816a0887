/*
 * Measures how far a run strays from a reference, second by second, as the largest difference and
 * the root mean square. Only the seconds both have are compared.
 */
#include "analysis/deviation.h"

#include <algorithm>
#include <cmath>

namespace core::analysis {

std::optional<Deviation> CompareWithReference(std::span<const std::int32_t> reference,
                                              std::span<const std::int32_t> run) {
    const std::size_t seconds = std::min(reference.size(), run.size());
    if (seconds == 0) {
        return std::nullopt;
    }
    Deviation deviation;
    deviation.Seconds = static_cast<std::int64_t>(seconds);
    double sumOfSquares = 0.0;
    for (std::size_t i = 0; i < seconds; ++i) {
        // Widened first, since the difference of two 32-bit readings can overflow 32 bits.
        const std::int64_t difference = std::int64_t{run[i]} - std::int64_t{reference[i]};
        const std::int64_t size = difference < 0 ? -difference : difference;
        // The first of equal differences is kept. The zero test records a second even when the
        // runs are identical.
        if (size > deviation.Largest || deviation.SecondOfLargest == 0) {
            deviation.Largest = size;
            deviation.SecondOfLargest = static_cast<std::int64_t>(i) + 1;
        }
        sumOfSquares += static_cast<double>(difference) * static_cast<double>(difference);
    }
    // Differences of 3 and -4 give the root of 25 / 2, about 3.54.
    deviation.Rms = std::sqrt(sumOfSquares / static_cast<double>(seconds));
    return deviation;
}

std::optional<Deviation> ChannelDeviation(const Profile& reference, const Profile& run, int channel) {
    return CompareWithReference(ChannelReadings(reference, channel), ChannelReadings(run, channel));
}

}  // namespace core::analysis
