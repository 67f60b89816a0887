// The hover readout: reading number from X, the hint text on both pages,
// the tooltip switch, and X values that would pass reading 1000.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "chart/geometry.h"
#include "chart/hover_readout.h"

namespace {

// Channel1[i] = 1000 + i, so the temperature shown names the index read.
core::RecorderState Profile(std::int32_t page) {
    core::RecorderState st;
    st.ProfileLength = 700;
    st.ChartPage = page;
    for (std::size_t i = 0; i < st.Channel1.size(); ++i) {
        st.Channel1[i] = 1000 + static_cast<std::int32_t>(i);
        // A constant that no expected temperature matches, so reading the wrong channel would
        // show.
        st.Channel2[i] = -7;
    }
    return st;
}

// The hint expected for an index under Profile: second 3 gives a temperature of 1003.
std::string Hint(std::int64_t second) {
    return std::to_string(second) + "S       Temp:" + std::to_string(1000 + second) + "℃";
}

struct XCase {
    std::int32_t x;
    std::int64_t reading;  // under the pointer
};

class ReadingNumber : public ::testing::TestWithParam<XCase> {};

TEST_P(ReadingNumber, FromXOnBothPages) {
    const XCase c = GetParam();
    EXPECT_EQ(core::ReadingUnderPointer(c.x), c.reading);

    const auto first = core::ChartMouseMove(Profile(500), c.x);
    if (c.reading <= 1000) {
        EXPECT_EQ(first.Hint, Hint(c.reading));
    } else {
        // No value, as opposed to an empty string, means that the old text stays.
        EXPECT_EQ(first.Hint, std::nullopt);
    }
    const auto second = core::ChartMouseMove(Profile(1000), c.x);
    // The added 500 brings the limit closer: x = 776 is reading 500 and shows second 1000, while x
    // = 777 would need 1001 and shows nothing.
    if (c.reading + 500 <= 1000) {
        EXPECT_EQ(second.Hint, Hint(c.reading + 500));
    } else {
        EXPECT_EQ(second.Hint, std::nullopt);
    }
}

// Columns 27 and 28 share reading 1, as a reading is about 1.5 columns wide. x = 1526 gives twice
// = 3002, 3004 / 3 = 1001 and reading 1000, the last one the first page can show. Doubling the
// offset of INT_MAX needs the 64-bit arithmetic.
INSTANTIATE_TEST_SUITE_P(Hover, ReadingNumber,
                         ::testing::Values(XCase{INT_MIN, 0}, XCase{-1, 0}, XCase{0, 0}, XCase{25, 0},
                                           XCase{26, 0}, XCase{27, 1}, XCase{28, 1}, XCase{29, 2},
                                           XCase{30, 3}, XCase{176, 100}, XCase{775, 499},
                                           XCase{776, 500}, XCase{777, 501}, XCase{800, 516},
                                           XCase{1525, 999}, XCase{1526, 1000}, XCase{1527, 1001},
                                           XCase{INT_MAX, 1431655747}));

// A round trip through both mappings: k = 100 has column 176, twice is 302, 304 / 3 = 101 and the
// reading is 100 again.
TEST(Hover, EveryPagePositionMapsBackToItself) {
    for (std::int32_t k = 0; k <= 500; ++k) {
        const auto column = static_cast<std::int32_t>(core::Column(k, core::kXScale));
        EXPECT_EQ(core::ReadingUnderPointer(column), k) << "column " << column;
    }
}

TEST(Hover, HintIsJoinedFromFivePieces) {
    core::RecorderState st;
    st.ProfileLength = 300;
    st.ChartPage = 500;
    st.Channel1[100] = 215;
    const auto hint = core::ChartMouseMove(st, 176);
    EXPECT_TRUE(hint.ShowHint);
    // The escaped bytes are the UTF-8 form of ℃, so this pins the hint's encoding.
    EXPECT_EQ(hint.Hint, std::string("100S       Temp:215\xE2\x84\x83"));

    st.Channel1[100] = -40;
    EXPECT_EQ(core::ChartMouseMove(st, 176).Hint, "100S       Temp:-40℃");
}

TEST(Hover, WithoutAProfileTheTooltipIsOffButTheTextStillFollows) {
    core::RecorderState st = Profile(500);
    st.ProfileLength = 0;
    const auto hint = core::ChartMouseMove(st, 30);
    EXPECT_FALSE(hint.ShowHint);
    // The text depends on ChartPage and the reading's range, not on ProfileLength.
    EXPECT_EQ(hint.Hint, Hint(3));

    st.ProfileLength = -5;  // any held length switches it on
    EXPECT_TRUE(core::ChartMouseMove(st, 30).ShowHint);
}

TEST(Hover, BeforeTheFirstFrameTheTextStaysAsItWas) {
    // Only exactly 500 and 1000 name a page; near misses such as 499 and 501 do not.
    for (std::int32_t page : {0, 499, 501, 999, -500}) {
        const auto hint = core::ChartMouseMove(Profile(page), 176);
        EXPECT_EQ(hint.Hint, std::nullopt) << page;
        // ShowHint is settled from ProfileLength before the page is looked at.
        EXPECT_TRUE(hint.ShowHint) << page;
    }
}

TEST(Hover, OnlyChannelOneIsRead) {
    core::RecorderState st = Profile(1000);
    st.Channel2.fill(55);
    // Reading 500 on the second page is index 1000, the last in Channel1.
    EXPECT_EQ(core::ChartMouseMove(st, 776).Hint, Hint(1000));
    EXPECT_EQ(core::ChartMouseMove(st, 0).Hint, Hint(500));
}

}  // namespace
