// Statistics of many runs: the runs in the order they were recorded, each
// statistic's values run by run, and per statistic the mean, the standard
// deviation, the extremes and, against a window, the capability Cpk.
//
// - Order: by the stored date and time; runs whose date or time did not
//   parse come after them, in file-name order; equal times keep file-name
//   order.
// - Standard deviation: the sample standard deviation,
//   sqrt(sum (x − mean)² / (n − 1)); none for a single value. Equal values
//   have their value as mean and a standard deviation of exactly 0, whatever
//   the rounding of their sum.
// - Cpk = min(high − mean, mean − low) / (3 × standard deviation); none when
//   the standard deviation is 0 or none (every run the same, a single run)
//   or there is no window.
// - The PWI's window is 0 to 100 %: only its high side is a limit, so its
//   capability is (100 − mean) / (3 × standard deviation).
// - A run without a value for a statistic (no peak, no slope) is left out of
//   that statistic's summary.
// - Control: each statistic's chart is judged by the Western Electric rules
//   (spc_rules.h) against a mean and sd: those of every run, or with a
//   baseline of N those of the first N runs in trend order (all of them
//   when there are fewer). The summary, the extremes and Cpk stay those of
//   every run.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/run_summary.h"
#include "runsets/spc_rules.h"

namespace core::analysis {

struct SeriesSummary {
    std::size_t Count{};
    double Mean{};
    std::optional<double> StandardDeviation;  // none for a single value
    double Min{};
    double Max{};
    bool operator==(const SeriesSummary&) const = default;
};

// None for no values.
std::optional<SeriesSummary> Summarise(std::span<const double> values);

std::optional<double> Cpk(const SeriesSummary& summary, const Range& window);

// One run as the trend takes it.
struct TrendRun {
    std::string Name;              // the file name as given
    std::optional<double> Stamp;   // stored date + time in days; none or NaN when they did not parse
    std::string DateText;
    std::string TimeText;
    RunSummary Summary;
};

// The indices of runs in trend order.
std::vector<std::size_t> TrendOrder(std::span<const TrendRun> runs);

struct TrendColumn {
    std::string Key;  // the statistic's key, "pwi" for the PWI
    std::string Label;  // "peak", "PWI"
    std::string Unit;
    std::optional<Range> Window;
    std::vector<std::optional<double>> Values;  // one per row
    std::optional<SeriesSummary> Summary;
    std::optional<double> Capability;           // Cpk, with a window
    // The mean and sd the rules judge by: the summary of every run, or of
    // the baseline's runs.
    std::optional<SeriesSummary> Control;
    std::optional<std::size_t> Baseline;        // the runs of the baseline, with one
    std::vector<SpcRules> Rules;                // one per row: the rules its value breaks
};

struct TrendRow {
    std::string Name;
    std::string DateText;
    std::string TimeText;
    bool OutOfWindow{};  // checked and failed: out on some statistic, or one could not be computed
};

struct TrendTable {
    int Channel{1};
    std::optional<std::string> WindowName;
    std::vector<TrendRow> Rows;          // in trend order
    std::vector<TrendColumn> Columns;    // peak, time above liquidus, preheat time, max rise, max fall[, PWI]
    std::optional<std::size_t> Baseline; // the runs of the baseline, with one
};

// The runs' statistics of one channel in trend order; the PWI column when the
// runs were checked (the first run's window gives the limits). The columns'
// labels in the language of `texts`. With a baseline, the rules judge by
// the first `baseline` runs (every run when there are fewer; none is no
// baseline).
TrendTable BuildTrend(std::span<const TrendRun> runs, int channel, const RunTexts& texts = {},
                      std::optional<std::size_t> baseline = std::nullopt);

// RFC 4180, LF line ends: a header "run,file,date,time,<key>...,rule1,rule2,
// rule3,rule4", one row per run, then the rows "mean", "sd", "min", "max",
// with a window "cpk", and with a baseline "baseline_mean" and
// "baseline_sd" (the figures the rules judged by). A run's rule column
// names the statistics whose value breaks that rule, their keys joined by
// ";" in column order ("peak;pwi"), empty for none; the summary rows leave
// the rule columns empty.
// Empty fields where there is no value (the sd of one run, the Cpk of runs
// all alike); numbers with "." whatever the locale, to 10 significant
// digits without trailing zeros (`FigureText`), so a mean of six 1.1 reads
// 1.1.
std::string FormatTrendCsv(const TrendTable& table);

// The rules' findings for the terminal, in the language of `texts`: per
// statistic a line of what the rules judged by, then one indented line per
// rule a point breaks (in row order, a point's rules in their order), or
// "no rule broken":
//   peak (°C): mean 242.00, sd 2.00 of all 30 runs
//     run 7 (a.txt): 252 °C, rule 1: beyond 3 sd
//   max rise (°C/s): mean 2.01, sd 0.10 of all 30 runs
//     no rule broken
std::string FormatTrendRules(const TrendTable& table, const RunTexts& texts = {});

// The same as data, one object per statistic (English keys):
// {"statistic":"peak","unit":"°C","channel":1,"mean":242,"sd":2,
//  "baseline":null|N,"points":[{"run":7,"file":"a.txt","value":252,"rules":[1]}]};
// mean and sd null when no rule was judged.
std::vector<JsonValue> TrendRulesJson(const TrendTable& table);

// A figure to 10 significant digits, trailing zeros dropped, "." as decimal
// mark: "1.1", "0.7071067812", "242".
std::string FigureText(double value);

// A field of a CSV row as RFC 4180 has it: as it is, or in double quotes
// (each quote doubled) when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

}  // namespace core::analysis
