// Short dates and long times in several locales' formats, both ways.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "state/date_time_text.h"
#include "state/errors.h"
#include "testsupport/date_time_formats.h"

namespace {

using core::DateOrder;
using core::DateTimeFormat;
using testsupport::Chinese;
using testsupport::German;
using testsupport::UnitedStates;
using testsupport::YearMonthDay24;

// Whole days counted from 30 December 1899, the date expected below for 0.0: 1 January 2008 is day
// 39448, and 12 May comes 132 days later.
constexpr double kMay12th2008 = 39580.0;

// A time of day as a fraction of a day: 21:05:09 is 75909 / 86400. The seconds are summed as
// integers and divided once; the tests compare with EXPECT_EQ, so a parser has to arrive at the
// identical double, not merely a close one.
double At(int h, int m, int s) { return (h * 3600 + m * 60 + s) / 86400.0; }

// One format with the texts it must produce. The same texts are then fed to the parser, except
// zeroDate, which is only formatted.
struct LocaleCase {
    const char* name;
    DateTimeFormat format;
    const char* date;       // 12 May 2008
    const char* morning;    // 9:41:07
    const char* afternoon;  // 21:05:09
    const char* zeroDate;   // 30 December 1899
    const char* midnight;
};

class LocaleTexts : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTexts, FormatsAndReadsBack) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(core::FormatShortDate(c.format, kMay12th2008), c.date);
    EXPECT_EQ(core::FormatLongTime(c.format, At(9, 41, 7)), c.morning);
    EXPECT_EQ(core::FormatLongTime(c.format, At(21, 5, 9)), c.afternoon);
    EXPECT_EQ(core::FormatShortDate(c.format, 0.0), c.zeroDate);
    EXPECT_EQ(core::FormatLongTime(c.format, 0.0), c.midnight);

    // zeroDate has no way back here: with a two-digit year, "12/30/99" reads as 1999, not 1899.
    EXPECT_EQ(core::ParseShortDate(c.format, c.date), kMay12th2008);
    EXPECT_EQ(core::ParseLongTime(c.format, c.morning), At(9, 41, 7));
    EXPECT_EQ(core::ParseLongTime(c.format, c.afternoon), At(21, 5, 9));
    EXPECT_EQ(core::ParseLongTime(c.format, c.midnight), 0.0);
    // Blanks around the text are allowed.
    EXPECT_EQ(core::ParseShortDate(c.format, std::string("  ") + c.date + " "), kMay12th2008);
    EXPECT_EQ(core::ParseLongTime(c.format, std::string(" ") + c.afternoon + "  "), At(21, 5, 9));
}

// The twelve-hour formats show midnight as 12 with the morning designator, the others as 0 or 00.
// The lambda turns the name field into the test's name, so names must be unique within the suite
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTexts,
    ::testing::Values(LocaleCase{"YearMonthDay24", YearMonthDay24(), "2008-5-12", "9:41:07", "21:05:09", "1899-12-30",
                                 "0:00:00"},
                      LocaleCase{"UnitedStates", UnitedStates(), "5/12/08", "9:41:07 AM", "9:05:09 PM", "12/30/99",
                                 "12:00:00 AM"},
                      LocaleCase{"German", German(), "12.05.2008", "09:41:07", "21:05:09", "30.12.1899", "00:00:00"},
                      LocaleCase{"Chinese", Chinese(), "2008/5/12", "上午 9:41:07", "下午 9:05:09", "1899/12/30",
                                 "上午 12:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongTime, MillisecondsAreDroppedNotRounded) {
    // 999 milliseconds past 9:41:07 still show :07, where rounding to the nearest second would
    // show :08. In the next line the fraction .75 alone counts: three quarters of a day is
    // 18:00:00.
    EXPECT_EQ(core::FormatLongTime(YearMonthDay24(), At(9, 41, 7) + 999.0 / 86400000.0), "9:41:07");
    EXPECT_EQ(core::FormatLongTime(YearMonthDay24(), 39580.75), "18:00:00");  // whole days ignored
}

// Missing seconds count as 0. The designator may stand before or after the time, in lower case and
// without a blank, whichever side the format itself writes it on.
TEST(LongTime, ReadsWithoutSecondsAndWithTheDesignatorOnEitherSide) {
    const DateTimeFormat us = UnitedStates();
    EXPECT_EQ(core::ParseLongTime(us, "9:41"), At(9, 41, 0));
    EXPECT_EQ(core::ParseLongTime(us, "PM 9:41"), At(21, 41, 0));
    EXPECT_EQ(core::ParseLongTime(us, "9:41:07pm"), At(21, 41, 7));
    // Twelve is the special hour: 12:30 PM stays 12:30 and 12:30 AM becomes 0:30, while 9:41 PM
    // gains twelve hours and becomes 21:41.
    EXPECT_EQ(core::ParseLongTime(us, "12:30 PM"), At(12, 30, 0));
    EXPECT_EQ(core::ParseLongTime(us, "12:30 AM"), At(0, 30, 0));
    EXPECT_EQ(core::ParseLongTime(Chinese(), "9:41:07 下午"), At(21, 41, 7));
    EXPECT_EQ(core::ParseLongTime(YearMonthDay24(), "23:59:59"), At(23, 59, 59));
}

TEST(ShortDate, TwoDigitYearsFallIn1950To2049) {
    const DateTimeFormat us = UnitedStates();
    EXPECT_EQ(core::FormatShortDate(us, core::ParseShortDate(us, "5/12/49")), "5/12/49");
    // The year 99 is compared with 1999 written in full in another format, which pins the century.
    // The lines below show that a two-digit format also takes a four-digit year, and that a format
    // with leading zeros reads a day and month without them.
    EXPECT_EQ(core::ParseShortDate(us, "12/30/99"), core::ParseShortDate(YearMonthDay24(), "1999-12-30"));
    EXPECT_EQ(core::ParseShortDate(us, "5/12/2008"), kMay12th2008);
    EXPECT_EQ(core::ParseShortDate(German(), "1.2.2008"), core::ParseShortDate(YearMonthDay24(), "2008-2-1"));
}

// Day counts this large fit no integer type, and converting such a double, or NaN, to an integer
// is undefined in C++. The formatter is expected to stop at the last day of year 9999 and the
// first day of year 1, and to show NaN as midnight.
TEST(ShortDate, AbsurdDayCountsStillGiveADate) {
    EXPECT_EQ(core::FormatShortDate(YearMonthDay24(), 1e300), "9999-12-31");
    EXPECT_EQ(core::FormatShortDate(YearMonthDay24(), -1e300), "0001-1-1");
    EXPECT_EQ(core::FormatLongTime(YearMonthDay24(), std::numeric_limits<double>::quiet_NaN()), "0:00:00");
}

struct BadText {
    const char* text;
};

// The parser refuses the text with "'<text>' is not a valid <what>".
void ExpectRefused(double (*parse)(const DateTimeFormat&, const std::string&), const DateTimeFormat& format,
                   const std::string& text, const std::string& what) {
    // ADD_FAILURE records a parse that was wrongly accepted. Only SystemError is caught, so an
    // exception of another type leaves the helper and fails the test too.
    try {
        parse(format, text);
        ADD_FAILURE() << text;
    } catch (const core::SystemError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + core::Visible(text) + "' is not a valid " + what);
    }
}

class BadDates : public ::testing::TestWithParam<BadText> {};

TEST_P(BadDates, AreRefusedWithTheirText) {
    ExpectRefused(core::ParseShortDate, YearMonthDay24(), GetParam().text, "date");
}

// The day limit depends on month and year: 2008 is a leap year, yet 30 February is refused, and
// 2007 has no 29 February. Blanks may surround a date but not stand inside it, and a year takes
// neither a sign nor a fifth digit.
INSTANTIATE_TEST_SUITE_P(Texts, BadDates,
                         ::testing::Values(BadText{""}, BadText{"2008-5"}, BadText{"2008-5-12-1"}, BadText{"2008-13-1"},
                                           BadText{"2008-2-30"}, BadText{"2007-2-29"}, BadText{"2008/5-12"},
                                           BadText{"2008-5-x"}, BadText{"0-5-12x"}, BadText{"12008-5-12"},
                                           BadText{"2008--5-12"}, BadText{"+2008-5-12"}, BadText{"2008 -5-12"}));

class BadTimes : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTimes, AreRefusedWithTheirText) {
    ExpectRefused(core::ParseLongTime, UnitedStates(), GetParam().text, "time");
}

// A time needs at least hours and minutes, so "9" and "AM" are refused. Without a designator the
// hour ends at 23, with one at 12, hence "13:00 PM" fails although 13:00 is a time.
INSTANTIATE_TEST_SUITE_P(Texts, BadTimes,
                         ::testing::Values(BadText{""}, BadText{"9"}, BadText{"24:00:00"}, BadText{"13:00 PM"},
                                           BadText{"9:60"}, BadText{"9:41:60"}, BadText{"9:41:07:01"},
                                           BadText{"9.41.07"}, BadText{"AM"}, BadText{"9:41 XM"}, BadText{"-9:41"}));

// A short date with text after its last field ("2008. 05. 12.").
DateTimeFormat Hungarian() {
    // The order is left at its default, year-month-day. The separator includes a blank, so the
    // suffix "." after the day is not simply one more separator.
    DateTimeFormat f;
    f.dateSeparator = ". ";
    f.dayLeadingZero = f.monthLeadingZero = true;
    f.dateSuffix = ".";
    f.hourLeadingZero = true;
    return f;
}

TEST(ShortDate, KeepsTheTextAfterTheLastFieldAndReadsItWithOrWithout) {
    EXPECT_EQ(core::FormatShortDate(Hungarian(), kMay12th2008), "2008. 05. 12.");
    EXPECT_EQ(core::ParseShortDate(Hungarian(), "2008. 05. 12."), kMay12th2008);
    EXPECT_EQ(core::ParseShortDate(Hungarian(), " 2008. 05. 12 "), kMay12th2008);  // as written before
    DateTimeFormat bulgarian = German();
    bulgarian.yearDigits = 2;
    bulgarian.dayLeadingZero = false;
    // This suffix begins with a blank and follows a two-digit year; the date must read the same
    // with it and without it.
    bulgarian.dateSuffix = " г.";
    EXPECT_EQ(core::FormatShortDate(bulgarian, kMay12th2008), "12.05.08 г.");
    EXPECT_EQ(core::ParseShortDate(bulgarian, "12.05.08 г."), kMay12th2008);
    EXPECT_EQ(core::ParseShortDate(bulgarian, "12.05.08"), kMay12th2008);
}

// A date of 0.0 marks a text to be refused, so 30 December 1899 itself cannot be an expected
// result in this table.
struct YearFirstCase {
    const char* name;
    DateTimeFormat format;
    const char* text;
    double date;  // 0: refused
};

// gtest finds PrintTo through the namespace of its argument, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const YearFirstCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }

class YearFirstDates : public ::testing::TestWithParam<YearFirstCase> {};

// Where the locale's own form does not read a date, a four-digit year
// first, then month and day, joined by "-", "/" or "."; every text the
// locale reads reads as before.
TEST_P(YearFirstDates, ReadInEveryFormat) {
    const YearFirstCase& c = GetParam();
    if (c.date != 0.0) {
        EXPECT_EQ(core::ParseShortDate(c.format, c.text), c.date);
    } else {
        EXPECT_THROW(core::ParseShortDate(c.format, c.text), core::SystemError);
    }
}

// The "Own" rows guard the order of attempts: "5/12/08" must still be 12 May in the United States
// format. The refused rows mark the limits of the year-first form: four year digits, the same
// separator twice, exactly three fields, and a day that exists.
INSTANTIATE_TEST_SUITE_P(
    Texts, YearFirstDates,
    ::testing::Values(YearFirstCase{"UsDash", UnitedStates(), "2008-5-12", kMay12th2008},
                      YearFirstCase{"UsSlash", UnitedStates(), "2008/5/12", kMay12th2008},
                      YearFirstCase{"UsDot", UnitedStates(), "2008.05.12", kMay12th2008},
                      YearFirstCase{"UsOwn", UnitedStates(), "5/12/08", kMay12th2008},
                      YearFirstCase{"GermanDash", German(), "2008-5-12", kMay12th2008},
                      YearFirstCase{"GermanOwn", German(), "12.5.2008", kMay12th2008},
                      YearFirstCase{"GermanOwnTwoDigits", German(), "12.05.08", kMay12th2008},
                      YearFirstCase{"ChineseDash", Chinese(), "2008-5-12", kMay12th2008},
                      YearFirstCase{"HungarianDash", Hungarian(), " 2008-5-12 ", kMay12th2008},
                      YearFirstCase{"DayFirstIsNoYearFirst", UnitedStates(), "12-5-2008", 0.0},
                      YearFirstCase{"TwoDigitYear", UnitedStates(), "08-5-12", 0.0},
                      YearFirstCase{"MixedSeparators", UnitedStates(), "2008-5/12", 0.0},
                      YearFirstCase{"NoSuchDay", German(), "2008-2-30", 0.0},
                      YearFirstCase{"FourFields", German(), "2008-5-12-1", 0.0},
                      YearFirstCase{"MarkedOverlongLine", German(), "2008.5.12...", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The colon is accepted beside the format's own separator, but one text must keep to one of them:
// "9:41.07" is refused.
TEST(LongTime, ReadsHoursMinutesAndSecondsJoinedByAColonInEveryFormat) {
    DateTimeFormat dotted = German();
    dotted.timeSeparator = ".";
    EXPECT_EQ(core::ParseLongTime(dotted, "09.41.07"), At(9, 41, 7));
    EXPECT_EQ(core::ParseLongTime(dotted, "9:41:07"), At(9, 41, 7));
    EXPECT_THROW(core::ParseLongTime(dotted, "9:41.07"), core::SystemError);
}

// The texts are std::string because one of them contains a NUL, at which a plain character pointer
// would end.
struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
};

// Prints the name alone, so the control characters under test stay out of the test output.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ErrorTextsShowControls : public ::testing::TestWithParam<ShownCase> {};

// Control characters of a line reach no terminal and cut no text short.
TEST_P(ErrorTextsShowControls, EscapedAndWhole) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(core::Visible(c.text), c.shown);
    // Hands back the message for comparison; "no error" stands for a parse that did not throw and
    // so matches no expected text.
    const auto failure = [](auto parse) {
        try {
            parse();
        } catch (const core::SystemError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(failure([&] { core::ParseShortDate(German(), c.text); }), "'" + c.shown + "' is not a valid date");
    EXPECT_EQ(failure([&] { core::ParseLongTime(German(), c.text); }), "'" + c.shown + "' is not a valid time");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorTextsShowControls,
    ::testing::Values(ShownCase{"Escape", "\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
                      ShownCase{"Nul", std::string("12\0" "34", 5), "12\\x0034"},
                      ShownCase{"TabDeleteAndCarriageReturn", "\t1\x7f\r", "\\x091\\x7f\\x0d"},
                      ShownCase{"C1Control", "a\xc2\x9b" "31m", "a\\u009b31m"},
                      ShownCase{"PrintableTextStays", "上午 9h41 ℃ \\", "上午 9h41 ℃ \\"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
