// Chart geometry: page position and temperature to bitmap pixels.
#pragma once

#include <cstdint>

#include "state/ceil_product.h"

namespace core {

inline constexpr float kXScale = 1.502f;  // pixels per reading
inline constexpr float kYScale = 0.9f;    // pixels per degree

// ceil(k x xScale) + 25
std::int64_t Column(std::int32_t k, float xScale);
// 281 - ceil(v x yScale)
std::int64_t Row(std::int32_t v, float yScale);

}  // namespace core
