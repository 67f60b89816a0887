// SHA-256 against the published test vectors (FIPS 180-4 examples, NIST
// CAVP short messages) and across the padding's block edge.
#include "store/sha256.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Vector {
    std::string name;
    std::string message;
    const char* digest;
};

void PrintTo(const Vector& v, std::ostream* os) { *os << v.name; }

const Vector kVectors[] = {
    {"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    // 56 bytes: the length no longer fits the first block.
    {"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"FourHundredAndFortyEightBits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"MillionA", std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    // NIST CAVP SHA256ShortMsg: the one byte 0xd3.
    {"OneByte", std::string(1, '\xd3'), "28969cdfa74a12c82f3bad960b0b000aca2ac329deea5c2328ebc6f2ba9802c1"},
};

class Sha256Vectors : public ::testing::TestWithParam<Vector> {};

TEST_P(Sha256Vectors, MatchThePublishedDigest) {
    EXPECT_EQ(core::store::Sha256Hex(GetParam().message), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(Published, Sha256Vectors, ::testing::ValuesIn(kVectors),
                         [](const auto& info) { return info.param.name; });

// Every length around the block edges gives its own digest, and the same
// bytes the same one.
TEST(Sha256, LengthsAroundTheBlockEdgesDiffer) {
    std::string last;
    for (std::size_t length = 50; length <= 130; ++length) {
        const std::string digest = core::store::Sha256Hex(std::string(length, 'x'));
        EXPECT_EQ(digest.size(), 64u);
        EXPECT_NE(digest, last) << length;
        EXPECT_EQ(digest, core::store::Sha256Hex(std::string(length, 'x')));
        last = digest;
    }
}

}  // namespace
