#include "qtshared/qt_clock.h"

#include <QDateTime>
#include <QList>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "qtshared/gbk_text.h"
#include "state/errors.h"

namespace qtshared {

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

namespace {

// A Qt date or time format as runs of pattern letters and the literal
// text between them; quoted text is literal.
struct Field {
    QChar letter;
    int count{};
    QString before;  // literal text since the previous field
};

// The last entry has no letter: it holds the literal text after the last
// field.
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
    fields.append(Field{QChar(), 0, literal});
    return fields;
}

// Dates and times of every month, both halves of the day and the ends of
// the hours a clock shows; years within the century a two-digit year keeps.
constexpr double kSampleDates[] = {39580.0 /* 2008-05-12 */, 46372.0 /* 2026-12-16 */, 36161.0 /* 1999-01-01 */,
                                   54788.0 /* 2049-12-31 */, 18545.0 /* 1950-10-09 */, 36585.0 /* 2000-02-29 */};
constexpr int kSampleSeconds[] = {0, 9 * 3600 + 41 * 60 + 7, 11 * 3600 + 59 * 60 + 59, 12 * 3600,
                                  12 * 3600 + 30 * 60 + 5, 21 * 3600 + 5 * 60 + 9, 23 * 3600 + 59 * 60 + 59};

// Whether a text comes back from the file's encoding as it went in and reads
// back as the value it was made of.
template <typename Format, typename Parse>
bool ReadsBack(double value, Format format, Parse parse, core::FileText& file) {
    const std::string text = format(value);
    const std::string back = file.FromFile(file.ToFile(text));
    try {
        return back == text && parse(back) == value;
    } catch (const core::SystemError&) {
        return false;
    }
}

bool DatesReadBack(const core::DateTimeFormat& format, core::FileText& file) {
    return std::all_of(std::begin(kSampleDates), std::end(kSampleDates), [&](double date) {
        return ReadsBack(
            date, [&](double d) { return core::FormatShortDate(format, d); },
            [&](const std::string& t) { return core::ParseShortDate(format, t); }, file);
    });
}

bool TimesReadBack(const core::DateTimeFormat& format, core::FileText& file) {
    return std::all_of(std::begin(kSampleSeconds), std::end(kSampleSeconds), [&](int seconds) {
        return ReadsBack(
            seconds * 1000 / kMsPerDay, [&](double t) { return core::FormatLongTime(format, t); },
            [&](const std::string& t) { return core::ParseLongTime(format, t); }, file);
    });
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
        if (letter == 0) {
            continue;  // the text after the last field
        }
        if ((letter != 'd' && letter != 'M' && letter != 'y') || order.contains(QChar::fromLatin1(letter)) ||
            (letter == 'd' && field.count > 2)) {
            continue;  // weekday names and repeats
        }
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
        format.order = core::DateOrder::YearMonthDay;
    }
    if (monthNames && separator.trimmed().isEmpty()) {
        separator = QStringLiteral("/");
    }
    if (separator.isEmpty()) {
        separator = QStringLiteral("-");
    }
    format.dateSeparator = separator.toStdString();
    // The text after the year (or whichever field comes last): "." in
    // "yyyy. MM. dd.", " г." in "d.MM.yy 'г'.".
    const QList<Field> date = Fields(locale.dateFormat(QLocale::ShortFormat));
    if (date.size() >= 2 && QStringLiteral("dMy").contains(date[date.size() - 2].letter) && !monthNames) {
        format.dateSuffix = date.back().before.trimmed().isEmpty() ? std::string() : date.back().before.toStdString();
    }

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
    format.twelveHour = format.twelveHour && designatorAt >= 0;
    format.designatorFirst = designatorAt >= 0 && designatorAt < hourAt;
    format.amDesignator = locale.amText().toStdString();
    format.pmDesignator = locale.pmText().toStdString();

    // Where the locale's form does not come back from a history file (text
    // GBK cannot hold, a direction mark, a form the reader cannot take),
    // the numbers every installation reads: 2008-5-12 and 09:41:07.
    GbkFileText file;
    const core::DateTimeFormat numeric;
    if (!DatesReadBack(format, file)) {
        format.order = numeric.order;
        format.dateSeparator = numeric.dateSeparator;
        format.dayLeadingZero = numeric.dayLeadingZero;
        format.monthLeadingZero = numeric.monthLeadingZero;
        format.yearDigits = numeric.yearDigits;
        format.dateSuffix = numeric.dateSuffix;
    }
    if (!TimesReadBack(format, file)) {
        format.timeSeparator = numeric.timeSeparator;
        format.hourLeadingZero = true;
        format.twelveHour = false;
    }
    return format;
}

QtClock::QtClock(QLocale locale) : format_(DateTimeFormatFor(locale)) {}

core::LocalNow QtClock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return core::LocalNow{DayCount(now.date()), DayFraction(now.time())};
}

std::string QtClock::ShortDate(double date) { return core::FormatShortDate(format_, date); }

std::string QtClock::LongTime(double time) { return core::FormatLongTime(format_, time); }

void QtPause::Sleep(int milliseconds) {
    if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

}  // namespace qtshared
