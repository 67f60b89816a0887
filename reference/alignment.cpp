/*
 * Finds where two runs reach the same temperature on channel 1, turns the offset into a shift, and
 * compares readings second by second under it. Align gives the Alignment that DeviationAt applies
 * to each lookup, and DeviationWarnings walks the run through DeviationAt to find lasting
 * stretches. Seconds count from 1 while the spans index from 0, hence the steps of one between
 * them.
 */
#include "reference/alignment.h"

namespace core::analysis {

std::optional<std::int64_t> SecondReaching(std::span<const std::int32_t> readings, std::int32_t temperature) {
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (readings[i] >= temperature) {
            return static_cast<std::int64_t>(i) + 1;
        }
    }
    return std::nullopt;
}

std::optional<Alignment> Align(const Profile& run, const Profile& reference, std::optional<std::int32_t> temperature) {
    if (!temperature) {
        return Alignment{1, 0};
    }
    const auto atReference = SecondReaching(ChannelReadings(reference, 1), *temperature);
    const auto atRun = SecondReaching(ChannelReadings(run, 1), *temperature);
    if (!atReference || !atRun) {
        return std::nullopt;
    }
    // A run that gets there at second 100 against a reference at 95 gives From 100 and Shift -5,
    // so second 100 is compared with 95.
    return Alignment{*atRun, *atReference - *atRun};
}

std::optional<std::int64_t> DeviationAt(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                        const Alignment& alignment, std::int64_t second) {
    const std::int64_t there = second + alignment.Shift;
    if (second < alignment.From || second < 1 || second > static_cast<std::int64_t>(run.size()) || there < 1 ||
        there > static_cast<std::int64_t>(reference.size())) {
        return std::nullopt;
    }
    // Widened before subtracting, so the difference of two 32-bit readings cannot overflow.
    return std::int64_t{run[static_cast<std::size_t>(second - 1)]} - reference[static_cast<std::size_t>(there - 1)];
}

std::vector<RunWarning> DeviationWarnings(std::span<const std::int32_t> run, std::span<const std::int32_t> reference,
                                          const Alignment& alignment, int channel, const ToleranceSettings& settings,
                                          const RunTexts& texts) {
    std::vector<RunWarning> found;
    std::int64_t start = 0;     // first second of the stretch beyond the tolerance, 0 when none
    std::int64_t atStart = 0;   // the deviation there
    std::int64_t length = 0;
    const std::int64_t seconds = settings.Seconds < 1 ? 1 : settings.Seconds;
    for (std::int64_t t = alignment.From < 1 ? 1 : alignment.From; t <= static_cast<std::int64_t>(run.size()); ++t) {
        const auto d = DeviationAt(run, reference, alignment, t);
        // A second without a deviation counts as within the tolerance and ends a stretch, as does
        // a deviation of exactly the tolerance.
        const int side = !d ? 0 : *d > settings.Tolerance ? 1 : *d < -std::int64_t{settings.Tolerance} ? -1 : 0;
        const int startSide = atStart > 0 ? 1 : -1;
        if (side == 0) {
            length = 0;
            continue;
        }
        if (length == 0 || side != startSide) {
            start = t;
            atStart = *d;
            length = 0;
        }
        // Equality gives one warning per stretch, as length counts on past it. With 5 seconds and
        // a steady -12 from 143 on, it holds at 147 and reports 12 below from 143.
        if (++length == seconds) {
            const std::int64_t degrees = atStart < 0 ? -atStart : atStart;
            found.push_back({start, channel, texts.DeviationWarning(channel, degrees, atStart < 0, start)});
        }
    }
    return found;
}

}  // namespace core::analysis
