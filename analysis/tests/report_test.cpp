#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "example_profile.h"

namespace {

using analysis_test::ExampleProfile;
using core::analysis::AnalyseProfile;
using core::analysis::FormatCsv;
using core::analysis::FormatJson;
using core::analysis::FormatTable;
using core::analysis::HasChannel2;
using core::analysis::JsonNumber;
using core::analysis::JsonString;
using core::analysis::Limits;
using core::analysis::Profile;

Profile WithReadings(std::vector<std::int32_t> channel1, std::vector<std::int32_t> channel2) {
    Profile profile = ExampleProfile();
    profile.Channel1 = std::move(channel1);
    profile.Channel2 = std::move(channel2);
    return profile;
}

// ---- channel 2 present ----

struct Channel2Case {
    std::vector<std::int32_t> channel2;
    bool present;
};

void PrintTo(const Channel2Case& c, std::ostream* os) { *os << ::testing::PrintToString(c.channel2); }

class Channel2Presence : public ::testing::TestWithParam<Channel2Case> {};

TEST_P(Channel2Presence, FollowsTheSecondReading) {
    const auto& c = GetParam();
    const Profile profile = WithReadings(std::vector<std::int32_t>(c.channel2.size(), 100), c.channel2);
    EXPECT_EQ(HasChannel2(profile), c.present);
}

INSTANTIATE_TEST_SUITE_P(Table, Channel2Presence,
                         ::testing::Values(Channel2Case{{}, false}, Channel2Case{{30}, false},
                                           Channel2Case{{30, 0, 40}, false}, Channel2Case{{0, 1}, true},
                                           Channel2Case{{-5, -1, 30}, false}, Channel2Case{{0, 25, 0, 0}, true}));

TEST(Channel2, NeedsTheReadingInBothChannels) {
    EXPECT_FALSE(HasChannel2(WithReadings({25}, {24, 25, 26})));
    EXPECT_TRUE(HasChannel2(WithReadings({25, 26}, {24, 25, 26})));
}

// ---- CSV ----

TEST(Csv, WritesEveryReadingWithBothChannels) {
    EXPECT_EQ(FormatCsv(ExampleProfile()),
              "second,channel1,channel2\n"
              "1,25,24\n"
              "2,26,25\n"
              "3,27,26\n");
}

TEST(Csv, LeavesChannel2EmptyWhereTheRunHasNone) {
    EXPECT_EQ(FormatCsv(WithReadings({25, -3, 27}, {7, 0, 9})),
              "second,channel1,channel2\n"
              "1,25,\n"
              "2,-3,\n"
              "3,27,\n");
}

TEST(Csv, HeaderOnlyForAnEmptyRun) { EXPECT_EQ(FormatCsv(WithReadings({}, {})), "second,channel1,channel2\n"); }

TEST(Csv, StopsAtTheShorterChannel) {
    EXPECT_EQ(FormatCsv(WithReadings({25, 26, 27}, {24, 25})), "second,channel1,channel2\n1,25,24\n2,26,25\n");
}

TEST(Csv, ThousandReadings) {
    std::vector<std::int32_t> readings(1000);
    for (int k = 1; k <= 1000; ++k) {
        readings[static_cast<std::size_t>(k - 1)] = k % 300;
    }
    const std::string csv = FormatCsv(WithReadings(readings, readings));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1001);
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    EXPECT_TRUE(csv.ends_with("\n999,99,99\n1000,100,100\n"));
}

// ---- JSON ----

TEST(Json, OneObjectOnOneLine) {
    const Profile profile = ExampleProfile();
    EXPECT_EQ(FormatJson(AnalyseProfile("run.txt", profile, Limits{}), profile),
              R"({"file":"run.txt","start_date":"2008-5-12","start_time":"9:41:07",)"
              R"("start_date_value":39580,"start_time_value":0.4035532407407407,"count":3,"peak":28,)"
              R"("parameters":{"Temp1":150,"Time1":90,"Temp2":183,"Time2":60,"Temp3":235,"Time3":40},)"
              R"("limits":{"liquidus":217,"soak_low":150,"soak_high":200,"window":10},"length":3,)"
              R"("channel1":{"peak":27,"peak_second":3,"seconds_above_liquidus":0,"longest_above_liquidus":0,)"
              R"("soak_seconds":0,"max_rise":null,"max_fall":null},)"
              R"("channel2":{"peak":26,"peak_second":3,"seconds_above_liquidus":0,"longest_above_liquidus":0,)"
              R"("soak_seconds":0,"max_rise":null,"max_fall":null}})"
              "\n");
}

TEST(Json, AbsentValuesAreNull) {
    const Profile empty = WithReadings({}, {});
    const std::string json = FormatJson(AnalyseProfile("e.txt", empty, Limits{}), empty);
    EXPECT_NE(json.find(R"("length":0,"channel1":{"peak":null,"peak_second":null,)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("channel2":null})"), std::string::npos) << json;
}

// Decimal commas in the global locale change nothing.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(Json, SlopesKeepTheDecimalPointWhateverTheLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::vector<std::int32_t> ramp;
    for (int k = 1; k <= 40; ++k) {
        ramp.push_back(1000 + 25 * k / 10);  // 2.5 °C/s
    }
    const Profile profile = WithReadings(ramp, ramp);
    const std::string json = FormatJson(AnalyseProfile("r.txt", profile, Limits{}), profile);
    std::locale::global(previous);
    EXPECT_NE(json.find(R"("max_rise":2.5,"max_fall":0})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("peak":1100,"peak_second":40,)"), std::string::npos) << json;
}

struct TextCase {
    std::string in;
    std::string out;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.in); }

class JsonStringOf : public ::testing::TestWithParam<TextCase> {};
TEST_P(JsonStringOf, Escapes) { EXPECT_EQ(JsonString(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, JsonStringOf,
    ::testing::Values(TextCase{"", R"("")"}, TextCase{"2008-5-12", R"("2008-5-12")"},
                      TextCase{R"(a"b\c)", R"("a\"b\\c")"}, TextCase{"a\nb\rc\td", R"("a\nb\rc\td")"},
                      TextCase{std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
                      TextCase{std::string("a\0b", 3), R"("a\u0000b")"},
                      // Valid UTF-8 passes: "°C", "下午", an emoji.
                      TextCase{"\xC2\xB0" "C \xE4\xB8\x8B\xE5\x8D\x88 \xF0\x9F\x98\x80",
                               "\"\xC2\xB0" "C \xE4\xB8\x8B\xE5\x8D\x88 \xF0\x9F\x98\x80\""},
                      // GBK bytes left undecoded, overlong, surrogate, cut short, above U+10FFFF.
                      TextCase{"\xA1\xE6", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"\xC0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"9\xE4\xB8", "\"9\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}));

struct NumberCase {
    double in;
    std::string out;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.in; }

class JsonNumberOf : public ::testing::TestWithParam<NumberCase> {};
TEST_P(JsonNumberOf, Writes) { EXPECT_EQ(JsonNumber(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Table, JsonNumberOf,
                         ::testing::Values(NumberCase{0.0, "0"}, NumberCase{2.0, "2"}, NumberCase{-22.5, "-22.5"},
                                           NumberCase{0.1, "0.1"}, NumberCase{39580.0, "39580"},
                                           NumberCase{4294967295.0, "4294967295"},
                                           NumberCase{std::nan(""), "null"},
                                           NumberCase{std::numeric_limits<double>::infinity(), "null"}));

// ---- table ----

TEST(Table, OneBlockWithBothChannels) {
    std::vector<std::int32_t> ramp;
    for (int k = 1; k <= 120; ++k) {
        ramp.push_back(25 + 2 * k);
    }
    std::vector<std::int32_t> spike(120, 25);
    spike[49] = 250;
    const Profile profile = WithReadings(ramp, spike);
    EXPECT_EQ(FormatTable(AnalyseProfile("run.txt", profile, Limits{}), profile),
              "run.txt\n"
              "  start               2008-5-12 9:41:07\n"
              "  count, peak         3, 28 °C (as stored)\n"
              "  Temp1, Time1        150 °C, 90 s\n"
              "  Temp2, Time2        183 °C, 60 s\n"
              "  Temp3, Time3        235 °C, 40 s\n"
              "  length              120 s\n"
              "                      channel 1             channel 2\n"
              "  peak                265 °C at 120 s       250 °C at 50 s\n"
              "  above 217 °C        24 s                  1 s\n"
              "  longest above       24 s                  1 s\n"
              "  soak 150-200 °C     25 s                  0 s\n"
              "  max rise (10 s)     2.00 °C/s             22.50 °C/s\n"
              "  max fall (10 s)     0.00 °C/s             -22.50 °C/s\n");
}

TEST(Table, SaysWhenChannel2IsMissingAndSlopesCannotBeTaken) {
    const Profile profile = WithReadings({25, 26, 27}, {0, 0, 0});
    EXPECT_EQ(FormatTable(AnalyseProfile("a.txt", profile, Limits{183, 20, 26, 5}), profile),
              "a.txt\n"
              "  start               2008-5-12 9:41:07\n"
              "  count, peak         3, 28 °C (as stored)\n"
              "  Temp1, Time1        150 °C, 90 s\n"
              "  Temp2, Time2        183 °C, 60 s\n"
              "  Temp3, Time3        235 °C, 40 s\n"
              "  length              3 s\n"
              "                      channel 1\n"
              "  peak                27 °C at 3 s\n"
              "  above 183 °C        0 s\n"
              "  longest above       0 s\n"
              "  soak 20-26 °C       2 s\n"
              "  max rise (5 s)      n/a\n"
              "  max fall (5 s)      n/a\n"
              "  channel 2           not present\n");
}

// Wide option values and readings widen the columns instead of running a
// label into its value or channel 1 into channel 2.
TEST(Table, ColumnsWidenForWideTexts) {
    std::vector<std::int32_t> channel1(100, 0);
    channel1.front() = -2147483647 - 1;
    channel1.back() = 2147483647;
    const Profile profile = WithReadings(channel1, std::vector<std::int32_t>(100, 7));
    const std::string table =
        FormatTable(AnalyseProfile("wide.txt", profile, Limits{-2147483647 - 1, -5, -1, 1}), profile);
    EXPECT_NE(table.find("\n  above -2147483648 °C  99 s                    100 s\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\n  soak -5--1 °C         0 s                     0 s\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\n  peak                  2147483647 °C at 100 s  7 °C at 1 s\n"), std::string::npos)
        << table;
}

}  // namespace
