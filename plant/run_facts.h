// A run's identity and facts: who made it, where and when (the product,
// recipe, lot, barcode, oven, lane, station, start and end), beside what
// the analysis says of it. The history file holds none of it and stays as
// its format says; the facts go beside it as a JSON file and into the
// messages that leave the station.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/check.h"
#include "analysis/json_value.h"
#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "analysis/report.h"
#include "reference/live_analysis.h"

namespace core::plant {

// A local date and time to 100 ns, and its offset from UTC when known.
struct LocalTime {
    std::int32_t Year{1899};
    std::int32_t Month{12};
    std::int32_t Day{30};
    std::int32_t Hour{};
    std::int32_t Minute{};
    std::int32_t Second{};
    std::int32_t Ticks{};                       // 100 ns, 0 to 9 999 999
    std::optional<std::int32_t> OffsetMinutes;  // east of UTC
    bool operator==(const LocalTime&) const = default;
};

// ISO 8601 as .NET writes a date and time: "2018-10-31T09:30:27.05191-04:00",
// the fraction without its trailing zeros and none when whole, "+00:00" for
// UTC, no offset when unknown.
std::string IsoTimeText(const LocalTime& time);

// A day count (whole days since 30 December 1899, a fraction of a day for
// the time), `seconds` later: a run's start and end as its history file
// writes them (the time to the nearest millisecond, then its whole
// seconds, so a live run's facts say what its saved file will).
LocalTime LocalTimeOfDays(double days, std::int64_t seconds = 0);

// Empty texts are not known (null in the JSON).
struct RunIdentity {
    std::string Product;
    std::string Recipe;
    std::string Lot;
    std::string Barcode;
    std::string Oven;
    std::int32_t Lane{1};
    std::string Station;  // the station's CFX handle
    LocalTime Start;
    LocalTime End;
    bool operator==(const RunIdentity&) const = default;
};

// A saved run's start and end: the start its history file gives, and the
// second of its last reading (reading i is taken i seconds after the start).
// `offsetMinutes` is the offset the station's zone had then.
void SetRunTimes(RunIdentity& identity, const analysis::Profile& run, std::optional<std::int32_t> offsetMinutes);

// {"product":…,"recipe":…,"lot":…,"barcode":…,"oven":…,"lane":1,
//  "station":…,"start":"2026-12-16T09:41:07+01:00","end":…}
analysis::JsonValue IdentityJson(const RunIdentity& identity);

// What korvalen-history --json writes of a run: its statistics (ReportJson),
// the check against the window when there is one, the watchdog's findings
// and the deviation from the reference when there is one.
analysis::JsonValue RunJson(const analysis::ProfileReport& report, const analysis::Profile& run,
                            const analysis::RunCheck* check, const analysis::FinishedFigures& figures,
                            const std::string& referenceName, const analysis::LiveSettings& settings);

// The facts file beside a recorded run: RunJson with "identity" and
// "window" (WindowJson) in front.
analysis::JsonValue RunFactsJson(const RunIdentity& identity, const analysis::ProcessWindow* window,
                                 const analysis::JsonValue& run);

// The facts file's name beside a history file: "2026-12-16_09-41-07.txt"
// gives "2026-12-16_09-41-07.json", a suffix above 1 "…_2.json".
std::string FactsFileName(const std::string& historyFile, int suffix = 1);

}  // namespace core::plant
