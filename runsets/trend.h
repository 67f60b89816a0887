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
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/run_summary.h"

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
};

// The runs' statistics of one channel in trend order; the PWI column when the
// runs were checked (the first run's window gives the limits). The columns'
// labels in the language of `texts`.
TrendTable BuildTrend(std::span<const TrendRun> runs, int channel, const RunTexts& texts = {});

// RFC 4180, LF line ends: a header "run,file,date,time,<key>...", one row per
// run, then the rows "mean", "sd", "min", "max" and, with a window, "cpk".
// Empty fields where there is no value (the sd of one run, the Cpk of runs
// all alike); numbers with "." whatever the locale, to 10 significant
// digits without trailing zeros (`FigureText`), so a mean of six 1.1 reads
// 1.1.
std::string FormatTrendCsv(const TrendTable& table);

// A figure to 10 significant digits, trailing zeros dropped, "." as decimal
// mark: "1.1", "0.7071067812", "242".
std::string FigureText(double value);

// A field of a CSV row as RFC 4180 has it: as it is, or in double quotes
// (each quote doubled) when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

}  // namespace core::analysis
