#include "runsets/spc_rules.h"

#include <array>
#include <cmath>

namespace core::analysis {

namespace {

// Which side of the mean a point lies on beyond `sigmas` sd: +1 above, -1
// below, 0 within.
int SideBeyond(double value, double mean, double sd, double sigmas) {
    if (value - mean > sigmas * sd) {
        return 1;
    }
    if (mean - value > sigmas * sd) {
        return -1;
    }
    return 0;
}

// Of the last `length` points (fewer at the start), how many lie beyond on
// `side`.
int CountOnSide(std::span<const int> sides, std::size_t last, std::size_t length, int side) {
    int count = 0;
    const std::size_t first = last + 1 >= length ? last + 1 - length : 0;
    for (std::size_t i = first; i <= last; ++i) {
        count += sides[i] == side ? 1 : 0;
    }
    return count;
}

}  // namespace

std::vector<SpcRules> WesternElectricRules(std::span<const std::optional<double>> values, double mean, double sd) {
    std::vector<SpcRules> rules(values.size(), 0);
    if (!(sd > 0.0) || !std::isfinite(sd) || !std::isfinite(mean)) {
        return rules;
    }
    // The present points in order, each with its row and its sides.
    std::vector<std::size_t> rows;
    std::array<std::vector<int>, 4> beyond;  // beyond 0 (the side of the mean), 1, 2 and 3 sd
    for (std::size_t row = 0; row < values.size(); ++row) {
        if (!values[row] || !std::isfinite(*values[row])) {
            continue;
        }
        rows.push_back(row);
        for (int sigmas = 0; sigmas < 4; ++sigmas) {
            beyond[static_cast<std::size_t>(sigmas)].push_back(
                SideBeyond(*values[row], mean, sd, static_cast<double>(sigmas)));
        }
    }
    std::size_t rowOnSide = 0;  // points in a row on the same side, up to this one
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SpcRules& point = rules[rows[i]];
        if (beyond[3][i] != 0) {
            point |= RuleBit(1);
        }
        if (const int side = beyond[2][i]; side != 0 && CountOnSide(beyond[2], i, 3, side) >= 2) {
            point |= RuleBit(2);
        }
        if (const int side = beyond[1][i]; side != 0 && CountOnSide(beyond[1], i, 5, side) >= 4) {
            point |= RuleBit(3);
        }
        const int side = beyond[0][i];
        rowOnSide = side == 0 ? 0 : (i > 0 && beyond[0][i - 1] == side ? rowOnSide + 1 : 1);
        if (rowOnSide >= 8) {
            point |= RuleBit(4);
        }
    }
    return rules;
}

}  // namespace core::analysis
