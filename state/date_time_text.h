// Dates and times as text: the locale's short date and long time, written
// and read with one set of rules, so the labels, the history file and the
// reader agree. Texts are UTF-8.
#pragma once

#include <string>

namespace core {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct DateTimeFormat {
    // Short date.
    DateOrder order{DateOrder::YearMonthDay};
    std::string dateSeparator{"-"};
    bool dayLeadingZero{false};
    bool monthLeadingZero{false};
    int yearDigits{4};  // 4, or 2 for the year within its century
    std::string dateSuffix;  // text after the last field ("." in "2008. 05. 12.")
    // Long time: hours, minutes and seconds joined by the separator.
    std::string timeSeparator{":"};
    bool hourLeadingZero{false};
    bool twelveHour{false};
    std::string amDesignator{"AM"};
    std::string pmDesignator{"PM"};
    bool designatorFirst{false};  // "PM 1:05:09" rather than "1:05:09 PM"
};

// The date part of a day count (whole days since 30 December 1899) as
// short date text.
std::string FormatShortDate(const DateTimeFormat& format, double date);
// The time-of-day fraction as long time text; milliseconds are dropped.
std::string FormatLongTime(const DateTimeFormat& format, double time);

// The inverses. Blanks around the text are allowed; a two-digit year is
// taken as 1950 to 2049. Throw SystemError "'<text>' is not a valid date"
// or "'<text>' is not a valid time", control characters of the text shown
// escaped.
//
// The date in the format's order with its separator, its suffix or none;
// where that does not read it, a four-digit year, month and day joined by
// "-", "/" or "." (the short date of the stations that wrote the oldest
// files: "2008-5-12").
double ParseShortDate(const DateTimeFormat& format, const std::string& text);
// Hours and minutes, optional seconds, joined by the format's separator or,
// where that does not read it, by ":"; an optional AM or PM designator
// before or after.
double ParseLongTime(const DateTimeFormat& format, const std::string& text);

}  // namespace core
