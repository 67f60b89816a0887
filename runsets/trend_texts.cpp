// The trend's chart headings: RunTexts' sentences about this folder's trend
// columns.
#include "analysis/run_texts.h"

#include "runsets/trend.h"

namespace core::analysis {

std::string RunTexts::TrendHeading(const TrendColumn& column) const {
    const auto figure = [this](const std::optional<double>& value) {
        return value ? DecimalText(*value, 2) : Word(RunWord::NotAvailable);
    };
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

}  // namespace core::analysis
