#include "analysis/run_summary.h"

#include <algorithm>

namespace core::analysis {

namespace {

StatisticLine Line(const StatisticKind& kind, int channel, std::optional<double> value, std::string missing = {}) {
    StatisticLine line;
    line.Key = kind.Key;
    line.Label = kind.Label;
    line.Unit = kind.Unit;
    line.Channel = channel;
    line.Value = value;
    if (!value) {
        line.Missing = std::move(missing);
    }
    return line;
}

void AddChannel(std::vector<StatisticLine>& lines, const ChannelStatistics& statistics, int channel) {
    const auto peak = statistics.PeakReading ? std::optional<double>(statistics.PeakReading->Temperature)
                                             : std::nullopt;
    const auto rise = statistics.Slope ? std::optional<double>(statistics.Slope->MaxRise) : std::nullopt;
    const auto fall = statistics.Slope ? std::optional<double>(statistics.Slope->MaxFall) : std::nullopt;
    lines.push_back(Line(kPeak, channel, peak, "no readings"));
    lines.push_back(Line(kTimeAboveLiquidus, channel, static_cast<double>(statistics.SecondsAboveLiquidus)));
    lines.push_back(Line(kPreheatTime, channel, static_cast<double>(statistics.SoakSeconds)));
    lines.push_back(Line(kMaxRise, channel, rise, "run shorter than the slope window"));
    lines.push_back(Line(kMaxFall, channel, fall, "run shorter than the slope window"));
}

}  // namespace

const Range* WindowView::LimitOf(std::string_view key) const {
    const auto found = std::find_if(Limits.begin(), Limits.end(), [&](const auto& limit) { return limit.first == key; });
    return found == Limits.end() ? nullptr : &found->second;
}

const StatisticLine* RunSummary::Find(std::string_view key, int channel) const {
    const auto found = std::find_if(Lines.begin(), Lines.end(),
                                    [&](const StatisticLine& line) { return line.Key == key && line.Channel == channel; });
    return found == Lines.end() ? nullptr : &*found;
}

RunSummary SummariseRun(const ProfileReport& report) {
    RunSummary summary;
    AddChannel(summary.Lines, report.Channel1, 1);
    if (report.Channel2) {
        AddChannel(summary.Lines, *report.Channel2, 2);
    }
    return summary;
}

}  // namespace core::analysis
