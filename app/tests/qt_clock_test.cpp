// Day-count dates and times, and their texts in a given locale.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "qtshared/qt_clock.h"

using namespace qtshared;

namespace {

// The 61 can be counted by hand: two days to 1 January 1900, then 31 for January and 28 for
// February, since 1900 was no leap year.
TEST(DayCount, CountsFromThirtiethOfDecember1899) {
    EXPECT_EQ(DayCount(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(DayCount(QDate(1900, 3, 1)), 61.0);
    EXPECT_EQ(DayCount(QDate(2008, 5, 12)), 39580.0);
    EXPECT_EQ(DateFromDayCount(39580.0), QDate(2008, 5, 12));
    // The fraction is the time of day, so it is dropped and not rounded: 39580.99 is late on the
    // same date, not the next one.
    EXPECT_EQ(DateFromDayCount(39580.99), QDate(2008, 5, 12));
    EXPECT_EQ(DateFromDayCount(-1.0), QDate(1899, 12, 29));
}

TEST(DayCount, TimeOfDayKeepsMilliseconds) {
    const QTime t(9, 41, 7, 250);
    // 9:41:07.250 is 34867250 of the day's 86400000 milliseconds, a fraction a double holds only
    // approximately. The way back has to round to the nearest millisecond, as cutting off could
    // land one short.
    EXPECT_EQ(TimeFromDayFraction(DayFraction(t)), t);
    EXPECT_EQ(TimeFromDayFraction(0.0), QTime(0, 0));
    EXPECT_EQ(TimeFromDayFraction(0.5), QTime(12, 0));
    EXPECT_EQ(TimeFromDayFraction(39580.5), QTime(12, 0));  // the whole days are dropped
}

// Converting a NaN or an out-of-range double to an integer is undefined in C++, so such values
// must be caught before any cast. Only validity is checked here, not which date or time comes out.
TEST(DayCount, AbsurdValuesGiveValidDatesAndTimes) {
    for (double v : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        EXPECT_TRUE(DateFromDayCount(v).isValid()) << v;
        EXPECT_TRUE(TimeFromDayFraction(v).isValid()) << v;
    }
}

struct LocaleCase {
    const char* locale;
    const char* date;  // 12 May 2008
    const char* time;  // 9:41:07 in the morning
};

class LocaleTexts : public ::testing::TestWithParam<LocaleCase> {};

// The locale is passed in explicitly, so the expected texts don't depend on the settings of the
// machine. Day 12 and month 5 show the field order, and the single-digit month and hour show
// whether zeros are padded.
TEST_P(LocaleTexts, ShortDateAndLongTimeWithoutTimeZone) {
    QtClock clock{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(clock.ShortDate(39580.0), GetParam().date);
    EXPECT_EQ(clock.LongTime(DayFraction(QTime(9, 41, 7))), GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTexts,
                         ::testing::Values(LocaleCase{"C", "12/5/2008", "09:41:07"},  // numbers, not "12 May 2008"
                                           LocaleCase{"de_DE", "12.05.08", "09:41:07"},
                                           LocaleCase{"en_US", "5/12/08", "9:41:07 AM"},
                                           LocaleCase{"zh_CN", "2008/5/12", "09:41:07"},
                                           LocaleCase{"en_GB", "12/05/2008", "09:41:07"},
                                           LocaleCase{"zh_TW", "2008/5/12", "9:41:07"},
                                           LocaleCase{"fr_FR", "12/05/2008", "09:41:07"},
                                           LocaleCase{"ja_JP", "2008/05/12", "9:41:07"},
                                           LocaleCase{"ru_RU", "12.05.2008", "09:41:07"},
                                           LocaleCase{"es_ES", "12/5/08", "9:41:07"},
                                           // The text after the last field is kept.
                                           LocaleCase{"hu_HU", "2008. 05. 12.", "9:41:07"},
                                           LocaleCase{"bg_BG", "12.05.08 г.", "9:41:07"},
                                           // Designators GBK cannot hold: a 24-hour clock in numbers.
                                           LocaleCase{"ko_KR", "08. 5. 12.", "09:41:07"},
                                           LocaleCase{"es_US", "12/5/2008", "09:41:07"},
                                           LocaleCase{"am_ET", "12/05/2008", "09:41:07"},
                                           // Direction marks in the date: year-month-day in numbers.
                                           LocaleCase{"ar_EG", "2008-5-12", "09:41:07"}));

TEST(DateTimeFormatFor, TakesOrderSeparatorsZerosAndDesignatorsFromTheLocale) {
    const core::DateTimeFormat us = DateTimeFormatFor(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(us.order, core::DateOrder::MonthDayYear);
    EXPECT_EQ(us.dateSeparator, "/");
    EXPECT_EQ(us.yearDigits, 2);
    // The table of texts can't show this flag, because day 12 has two digits either way.
    EXPECT_FALSE(us.dayLeadingZero);
    EXPECT_TRUE(us.twelveHour);
    EXPECT_FALSE(us.designatorFirst);
    EXPECT_EQ(us.amDesignator, "AM");
    // Hour 21 becomes 9 PM without a leading zero, while minutes and seconds keep theirs.
    EXPECT_EQ(core::FormatLongTime(us, DayFraction(QTime(21, 5, 9))), "9:05:09 PM");

    const core::DateTimeFormat de = DateTimeFormatFor(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(de.order, core::DateOrder::DayMonthYear);
    EXPECT_EQ(de.dateSeparator, ".");
    EXPECT_TRUE(de.dayLeadingZero && de.monthLeadingZero && de.hourLeadingZero);
    EXPECT_FALSE(de.twelveHour);

    const core::DateTimeFormat zh = DateTimeFormatFor(QLocale(QStringLiteral("zh_CN")));
    EXPECT_EQ(zh.order, core::DateOrder::YearMonthDay);
    // The designators are filled in even though this locale's long time is shown on a 24-hour
    // clock.
    EXPECT_EQ(zh.amDesignator, "上午");
    EXPECT_EQ(zh.pmDesignator, "下午");

    // The texts a clock shows read back with the same formats.
    for (const char* name : {"C", "en_US", "de_DE", "zh_CN", "ko_KR", "ar_EG", "fr_CA"}) {
        const QLocale locale{QString::fromLatin1(name)};
        QtClock clock{locale};
        const core::DateTimeFormat f = DateTimeFormatFor(locale);
        // Where the year is shown with two digits, as in 5/12/08, reading back must find the
        // century again.
        EXPECT_EQ(core::ParseShortDate(f, clock.ShortDate(39580.0)), 39580.0) << name;
        const double t = DayFraction(QTime(21, 5, 9));
        // The comparison is exact, so parsing must arrive at the very same double as DayFraction.
        // An evening time is used because a lost PM would come back twelve hours early.
        EXPECT_EQ(core::ParseLongTime(f, clock.LongTime(t)), t) << name;
    }
}

TEST(QtClock, NowIsTodayAsAWholeDayAndAFraction) {
    QtClock clock;
    const core::LocalNow now = clock.Now();
    // The cast cuts off any fraction, so equality holds only for a whole day count.
    EXPECT_EQ(now.date, static_cast<double>(static_cast<long long>(now.date)));
    EXPECT_GE(now.time, 0.0);
    EXPECT_LT(now.time, 1.0);
    // The tolerance of one day covers midnight passing between the two readings of the date.
    EXPECT_NEAR(now.date, DayCount(QDate::currentDate()), 1.0);
}

TEST(QtPause, BlocksTheCallingThread) {
    QtPause pause;
    QElapsedTimer timer;
    timer.start();
    pause.Sleep(30);
    // Elapsed time is counted in whole milliseconds, hence the one of leeway. There is no upper
    // bound, since a busy system may wake the thread late.
    EXPECT_GE(timer.elapsed(), 29);
    // This passes by returning: a negative duration taken as unsigned would become a very long
    // wait.
    pause.Sleep(-5);  // nothing to wait for
}

}  // namespace
