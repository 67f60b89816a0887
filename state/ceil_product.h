// The exact product of a 32-bit integer and a single-precision scale,
// rounded up: the one rounding every scaled drawing position goes through;
// and such a position held within the range of a drawing coordinate.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace core {

// ceil(value x scale), the product formed exactly from the 32-bit integer and
// the single-precision scale before rounding up.
std::int64_t CeilProduct(std::int32_t value, float scale);

// A scaled position as a drawing coordinate, held within the range of int.
inline int ClampToInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lo, hi));
}

}  // namespace core
