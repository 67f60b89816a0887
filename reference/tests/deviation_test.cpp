/*
 * Checks the comparison of a run with its reference, first on bare readings, then on a chosen
 * channel of two profiles. The table's cases go through CompareWithReference and are checked field
 * by field; the last test calls ChannelDeviation on variations of the example profile.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/tests/example_profile.h"
#include "reference/deviation.h"

namespace {

using core::analysis::CompareWithReference;
using core::analysis::Deviation;

using Readings = std::vector<std::int32_t>;

// One row of the table; an expected nullopt means the two runs share no second to compare.
struct Case {
    std::string name;
    Readings reference;
    Readings run;
    std::optional<Deviation> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

// Expected: seconds compared, largest |run − reference|, its first second, RMS.
const Case kCases[] = {
    {"NothingToCompare", {}, {25, 26}, std::nullopt},
    {"Same", {25, 100, 200}, {25, 100, 200}, Deviation{3, 0, 1, 0.0}},
    // d = 1, −3, 2, 0: largest 3 at second 2; RMS sqrt(14 / 4).
    {"HandComputed", {100, 110, 120, 130}, {101, 107, 122, 130}, Deviation{4, 3, 2, 1.8708286933869707}},
    // d = 5, −5: the first second with the largest size counts.
    {"TieKeepsFirstSecond", {100, 100}, {105, 95}, Deviation{2, 5, 1, 5.0}},
    // Only the seconds both runs hold: the reference's 3rd reading is left out.
    {"ShorterRun", {100, 100, 500}, {102, 100}, Deviation{2, 2, 1, 1.4142135623730951}},
    {"ShorterReference", {100}, {90, 0, 0}, Deviation{1, 10, 1, 10.0}},
    // 2^32 − 1 does not fit 32 bits.
    {"Extremes", {kMin}, {kMax}, Deviation{1, 4294967295LL, 1, 4294967295.0}},
};

class CompareWithReferenceTable : public ::testing::TestWithParam<Case> {};

TEST_P(CompareWithReferenceTable, LargestDifferenceItsSecondAndRms) {
    const Case& c = GetParam();
    const std::optional<Deviation> got = CompareWithReference(c.reference, c.run);
    // Stops here on a mismatch, as the checks below dereference both optionals.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(got->Seconds, c.expected->Seconds);
        EXPECT_EQ(got->Largest, c.expected->Largest);
        EXPECT_EQ(got->SecondOfLargest, c.expected->SecondOfLargest);
        // The margin grows with the value: about 1e-9 for an RMS of 0, but about 4.3 for the
        // extreme case's 4294967295.
        EXPECT_NEAR(got->Rms, c.expected->Rms, 1e-9 * (1.0 + c.expected->Rms));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareWithReferenceTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Channel 1 differs by 0, 4, 0, so RMS sqrt(16 / 3); channel 2 by 0, 0, −6, so sqrt(36 / 3), its
// largest held as the size 6 without the sign.
TEST(ChannelDeviation, ComparesTheChosenChannelAndNeedsItInBothRuns) {
    const core::analysis::Profile reference = analysis_test::ExampleProfile();  // (25, 24) (26, 25) (27, 26)
    core::analysis::Profile run = reference;
    run.Channel1 = {25, 30, 27};
    run.Channel2 = {24, 25, 20};
    EXPECT_EQ(core::analysis::ChannelDeviation(reference, run, 1), (Deviation{3, 4, 2, 2.3094010767585029}));
    EXPECT_EQ(core::analysis::ChannelDeviation(reference, run, 2), (Deviation{3, 6, 3, 3.4641016151377544}));

    run.Channel2 = {24, 0, 0};  // reading 2 at 0: no second probe
    // Tried in both orders, as a second probe missing from either side must leave nothing to
    // compare.
    EXPECT_EQ(core::analysis::ChannelDeviation(reference, run, 2), std::nullopt);
    EXPECT_EQ(core::analysis::ChannelDeviation(run, reference, 2), std::nullopt);
}

}  // namespace
