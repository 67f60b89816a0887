/*
 * Checks how a run's readings and figures become CSV text, a JSON tree and a text table, and when
 * channel 2 counts as present. Most tests put their own readings into the example profile, pass it
 * through AnalyseProfile, and hand both the analysis and the profile to ReportJson or FormatTable.
 * The profile's stored fields stay the example's throughout, so they can disagree with the
 * readings on purpose. The CSV needs only the profile. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "analysis/tests/example_profile.h"

namespace {

using analysis_test::ExampleProfile;
using core::analysis::AnalyseProfile;
using core::analysis::FormatCsv;
using core::analysis::FormatTable;
using core::analysis::HasChannel2;
using core::analysis::ReportJson;
using core::analysis::Limits;
using core::analysis::Profile;

// Replaces only the two channels. The stored count, stored peak, start time and parameters remain
// the example's, and the channels may differ in length.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Channel2Case. Failures then show the readings instead of the struct's raw bytes.
void PrintTo(const Channel2Case& c, std::ostream* os) { *os << ::testing::PrintToString(c.channel2); }

class Channel2Presence : public ::testing::TestWithParam<Channel2Case> {};

TEST_P(Channel2Presence, FollowsTheSecondReading) {
    const auto& c = GetParam();
    // Channel 1 gets as many readings as channel 2, so its length never decides the outcome here.
    const Profile profile = WithReadings(std::vector<std::int32_t>(c.channel2.size(), 100), c.channel2);
    EXPECT_EQ(HasChannel2(profile), c.present);
}

// Only a second reading above zero counts: {30, 0, 40} is absent despite its other readings, {0,
// 1} is present despite its first, and -1 is absent.
INSTANTIATE_TEST_SUITE_P(Table, Channel2Presence,
                         ::testing::Values(Channel2Case{{}, false}, Channel2Case{{30}, false},
                                           Channel2Case{{30, 0, 40}, false}, Channel2Case{{0, 1}, true},
                                           Channel2Case{{-5, -1, 30}, false}, Channel2Case{{0, 25, 0, 0}, true}));

// The same channel 2 is absent with one reading in channel 1 and present with two.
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

// The second reading is 0, so the whole column is left empty, including the 7 and the 9. The comma
// stays, which keeps three fields in each row.
TEST(Csv, LeavesChannel2EmptyWhereTheRunHasNone) {
    EXPECT_EQ(FormatCsv(WithReadings({25, -3, 27}, {7, 0, 9})),
              "second,channel1,channel2\n"
              "1,25,\n"
              "2,-3,\n"
              "3,27,\n");
}

TEST(Csv, HeaderOnlyForAnEmptyRun) { EXPECT_EQ(FormatCsv(WithReadings({}, {})), "second,channel1,channel2\n"); }

// The third second has no channel 2 reading, so its row is dropped altogether and not written half
// filled.
TEST(Csv, StopsAtTheShorterChannel) {
    EXPECT_EQ(FormatCsv(WithReadings({25, 26, 27}, {24, 25})), "second,channel1,channel2\n1,25,24\n2,26,25\n");
}

// 1000 rows and the header make 1001 line breaks. The last rows follow from 999 % 300 = 99 and
// 1000 % 300 = 100, and "1000" must appear without a thousands separator.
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

// ---- JSON tree (the text is the program's: app/tests/history_qt_test.cpp) ----

using core::analysis::JsonObject;
using core::analysis::JsonValue;

// Follows the member names down from the root. A missing member fails the test and gives -1, and a
// value that is not a number gives -2, so neither may be used as an expected figure.
double Number(const JsonValue& tree, std::initializer_list<const char*> path) {
    const JsonValue* value = &tree;
    for (const char* name : path) {
        value = value->Member(name);
        if (value == nullptr) {
            ADD_FAILURE() << "no member " << name;
            return -1;
        }
    }
    return value->As<double>() != nullptr ? *value->As<double>() : -2;
}

// An empty run has a length of 0, but figures that need a reading are null and not 0. Channel 2 is
// null as a whole instead of an object full of nulls.
TEST(Json, AbsentValuesAreNull) {
    const Profile empty = WithReadings({}, {});
    const JsonValue tree = ReportJson(AnalyseProfile("e.txt", empty, Limits{}), empty);
    EXPECT_EQ(Number(tree, {"length"}), 0);
    for (const char* name : {"peak", "peak_second", "preheat_seconds", "max_rise", "max_fall"}) {
        EXPECT_EQ(*tree.Member("channel1")->Member(name), JsonValue()) << name;
    }
    EXPECT_EQ(*tree.Member("channel2"), JsonValue());
    EXPECT_EQ(*tree.Member("probe_difference"), JsonValue());
}

// The ramp 25 + 2k is first at 150 or more at k = 63 (151) and at 200 or more at k = 88 (201): 25
// s of preheat, with seconds 63 to 87 in band.
TEST(Json, CarriesEveryStatisticOfBothChannels) {
    std::vector<std::int32_t> ramp;
    for (int k = 1; k <= 120; ++k) {
        ramp.push_back(25 + 2 * k);
    }
    std::vector<std::int32_t> spike(120, 25);
    // Index 49 is second 50, since seconds count from 1. Over the 10 s window the fall is (25 -
    // 250) / 10 = -22.5.
    spike[49] = 250;
    const Profile profile = WithReadings(ramp, spike);
    const JsonValue tree = ReportJson(AnalyseProfile("run.txt", profile, Limits{}), profile);
    EXPECT_EQ(*tree.Member("file"), JsonValue("run.txt"));
    EXPECT_EQ(*tree.Member("start_date"), JsonValue("2008-5-12"));
    EXPECT_EQ(Number(tree, {"start_date_value"}), 39580);
    EXPECT_EQ(Number(tree, {"parameters", "Time3"}), 40);
    EXPECT_EQ(Number(tree, {"limits", "soak_high"}), 200);
    EXPECT_EQ(Number(tree, {"channel1", "peak"}), 265);
    EXPECT_EQ(Number(tree, {"channel1", "preheat_seconds"}), 25);
    EXPECT_EQ(Number(tree, {"channel1", "seconds_in_band"}), 25);
    EXPECT_EQ(Number(tree, {"channel2", "peak_second"}), 50);
    EXPECT_EQ(Number(tree, {"channel2", "max_fall"}), -22.5);
    EXPECT_EQ(Number(tree, {"channel2", "longest_above_liquidus"}), 1);
    EXPECT_EQ(Number(tree, {"probe_difference"}), 15);
}

// ---- probe difference ----

TEST(ProbeDifference, IsTheDistanceBetweenThePeaks) {
    // Swapping the channels gives the same 11, so the difference carries no sign.
    EXPECT_EQ(AnalyseProfile("a", WithReadings({100, 240}, {100, 251}), Limits{}).ProbeDifference, 11);
    EXPECT_EQ(AnalyseProfile("a", WithReadings({100, 251}, {100, 240}), Limits{}).ProbeDifference, 11);
    // Channel 1 peaks at 1, so the result is 2147483647 - 1. The smallest value is written as a
    // subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(AnalyseProfile("a", WithReadings({-2147483647 - 1, 1}, {2147483647, 2147483647}), Limits{})
                  .ProbeDifference,
              2147483646);
    // Channel 2's second reading is 0, so the channel is absent and there is no difference, even
    // though its first reading is 100.
    EXPECT_FALSE(AnalyseProfile("a", WithReadings({100, 240}, {100, 0}), Limits{}).ProbeDifference);
}

// ---- table ----

TEST(Table, OneBlockWithBothChannels) {
    std::vector<std::int32_t> ramp;
    for (int k = 1; k <= 120; ++k) {
        ramp.push_back(25 + 2 * k);
    }
    std::vector<std::int32_t> spike(120, 25);
    spike[49] = 250;
    const Profile profile = WithReadings(ramp, spike);
    // The count of 3 and the peak of 28 come from the stored fields, the length of 120 s from the
    // readings. The spike jumps from 25 to 250 and reaches both soak ends in the same second,
    // hence 0 s of preheat. Columns line up by characters: the degree sign takes one place
    // although it is two bytes in UTF-8.
    EXPECT_EQ(FormatTable(AnalyseProfile("run.txt", profile, Limits{}), profile),
              "run.txt\n"
              "  start                  2008-5-12 9:41:07\n"
              "  count, peak            3, 28 °C (as stored)\n"
              "  Temp1, Time1           150 °C, 90 s\n"
              "  Temp2, Time2           183 °C, 60 s\n"
              "  Temp3, Time3           235 °C, 40 s\n"
              "  length                 120 s\n"
              "                         channel 1             channel 2\n"
              "  peak                   265 °C at 120 s       250 °C at 50 s\n"
              "  above 217 °C           24 s                  1 s\n"
              "  longest above          24 s                  1 s\n"
              "  preheat 150 to 200 °C  25 s                  0 s\n"
              "  in band 150 to 200 °C  25 s                  0 s\n"
              "  max rise (10 s)        2.00 °C/s             22.50 °C/s\n"
              "  max fall (10 s)        0.00 °C/s             -22.50 °C/s\n"
              "  probe difference       15 °C\n");
}

// The limits are liquidus 183, soak 20 to 26 and a 5 s window. Reading 25 is already in the band
// at second 1 and 26 is reached at second 2: 1 s of preheat, 2 s in band. A 5 s slope needs six
// readings, so three give n/a.
TEST(Table, SaysWhenChannel2IsMissingAndSlopesCannotBeTaken) {
    const Profile profile = WithReadings({25, 26, 27}, {0, 0, 0});
    EXPECT_EQ(FormatTable(AnalyseProfile("a.txt", profile, Limits{183, 20, 26, 5}), profile),
              "a.txt\n"
              "  start                2008-5-12 9:41:07\n"
              "  count, peak          3, 28 °C (as stored)\n"
              "  Temp1, Time1         150 °C, 90 s\n"
              "  Temp2, Time2         183 °C, 60 s\n"
              "  Temp3, Time3         235 °C, 40 s\n"
              "  length               3 s\n"
              "                       channel 1\n"
              "  peak                 27 °C at 3 s\n"
              "  above 183 °C         0 s\n"
              "  longest above        0 s\n"
              "  preheat 20 to 26 °C  1 s\n"
              "  in band 20 to 26 °C  2 s\n"
              "  max rise (5 s)       n/a\n"
              "  max fall (5 s)       n/a\n"
              "  channel 2            not present\n");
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
    // The first reading equals the limit and is not above it, which leaves 99 of 100 s. The long
    // label sets the width of the label column, and the other rows are padded to match.
    EXPECT_NE(table.find("\n  above -2147483648 °C  99 s                    100 s\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\n  in band -5 to -1 °C   0 s                     0 s\n"), std::string::npos) << table;
    // The 21 characters of channel 1's peak set that column's width, with two spaces before
    // channel 2.
    EXPECT_NE(table.find("\n  peak                  2147483647 °C at 100 s  7 °C at 1 s\n"), std::string::npos)
        << table;
}

}  // namespace
