/*
 * Two tables drive the integer reader: texts with the value they must give, and texts that must be
 * refused with an exact message. The expected message goes through Visible, so the tab in "\t5" is
 * compared in its escaped form.
 */
#include <gtest/gtest.h>

#include "state/errors.h"
#include "state/int_text.h"

namespace {

struct Good {
    const char* text;
    std::int32_t value;
};

class StrToIntGood : public ::testing::TestWithParam<Good> {};

TEST_P(StrToIntGood, Converts) {
    EXPECT_EQ(core::StrToInt(GetParam().text), GetParam().value);
}

// Leading zeros do not change the base: "007" is decimal. The last three rows sit exactly on the
// ends of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntGood,
                         ::testing::Values(Good{"0", 0}, Good{"150", 150}, Good{" 150", 150},
                                           Good{"   -5", -5}, Good{"+7", 7}, Good{"007", 7},
                                           Good{"$FF", 255}, Good{"$ff", 255}, Good{"0x10", 16},
                                           Good{"-$10", -16}, Good{"2147483647", 2147483647},
                                           Good{"-2147483648", INT32_MIN}, Good{"$7FFFFFFF", INT32_MAX}));

class StrToIntBad : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntBad, FailsWithTheOperatorsText) {
    const std::string text = GetParam();
    try {
        core::StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const core::SystemError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + core::Visible(text) + "' is not a valid integer value");
    }
}

// Blanks may lead but not trail, and a tab is no blank. The twenty nines already pass the limit at
// the tenth digit.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntBad,
                         ::testing::Values("", " ", "   ", "150 ", "abc", "1a", "+", "-", "--5", "+-5",
                                           "$", "0x", "$G", "2147483648", "-2147483649",
                                           "99999999999999999999", "$80000000", "1.5", "\t5"));

}  // namespace
