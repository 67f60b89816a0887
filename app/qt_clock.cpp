#include "qt_clock.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kMsPerDay = 86400000.0;
// QDate's own range is far wider; this keeps the double-to-integer
// conversion defined for any value (years 1 to 9999).
constexpr double kMinDays = -693593.0;
constexpr double kMaxDays = 2958465.0;

}  // namespace

QDate DayZero() { return QDate(1899, 12, 30); }

double DayCount(const QDate& date) { return static_cast<double>(DayZero().daysTo(date)); }

double DayFraction(const QTime& time) { return time.msecsSinceStartOfDay() / kMsPerDay; }

QDate DateFromDayCount(double days) {
    if (!std::isfinite(days)) {
        days = 0.0;
    }
    const double whole = std::clamp(std::floor(days), kMinDays, kMaxDays);
    return DayZero().addDays(static_cast<qint64>(whole));
}

QTime TimeFromDayFraction(double fraction) {
    if (!std::isfinite(fraction)) {
        fraction = 0.0;
    }
    double ms = std::round((fraction - std::floor(fraction)) * kMsPerDay);
    ms = std::clamp(ms, 0.0, kMsPerDay - 1.0);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QString LongTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (!quoted && c == u't') {
            continue;  // the time zone
        }
        result += c;
    }
    return result.trimmed();
}

QtClock::QtClock(QLocale locale) : locale_(std::move(locale)) {}

core::LocalNow QtClock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return core::LocalNow{DayCount(now.date()), DayFraction(now.time())};
}

std::string QtClock::ShortDate(double date) {
    return locale_.toString(DateFromDayCount(date), QLocale::ShortFormat).toStdString();
}

std::string QtClock::LongTime(double time) {
    return locale_.toString(TimeFromDayFraction(time), LongTimeFormat(locale_)).toStdString();
}

void QtPause::Sleep(int milliseconds) {
    if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}
