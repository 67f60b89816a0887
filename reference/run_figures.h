// A finished run's figures beside its statistics (live_analysis.h:
// AnalyseFinishedRun) as the companion writes them: the table's block, the
// JSON members, and the texts the report and the overlay's legend share, so
// a figure reads the same wherever it appears.
//
// - Shift: s = (the reference's second at the alignment temperature) − (the
//   run's second there), "shift +20 s": the run's second t is compared with
//   (and the overlay draws it at) the reference's t + s. With the alignment
//   off, "shift 0 s (seconds from the start)".
// - Deviation, run minus reference over the aligned seconds: "max -12 °C at
//   143 s, RMS 3.4 °C", the largest in size with its sign and the run's
//   second where it first occurs, and the root mean square.
// - Warnings: the watchdog's and the tolerance's, by second, one line each:
//   "143 s  channel 1  spike".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/run_texts.h"
#include "reference/live_analysis.h"

namespace core::analysis {

// The texts below in English; each is RunTexts's (run_texts.h), which a
// window in another language asks.

// The alignment settings in words: "aligned at 100 °C" or "not aligned,
// seconds from the start".
std::string AlignmentSettingText(const LiveSettings& settings);

// "shift +20 s", "shift 0 s (seconds from the start)", or "not aligned: <why>".
std::string ShiftText(const ReferenceComparison& compared, const LiveSettings& settings);

// "max -12 °C at 143 s, RMS 3.4 °C", or "nothing to compare".
std::string DeviationFiguresText(const std::optional<ProbeDeviation>& deviation);

// The watchdog's findings and the tolerance warnings, by second.
std::vector<RunWarning> AllWarnings(const FinishedFigures& figures);

// One warning a line, "143 s  channel 1  spike"; a warning whose text names
// its channel is not given it again: "143 s  channel 1 12 °C below the
// reference from 143 s".
std::string WarningLine(const RunWarning& warning);

// The lines of the table's block and the report, without indentation: with a
// reference "against the reference gold.txt (aligned at 100 °C, tolerance
// 10 °C): shift +20 s" and a line per compared probe, "channel 1  max …";
// the warnings (empty when there are none).
struct FigureLines {
    std::vector<std::string> Reference;
    std::vector<std::string> Warnings;
};

FigureLines LinesOf(const FinishedFigures& figures, const std::string& reference, const LiveSettings& settings,
                    const RunTexts& texts = {});

// The table's block: the deviation from the named reference (when there is
// one), then the warnings, "none" when there are none.
std::string FormatFigures(const FinishedFigures& figures, const std::string& reference, const LiveSettings& settings,
                          const RunTexts& texts = {});

// [{"second":…,"channel":…,"text":…}, …]
JsonValue WarningsJson(std::span<const RunWarning> warnings);

// {"file":…,"align":100 or null,"tolerance":10,"shift":20 or null,
//  "shift_why":null or text,"channel1":{…},"channel2":{…} or null}, each
// channel {"seconds","max_deviation","max_deviation_second","rms",
// "warnings"}.
JsonValue ReferenceJson(const ReferenceComparison& compared, const std::string& reference,
                        const LiveSettings& settings);

}  // namespace core::analysis
