// The Western Electric rules on hand-made series, each rule once firing and
// once just not firing. Mean 0 and sd 1 throughout, so each value reads as
// its distance from the mean in sd.
#include "runsets/spc_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::analysis::RuleBit;
using core::analysis::SpcRules;
using core::analysis::WesternElectricRules;

constexpr SpcRules None = 0;
constexpr SpcRules R1 = RuleBit(1);
constexpr SpcRules R2 = RuleBit(2);
constexpr SpcRules R3 = RuleBit(3);
constexpr SpcRules R4 = RuleBit(4);

struct RuleCase {
    std::string name;
    std::vector<std::optional<double>> values;
    std::vector<SpcRules> expected;  // by hand, one per value
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::optional<double>> Repeat(double value, std::size_t times) {
    return std::vector<std::optional<double>>(times, value);
}

template <typename T>
std::vector<T> Then(std::vector<T> first, const std::vector<T>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const RuleCase kRuleCases[] = {
    // Rule 1: strictly beyond 3 sd, either side.
    {"Rule1Above", {0.5, -0.5, 3.5}, {None, None, R1}},
    {"Rule1Below", {0.5, -3.25}, {None, R1}},
    {"Rule1JustNotOnThreeSd", {0.5, -0.5, 3.0, -3.0}, {None, None, None, None}},
    // Rule 2: 2 of 3 beyond 2 sd on one side, flagged on the second.
    {"Rule2TwoOfThree", {2.5, -0.5, 2.5}, {None, None, R2}},
    {"Rule2TwoInARowBelow", {-2.5, -2.25}, {None, R2}},
    {"Rule2JustNotFourApart", {2.5, 0.5, 0.5, 2.5}, {None, None, None, None}},
    {"Rule2JustNotOppositeSides", {2.5, -0.5, -2.5}, {None, None, None}},
    {"Rule2JustNotOnTwoSd", {2.5, 2.0}, {None, None}},
    // Rule 3: 4 of 5 beyond 1 sd on one side, flagged on the fourth.
    {"Rule3FourOfFive", {1.5, 1.5, -0.5, 1.5, 1.5}, {None, None, None, None, R3}},
    {"Rule3JustNotOnOneSd", {1.5, 1.5, -0.5, 1.5, 1.0}, {None, None, None, None, None}},
    {"Rule3JustNotThreeOfFive",
     {1.5, -0.5, 1.5, -0.5, 1.5, 1.5},
     {None, None, None, None, None, None}},
    // Rule 4: eight in a row on one side, flagged from the eighth on.
    {"Rule4Eight", Repeat(0.5, 8), Then(std::vector<SpcRules>(7, None), {R4})},
    {"Rule4GoesOn", Repeat(-0.5, 9), Then(std::vector<SpcRules>(7, None), {R4, R4})},
    {"Rule4JustNotSeven", Then(Repeat(0.5, 7), {-0.5}), std::vector<SpcRules>(8, None)},
    {"Rule4JustNotOnTheMean", Then(Then(Repeat(0.5, 4), {0.0}), Repeat(0.5, 4)), std::vector<SpcRules>(9, None)},
    // Several rules at one point; a missing value is left out of the row.
    {"Rules1And2", {3.5, 3.5}, {R1, R1 | R2}},
    {"MissingValueSkipped", {2.5, std::nullopt, 2.5}, {None, None, R2}},
    {"AllFour",
     Then(Repeat(1.5, 7), {3.5}),
     {None, None, None, R3, R3, R3, R3, R1 | R3 | R4}},
};

class WesternElectricTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WesternElectricTable, FlagsThePointThatCompletesEachPattern) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(WesternElectricRules(c.values, 0.0, 1.0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WesternElectricTable, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return info.param.name; });

// The limits scale with the mean and sd given: 250 is 2.5 sd above 245 with sd 2.
TEST(WesternElectricRules, AgainstAnyMeanAndSd) {
    const std::vector<std::optional<double>> peaks{250, 244, 250, 251.5};
    EXPECT_EQ(WesternElectricRules(peaks, 245.0, 2.0), (std::vector<SpcRules>{None, None, R2, R1 | R2}));
}

TEST(WesternElectricRules, NoSpreadJudgesNothing) {
    const std::vector<std::optional<double>> values{1, 5, 9};
    for (const double sd : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(WesternElectricRules(values, 0.0, sd), std::vector<SpcRules>(3, None)) << sd;
    }
    EXPECT_TRUE(WesternElectricRules({}, 0.0, 1.0).empty());
}

}  // namespace
