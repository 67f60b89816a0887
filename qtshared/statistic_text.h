// A statistic's figures as the pictures and the run browser write them: the
// core's texts (analysis/run_texts.h) as QStrings, so a figure reads the
// same in every program and on the terminal.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "analysis/run_summary.h"
#include "analysis/run_texts.h"

namespace qtshared {

// The run texts of the Qt programs: the one place their language is chosen,
// the user's (qtshared/translations.h: the application's catalogue once it
// exists; the user's catalogue before), every text as written where there
// is no catalogue of it.
const core::analysis::RunTexts& Texts();

// A core text as a QString.
QString Text(const std::string& utf8);

// "245 °C", "62 s", "2.10 °C/s"; the reason when there is no value.
QString ValueText(const core::analysis::StatisticLine& line);
QString NumberText(double value, std::string_view unit);
// "230 to 250 °C", "-6 to -1 °C/s"; empty when the statistic is not checked.
QString WindowText(const core::analysis::StatisticLine& line);
// "+37 %", "-100 %", "> 999 %", as the terminal's check writes them (a
// share past an edge at least 101 %); empty when there is no share.
QString ShareText(const core::analysis::StatisticLine& line);
// "in", "out", "out, worst", "in, worst"; empty when not checked.
QString VerdictText(const core::analysis::StatisticLine& line);
// "Peak", "Time above liquidus".
QString LabelText(const core::analysis::StatisticLine& line);
// "1", "2", "1, 2".
QString ChannelText(int channel);
// "64 %", "n/a"; a PWI past 100 % at least "101 %".
QString PwiText(const std::optional<double>& pwi);

}  // namespace qtshared
