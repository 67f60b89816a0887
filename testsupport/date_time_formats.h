// Short date and long time formats of a few locales, built without
// touching the machine's locale.
#pragma once

#include "state/date_time_text.h"

namespace testsupport {

// 2008-5-12, 9:41:07: year-month-day joined by "-", 24 hours, no leading zeros.
inline core::DateTimeFormat YearMonthDay24() { return {}; }

// 5/12/08, 9:41:07 AM.
inline core::DateTimeFormat UnitedStates() {
    core::DateTimeFormat f;
    f.order = core::DateOrder::MonthDayYear;
    f.dateSeparator = "/";
    f.yearDigits = 2;
    f.twelveHour = true;
    return f;
}

// 12.05.2008, 09:41:07.
inline core::DateTimeFormat German() {
    core::DateTimeFormat f;
    f.order = core::DateOrder::DayMonthYear;
    f.dateSeparator = ".";
    f.dayLeadingZero = f.monthLeadingZero = true;
    f.hourLeadingZero = true;
    return f;
}

// 2008/5/12, 上午 9:41:07.
inline core::DateTimeFormat Chinese() {
    core::DateTimeFormat f;
    f.dateSeparator = "/";
    f.twelveHour = true;
    f.amDesignator = "上午";
    f.pmDesignator = "下午";
    f.designatorFirst = true;
    return f;
}

}  // namespace testsupport
