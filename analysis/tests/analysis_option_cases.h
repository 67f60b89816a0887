// The values --align and --tolerance take and the ones they refuse, with the
// refusal's words: one table that both programs' command lines run, the
// station's (app/tests/command_line_test.cpp) and korvalen-history's
// (companion/tests/history_qt_test.cpp).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace analysis_test {

struct DegreesCase {
    const char* Name;
    const char* Value;
    bool AlignTaken;               // --align=Value
    std::optional<int> Align;      // then: the temperature, none for off
    std::optional<int> Tolerance;  // --tolerance=Value; none: refused
};

inline void PrintTo(const DegreesCase& c, std::ostream* out) { *out << c.Name << " '" << c.Value << "'"; }

// What both programs say of a refused value.
inline std::string Refusal(const std::string& option, const std::string& value) {
    if (value.empty()) {
        return "--" + option + " needs a value";
    }
    return option == "align" ? "--align takes a temperature from 1 to 500 °C or off, not '" + value + "'"
                             : "--tolerance takes a temperature from 1 to 500 °C, not '" + value + "'";
}

inline std::vector<DegreesCase> DegreesCases() {
    return {
        {"Hundred", "100", true, 100, 100},
        {"One", "1", true, 1, 1},
        {"FiveHundred", "500", true, 500, 500},
        {"LeadingZero", "0100", true, 100, 100},
        {"Off", "off", true, std::nullopt, std::nullopt},
        {"Zero", "0", false, std::nullopt, std::nullopt},
        {"FiveHundredOne", "501", false, std::nullopt, std::nullopt},
        {"ReadingsRange", "6553", false, std::nullopt, std::nullopt},
        {"Hexadecimal", "0x64", false, std::nullopt, std::nullopt},
        {"Dollar", "$64", false, std::nullopt, std::nullopt},
        {"Negative", "-1", false, std::nullopt, std::nullopt},
        {"Plus", "+100", false, std::nullopt, std::nullopt},
        {"Exponent", "1e2", false, std::nullopt, std::nullopt},
        {"Fraction", "2.5", false, std::nullopt, std::nullopt},
        {"LeadingBlank", " 100", false, std::nullopt, std::nullopt},
        {"TrailingBlank", "100 ", false, std::nullopt, std::nullopt},
        {"Overflowing", "4294967396", false, std::nullopt, std::nullopt},
        {"OffInCapitals", "OFF", false, std::nullopt, std::nullopt},
        {"Word", "warm", false, std::nullopt, std::nullopt},
        {"Empty", "", false, std::nullopt, std::nullopt},
    };
}

}  // namespace analysis_test
