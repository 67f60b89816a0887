// The local date and time of day, their texts in the system locale, and
// the blocking pause, on Qt.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <string>

#include "state/clock.h"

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

class QtClock : public core::Clock {
public:
    // The system locale unless told otherwise.
    explicit QtClock(QLocale locale = QLocale::system());

    core::LocalNow Now() override;
    std::string ShortDate(double date) override;
    std::string LongTime(double time) override;

private:
    QLocale locale_;
};

// Blocks the calling (user-interface) thread: nothing else runs meanwhile,
// which the parameter write relies on.
class QtPause : public core::Pause {
public:
    void Sleep(int milliseconds) override;
};
