// The verdict that is already settled while a run goes on: a statistic
// whose window it has left for good, whatever the rest of the run does.
//
// With the window's settings, over readings 1..k (k the second it becomes
// final):
// - peak: the first reading above the window's top;
// - time above liquidus: the first reading above liquidus that makes the
//   total longer than allowed;
// - max rise: the first slope over the slope window steeper than allowed
//   (above max_rise's high), at the second it ends on;
// - max fall: the first slope below max_fall's low, likewise;
// - preheat time: once the preheat has begun (a reading at or above the soak
//   band's low end), the first second that makes it longer than allowed
//   while the band's high end has not been reached before it, whether or
//   not it is reached later.
// A peak below the window's bottom can still rise, a time above liquidus or
// a preheat still too short can still grow, and the probe difference is not
// settled until both peaks are: none of them fail early.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/process_window.h"
#include "analysis/profile.h"

namespace core::analysis {

struct EarlyFail {
    Statistic Of{};
    int Channel{};
    std::int64_t Second{};  // the second it became final
    double Value{};         // the statistic over the readings up to that second
    Range Limits;
    std::string Text;       // "FAIL at 231 s: peak 253 °C above 230 to 250 °C" (RunTexts::EarlyFail)
    bool operator==(const EarlyFail&) const = default;
};

// "230 to 250 °C": a window's limits, as RangeText writes them.
std::string LimitsText(const Range& limits, std::string_view unit);

// The earliest statistic of either channel that has left its window for
// good (at the same second, the first in the window's order, channel 1
// first), or none.
std::optional<EarlyFail> FindEarlyFail(const Profile& run, const ProcessWindow& window, const RunTexts& texts = {});

}  // namespace core::analysis
