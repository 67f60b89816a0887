// Hand-built runs for the live analysis tests: piecewise-linear curves
// through whole-degree knots, and profiles made of them.
#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "analysis/profile.h"
#include "reference/watchdog.h"

namespace core::analysis {

// Warnings as text in failure messages.
inline void PrintTo(const RunWarning& w, std::ostream* out) {
    *out << "{" << w.Second << " s, channel " << w.Channel << ", \"" << w.Text << "\"}";
}

}  // namespace core::analysis

namespace live_test {

// (second, °C) knots in increasing second; reading k for k = 1 .. the last
// knot's second, on the straight line between the knots around it.
inline std::vector<std::int32_t> Curve(const std::vector<std::pair<int, int>>& knots) {
    std::vector<std::int32_t> readings;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const auto [k0, t0] = knots[i];
        const auto [k1, t1] = knots[i + 1];
        for (int k = i == 0 ? k0 : k0 + 1; k <= k1; ++k) {
            readings.push_back(static_cast<std::int32_t>(std::lround(t0 + double(t1 - t0) * (k - k0) / (k1 - k0))));
        }
    }
    return readings;
}

// Channel 1 as given and channel 2 two degrees cooler.
inline core::analysis::Profile TwoProbes(std::vector<std::int32_t> channel1) {
    core::analysis::Profile profile;
    profile.Channel2 = channel1;
    for (std::int32_t& t : profile.Channel2) {
        t -= 2;
    }
    profile.Channel1 = std::move(channel1);
    profile.Count = static_cast<std::int32_t>(profile.Channel1.size());
    return profile;
}

// The first `count` readings of a profile.
inline core::analysis::Profile FirstReadings(const core::analysis::Profile& profile, std::size_t count) {
    core::analysis::Profile part = profile;
    part.Channel1.resize(count);
    part.Channel2.resize(count);
    part.Count = static_cast<std::int32_t>(count);
    return part;
}

// The reference of the forecast tests, checked against sac305 by hand:
// 25 °C at second 1 up at 2 °C/s to 175 at 76, a soak plateau to 136, up
// at 2 °C/s to 245 at 171, held to 190, down at 3 °C/s to 65 at 250.
// Preheat 64 → 149: 85 s (-17 %); above 217 °C seconds 158 to 199: 42 s
// (-60 %); peak 245 (+50 %); rise 2.00 (0 %); fall -3.00 (+20 %). Channel
// 2, two degrees cooler, is above 217 °C from 159 to 198: 40 s (-67 %), the
// PWI.
inline std::vector<std::pair<int, int>> ReferenceKnots() {
    return {{1, 25}, {76, 175}, {136, 175}, {171, 245}, {190, 245}, {250, 65}};
}

}  // namespace live_test
