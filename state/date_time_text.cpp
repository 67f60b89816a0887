/*
 * Converts day-count numbers to date and time texts and back, as a DateTimeFormat describes them.
 * Formatting forces any number into a displayable range. Parsing is strict: the text is trimmed
 * and cut into fields, the fields must be plain digits, and the values are range-checked. The
 * helpers report a failed reading by value (-1 or an empty optional), which lets the two parsers
 * try a second separator or order before they throw SystemError with the text quoted. No state is
 * kept between calls.
 */
#include "state/date_time_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "state/errors.h"

namespace core {
namespace {

using namespace std::chrono;

constexpr int kDaysFrom1899To1970 = 25569;
// Years 1 to 9999; keeps every conversion defined whatever the value holds.
constexpr double kMinDays = -693593.0;
constexpr double kMaxDays = 2958465.0;
constexpr std::int64_t kMsPerDay = 86400000;

// A value already wider than the width is left whole, so width 1 means no padding: 12 stays "12",
// while 5 at width 2 becomes "05".
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        // An empty separator would be found at every position without moving start, and the loop
        // would never end; the whole text is returned as one field instead.
        const auto at = separator.empty() ? std::string::npos : text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// One to maxDigits decimal digits; -1 otherwise.
int Number(const std::string& text, std::size_t maxDigits) {
    // Signs and blanks inside a field are refused here. The length limit also keeps std::stoi
    // within int, as callers allow at most four digits.
    if (text.empty() || text.size() > maxDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoi(text);
}

year_month_day DateOf(double date) {
    // Rounds down rather than toward zero, so -0.25 belongs to day -1, not day 0. NaN and
    // infinities become day 0, 30 December 1899; the clamp must come before the cast to int.
    const double days = std::isfinite(date) ? std::clamp(std::floor(date), kMinDays, kMaxDays) : 0.0;
    return year_month_day{sys_days{std::chrono::days{static_cast<int>(days) - kDaysFrom1899To1970}}};
}

// Folds ASCII letters alone; the other bytes, such as those of a UTF-8 designator, must match
// exactly. An empty word never matches, so a format without designators claims no text.
bool StartsWithIgnoringCase(const std::string& text, const std::string& word, std::size_t at) {
    if (word.empty() || at + word.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[at + i]);
        const auto b = static_cast<unsigned char>(word[i]);
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(a) != lower(b)) {
            return false;
        }
    }
    return true;
}

// The date of day, month and year texts in the order given; none when
// they are no date.
std::optional<double> DateFromParts(const std::vector<std::string>& parts, DateOrder order) {
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::size_t d = 0, m = 1, y = 2;
    if (order == DateOrder::MonthDayYear) {
        m = 0;
        d = 1;
    } else if (order == DateOrder::YearMonthDay) {
        y = 0;
        m = 1;
        d = 2;
    }
    const int day = Number(parts[d], 2);
    const int month = Number(parts[m], 2);
    int year = Number(parts[y], 4);
    // Must run before the century is added: a two-character field that is no number gives -1,
    // which would otherwise turn into 1999.
    if (day < 1 || month < 1 || year < 0) {
        return std::nullopt;
    }
    // Decided by the digits written, not the value: "8" is 2008, "49" is 2049 and "50" is 1950,
    // but "0050" stays year 50.
    if (parts[y].size() <= 2) {
        year += year < 50 ? 2000 : 1900;
    }
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses year 0 and days the month does not have, such as 30 February.
    if (year < 1 || !ymd.ok()) {
        return std::nullopt;
    }
    return static_cast<double>(sys_days{ymd}.time_since_epoch().count() + kDaysFrom1899To1970);
}

// The fields of a date text, its suffix taken off where it has one.
std::vector<std::string> SplitWithSuffix(const std::string& text, const std::string& separator,
                                         const std::string& suffix) {
    // The suffix has to go before the split: with separator ". " and suffix ".", "2008. 05. 12."
    // would leave "12." as its last field, which Number refuses. The text must come without
    // trailing blanks, or the suffix is not found at its end.
    const std::string trimmedSuffix = Trimmed(suffix);
    if (!trimmedSuffix.empty() && text.size() >= trimmedSuffix.size() &&
        text.compare(text.size() - trimmedSuffix.size(), trimmedSuffix.size(), trimmedSuffix) == 0) {
        return Split(Trimmed(text.substr(0, text.size() - trimmedSuffix.size())), separator);
    }
    return Split(text, separator);
}

}  // namespace

std::string FormatShortDate(const DateTimeFormat& format, double date) {
    const year_month_day ymd = DateOf(date);
    const int y = static_cast<int>(ymd.year());
    const std::string day = Padded(static_cast<int>(static_cast<unsigned>(ymd.day())), format.dayLeadingZero ? 2 : 1);
    const std::string month =
        Padded(static_cast<int>(static_cast<unsigned>(ymd.month())), format.monthLeadingZero ? 2 : 1);
    const std::string year = format.yearDigits == 2 ? Padded(y % 100, 2) : Padded(y, 4);
    const std::string& sep = format.dateSeparator;
    switch (format.order) {
        case DateOrder::DayMonthYear:
            return day + sep + month + sep + year + format.dateSuffix;
        case DateOrder::MonthDayYear:
            return month + sep + day + sep + year + format.dateSuffix;
        case DateOrder::YearMonthDay:
            break;
    }
    return year + sep + month + sep + day + format.dateSuffix;
}

std::string FormatLongTime(const DateTimeFormat& format, double time) {
    double fraction = std::isfinite(time) ? time - std::floor(time) : 0.0;
    // Rounding to milliseconds first absorbs floating-point error: a product just below 34867000
    // still shows 9:41:07, where plain truncation would show 9:41:06.
    auto ms = static_cast<std::int64_t>(std::round(fraction * static_cast<double>(kMsPerDay)));
    // A fraction just under 1 can round up to a full day; it is held at 23:59:59 rather than shown
    // as hour 24.
    ms = std::clamp<std::int64_t>(ms, 0, kMsPerDay - 1);
    const auto seconds = static_cast<int>(ms / 1000);
    int hour = seconds / 3600;
    const bool pm = hour >= 12;
    if (format.twelveHour) {
        // Hours 0 and 12 both show as 12, and 13 as 1; pm was taken from the 24-hour value above.
        hour = hour % 12 == 0 ? 12 : hour % 12;
    }
    const std::string& sep = format.timeSeparator;
    const std::string clock = Padded(hour, format.hourLeadingZero ? 2 : 1) + sep + Padded(seconds / 60 % 60, 2) +
                              sep + Padded(seconds % 60, 2);
    if (!format.twelveHour) {
        return clock;
    }
    const std::string& designator = pm ? format.pmDesignator : format.amDesignator;
    return format.designatorFirst ? designator + " " + clock : clock + " " + designator;
}

double ParseShortDate(const DateTimeFormat& format, const std::string& text) {
    const std::string trimmed = Trimmed(text);
    std::optional<double> date =
        DateFromParts(SplitWithSuffix(trimmed, format.dateSeparator, format.dateSuffix), format.order);
    // Where the format does not read it: a year first, in four digits.
    for (const char* separator : {"-", "/", "."}) {
        if (!date) {
            const std::vector<std::string> parts = Split(trimmed, separator);
            // Without the four-digit test, "12-5-08" would be read here as 8 May 2012.
            if (parts.size() == 3 && parts[0].size() == 4) {
                date = DateFromParts(parts, DateOrder::YearMonthDay);
            }
        }
    }
    if (!date) {
        throw SystemError("'" + Visible(text) + "' is not a valid date");
    }
    return *date;
}

double ParseLongTime(const DateTimeFormat& format, const std::string& text) {
    const auto fail = [&]() -> double { throw SystemError("'" + Visible(text) + "' is not a valid time"); };
    std::string rest = Trimmed(text);
    // The designator, before or after the time: the locale's own or AM/PM.
    int half = -1;  // 0 morning, 1 afternoon
    // Morning and afternoon alternate, so i % 2 gives the half; the locale's own words are tried
    // first.
    const std::string designators[4] = {format.amDesignator, format.pmDesignator, "AM", "PM"};
    for (int i = 0; i < 4 && half < 0; ++i) {
        const std::string& word = designators[i];
        if (StartsWithIgnoringCase(rest, word, 0)) {
            half = i % 2;
            rest = Trimmed(rest.substr(word.size()));
        } else if (rest.size() >= word.size() && StartsWithIgnoringCase(rest, word, rest.size() - word.size())) {
            half = i % 2;
            rest = Trimmed(rest.substr(0, rest.size() - word.size()));
        }
    }
    std::vector<std::string> parts = Split(rest, format.timeSeparator);
    if ((parts.size() < 2 || parts.size() > 3) && format.timeSeparator != ":") {
        parts = Split(rest, ":");
    }
    if (parts.size() < 2 || parts.size() > 3) {
        return fail();
    }
    int hour = Number(parts[0], 2);
    const int minute = Number(parts[1], 2);
    const int second = parts.size() == 3 ? Number(parts[2], 2) : 0;
    // A designator limits the hour to 12, so "13:05 PM" is refused. A field that is no number
    // arrives as -1 and fails here too.
    if (hour < 0 || minute < 0 || minute > 59 || second < 0 || second > 59 || hour > (half < 0 ? 23 : 12)) {
        return fail();
    }
    if (half >= 0) {
        // 12 AM becomes hour 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + 12 * half;
    }
    return static_cast<double>((hour * 3600 + minute * 60 + second) * 1000) / static_cast<double>(kMsPerDay);
}

}  // namespace core
