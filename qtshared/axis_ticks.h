// Round ticks for a chart's axis: 1, 2 or 5 times a power of ten apart, at
// the multiples of that interval, so an engineer reads 0, 50, 100 s or 225,
// 230, 235 °C whatever range a zoom shows. Pure arithmetic, no Qt.
#pragma once

#include <algorithm>
#include <cmath>

namespace qtshared {

struct AxisTicks {
    double First{};     // the first tick at or above the axis's low end
    double Interval{1};
    int Decimals{};     // figures after the point its labels need
    bool operator==(const AxisTicks&) const = default;
};

// The smallest interval of 1, 2 or 5 × 10^n, and at least `finest` when that
// is above 0, that puts at most `most` intervals between low and high. A
// range that is empty, reversed or not finite has ticks `finest` (or 1)
// apart.
inline AxisTicks RoundTicks(double low, double high, int most, double finest = 0.0) {
    const double fallback = finest > 0.0 ? finest : 1.0;
    const double rough = (high - low) / std::max(most, 1);
    double interval = fallback;
    if (std::isfinite(rough) && rough > 0.0) {
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        interval = 10.0 * power;
        for (const double factor : {1.0, 2.0, 5.0}) {
            // Within rounding of the power: 0.2 counts as 2 × 0.1.
            if (factor * power >= rough * (1.0 - 1e-9)) {
                interval = factor * power;
                break;
            }
        }
        interval = std::max(interval, finest);
    }
    AxisTicks ticks;
    ticks.Interval = interval;
    ticks.First = std::isfinite(low) ? std::ceil(low / interval - 1e-9) * interval : 0.0;
    if (ticks.First == 0.0) {
        ticks.First = 0.0;  // never "-0"
    }
    ticks.Decimals = interval >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(interval) - 1e-9));
    return ticks;
}

}  // namespace qtshared
