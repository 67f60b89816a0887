// The local date and time of day, their texts in the system locale, and
// the blocking pause, on Qt.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <string>

#include "state/clock.h"
#include "state/date_time_text.h"

namespace qtshared {

// Day 0 of the day-count form: 30 December 1899.
QDate DayZero();
// Whole days since DayZero; the fraction of a day since midnight.
double DayCount(const QDate& date);
double DayFraction(const QTime& time);
// The inverses; out-of-range values are clamped to a valid date or time.
QDate DateFromDayCount(double days);
QTime TimeFromDayFraction(double fraction);

// A locale's long time format without its time-zone field: the shown and
// stored time is hours, minutes, seconds and the AM/PM designator only.
QString LongTimeFormat(const QLocale& locale);

// The locale's short date and long time as the labels and the history
// files use them: day, month and year in the locale's order with its
// separator, leading zeros and year digits (numbers where the locale
// names the month, "/" between them where it only had blanks); hours with
// its separator and leading zero, 12 or 24 hours, its AM/PM texts before
// or after; never a time zone.
core::DateTimeFormat DateTimeFormatFor(const QLocale& locale);

class QtClock : public core::Clock {
public:
    // The system locale unless told otherwise.
    explicit QtClock(QLocale locale = QLocale::system());

    core::LocalNow Now() override;
    std::string ShortDate(double date) override;
    std::string LongTime(double time) override;

    // The formats behind ShortDate and LongTime, also those of the files.
    const core::DateTimeFormat& Format() const { return format_; }

private:
    core::DateTimeFormat format_;
};

// Blocks the calling (user-interface) thread: nothing else runs meanwhile,
// which the parameter write relies on.
class QtPause : public core::Pause {
public:
    void Sleep(int milliseconds) override;
};

}  // namespace qtshared
