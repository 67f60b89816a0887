// SHA-256 (FIPS 180-4) of a run of bytes, in plain C++: the key under which
// the run store keeps a history file, so the same bytes are stored once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::store {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace core::store
