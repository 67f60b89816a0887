/*
 * Turns the summaries of a set of runs into a trend table, one row per run and one column per
 * statistic, and writes that table as CSV, plain text or JSON. BuildTrend fixes the row order once
 * through TrendOrder and hands it to Column for every statistic, so entry i of a column's values
 * and rules belongs to row i. Each column keeps two summaries: the one of all runs gives the Cpk,
 * while the control one, narrowed to the baseline if there is one, gives the mean and sd the rules
 * are judged by. The formatters work from the finished table alone and never recompute a figure.
 */
#include "runsets/trend.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <numeric>

namespace core::analysis {

namespace {

// The PWI's column: a figure of the run.
constexpr StatisticName kPwiName{Statistic::Peak, "pwi", "PWI", "%"};

// The statistics a trend follows, in its order; the PWI comes last.
constexpr Statistic kTrendStatistics[] = {Statistic::Peak, Statistic::TimeAboveLiquidus, Statistic::PreheatTime,
                                          Statistic::MaxRise, Statistic::MaxFall};

// Builds one column in the given row order; an empty statistic stands for the PWI. The runs must
// not be empty and the baseline must not exceed their number, since the first run is read and the
// values are indexed up to the baseline without a check. BuildTrend sees to both.
TrendColumn Column(std::optional<Statistic> statistic, std::span<const TrendRun> runs,
                   std::span<const std::size_t> order, int channel, const RunTexts& texts,
                   std::optional<std::size_t> baseline) {
    TrendColumn column;
    const StatisticName& name = statistic ? NameOf(*statistic) : kPwiName;
    column.Key = name.Key;
    column.Label = statistic ? texts.Label(*statistic) : texts.Word(RunWord::Pwi);
    column.Unit = name.Unit;
    std::vector<double> present;
    for (const std::size_t index : order) {
        const RunSummary& summary = runs[index].Summary;
        const StatisticLine* line = statistic ? summary.Find(*statistic, channel) : nullptr;
        const std::optional<double> value = statistic ? (line != nullptr ? line->Value : std::nullopt) : summary.Pwi;
        // A missing value keeps its place here, so that the column stays in step with the rows,
        // but is left out of the figures summarised below.
        column.Values.push_back(value);
        if (value) {
            present.push_back(*value);
        }
    }
    column.Summary = Summarise(present);
    if (baseline) {
        std::vector<double> first;
        // The baseline counts rows, not values: with a baseline of 5 and one value missing among
        // the first five rows, the control figures come from four values.
        for (std::size_t row = 0; row < *baseline; ++row) {
            if (column.Values[row]) {
                first.push_back(*column.Values[row]);
            }
        }
        column.Control = Summarise(first);
        column.Baseline = baseline;
    } else {
        column.Control = column.Summary;
    }
    // No sd, as with fewer than two control values, means nothing can be judged. The zeros still
    // give one entry per row, which the formatters index by.
    column.Rules = column.Control && column.Control->StandardDeviation
                       ? WesternElectricRules(column.Values, column.Control->Mean, *column.Control->StandardDeviation)
                       : std::vector<SpcRules>(column.Values.size(), 0);
    // The first run as handed in supplies the limits for the whole column, whichever run was
    // recorded first.
    const std::optional<ProcessWindow>& window = runs.front().Summary.Window;
    if (!statistic) {
        column.Window = Range{0.0, 100.0};
    } else if (const Range* limits = window ? LimitsOf(*window, *statistic) : nullptr) {
        column.Window = *limits;
    }
    // An infinite low side makes Cpk's minimum always take the high side: a PWI with mean 40 and
    // sd 20 gives (100 − 40) / 60 = 1, where a low limit of 0 would have given 40 / 60.
    if (column.Summary && column.Window) {
        // The PWI has no lower limit: its low side is the window's centre.
        column.Capability = Cpk(*column.Summary, statistic ? *column.Window : Range{-HUGE_VAL, 100.0});
    }
    return column;
}

// A stamp that is NaN (a date this locale does not read) is no date.
bool Dated(const TrendRun& run) { return run.Stamp && !std::isnan(*run.Stamp); }


// Gives an empty CSV field for a missing, infinite or NaN value.
std::string Number(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) {
        return {};
    }
    return FigureText(*value);
}

}  // namespace

// Gives nothing for an empty series. The equal-values case must come before the division: it also
// takes a single number, for which n − 1 would be 0.
std::optional<SeriesSummary> Summarise(std::span<const double> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    SeriesSummary summary;
    summary.Count = values.size();
    const double count = static_cast<double>(values.size());
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    summary.Min = *min;
    summary.Max = *max;
    if (summary.Min == summary.Max) {
        // Their sum's rounding would leave a mean a bit off and a spread of 1e-16.
        summary.Mean = summary.Min;
        // One value has an unknown spread, two or more equal ones have a spread of exactly 0. Cpk
        // refuses both, but the CSV shows the first as blank and the second as 0.
        summary.StandardDeviation = values.size() > 1 ? std::optional<double>(0.0) : std::nullopt;
        return summary;
    }
    summary.Mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double squares = 0.0;
    for (const double value : values) {
        squares += (value - summary.Mean) * (value - summary.Mean);
    }
    summary.StandardDeviation = std::sqrt(squares / (count - 1.0));
    return summary;
}

std::optional<double> Cpk(const SeriesSummary& summary, const Range& window) {
    // Written as a negated comparison so that a NaN deviation is refused along with zero.
    if (!summary.StandardDeviation || !(*summary.StandardDeviation > 0.0)) {
        return std::nullopt;
    }
    // The distance turns negative once the mean lies outside the window: mean 255 against 230 to
    // 250 gives min(−5, 25) = −5, and with sd 2.5 a Cpk of −0.67.
    const double nearest = std::min(window.High - summary.Mean, summary.Mean - window.Low);
    return nearest / (3.0 * *summary.StandardDeviation);
}

// Returns indices into the runs, which stay where they are. Equal stamps fall back to the file
// name, and runs alike in both keep the order given.
std::vector<std::size_t> TrendOrder(std::span<const TrendRun> runs) {
    std::vector<std::size_t> order(runs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TrendRun& left = runs[a];
        const TrendRun& right = runs[b];
        // NaN stamps have to be sorted out before any stamps are compared: NaN is neither less
        // than nor equal to a number, which would leave the sort without a consistent order.
        const bool leftDated = Dated(left);
        if (leftDated != Dated(right)) {
            return leftDated;  // dated runs first
        }
        if (leftDated && *left.Stamp != *right.Stamp) {
            return *left.Stamp < *right.Stamp;
        }
        return left.Name < right.Name;
    });
    return order;
}

TrendTable BuildTrend(std::span<const TrendRun> runs, int channel, const RunTexts& texts,
                      std::optional<std::size_t> baseline) {
    TrendTable table;
    table.Channel = channel;
    // Column reads the first run, so an empty set leaves here with only the channel filled in.
    if (runs.empty()) {
        return table;
    }
    if (baseline) {
        // Cut to the number of runs before any column is built, as Column indexes rows by it: 50
        // asked of ten runs becomes 10, and the table reports 10.
        baseline = std::min(*baseline, runs.size());
        table.Baseline = baseline;
    }
    const std::vector<std::size_t> order = TrendOrder(runs);
    for (const std::size_t index : order) {
        const RunSummary& summary = runs[index].Summary;
        table.Rows.push_back({runs[index].Name, runs[index].DateText, runs[index].TimeText,
                              summary.Window.has_value() && !summary.Pass});
    }
    for (const Statistic statistic : kTrendStatistics) {
        table.Columns.push_back(Column(statistic, runs, order, channel, texts, baseline));
    }
    // The PWI column is added last, and only if the first run given was checked against a window.
    // The name set here also decides whether the CSV has a cpk row.
    if (runs.front().Summary.Window) {
        table.WindowName = runs.front().Summary.Window->Name;
        table.Columns.push_back(Column(std::nullopt, runs, order, channel, texts, baseline));
    }
    return table;
}

std::string FormatTrendCsv(const TrendTable& table) {
    std::string csv = "run,file,date,time";
    for (const TrendColumn& column : table.Columns) {
        csv += "," + column.Key;
    }
    for (int rule = 1; rule <= kSpcRuleCount; ++rule) {
        csv += ",rule" + std::to_string(rule);
    }
    csv += "\n";
    for (std::size_t row = 0; row < table.Rows.size(); ++row) {
        const TrendRow& run = table.Rows[row];
        csv += std::to_string(row + 1) + "," + CsvField(run.Name) + "," + CsvField(run.DateText) + "," +
               CsvField(run.TimeText);
        for (const TrendColumn& column : table.Columns) {
            csv += "," + Number(column.Values[row]);
        }
        // Each rule's field lists the keys of the columns that break it at this run, joined by
        // semicolons so that the list stays one field, as in "peak;pwi".
        for (int rule = 1; rule <= kSpcRuleCount; ++rule) {
            std::string keys;
            for (const TrendColumn& column : table.Columns) {
                if (row < column.Rules.size() && Breaks(column.Rules[row], rule)) {
                    keys += (keys.empty() ? "" : ";") + column.Key;
                }
            }
            csv += "," + CsvField(keys);
        }
        csv += "\n";
    }
    // One comma per rule: summary rows leave the rule fields empty but keep as many fields as the
    // header.
    const std::string noRules(kSpcRuleCount, ',');
    // A row of one figure of each column's summary: of all runs, or of the baseline's.
    const auto summaryRow = [&](const char* name, std::optional<SeriesSummary> TrendColumn::*of, auto field) {
        // These commas leave file, date and time empty; the comma before each figure then ends the
        // time field.
        csv += std::string(name) + ",,,";
        for (const TrendColumn& column : table.Columns) {
            const std::optional<SeriesSummary>& summary = column.*of;
            csv += "," + Number(summary ? field(*summary) : std::nullopt);
        }
        csv += noRules + "\n";
    };
    // Wrapped in an optional so that every field function returns the same type as the sd, which
    // may be missing even where the summary exists.
    const auto mean = [](const SeriesSummary& s) { return std::optional<double>(s.Mean); };
    const auto sd = [](const SeriesSummary& s) { return s.StandardDeviation; };
    summaryRow("mean", &TrendColumn::Summary, mean);
    summaryRow("sd", &TrendColumn::Summary, sd);
    summaryRow("min", &TrendColumn::Summary, [](const SeriesSummary& s) { return std::optional<double>(s.Min); });
    summaryRow("max", &TrendColumn::Summary, [](const SeriesSummary& s) { return std::optional<double>(s.Max); });
    if (table.WindowName) {
        csv += "cpk,,,";
        for (const TrendColumn& column : table.Columns) {
            csv += "," + Number(column.Capability);
        }
        csv += noRules + "\n";
    }
    if (table.Baseline) {
        summaryRow("baseline_mean", &TrendColumn::Control, mean);
        summaryRow("baseline_sd", &TrendColumn::Control, sd);
    }
    return csv;
}

// Writes one line per broken rule, so a run that breaks rules 1 and 2 appears twice under its
// statistic. TrendRulesJson instead gives such a run one point with both rules in a list.
std::string FormatTrendRules(const TrendTable& table, const RunTexts& texts) {
    std::string text;
    for (const TrendColumn& column : table.Columns) {
        text += texts.SpcLimits(column) + "\n";
        bool any = false;
        for (std::size_t row = 0; row < column.Rules.size() && row < table.Rows.size(); ++row) {
            for (int rule = 1; rule <= kSpcRuleCount; ++rule) {
                if (Breaks(column.Rules[row], rule) && column.Values[row]) {
                    text += "  " +
                            texts.SpcPoint(row + 1, table.Rows[row].Name,
                                           texts.Figure(*column.Values[row], column.Unit), rule) +
                            "\n";
                    any = true;
                }
            }
        }
        if (!any) {
            text += "  " + texts.Word(RunWord::TrendNoRuleBroken) + "\n";
        }
    }
    return text;
}

std::vector<JsonValue> TrendRulesJson(const TrendTable& table) {
    std::vector<JsonValue> lines;
    for (const TrendColumn& column : table.Columns) {
        // Without a positive spread the mean and sd are both written as null, even though a
        // control mean may exist, because no rule was judged against it.
        const bool judged = column.Control && column.Control->StandardDeviation &&
                            *column.Control->StandardDeviation > 0.0;
        JsonArray points;
        for (std::size_t row = 0; row < column.Rules.size() && row < table.Rows.size(); ++row) {
            // Only runs that break a rule become points; a column without any still gets its
            // object, with an empty list.
            if (column.Rules[row] == 0 || !column.Values[row]) {
                continue;
            }
            JsonArray rules;
            for (int rule = 1; rule <= kSpcRuleCount; ++rule) {
                if (Breaks(column.Rules[row], rule)) {
                    rules.emplace_back(static_cast<std::int64_t>(rule));
                }
            }
            points.push_back(JsonObject{{"run", static_cast<std::int64_t>(row + 1)},
                                        {"file", table.Rows[row].Name},
                                        {"value", *column.Values[row]},
                                        {"rules", std::move(rules)}});
        }
        lines.push_back(JsonObject{
            {"statistic", column.Key},
            {"unit", column.Unit},
            {"channel", static_cast<std::int64_t>(table.Channel)},
            {"mean", judged ? JsonValue(column.Control->Mean) : JsonValue()},
            {"sd", judged ? JsonValue(*column.Control->StandardDeviation) : JsonValue()},
            {"baseline", column.Baseline ? JsonValue(static_cast<std::int64_t>(*column.Baseline)) : JsonValue()},
            {"points", std::move(points)}});
    }
    return lines;
}

// Ten significant digits drop binary noise, so 0.70710678118… reads 0.7071067812. Unlike the
// stream and printf functions, to_chars ignores the locale, so the decimal sign is always a point
// and cannot clash with the CSV's commas. The buffer is far longer than ten digits with sign,
// point and exponent need.
std::string FigureText(double value) {
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 10);
    return std::string(text, result.ptr);
}

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// a,"b" becomes "a,""b""".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace core::analysis
