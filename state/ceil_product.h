// The exact product of a 32-bit integer and a single-precision scale,
// rounded up: the one rounding every scaled drawing position goes through.
#pragma once

#include <cstdint>

namespace core {

// ceil(value x scale), the product formed exactly from the 32-bit integer and
// the single-precision scale before rounding up.
std::int64_t CeilProduct(std::int32_t value, float scale);

}  // namespace core
