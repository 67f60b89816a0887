/*
 * Makes UUIDs in two ways and converts them to and from text. A name-based one runs the
 * namespace's bytes and the name through SHA-1, which works in blocks of 64 bytes, and keeps the
 * front of the digest; a random one is filled from the system's random source. Both then pass
 * through the same step that sets the version and variant bits. No state is kept between calls.
 */
#include "plant/uuid.h"

#include <random>

namespace core::plant {

namespace {

// Bits must be 1 to 31, as 0 would shift a 32-bit value by 32, which is undefined. The callers
// here use 1, 5 and 30.
std::uint32_t RotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

// Mixes one block of exactly 64 readable bytes into the state in place, so blocks must be fed in
// message order.
void Sha1Block(std::array<std::uint32_t, 5>& state, const std::uint8_t* block) {
    std::array<std::uint32_t, 80> w{};
    for (int i = 0; i < 16; ++i) {
        // Words are read high byte first whatever the machine's byte order: "abc" and its 0x80
        // byte give 0x61626380. Each byte is widened before the shift to stay unsigned.
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f = 0;
        std::uint32_t k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d), k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d, k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d, k = 0xCA62C1D6;
        }
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        // The order matters: each variable hands on its old value before it is overwritten.
        e = d, d = c, c = RotateLeft(b, 30), b = a, a = next;
    }
    // The block's result is added to the earlier state, wrapping at 32 bits as SHA-1 requires.
    state[0] += a, state[1] += b, state[2] += c, state[3] += d, state[4] += e;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Overwrites the high half of byte 6 and the top two bits of byte 8: with version 4, 0xFF becomes
// 0x4F and 0xBF.
Uuid Stamped(Uuid uuid, std::uint8_t version) {
    uuid.Bytes[6] = static_cast<std::uint8_t>((uuid.Bytes[6] & 0x0F) | (version << 4));
    uuid.Bytes[8] = static_cast<std::uint8_t>((uuid.Bytes[8] & 0x3F) | 0x80);  // RFC 9562's variant
    return uuid;
}

}  // namespace

Sha1Digest Sha1(std::string_view bytes) {
    std::array<std::uint32_t, 5> state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The bytes in full blocks, hashed straight from the input: 119 bytes give 64 here and a rest
    // of 55.
    std::size_t whole = bytes.size() - bytes.size() % 64;
    for (std::size_t at = 0; at < whole; at += 64) {
        Sha1Block(state, data + at);
    }
    // The rest, the 0x80 byte, zeros and the length in bits: one or two blocks.
    std::array<std::uint8_t, 128> tail{};
    const std::size_t rest = bytes.size() - whole;
    for (std::size_t i = 0; i < rest; ++i) {
        tail[i] = data[whole + i];
    }
    tail[rest] = 0x80;
    // A rest of 55 just fits one block with the marker and length (64); 56 needs both.
    const std::size_t tailSize = rest + 1 + 8 <= 64 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        // The length goes into the last 8 bytes, high byte first: for "abc", 24 bits puts 0x18
        // into tail[63].
        tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    for (std::size_t at = 0; at < tailSize; at += 64) {
        Sha1Block(state, tail.data() + at);
    }
    Sha1Digest digest{};
    for (int i = 0; i < 20; ++i) {
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

std::string UuidText(const Uuid& uuid) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < uuid.Bytes.size(); ++i) {
        // Hyphens go before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[uuid.Bytes[i] >> 4];
        text += kHex[uuid.Bytes[i] & 0xF];
    }
    return text;
}

bool ParseUuid(std::string_view text, Uuid& uuid) {
    if (text.size() != 36) {
        return false;
    }
    // Bytes are gathered here and copied out only at the end, so a refused text leaves the
    // caller's UUID unchanged.
    Uuid read;
    std::size_t byte = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (at == 8 || at == 13 || at == 18 || at == 23) {
            if (text[at] != '-') {
                return false;
            }
            ++at;
            continue;
        }
        const int high = HexValue(text[at]);
        // at + 1 stays inside the text: with the length fixed at 36, every group has an even
        // number of digits, so a pair never runs over a hyphen or the end.
        const int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        read.Bytes[byte++] = static_cast<std::uint8_t>(high << 4 | low);
        at += 2;
    }
    uuid = read;
    return true;
}

Uuid NameBasedUuid(const Uuid& nameSpace, std::string_view name) {
    std::string bytes(nameSpace.Bytes.begin(), nameSpace.Bytes.end());
    bytes.append(name);
    const Sha1Digest digest = Sha1(bytes);
    Uuid uuid;
    // The digest has 20 bytes; its last four are dropped.
    for (std::size_t i = 0; i < uuid.Bytes.size(); ++i) {
        uuid.Bytes[i] = digest[i];
    }
    return Stamped(uuid, 5);
}

Uuid RandomUuid() {
    std::random_device source;
    Uuid uuid;
    for (std::size_t i = 0; i < uuid.Bytes.size(); i += 4) {
        // Each draw supplies 32 bits, so four draws fill the 16 bytes.
        const std::uint32_t bits = source();
        for (std::size_t j = 0; j < 4; ++j) {
            uuid.Bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
        }
    }
    return Stamped(uuid, 4);
}

}  // namespace core::plant
