// Whether a chart's axis is marked in round steps, for the tests of the
// interactive charts.
#pragma once

#include <gtest/gtest.h>

#include <QValueAxis>

#include <cmath>

namespace qttestsupport {

// Whether an axis's ticks are round: dynamic, 1, 2 or 5 × 10^n apart from
// 0, and between 2 and 15 of them on the axis.
inline ::testing::AssertionResult RoundTicksOn(const QValueAxis* axis) {
    if (axis->tickType() != QValueAxis::TicksDynamic || axis->tickAnchor() != 0.0) {
        return ::testing::AssertionFailure() << "fixed ticks: " << axis->tickCount() << " over " << axis->min()
                                             << " to " << axis->max();
    }
    const double interval = axis->tickInterval();
    const double power = std::pow(10.0, std::floor(std::log10(interval)));
    const double leading = interval / power;
    const bool round = std::abs(leading - 1) < 1e-9 || std::abs(leading - 2) < 1e-9 || std::abs(leading - 5) < 1e-9;
    const double ticks = std::floor(axis->max() / interval) - std::ceil(axis->min() / interval) + 1;
    if (!round || ticks < 2 || ticks > 15) {
        return ::testing::AssertionFailure() << "ticks every " << interval << " over " << axis->min() << " to "
                                             << axis->max();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qttestsupport
