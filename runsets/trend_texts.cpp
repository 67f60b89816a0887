// The trend's chart headings and the lines of its control rules: RunTexts'
// sentences about this folder's trend columns.
#include "analysis/run_texts.h"

#include "runsets/trend.h"
#include "state/int_text.h"

namespace core::analysis {

// The tests run from most specific to plainest: a baseline with control figures, then a column
// without a summary, then the ordinary case. The window alone decides whether Cpk appears, so a
// window whose capability is none still shows Cpk, with the not-available word as its figure.
std::string RunTexts::TrendHeading(const TrendColumn& column) const {
    // Takes an optional so that one helper serves the mean, which converts implicitly, and the sd
    // and capability, which can be none.
    const auto figure = [this](const std::optional<double>& value) {
        return value ? DecimalText(*value, 2) : Word(RunWord::NotAvailable);
    };
    if (column.Baseline && column.Control) {
        const std::string mean = figure(column.Control->Mean);
        const std::string sd = figure(column.Control->StandardDeviation);
        const std::string runs = IntToStr(static_cast<std::int64_t>(*column.Baseline));
        // Mean and sd are the baseline's here but the Cpk is still that of every run, so it does
        // not follow from the figures beside it.
        return column.Window
                   ? Say(KORVALEN_TEXT("RunTexts", "%1 (%2): baseline mean %3, sd %4 (first %5 runs), Cpk %6"),
                         {column.Label, column.Unit, mean, sd, runs, figure(column.Capability)})
                   : Say(KORVALEN_TEXT("RunTexts", "%1 (%2): baseline mean %3, sd %4 (first %5 runs)"),
                         {column.Label, column.Unit, mean, sd, runs});
    }
    if (!column.Summary) {
        return column.Window ? Say(KORVALEN_TEXT("RunTexts", "%1 (%2), Cpk %3"),
                                   {column.Label, column.Unit, figure(column.Capability)})
                             : Say(KORVALEN_TEXT("RunTexts", "%1 (%2)"), {column.Label, column.Unit});
    }
    const std::string mean = figure(column.Summary->Mean);
    const std::string sd = figure(column.Summary->StandardDeviation);
    return column.Window ? Say(KORVALEN_TEXT("RunTexts", "%1 (%2): mean %3, sd %4, Cpk %5"),
                               {column.Label, column.Unit, mean, sd, figure(column.Capability)})
                         : Say(KORVALEN_TEXT("RunTexts", "%1 (%2): mean %3, sd %4"),
                               {column.Label, column.Unit, mean, sd});
}

// A number outside 1 to 4 gives the not-available word, so the sentence SpcPoint builds around it
// keeps its last part.
std::string RunTexts::SpcRule(int rule) const {
    switch (rule) {
        case 1: return Say(KORVALEN_TEXT("RunTexts", "rule 1: beyond 3 sd"));
        case 2: return Say(KORVALEN_TEXT("RunTexts", "rule 2: 2 of 3 in a row beyond 2 sd on one side"));
        case 3: return Say(KORVALEN_TEXT("RunTexts", "rule 3: 4 of 5 in a row beyond 1 sd on one side"));
        case 4: return Say(KORVALEN_TEXT("RunTexts", "rule 4: 8 in a row on one side of the mean"));
        default: break;
    }
    return Word(RunWord::NotAvailable);
}

std::string RunTexts::SpcLimits(const TrendColumn& column) const {
    // The last test is a negation so that a NaN sd also ends here, which `<= 0.0` would let
    // through.
    if (!column.Control || !column.Control->StandardDeviation || !(*column.Control->StandardDeviation > 0.0)) {
        return Say(KORVALEN_TEXT("RunTexts", "%1 (%2): no spread, no rule judged"), {column.Label, column.Unit});
    }
    const std::string mean = DecimalText(column.Control->Mean, 2);
    const std::string sd = DecimalText(*column.Control->StandardDeviation, 2);
    if (column.Baseline) {
        return Say(KORVALEN_TEXT("RunTexts", "%1 (%2): mean %3, sd %4 of the first %5 runs"),
                   {column.Label, column.Unit, mean, sd, IntToStr(static_cast<std::int64_t>(*column.Baseline))});
    }
    // Count comes from the same summary as the mean and sd, so it tells how many values they rest
    // on.
    return Say(KORVALEN_TEXT("RunTexts", "%1 (%2): mean %3, sd %4 of all %5 runs"),
               {column.Label, column.Unit, mean, sd, IntToStr(static_cast<std::int64_t>(column.Control->Count))});
}

// `value` goes in as finished text, its decimals and unit settled by the caller; `run` is printed
// as given, with no shift from an index.
std::string RunTexts::SpcPoint(std::size_t run, const std::string& file, const std::string& value, int rule) const {
    return Say(KORVALEN_TEXT("RunTexts", "run %1 (%2): %3, %4"),
               {IntToStr(static_cast<std::int64_t>(run)), file, value, SpcRule(rule)});
}

}  // namespace core::analysis
