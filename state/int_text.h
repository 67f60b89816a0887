// Numbers as text: plain signed decimal out; in, leading blanks, one sign,
// decimal digits, or hexadecimal after "$" or "0x".
#pragma once

#include <cstdint>
#include <string>

namespace core {

inline std::string IntToStr(std::int64_t value) { return std::to_string(value); }

// Throws SystemError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace core
