// The analysis options both programs take, read once: the station
// (korvalen, korvalen-demo) for its run analysis window and korvalen-history
// for its comparison with a reference.
//
//   --check WINDOW   a built-in window's name or a window file, as given
//   --reference FILE a saved run of the same recipe, as given
//   --align T|off    the alignment temperature, or seconds from the start
//   --tolerance T    the deviation beyond which a probe is warned of
//
// T is whole degrees Celsius in decimal digits only (no sign, no blanks, no
// "0x"), from 1 to 500: an alignment at 0 °C would align every run at its
// first reading (that is "off"), a tolerance of 0 °C would warn of any
// reading's own resolution, and a reflow oven's run never reaches 500 °C
// (the watchdog calls a reading above 450 °C implausible). Each option at
// most once, with a value. The defaults are the live analysis's
// (live_analysis.h): aligned at 100 °C, a tolerance of 10 °C.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "reference/live_analysis.h"
#include "state/errors.h"

namespace core::analysis {

// A command line the program cannot run; the text says why.
class UsageError : public SystemError {
public:
    using SystemError::SystemError;
};

inline constexpr std::int32_t kLowestOptionDegrees = 1;
inline constexpr std::int32_t kHighestOptionDegrees = 500;

struct AnalysisOptions {
    std::optional<std::string> Check;
    std::optional<std::string> Reference;
    std::optional<std::int32_t> Align{LiveSettings{}.AlignTemperature};  // none: --align off
    std::int32_t Tolerance{ToleranceSettings{}.Tolerance};
    bool operator==(const AnalysisOptions&) const = default;
};

// The four options among the (name without its dashes, value) pairs a
// command line gave, in their order; other names are not looked at. Throws
// UsageError with the same texts in both programs: "--align given more than
// once", "--check needs a value", "--align takes a temperature from 1 to 500
// °C or off, not '0x64'", "--tolerance takes a temperature from 1 to 500 °C,
// not '0'" (the value's control characters escaped).
AnalysisOptions ReadAnalysisOptions(std::span<const std::pair<std::string, std::string>> given);

// The value of one option (its name without the dashes) among the pairs,
// none when it is not given. Throws UsageError: "--lot given more than
// once", "--lot needs a value". Options read this way (plant/line.h) say
// the same as these four.
std::optional<std::string> OptionValue(std::span<const std::pair<std::string, std::string>> given,
                                       const std::string& option);

}  // namespace core::analysis
