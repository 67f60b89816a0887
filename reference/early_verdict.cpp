/*
 * Scans the readings so far for the first second at which a statistic is beyond recovery.
 * FindEarlyFail passes each of the window's checks, per channel, to Settled, which picks the scan
 * for that statistic. A scan stops at its first hit and returns the second and the value reached
 * there, or nothing. The earliest hit over both channels becomes the verdict.
 */
#include "reference/early_verdict.h"

#include <span>

namespace core::analysis {

namespace {

struct Final {
    std::int64_t Second{};
    double Value{};
};

// The value is the first reading over the top, not the highest: with a top of 250, readings 248,
// 251, 255 give 251.
std::optional<Final> PeakAbove(std::span<const std::int32_t> r, const Range& limits) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i] > limits.High) {
            return Final{static_cast<std::int64_t>(i) + 1, double(r[i])};
        }
    }
    return std::nullopt;
}

std::optional<Final> LiquidusTooLong(std::span<const std::int32_t> r, const Range& limits, const Limits& settings) {
    std::int64_t above = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // `above` grows only on readings over liquidus, which need not be consecutive. With High
        // 90, the 91st such reading fails with value 91.
        if (r[i] > settings.Liquidus && double(++above) > limits.High) {
            return Final{static_cast<std::int64_t>(i) + 1, double(above)};
        }
    }
    return std::nullopt;
}

// The first slope beyond the limit: steeper than High for a rise, below Low
// for a fall.
std::optional<Final> SlopeBeyond(std::span<const std::int32_t> r, const Range& limits, const Limits& settings,
                                 bool rise) {
    // A window below 1 counts as 1, which keeps the division below from dividing by zero.
    const auto w = static_cast<std::size_t>(settings.Window < 1 ? 1 : settings.Window);
    // The first slope needs w + 1 readings; a shorter run yields none.
    for (std::size_t end = w; end < r.size(); ++end) {
        const double slope = double(std::int64_t{r[end]} - r[end - w]) / double(w);
        if (rise ? slope > limits.High : slope < limits.Low) {
            return Final{static_cast<std::int64_t>(end) + 1, slope};
        }
    }
    return std::nullopt;
}

std::optional<Final> PreheatTooLong(std::span<const std::int32_t> r, const Range& limits, const Limits& settings) {
    std::optional<std::int64_t> begun;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto second = static_cast<std::int64_t>(i) + 1;
        if (!begun && r[i] >= settings.SoakLow) {
            begun = second;
        }
        // Tested before the band's high end, so reaching that end too late still fails: begun at
        // 60 s with High 120, second 181 fails at 121 s whatever its reading.
        if (begun && double(second - *begun) > limits.High) {
            return Final{second, double(second - *begun)};
        }
        if (begun && r[i] >= settings.SoakHigh) {
            return std::nullopt;  // the preheat is over, and within its top
        }
    }
    return std::nullopt;
}

std::optional<Final> Settled(Statistic statistic, std::span<const std::int32_t> r, const Range& limits,
                             const Limits& settings) {
    switch (statistic) {
        case Statistic::Peak: return PeakAbove(r, limits);
        case Statistic::TimeAboveLiquidus: return LiquidusTooLong(r, limits, settings);
        case Statistic::MaxRise: return SlopeBeyond(r, limits, settings, true);
        case Statistic::MaxFall: return SlopeBeyond(r, limits, settings, false);
        case Statistic::PreheatTime: return PreheatTooLong(r, limits, settings);
        case Statistic::ProbeDifference: break;
    }
    return std::nullopt;
}

}  // namespace

std::string LimitsText(const Range& limits, std::string_view unit) { return RangeText(limits, unit); }

std::optional<EarlyFail> FindEarlyFail(const Profile& run, const ProcessWindow& window, const RunTexts& texts) {
    std::optional<EarlyFail> earliest;
    for (const WindowLimit& limit : window.Checks) {
        for (int channel = 1; channel <= 2; ++channel) {
            const auto found = Settled(limit.Of, ChannelReadings(run, channel), limit.Limits, window.Settings);
            // With `<=`, a later check or channel replaces the hit only when strictly earlier.
            if (!found || (earliest && earliest->Second <= found->Second)) {
                continue;
            }
            // False only for a fall below its Low; the other scans return values above High.
            const bool above = found->Value > limit.Limits.High;
            earliest = EarlyFail{limit.Of, channel, found->Second, found->Value, limit.Limits,
                                 texts.EarlyFail(limit.Of, found->Second, found->Value, limit.Limits, above)};
        }
    }
    return earliest;
}

}  // namespace core::analysis
