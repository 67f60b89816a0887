#include "state/ceil_product.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace core {

namespace {

// scale = mantissa x 2^exponent with a 24-bit integer mantissa.
void Split(float scale, std::int64_t& mantissa, int& exponent) {
    const auto bits = std::bit_cast<std::uint32_t>(scale);
    const auto biased = static_cast<int>((bits >> 23) & 0xFFu);
    if (biased != 0 && biased != 0xFF) {
        // A normal number: its 23 stored bits and the leading 1, read directly
        // (every drawn reading goes through here).
        mantissa = static_cast<std::int64_t>((bits & 0x7FFFFFu) | 0x800000u);
        if ((bits >> 31) != 0) {
            mantissa = -mantissa;
        }
        exponent = biased - 150;
        return;
    }
    const double fraction = std::frexp(static_cast<double>(scale), &exponent);
    mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 24));
    exponent -= 24;
}

}  // namespace

std::int64_t CeilProduct(std::int32_t value, float scale) {
    // The product value x mantissa is an exact 56-bit integer.
    std::int64_t mantissa = 0;
    int exponent = 0;
    Split(scale, mantissa, exponent);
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
