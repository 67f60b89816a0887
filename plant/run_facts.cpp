/*
 * Builds the JSON facts of a run and names the file they go to. SetRunTimes has to fill the start
 * and end of a RunIdentity before IdentityJson writes them, since LocalTimeOfDays computes the
 * times and IsoTimeText only formats them. RunJson collects the analysis results into one object,
 * and RunFactsJson copies its members in behind the identity and the window. The functions share
 * no state, so each result depends on its arguments alone.
 */
#include "plant/run_facts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "reference/run_figures.h"

namespace core::plant {

namespace {

#ifdef _WIN32
// Windows takes both slashes between folders; elsewhere a backslash is an ordinary character of a
// file name.
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

using analysis::JsonObject;
using analysis::JsonValue;

// Drops the sign, so the caller writes it, and pads without ever cutting: 7 at width 2 gives "07",
// 123 stays "123".
std::string Digits(std::int32_t value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

JsonValue TextOrNull(const std::string& text) { return text.empty() ? JsonValue() : JsonValue(text); }

}  // namespace

std::string IsoTimeText(const LocalTime& time) {
    std::string text = Digits(time.Year, 4) + "-" + Digits(time.Month, 2) + "-" + Digits(time.Day, 2) + "T" +
                       Digits(time.Hour, 2) + ":" + Digits(time.Minute, 2) + ":" + Digits(time.Second, 2);
    if (time.Ticks > 0) {
        // Padded to seven digits first, because leading zeros carry the place value: 519100 ticks
        // give "0519100", then "05191". Ticks above 0 leave at least one digit after the erase.
        std::string fraction = Digits(time.Ticks, 7);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    if (time.OffsetMinutes) {
        const std::int32_t offset = *time.OffsetMinutes;
        // The sign comes from the whole offset, not from its hours: -30 minutes has 0 hours and
        // still gives "-00:30".
        text += (offset < 0 ? "-" : "+") + Digits(std::abs(offset) / 60, 2) + ":" + Digits(std::abs(offset) % 60, 2);
    }
    return text;
}

LocalTime LocalTimeOfDays(double days, std::int64_t seconds) {
    using namespace std::chrono;
    // Rounded down, not toward zero, so the fraction is never negative: -0.25 is day -1 and 0.75
    // of it, 18:00 on 29 December 1899. A count that is not finite is taken as 0.
    const double whole = std::isfinite(days) ? std::floor(days) : 0;
    // Within what a day count of a history file can be: years 1 to 9999.
    const std::int64_t day = static_cast<std::int64_t>(std::clamp(whole, -693593.0, 2958465.0));
    // As the history file writes the time: to the millisecond, then its whole seconds.
    const std::int64_t milliseconds = std::clamp<std::int64_t>(
        std::llround((std::isfinite(days) ? days - whole : 0) * 86400000.0), 0, 86400000 - 1);
    // The milliseconds are cut here, not rounded. They were held below a full day, so 0.999999999
    // stays 23:59:59 and does not become 24:00:00.
    const std::int64_t second = milliseconds / 1000 + seconds;
    // Division cuts toward zero, so a negative remainder needs one day less: second -1 is the day
    // before, at 86399 seconds.
    const sys_days date = sys_days(year{1899} / December / 30) + std::chrono::days(day + second / 86400 -
                                                                                      (second % 86400 < 0 ? 1 : 0));
    const std::int64_t inDay = ((second % 86400) + 86400) % 86400;
    const year_month_day ymd(date);
    LocalTime time;
    time.Year = static_cast<int>(ymd.year());
    time.Month = static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()));
    time.Day = static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()));
    time.Hour = static_cast<std::int32_t>(inDay / 3600);
    time.Minute = static_cast<std::int32_t>(inDay / 60 % 60);
    time.Second = static_cast<std::int32_t>(inDay % 60);
    return time;
}

void SetRunTimes(RunIdentity& identity, const analysis::Profile& run, std::optional<std::int32_t> offsetMinutes) {
    const double start = run.StartDate + run.StartTime;
    const std::size_t readings = analysis::ReadingCount(run);
    identity.Start = LocalTimeOfDays(start);
    // Counted from the same day count as the start, so the milliseconds are cut alike and the two
    // differ by exactly the number of readings.
    identity.End = LocalTimeOfDays(start, static_cast<std::int64_t>(readings));
    identity.Start.OffsetMinutes = offsetMinutes;
    identity.End.OffsetMinutes = offsetMinutes;
}

JsonValue IdentityJson(const RunIdentity& identity) {
    return JsonObject{{"product", TextOrNull(identity.Product)}, {"recipe", TextOrNull(identity.Recipe)},
                      {"lot", TextOrNull(identity.Lot)},         {"barcode", TextOrNull(identity.Barcode)},
                      {"oven", TextOrNull(identity.Oven)},       {"lane", identity.Lane},
                      {"station", TextOrNull(identity.Station)}, {"start", IsoTimeText(identity.Start)},
                      {"end", IsoTimeText(identity.End)}};
}

JsonValue RunJson(const analysis::ProfileReport& report, const analysis::Profile& run,
                  const analysis::RunCheck* check, const analysis::FinishedFigures& figures,
                  const std::string& referenceName, const analysis::LiveSettings& settings) {
    JsonValue object = analysis::ReportJson(report, run);
    // A reference into the object, so what follows is appended in place after the report's own
    // members. std::get throws if the report is not an object.
    auto& members = std::get<JsonObject>(object.Data);
    if (check != nullptr) {
        members.emplace_back("check", analysis::CheckJson(*check));
    }
    members.emplace_back("warnings", analysis::WarningsJson(figures.Watchdog));
    if (figures.Reference) {
        members.emplace_back("reference", analysis::ReferenceJson(*figures.Reference, referenceName, settings));
    }
    return object;
}

// Without a window the key stays, as null, whereas RunJson leaves "check" out when there is none.
JsonValue RunFactsJson(const RunIdentity& identity, const analysis::ProcessWindow* window, const JsonValue& run) {
    JsonObject object{{"identity", IdentityJson(identity)},
                      {"window", window != nullptr ? analysis::WindowJson(*window) : JsonValue()}};
    // A run that is not an object adds nothing; the identity and window are still written.
    if (const JsonObject* members = run.As<JsonObject>()) {
        object.insert(object.end(), members->begin(), members->end());
    }
    return object;
}

std::string FactsFileName(const std::string& historyFile, int suffix) {
    // Beside the history file, its folder written as it was given: only the
    // name's extension (after the last dot of the last part) changes.
    const std::size_t folderEnd = historyFile.find_last_of(kSeparators);
    const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    const std::size_t dot = historyFile.rfind('.');
    // The dot is sought in the whole path, so one in a folder's name must not count: "runs.d/log"
    // gives "runs.d/log.json". A leading dot starts no extension either: ".txt" gives ".txt.json".
    const std::size_t stemEnd = dot != std::string::npos && dot > nameStart ? dot : historyFile.size();
    std::string name = historyFile.substr(0, stemEnd);
    if (suffix > 1) {
        name += "_" + std::to_string(suffix);
    }
    return name + ".json";
}

}  // namespace core::plant
