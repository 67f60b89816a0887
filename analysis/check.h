// A run checked against a process window: each checked statistic of each
// channel against its limits, the share of the window it uses, and the
// run's process window index (PWI).
//
// - Share: 100 × (value − centre) / (half the range), centre = (low +
//   high) / 2, with its sign: 0 % at the centre, −100 % and +100 % at the
//   edges.
// - In: low <= value <= high; both edges are in. A statistic that cannot be
//   computed (no readings, no slope because the run is not longer than the
//   slope window, the band's high end never reached, no channel 2) is out and
//   says why.
// - PWI: the largest absolute share over every checked statistic and
//   channel. None when any checked statistic could not be computed: a figure
//   over the rest would look better than the run is.
// - Pass: every checked statistic is in.
// - Worst: the line with the largest absolute share, a statistic that could
//   not be computed before any other (the first of equals).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/process_window.h"
#include "analysis/report.h"
#include "analysis/run_texts.h"

namespace core::analysis {

struct CheckLine {
    Statistic Of{};
    int Channel{};  // 1 or 2; 0 for the probe difference, a figure of the run
    Range Limits;
    std::optional<double> Value;
    std::optional<double> Share;  // percent, signed
    bool In{};
    std::string Why;  // why there is no value
    bool operator==(const CheckLine&) const = default;
};

struct RunCheck {
    std::string Window;  // the window's name
    std::vector<CheckLine> Lines;  // statistic by statistic, channel 1 before channel 2
    std::optional<double> Pwi;
    bool Pass{};
    std::size_t Worst{};  // index into Lines
};

// 100 × (value − centre) / (half the range).
double WindowShare(double value, const Range& range);

// A statistic's value with its unit, as the check's table writes it: "253
// °C", "42 s", slopes to two decimals, "3.50 °C/s"; in English
// (RunTexts::Value).
std::string StatisticValueText(Statistic statistic, double value);

// A share or a PWI as a whole percent, to the nearest ("+37 %", "-100 %",
// with `sign` a "+" before a positive one); a share past an edge shows as at
// least 101 %, so nothing out ever reads as 100 %. Beyond 999 % the figure
// says no more than that: "> 999 %", and "< -999 %" for a signed share below
// (a run far out of its window, or a file's absurd reading, reads the same
// width as any other). The table, the check and the report's pictures all
// write them so (RunTexts::Share; this is its English); the JSON keeps the
// exact figure.
inline constexpr double kMostPercent = 999;
std::string PercentText(double share, bool sign);

// The report must have been taken with the window's settings. The reasons
// a value is missing are in the language of `texts`.
RunCheck CheckRun(const ProfileReport& report, const ProcessWindow& window, const RunTexts& texts = {});

// The check under the statistics table: one line per statistic and channel
// with the worst marked, then "PWI 64 %  PASS" (or FAIL). Shares show as
// whole percents, to the nearest, and a share just past an edge as 101 %,
// never as 100 %.
std::string FormatCheck(const RunCheck& check, const RunTexts& texts = {});

// Every figure, for the JSON output.
JsonValue CheckJson(const RunCheck& check);

// The statistics that are out, for the error stream: "peak (channel 2),
// max fall (channels 1, 2)".
std::string OutList(const RunCheck& check, const RunTexts& texts = {});

}  // namespace core::analysis
