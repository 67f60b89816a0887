/*
 * Converts between Qt dates and times and a day-count form, whole days plus a fraction of a day,
 * and turns a locale's Qt format strings into the settings the core's formatters take.
 * DateTimeFormatFor splits the short date and the long time with Fields, the time having first
 * passed through LongTimeFormat, and picks order, separators, padding and AM/PM handling from the
 * pieces. QtClock reads the time and passes stored values to the core's formatters; QtPause blocks
 * the calling thread.
 */
#include "qt_clock.h"

#include <QDateTime>
#include <QList>
#include <QThread>

#include <algorithm>
#include <cmath>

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
    // NaN would pass through the clamp unchanged, so it becomes day zero here, and so do both
    // infinities.
    if (!std::isfinite(days)) {
        days = 0.0;
    }
    // Rounding down keeps negative values in step with TimeFromDayFraction: -0.25 is day -1 at
    // 18:00.
    const double whole = std::clamp(std::floor(days), kMinDays, kMaxDays);
    return DayZero().addDays(static_cast<qint64>(whole));
}

QTime TimeFromDayFraction(double fraction) {
    if (!std::isfinite(fraction)) {
        fraction = 0.0;
    }
    double ms = std::round((fraction - std::floor(fraction)) * kMsPerDay);
    // Rounding can reach 86400000, which is no valid QTime; such a value stays at 23:59:59.999 of
    // the same day.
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
        // Quotes are copied too, because Fields still has to tell quoted text from pattern
        // letters.
        result += c;
    }
    return result.trimmed();
}

namespace {

// A Qt date or time format as runs of pattern letters and the literal
// text between them; quoted text is literal.
struct Field {
    QChar letter;
    int count{};
    QString before;  // literal text since the previous field
};

// "d. MMM yyyy" gives d×1, M×3 after ". " and y×4 after a space. Literal text behind the last
// field is dropped.
QList<Field> Fields(const QString& format) {
    QList<Field> fields;
    QString literal;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c.isLetter()) {
            if (!fields.isEmpty() && literal.isEmpty() && fields.back().letter == c) {
                ++fields.back().count;
            } else {
                fields.append(Field{c, 1, literal});
                literal.clear();
            }
        } else {
            literal += c;
        }
    }
    return fields;
}

}  // namespace

core::DateTimeFormat DateTimeFormatFor(const QLocale& locale) {
    core::DateTimeFormat format;

    // Short date: the order of day, month and year, and what stands
    // between the first two.
    QString order;
    QString separator;
    bool monthNames = false;
    for (const Field& field : Fields(locale.dateFormat(QLocale::ShortFormat))) {
        const char letter = field.letter.toLatin1();
        if ((letter != 'd' && letter != 'M' && letter != 'y') || order.contains(QChar::fromLatin1(letter)) ||
            (letter == 'd' && field.count > 2)) {
            continue;  // weekday names and repeats
        }
        // Only the text before the second accepted field counts: "dd.MM.yyyy" gives ".".
        if (order.size() == 1) {
            separator = field.before;
        }
        order += QChar::fromLatin1(letter);
        if (letter == 'd') {
            format.dayLeadingZero = field.count == 2;
        } else if (letter == 'M') {
            format.monthLeadingZero = field.count == 2;
            monthNames = field.count > 2;
        } else {
            format.yearDigits = field.count == 2 ? 2 : 4;
        }
    }
    if (order == u"dMy") {
        format.order = core::DateOrder::DayMonthYear;
    } else if (order == u"Mdy") {
        format.order = core::DateOrder::MonthDayYear;
    } else {
        // Any other order, or a missing field, also ends up here.
        format.order = core::DateOrder::YearMonthDay;
    }
    // The core gets no month-name setting, so "d MMM yyyy" takes "/" instead of its blank.
    if (monthNames && separator.trimmed().isEmpty()) {
        separator = QStringLiteral("/");
    }
    if (separator.isEmpty()) {
        separator = QStringLiteral("-");
    }
    format.dateSeparator = separator.toStdString();

    // Long time: the hour field, its separator, and the AM/PM field.
    int hourAt = -1;
    int designatorAt = -1;
    const QList<Field> time = Fields(LongTimeFormat(locale));
    for (qsizetype i = 0; i < time.size(); ++i) {
        const QChar letter = time[i].letter;
        if ((letter == u'h' || letter == u'H') && hourAt < 0) {
            hourAt = static_cast<int>(i);
            format.hourLeadingZero = time[i].count >= 2;
            format.twelveHour = letter == u'h';
            if (i + 1 < time.size() && !time[i + 1].before.isEmpty()) {
                format.timeSeparator = time[i + 1].before.toStdString();
            }
        } else if ((letter == u'a' || letter == u'A') && designatorAt < 0) {
            designatorAt = static_cast<int>(i);
        }
    }
    // In Qt's patterns "h" means a 12-hour clock only beside an AM/PM field; without one it counts
    // to 23.
    format.twelveHour = format.twelveHour && designatorAt >= 0;
    // "AP h:mm" puts A at 0 and h at 2, so the designator leads.
    format.designatorFirst = designatorAt >= 0 && designatorAt < hourAt;
    format.amDesignator = locale.amText().toStdString();
    format.pmDesignator = locale.pmText().toStdString();
    return format;
}

QtClock::QtClock(QLocale locale) : format_(DateTimeFormatFor(locale)) {}

core::LocalNow QtClock::Now() {
    // Date and time come from one reading, so midnight cannot fall between them.
    const QDateTime now = QDateTime::currentDateTime();
    return core::LocalNow{DayCount(now.date()), DayFraction(now.time())};
}

std::string QtClock::ShortDate(double date) { return core::FormatShortDate(format_, date); }

std::string QtClock::LongTime(double time) { return core::FormatLongTime(format_, time); }

void QtPause::Sleep(int milliseconds) {
    // A negative value cast to unsigned would become an enormous wait.
    if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}
