// SHA-1 and the two kinds of UUID the station's messages carry: a
// name-based one (version 5, RFC 9562), the same for the same name
// whoever computes it, so a run sent twice keeps its id; and a random one
// (version 4) for everything that happens only once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::plant {

using Sha1Digest = std::array<std::uint8_t, 20>;

// The SHA-1 digest of the bytes (FIPS 180-4).
Sha1Digest Sha1(std::string_view bytes);

struct Uuid {
    std::array<std::uint8_t, 16> Bytes{};
    bool operator==(const Uuid&) const = default;
};

// "6ba7b810-9dad-11d1-80b4-00c04fd430c8": lower-case hex in 8-4-4-4-12.
std::string UuidText(const Uuid& uuid);

// The 16 bytes of a UUID's text in that form (either case); false when
// the text is not one.
bool ParseUuid(std::string_view text, Uuid& uuid);

// Version 5: the first 16 bytes of SHA-1 over the namespace's bytes and
// the name, with the version and variant bits set.
Uuid NameBasedUuid(const Uuid& nameSpace, std::string_view name);

// Version 4 from 122 random bits of the system's random source.
Uuid RandomUuid();

// The namespace of the names a run's messages are given by
// (RunMessageIds): a version 4 UUID chosen once for this program.
inline constexpr std::string_view kRunNamespace = "3f1c8a52-6d4e-4b8f-9a27-c5e0d91b7f64";

}  // namespace core::plant
