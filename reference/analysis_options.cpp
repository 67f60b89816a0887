/*
 * Turns pairs of option name (without its dashes) and value into AnalysisOptions.
 * ReadAnalysisOptions looks up each of its four options with OptionValue, which refuses repeats
 * and empty values, and reads the temperatures with Degrees. An option not given keeps its
 * default, other names are passed over, and a value that is refused ends in a UsageError, so no
 * half-read options are returned.
 */
#include "reference/analysis_options.h"

#include <algorithm>

#include "state/int_text.h"

namespace core::analysis {

namespace {

// Whole degrees within the options' range, in decimal digits only.
std::optional<std::int32_t> Degrees(const std::string& text) {
    // More digits than the highest has are out of range; fewer cannot overflow.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        return std::nullopt;
    }
    // Each digit moves the value up one place: "250" gives 2, 25, then 250. Leading zeros change
    // nothing.
    std::int32_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    if (value < kLowestOptionDegrees || value > kHighestOptionDegrees) {
        return std::nullopt;
    }
    return value;
}

std::string RangeWords() {
    return "from " + IntToStr(kLowestOptionDegrees) + " to " + IntToStr(kHighestOptionDegrees) + " °C";
}

}  // namespace

std::optional<std::string> OptionValue(std::span<const std::pair<std::string, std::string>> given,
                                       const std::string& option) {
    const auto named = [&option](const auto& pair) { return pair.first == option; };
    const auto first = std::find_if(given.begin(), given.end(), named);
    if (first == given.end()) {
        return std::nullopt;
    }
    // The search goes on behind the first match, so a repeat is refused even when both values
    // agree.
    if (std::find_if(first + 1, given.end(), named) != given.end()) {
        throw UsageError("--" + option + " given more than once");
    }
    if (first->second.empty()) {
        throw UsageError("--" + option + " needs a value");
    }
    return first->second;
}

AnalysisOptions ReadAnalysisOptions(std::span<const std::pair<std::string, std::string>> given) {
    AnalysisOptions options;
    for (const char* option : {"check", "reference", "align", "tolerance"}) {
        const std::optional<std::string> givenValue = OptionValue(given, option);
        if (!givenValue) {
            continue;
        }
        const std::string name = "--" + std::string(option);
        const std::string& value = *givenValue;
        if (name == "--check") {
            options.Check = value;
        } else if (name == "--reference") {
            options.Reference = value;
        } else if (name == "--align") {
            // Off is stored as no value, the same state a failed Degrees leaves behind, so the
            // failure has to throw to be told apart from it.
            if (value == "off") {
                options.Align.reset();
            } else if (!(options.Align = Degrees(value))) {
                throw UsageError("--align takes a temperature " + RangeWords() + " or off, not '" + Visible(value) + "'");
            }
        } else {
            // This branch means --tolerance only because the list above holds no other name; a
            // fifth option needs its own branch, or its value would be read as a tolerance.
            const std::optional<std::int32_t> degrees = Degrees(value);
            if (!degrees) {
                throw UsageError("--tolerance takes a temperature " + RangeWords() + ", not '" + Visible(value) + "'");
            }
            options.Tolerance = *degrees;
        }
    }
    return options;
}

}  // namespace core::analysis
