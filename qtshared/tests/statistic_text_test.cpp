// How the report writes a share and a PWI: as the terminal's check does, so
// a line just past an edge never reads 100 %.
#include <gtest/gtest.h>

#include <QString>

#include "qtshared/statistic_text.h"

using namespace qtshared;

namespace {

struct ShareCase {
    double share;
    const char* text;
};

class ReportShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ReportShare, ReadsAsTheCheckWritesIt) {
    core::analysis::StatisticLine line;
    line.Share = GetParam().share;
    EXPECT_EQ(qtshared::ShareText(line), QString::fromUtf8(GetParam().text));
}

// Inside the edge a share rounds to the nearest whole, 37.4 to +37, and -0.3 loses its sign. Just
// past it, 100.3 would round to 100, so the text steps away from zero to +101. Farther out the
// nearest whole serves again: 999.4 gives +999. The last row exceeds a 32-bit int, so the cut at
// 999 must not depend on a narrowed value.
INSTANTIATE_TEST_SUITE_P(Table, ReportShare,
                         ::testing::Values(ShareCase{0.0, "0 %"}, ShareCase{-0.3, "0 %"}, ShareCase{37.4, "+37 %"},
                                           ShareCase{-100.0, "-100 %"}, ShareCase{100.0, "+100 %"},
                                           ShareCase{100.3, "+101 %"}, ShareCase{-100.4, "-101 %"},
                                           ShareCase{246.7, "+247 %"}, ShareCase{999.4, "+999 %"},
                                           ShareCase{297600.0, "> 999 %"}, ShareCase{-302400.0, "< -999 %"},
                                           ShareCase{2.147483407e10, "> 999 %"}));

// A PWI steps past 100 in the same way, but carries no plus sign.
TEST(ReportPwi, PastTheWindowNeverReadsAsItsWhole) {
    EXPECT_EQ(qtshared::PwiText(64.2), QStringLiteral("64 %"));
    EXPECT_EQ(qtshared::PwiText(100.3), QStringLiteral("101 %"));
    EXPECT_EQ(qtshared::PwiText(297600.0), QStringLiteral("> 999 %"));
    EXPECT_EQ(qtshared::PwiText(std::nullopt), QStringLiteral("n/a"));
    // A line without a share gives no text, unlike the missing PWI above.
    EXPECT_EQ(qtshared::ShareText(core::analysis::StatisticLine{}), QString());
}

}  // namespace
