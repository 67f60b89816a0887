/*
 * Joins a run's figures with the verdict of an optional process window. SummariseRun runs CheckRun
 * against a window that asks for every statistic, which yields the values and the reasons for
 * missing ones, and, when a window is given, a second time against that window, whose limits,
 * shares and verdicts are laid over the matching lines.
 */
#include "analysis/run_summary.h"

#include <algorithm>

namespace core::analysis {

namespace {

// A window that checks every statistic: the check's lines then carry every
// value, or why there is none. Its limits mean nothing.
ProcessWindow EveryStatistic(const Limits& settings) {
    ProcessWindow window{"every statistic", settings, {}};
    for (const StatisticName& name : kStatisticNames) {
        window.Checks.push_back({name.Of, Range{0, 1}});
    }
    return window;
}

}  // namespace

// The pointer leads into Lines and is good only until that vector changes or the summary goes.
const StatisticLine* RunSummary::Find(Statistic statistic, int channel) const {
    const auto found = std::find_if(Lines.begin(), Lines.end(), [&](const StatisticLine& line) {
        return line.Of == statistic && line.Channel == channel;
    });
    return found == Lines.end() ? nullptr : &*found;
}

const Range* LimitsOf(const ProcessWindow& window, Statistic statistic) {
    const auto found = std::find_if(window.Checks.begin(), window.Checks.end(),
                                    [&](const WindowLimit& limit) { return limit.Of == statistic; });
    return found == window.Checks.end() ? nullptr : &found->Limits;
}

RunSummary SummariseRun(const ProfileReport& report, const ProcessWindow* window, const RunTexts& texts) {
    RunSummary summary;
    const std::optional<RunCheck> check =
        window != nullptr ? std::optional<RunCheck>(CheckRun(report, *window, texts)) : std::nullopt;
    for (const CheckLine& figure : CheckRun(report, EveryStatistic(report.Settings), texts).Lines) {
        // Only the value and its reason are taken from the all-statistics check, never its
        // placeholder limits. Unchecked lines keep In true and Worst false.
        StatisticLine line{figure.Of, figure.Channel, figure.Value, figure.Why, std::nullopt, std::nullopt, true, false};
        const auto checked = check ? std::find_if(check->Lines.begin(), check->Lines.end(),
                                                  [&](const CheckLine& c) {
                                                      return c.Of == figure.Of && c.Channel == figure.Channel;
                                                  })
                                   : std::vector<CheckLine>::const_iterator{};
        // Testing check first matters: without one, checked is a default iterator that must not be
        // compared.
        if (check && checked != check->Lines.end()) {
            line.Limits = checked->Limits;
            line.Share = checked->Share;
            line.In = checked->In;
            // Worst is an index into the window's own check lines, not into the summary's.
            line.Worst = static_cast<std::size_t>(checked - check->Lines.begin()) == check->Worst;
        } else if (figure.Of == Statistic::ProbeDifference && !report.Channel2) {
            continue;  // unchecked and meaningless with one probe
        }
        summary.Lines.push_back(std::move(line));
    }
    if (check) {
        summary.Window = *window;
        summary.Pwi = check->Pwi;
        summary.Pass = check->Pass;
    }
    return summary;
}

}  // namespace core::analysis
