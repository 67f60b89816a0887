#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "chart/geometry.h"
#include "state/ceil_product.h"

namespace {

using core::Column;
using core::kXScale;
using core::kYScale;
using core::Row;

struct Pair {
    std::int32_t in;
    std::int64_t out;
};

class ColumnOfPosition : public ::testing::TestWithParam<Pair> {};
TEST_P(ColumnOfPosition, Maps) { EXPECT_EQ(Column(GetParam().in, kXScale), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Table, ColumnOfPosition,
                         ::testing::Values(Pair{0, 25}, Pair{1, 27}, Pair{2, 29}, Pair{3, 30}, Pair{50, 101},
                                           Pair{100, 176}, Pair{499, 775}, Pair{500, 776}));

class RowOfTemperature : public ::testing::TestWithParam<Pair> {};
TEST_P(RowOfTemperature, Maps) { EXPECT_EQ(Row(GetParam().in, kYScale), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Table, RowOfTemperature,
                         ::testing::Values(Pair{0, 281}, Pair{1, 280}, Pair{10, 272}, Pair{20, 263}, Pair{21, 262},
                                           Pair{100, 191}, Pair{250, 56}, Pair{300, 11}, Pair{312, 0},
                                           Pair{313, -1}, Pair{-1, 281}, Pair{-10, 289}, Pair{-20, 298}));

// The single-precision scales lie just below 1.502 and 0.9, so the exact
// product rounds up to the ceiling of the decimal product.
TEST(Geometry, ColumnIsTheCeilingOfTheDecimalProduct) {
    for (std::int64_t k = 0; k <= 500; ++k) {
        const std::int64_t decimal = (k * 751 + 499) / 500;  // ceil(k x 751 / 500)
        ASSERT_EQ(Column(static_cast<std::int32_t>(k), kXScale), decimal + 25) << "k=" << k;
    }
}

TEST(Geometry, RowIsTheCeilingOfTheDecimalProduct) {
    for (std::int64_t v = 0; v <= 4'000'000; ++v) {
        const std::int64_t decimal = (v * 9 + 9) / 10;  // ceil(v x 9 / 10)
        ASSERT_EQ(Row(static_cast<std::int32_t>(v), kYScale), 281 - decimal) << "v=" << v;
    }
}

// Double-precision 1.502 and 0.9 would give one more at every multiple of
// 500 readings and 10 degrees.
TEST(Geometry, DiffersFromTheDoubleScalesWhereItMatters) {
    // The exact product of the double 1.502 (80-bit extended holds it exactly).
    if constexpr (sizeof(long double) > sizeof(double)) {
        EXPECT_EQ(std::ceil(500.0L * static_cast<long double>(1.502)) + 25, 777);
        EXPECT_EQ(281 - std::ceil(100.0L * static_cast<long double>(0.9)), 190);
    }
    EXPECT_EQ(Column(500, kXScale), 776);
    EXPECT_EQ(Row(100, kYScale), 191);
}

// The product is exact over the whole 32-bit range: compare with the 80-bit
// product where the machine has one, and with exact integer arithmetic.
TEST(Geometry, ExactForExtremeValues) {
    // 0.9f = 15099494 x 2^-24
    const auto exactCeil = [](std::int64_t v) {
        const std::int64_t p = v * 15099494;
        const std::int64_t q = std::int64_t{1} << 24;
        return p >= 0 ? (p + q - 1) / q : -((-p) / q);
    };
    for (std::int64_t v : {std::int64_t{INT32_MAX}, std::int64_t{INT32_MIN}, std::int64_t{-10},
                           std::int64_t{-20}, std::int64_t{536870912}, std::int64_t{-536870913}}) {
        EXPECT_EQ(Row(static_cast<std::int32_t>(v), kYScale), 281 - exactCeil(v)) << v;
    }
    EXPECT_EQ(core::CeilProduct(INT32_MAX, kXScale), 3225520383);  // 2147483647 x 1.50199997...
}

// Any scale a drawing may be given: the exact product rounded up, whatever
// the scale's sign and size (the 64-bit mantissa of an 80-bit long double
// holds the 55-bit product exactly; without one, the test is skipped).
class CeilProductOfScale : public ::testing::TestWithParam<float> {};
TEST_P(CeilProductOfScale, IsTheExactProductRoundedUp) {
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        GTEST_SKIP() << "no 64-bit mantissa here";
    }
    const float scale = GetParam();
    for (const std::int32_t value : {0, 1, -1, 7, -7, 500, 100000, INT32_MAX, INT32_MIN}) {
        const long double exact = static_cast<long double>(value) * static_cast<long double>(scale);
        EXPECT_EQ(core::CeilProduct(value, scale), static_cast<std::int64_t>(std::ceil(exact)))
            << value << " x " << scale;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, CeilProductOfScale,
                         ::testing::Values(kXScale, kYScale, -kXScale, 1.0f, -1.0f, 0.0f, -0.0f, 0.5f, 3.0f, 0.1f,
                                           1.0e-7f, 3.0e-39f /* subnormal */, -3.0e-39f, 4096.5f));

}  // namespace
