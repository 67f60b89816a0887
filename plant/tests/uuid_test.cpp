// SHA-1 against the published vectors (FIPS 180 examples) and messages of
// every length around a block's edge, the name-based UUID against RFC
// 9562's example, and the text form of a UUID.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "plant/json_writer.h"
#include "plant/uuid.h"

namespace {

using core::plant::Sha1;
using core::plant::Uuid;

// Writes each byte's high half first, so the 20 bytes give 40 digits in the order in which digests
// are published.
std::string Hex(const core::plant::Sha1Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    }
    return text;
}

// Beyond the digests themselves, the lengths exercise the block handling: 0, 3, 56, 112 and a
// million bytes.
TEST(Sha1, PublishedVectors) {
    EXPECT_EQ(Hex(Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes leave no room in one block for the 0x80 byte and the 8-byte length (56 + 9 =
    // 65), so the padding runs into a second.
    EXPECT_EQ(Hex(Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(Hex(Sha1("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
                       "mnopqrstnopqrstu")),
              "a49b2446a02c645bf419f995b67091253a04a259");
    // A million is 15625 times 64, so the last block hashed holds padding alone.
    EXPECT_EQ(Hex(Sha1(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

// The padding takes one block or two: the lengths where that changes.
TEST(Sha1, LengthsAroundABlocksEdge) {
    // 55 bytes plus 9 fill one block exactly, and 56 need two; 63 still needs two, while 64 leaves
    // nothing over and needs one after the whole block. 119 and 120 repeat the 55 and 56 case
    // behind a whole block.
    const struct {
        std::size_t Length;
        const char* Digest;
    } cases[] = {{55, "c1c8bbdc22796e28c0e15163d20899b65621d65a"}, {56, "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
                 {63, "03f09f5b158a7a8cdad920bddc29b81c18a551f5"}, {64, "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
                 {119, "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56"}, {120, "f34c1488385346a55709ba056ddd08280dd4c6d6"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(Sha1(std::string(c.Length, 'a'))), c.Digest) << c.Length << " bytes";
    }
}

TEST(Uuid, NameBasedAsRfc9562Example) {
    Uuid dns;
    // ASSERT, because a namespace that failed to parse would make the comparison below
    // meaningless.
    ASSERT_TRUE(core::plant::ParseUuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8", dns));
    EXPECT_EQ(core::plant::UuidText(core::plant::NameBasedUuid(dns, "www.example.com")),
              "2ed6657d-e927-568b-95e1-2665a8aea6a2");
}

// Upper case is read but lower case is written, so the text doesn't come back letter for letter.
TEST(Uuid, TextReadBackAndRefused) {
    Uuid uuid;
    ASSERT_TRUE(core::plant::ParseUuid("6BA7B810-9DAD-11D1-80B4-00C04FD430C8", uuid));
    EXPECT_EQ(core::plant::UuidText(uuid), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    // The first and last byte show that bytes are stored in the order of the text, with no group
    // swapped.
    EXPECT_EQ(uuid.Bytes[0], 0x6B);
    EXPECT_EQ(uuid.Bytes[15], 0xC8);
    // In turn: empty, one digit short, one digit too many, a hyphen one place late, a letter
    // beyond f, and a brace. The last three have the right length of 36, so they get past the
    // length check.
    for (const char* bad : {"", "6ba7b810-9dad-11d1-80b4-00c04fd430c", "6ba7b810-9dad-11d1-80b4-00c04fd430c8a",
                            "6ba7b8109-dad-11d1-80b4-00c04fd430c8", "6ba7b810-9dad-11d1-80b4-00c04fd430cg",
                            "{ba7b810-9dad-11d1-80b4-00c04fd430c8"}) {
        // The output starts with a known value, which a refused text must leave as it was.
        Uuid kept = uuid;
        EXPECT_FALSE(core::plant::ParseUuid(bad, kept)) << bad;
        EXPECT_EQ(kept, uuid) << bad;
    }
}

TEST(Uuid, RandomIsVersion4AndDiffers) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const Uuid uuid = core::plant::RandomUuid();
        const std::string text = core::plant::UuidText(uuid);
        // Position 14 opens the third group and holds the version. Position 19 opens the fourth,
        // where the fixed top bits 10 leave just 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    // The set drops duplicates, so 100 entries mean that no two were equal.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(JsonWriter, TextsEscapedAndAlwaysUtf8) {
    using core::plant::JsonString;
    EXPECT_EQ(JsonString("plain"), "\"plain\"");
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString("l1\nl2\r\t"), "\"l1\\nl2\\r\\t\"");
    // 0x7F is escaped as well as the codes below 0x20.
    EXPECT_EQ(JsonString(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001f\\u007f\"");
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero byte and be empty.
    EXPECT_EQ(JsonString(std::string("\0", 1)), "\"\\u0000\"");
    EXPECT_EQ(JsonString("Lötstelle 回流焊 \xF0\x9F\x94\xA5"), "\"Lötstelle 回流焊 \xF0\x9F\x94\xA5\"");
    // A stray continuation byte, a lone lead byte, an overlong '/', a
    // surrogate, a cut-off sequence at the end: each bad byte one U+FFFD.
    EXPECT_EQ(JsonString("a\x80z"), "\"a\xEF\xBF\xBDz\"");
    // Only the lead byte is replaced; the z after it is not swallowed as part of the sequence.
    EXPECT_EQ(JsonString("a\xC3z"), "\"a\xEF\xBF\xBDz\"");
    EXPECT_EQ(JsonString("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(JsonString("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(JsonString("\xE5\x9B"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(JsonWriter, Numbers) {
    using core::plant::JsonDecimal;
    using core::plant::JsonNumber;
    EXPECT_EQ(JsonNumber(245), "245");
    EXPECT_EQ(JsonNumber(-0.25), "-0.25");
    // Negative zero loses its sign.
    EXPECT_EQ(JsonNumber(-0.0), "0");
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    // JSON has no infinity, so null takes its place.
    EXPECT_EQ(JsonNumber(1.0 / 0.0), "null");
    // JsonDecimal keeps a fraction on whole numbers where JsonNumber writes none; the exponent
    // form below gets no ".0".
    EXPECT_EQ(JsonDecimal(100), "100.0");
    EXPECT_EQ(JsonDecimal(0), "0.0");
    EXPECT_EQ(JsonDecimal(89.6), "89.6");
    EXPECT_EQ(JsonDecimal(-12.5), "-12.5");
    EXPECT_EQ(JsonDecimal(1e300), "1e+300");
}

TEST(JsonWriter, TreeInItsOrder) {
    using core::analysis::JsonArray;
    using core::analysis::JsonObject;
    // The keys are deliberately unsorted: members must come out in the order given, not by name.
    const core::analysis::JsonValue tree =
        JsonObject{{"z", 1}, {"a", JsonArray{true, false, nullptr, "x"}}, {"m", JsonObject{}}, {"e", JsonArray{}}};
    EXPECT_EQ(core::plant::JsonText(tree), R"({"z":1,"a":[true,false,null,"x"],"m":{},"e":[]})");
}

}  // namespace
