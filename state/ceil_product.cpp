#include "state/ceil_product.h"

#include <cmath>

namespace core {

std::int64_t CeilProduct(std::int32_t value, float scale) {
    // scale = mantissa x 2^exponent with a 24-bit integer mantissa, so the
    // product value x mantissa is an exact 56-bit integer.
    int exponent = 0;
    const double fraction = std::frexp(static_cast<double>(scale), &exponent);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 24));
    exponent -= 24;
    const std::int64_t product = static_cast<std::int64_t>(value) * mantissa;
    if (exponent >= 0) {
        return product << exponent;
    }
    const int shift = -exponent;
    if (shift >= 63) {
        return product > 0 ? 1 : 0;
    }
    // ceil(p / 2^n) = -floor(-p / 2^n); >> on a signed value floors.
    return -((-product) >> shift);
}

}  // namespace core
