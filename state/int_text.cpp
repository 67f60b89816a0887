/*
 * Reads a signed 32-bit integer in one pass from left to right: blanks, one sign, a base prefix,
 * then digits up to the very end of the text. The value gathers without its sign in 64 bits and
 * the sign is applied last; each refusal goes through one lambda that throws.
 */
#include "state/int_text.h"

#include <cstdint>
#include <limits>

#include "state/errors.h"

namespace core {

std::int32_t StrToInt(const std::string& text) {
    const auto fail = [&]() -> std::int32_t {
        throw SystemError("'" + Visible(text) + "' is not a valid integer value");
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Without this, "-", "$" or blanks alone would skip the loop and read as 0.
    if (i == text.size()) {
        return fail();
    }
    // A magnitude of 2^31 still fits when negative.
    constexpr std::uint64_t limit = 0x80000000ull;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return fail();
        }
        // The limit is checked after each digit, so at most 2^31 is multiplied here and however
        // long the text, 64 bits cannot overflow.
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) {
            return fail();
        }
    }
    // 2147483648 passes the loop's limit but fits only with a minus.
    if (!negative && magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return fail();
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

}  // namespace core
