// The chart's hover readout: the second under the pointer and the
// channel-1 temperature of that reading, as the chart's hint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/recorder_state.h"

namespace core {

// What one mouse move does to the chart.
struct HoverHint {
    bool ShowHint{};                  // the tooltip is on only while a profile is held
    std::optional<std::string> Hint;  // the new hint text; empty: the text stays as it was
};

// The reading number under column x of the chart: 0 up to x = 26, else
// ceil(2 x (x - 25) / 3) - 1, formed exactly for any x.
std::int64_t ReadingUnderPointer(std::int32_t x);

// The chart's mouse move; only X counts. A reading number past 1000 leaves the
// hint text as it was, so no X reads outside Channel1.
HoverHint ChartMouseMove(const RecorderState& state, std::int32_t x);

}  // namespace core
