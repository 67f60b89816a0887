// Chart geometry: page position and temperature to bitmap pixels.
#pragma once

#include <cstdint>

namespace core {

inline constexpr float kXScale = 1.502f;  // pixels per reading
inline constexpr float kYScale = 0.9f;    // pixels per degree

// ceil(value x scale), the product formed exactly from the 32-bit integer and
// the single-precision scale before rounding up.
std::int64_t CeilProduct(std::int32_t value, float scale);

// ceil(k x xScale) + 25
std::int64_t Column(std::int32_t k, float xScale);
// 281 - ceil(v x yScale)
std::int64_t Row(std::int32_t v, float yScale);

}  // namespace core
