// A run's statistics as the report, the overlay and the trend show them: one
// line per statistic and channel, and, when the run was checked against a
// process window, the window, each line's share of it and the verdict. The
// pictures read only this, so whatever checks a run fills it in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.h"

namespace core::analysis {

struct Range {
    double Low{};
    double High{};
    bool operator==(const Range&) const = default;
};

// The statistics the pictures know, in the order they list them. Key is the
// name in CSV headers; Label and Unit are what a reader sees.
struct StatisticKind {
    std::string_view Key;
    std::string_view Label;
    std::string_view Unit;
};
inline constexpr StatisticKind kPeak{"peak", "Peak", "°C"};
inline constexpr StatisticKind kTimeAboveLiquidus{"time_above_liquidus", "Time above liquidus", "s"};
inline constexpr StatisticKind kPreheatTime{"preheat_time", "Preheat time", "s"};
inline constexpr StatisticKind kMaxRise{"max_rise", "Max rise", "°C/s"};
inline constexpr StatisticKind kMaxFall{"max_fall", "Max fall", "°C/s"};
inline constexpr StatisticKind kProbeDifference{"probe_difference", "Probe difference", "°C"};
inline constexpr StatisticKind kPwi{"pwi", "PWI", "%"};
inline constexpr StatisticKind kTrendStatistics[] = {kPeak, kTimeAboveLiquidus, kPreheatTime, kMaxRise, kMaxFall};

// One statistic of one channel (0 for a figure of both, such as the probe
// difference).
struct StatisticLine {
    std::string Key;
    std::string Label;
    std::string Unit;
    int Channel{1};
    std::optional<double> Value;
    std::string Missing;  // why there is no value
    // With a check:
    std::optional<Range> Window;
    std::optional<double> Share;  // 100 × (value − centre) / half the range, signed
    bool In{true};
    bool Worst{false};
};

// What the pictures draw of a process window.
struct WindowView {
    std::string Name;
    double Liquidus{};
    double SoakLow{};
    double SoakHigh{};
    std::vector<std::pair<std::string, Range>> Limits;  // by statistic key
    // The limits of a statistic, or null.
    const Range* LimitOf(std::string_view key) const;
};

struct RunSummary {
    std::vector<StatisticLine> Lines;
    std::optional<WindowView> Window;  // the rest only with a check
    std::optional<double> Pwi;
    bool Pass{};
    // The line of a statistic and channel, or null.
    const StatisticLine* Find(std::string_view key, int channel) const;
};

// The statistics of an analysed run, unchecked: peak, time above liquidus,
// preheat time, max rise and max fall per channel.
RunSummary SummariseRun(const ProfileReport& report);

}  // namespace core::analysis
