#include <gtest/gtest.h>

#include <string>

#include "qtshared/gbk_text.h"

using namespace qtshared;

namespace {

struct TextCase {
    std::string gbk;
    std::string utf8;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.gbk); }

class GbkText : public ::testing::TestWithParam<TextCase> {};
TEST_P(GbkText, BecomesUtf8) { EXPECT_EQ(GbkFileText().FromFile(GetParam().gbk), GetParam().utf8); }

// ASCII dates and times, the degree-Celsius sign, a Chinese PM designator
// before the time, and a lead byte without its second byte.
INSTANTIATE_TEST_SUITE_P(Table, GbkText,
                         ::testing::Values(TextCase{"", ""}, TextCase{"2008-5-12", "2008-5-12"},
                                           TextCase{"9:41:07", "9:41:07"}, TextCase{"\xA1\xE6", "\xE2\x84\x83"},
                                           TextCase{"\xCF\xC2\xCE\xE7 2:05:09", "\xE4\xB8\x8B\xE5\x8D\x88 2:05:09"},
                                           TextCase{"12\xA1", "12\xEF\xBF\xBD"}));

}  // namespace
