// A run's statistics as the report, the overlay and the trend show them: one
// line per statistic and channel, and, when the run was checked against a
// process window, the window, each checked line's limits, share and verdict,
// the PWI and pass or fail. The pictures read only this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/check.h"
#include "analysis/process_window.h"
#include "analysis/report.h"

namespace core::analysis {

// One statistic of one channel (0 for the probe difference, a figure of the
// run).
struct StatisticLine {
    Statistic Of{};
    int Channel{1};
    std::optional<double> Value;
    std::string Why;  // why there is no value
    // With a check, for a statistic the window checks:
    std::optional<Range> Limits;
    std::optional<double> Share;  // percent, signed
    bool In{true};
    bool Worst{false};
};

struct RunSummary {
    // Statistic by statistic in the order of kStatisticNames, channel 1
    // before channel 2; the probe difference only with channel 2 or when
    // checked.
    std::vector<StatisticLine> Lines;
    std::optional<ProcessWindow> Window;  // the rest only with a check
    std::optional<double> Pwi;
    bool Pass{};
    // The line of a statistic and channel, or null.
    const StatisticLine* Find(Statistic statistic, int channel) const;
};

// The limits a window sets for a statistic, or null.
const Range* LimitsOf(const ProcessWindow& window, Statistic statistic);

// The report's statistics, checked against the window when one is given (the
// report must have been taken with the window's settings); the reasons a
// value is missing in the language of `texts`.
RunSummary SummariseRun(const ProfileReport& report, const ProcessWindow* window = nullptr,
                        const RunTexts& texts = {});

}  // namespace core::analysis
