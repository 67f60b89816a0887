// A statistic's figures as the pictures write them: numbers with "." as
// decimal mark whatever the locale, units after them.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "analysis/run_summary.h"

namespace companion {

// "245 °C", "62 s", "2.10 °C/s"; the reason when there is no value.
QString ValueText(const core::analysis::StatisticLine& line);
QString NumberText(double value, std::string_view unit);
// "230 to 250 °C"; empty when the statistic is not checked.
QString WindowText(const core::analysis::StatisticLine& line);
// "+37 %", "-100 %", as the terminal's check writes them (a share past an
// edge at least 101 %); empty when there is no share.
QString ShareText(const core::analysis::StatisticLine& line);
// "in", "out", "out, worst", "in, worst".
QString VerdictText(const core::analysis::StatisticLine& line);
// "Peak", "Time above liquidus".
QString LabelText(const core::analysis::StatisticLine& line);
// "1", "2", "1 and 2".
QString ChannelText(int channel);
// "64 %", "n/a"; a PWI past 100 % at least "101 %".
QString PwiText(const std::optional<double>& pwi);

}  // namespace companion
