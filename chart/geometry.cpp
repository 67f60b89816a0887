/*
 * Maps page positions to columns and temperatures to rows, hotter being higher.
 */
#include "chart/geometry.h"

namespace core {

std::int64_t Column(std::int32_t k, float xScale) {
    return CeilProduct(k, xScale) + 25;
}

std::int64_t Row(std::int32_t v, float yScale) {
    return 281 - CeilProduct(v, yScale);
}

}  // namespace core
