// The Western Electric rules on one statistic's control chart: which
// points of a series, taken in trend order, show a process that has moved
// away from its mean and spread.
//
// The rules, each judged at the point that completes its pattern (that point
// is the one flagged, and it lies on the pattern's side itself):
//   1: the point is beyond 3 sd from the mean;
//   2: two of three consecutive points beyond 2 sd on the same side;
//   3: four of five consecutive points beyond 1 sd on the same side;
//   4: eight points in a row on one side of the mean (every point from the
//      eighth on is flagged while the row lasts).
// "Beyond k sd" is strictly more than k × sd from the mean; a point exactly
// on the mean is on neither side and ends a row. A run without a value for
// the statistic is left out: the points before and after it are
// consecutive. Fewer points than a pattern's length count as they are: the
// second point of a series breaks rule 2 when both are beyond 2 sd on one
// side. Without a spread above 0 (one value, values all alike) no rule is
// judged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace core::analysis {

inline constexpr int kSpcRuleCount = 4;

// The rules a point breaks: bit (rule − 1) for rule 1 … 4.
using SpcRules = std::uint8_t;

constexpr SpcRules RuleBit(int rule) { return static_cast<SpcRules>(1u << (rule - 1)); }
constexpr bool Breaks(SpcRules rules, int rule) { return (rules & RuleBit(rule)) != 0; }

// One entry per value: the rules it breaks against the mean and sd given;
// 0 for an absent value, and for every value when sd is not above 0 or
// not finite.
std::vector<SpcRules> WesternElectricRules(std::span<const std::optional<double>> values, double mean, double sd);

}  // namespace core::analysis
