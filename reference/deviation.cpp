/*
 * Compares a run with its reference second by second and condenses the differences into a few
 * figures. AlignedDeviation does the arithmetic in one pass; the other two entry points narrow it
 * to an unshifted comparison and to one channel.
 */
#include "reference/deviation.h"

#include <algorithm>
#include <cmath>

namespace core::analysis {

std::optional<ProbeDeviation> AlignedDeviation(std::span<const std::int32_t> reference,
                                               std::span<const std::int32_t> run, const Alignment& alignment) {
    ProbeDeviation deviation;
    Deviation& figures = deviation.Figures;
    double sumOfSquares = 0.0;
    // The run's seconds t >= From with 1 <= t + s <= the reference's length.
    const auto runLength = static_cast<std::int64_t>(run.size());
    const auto referenceLength = static_cast<std::int64_t>(reference.size());
    // With Shift -5 the first second is 6, read against reference second 1; with Shift 12 and 300
    // reference readings the last is at most 288. The bounds keep both indexes below inside their
    // spans.
    const std::int64_t first = std::max({alignment.From, std::int64_t{1}, 1 - alignment.Shift});
    const std::int64_t last = std::min(runLength, referenceLength - alignment.Shift);
    for (std::int64_t t = first; t <= last; ++t) {
        const std::int64_t difference = std::int64_t{run[static_cast<std::size_t>(t - 1)]} -
                                        std::int64_t{reference[static_cast<std::size_t>(t + alignment.Shift - 1)]};
        const std::int64_t size = difference < 0 ? -difference : difference;
        // The zero test takes the first compared second even at difference 0, so identical runs
        // still name a second; the strict `>` keeps the earliest of equal differences.
        if (size > figures.Largest || figures.SecondOfLargest == 0) {
            figures.Largest = size;
            figures.SecondOfLargest = t;
            deviation.AtLargest = difference;
        }
        // Squared as doubles, since a difference near 2^32 would overflow 64 bits.
        sumOfSquares += static_cast<double>(difference) * static_cast<double>(difference);
        ++figures.Seconds;
    }
    if (figures.Seconds == 0) {
        return std::nullopt;
    }
    figures.Rms = std::sqrt(sumOfSquares / static_cast<double>(figures.Seconds));
    return deviation;
}

std::optional<Deviation> CompareWithReference(std::span<const std::int32_t> reference,
                                              std::span<const std::int32_t> run) {
    const auto deviation = AlignedDeviation(reference, run, Alignment{1, 0});
    return deviation ? std::optional<Deviation>(deviation->Figures) : std::nullopt;
}

std::optional<Deviation> ChannelDeviation(const Profile& reference, const Profile& run, int channel) {
    return CompareWithReference(ChannelReadings(reference, channel), ChannelReadings(run, channel));
}

}  // namespace core::analysis
