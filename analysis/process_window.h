// Process windows: for each statistic a window checks, a low and a high
// limit, and the liquidus, soak band and slope window its statistics are
// taken with. Two are built in; a user's own comes as a JSON tree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/json_value.h"
#include "analysis/run_texts.h"
#include "analysis/statistics.h"
#include "state/errors.h"

namespace core::analysis {

// The statistics a window may check. All but the probe difference are taken
// per channel.
enum class Statistic { PreheatTime, TimeAboveLiquidus, Peak, MaxRise, MaxFall, ProbeDifference };

struct StatisticName {
    Statistic Of;
    std::string_view Key;    // in window files and JSON output
    std::string_view Label;  // in tables, English (RunTexts::Label in the reader's language)
    std::string_view Unit;   // "s", "°C", "°C/s"
};

inline constexpr std::array<StatisticName, 6> kStatisticNames{{
    {Statistic::PreheatTime, "preheat_seconds", KORVALEN_TEXT("RunTexts", "preheat time"), "s"},
    {Statistic::TimeAboveLiquidus, "seconds_above_liquidus", KORVALEN_TEXT("RunTexts", "time above liquidus"), "s"},
    {Statistic::Peak, "peak", KORVALEN_TEXT("RunTexts", "peak"), "°C"},
    {Statistic::MaxRise, "max_rise", KORVALEN_TEXT("RunTexts", "max rise"), "°C/s"},
    {Statistic::MaxFall, "max_fall", KORVALEN_TEXT("RunTexts", "max fall"), "°C/s"},
    {Statistic::ProbeDifference, "probe_difference", KORVALEN_TEXT("RunTexts", "probe difference"), "°C"},
}};

const StatisticName& NameOf(Statistic statistic);

// Both ends belong to the window; Low < High.
struct Range {
    double Low{};
    double High{};
    bool operator==(const Range&) const = default;
};

// The soak band of the statistics' settings, both ends included.
inline Range SoakBandOf(const Limits& settings) {
    return {static_cast<double>(settings.SoakLow), static_cast<double>(settings.SoakHigh)};
}

struct WindowLimit {
    Statistic Of{};
    Range Limits;
    bool operator==(const WindowLimit&) const = default;
};

struct ProcessWindow {
    std::string Name;
    Limits Settings;                  // liquidus, soak band, slope window
    std::vector<WindowLimit> Checks;  // in the order of kStatisticNames
    bool operator==(const ProcessWindow&) const = default;
};

// sac305 and sn63pb37, from published paste and J-STD-020 figures.
std::vector<ProcessWindow> BuiltInWindows();
std::optional<ProcessWindow> BuiltInWindow(std::string_view name);

// A window file that cannot be used: the text names the file, the field and
// the reason ("line.json: limits.peak: low above high").
class WindowFileError : public SystemError {
public:
    using SystemError::SystemError;
};

// What a reflow profile can hold, for the settings and limits of a window
// file: temperatures (liquidus, soak band, peak, probe difference) within the
// readings' own range, seconds (preheat, time above liquidus, slope window)
// within 1000, slopes within what the readings' range gives over one second.
inline constexpr Range kTemperatureRange{0, 6553};
inline constexpr Range kSecondsRange{0, 1000};
inline constexpr Range kSlopeRange{-6553, 6553};

// A window file's tree:
//   {"name": "my-line", "liquidus": 217, "soak": [150, 200], "window": 10,
//    "limits": {"peak": [235, 245], "max_rise": [1, 3], ...}}
// "liquidus", "soak" and "limits" (at least one statistic) are required;
// "window" is 10 s and "name" the file's name unless given. Temperatures
// and seconds of the settings are whole numbers; limits are finite numbers
// with low below high; all within the ranges above. Unknown fields are
// refused, so a misspelt one is not lost. Throws WindowFileError naming file
// and the field, its control bytes escaped.
ProcessWindow WindowFromJson(const JsonValue& tree, const std::string& file);

// A window file's bytes (ParseJsonText, then WindowFromJson): a key given
// twice at any level, or more than one value ("one window per file"), is
// refused too. Throws WindowFileError naming file.
ProcessWindow WindowFromText(std::string_view text, const std::string& file);

// The same form, which WindowFromJson reads back.
JsonValue WindowJson(const ProcessWindow& window);

// The windows as a table, one block each, UTF-8, each line ended by LF.
std::string FormatWindows(const std::vector<ProcessWindow>& windows, const RunTexts& texts = {});

// "150 to 200" with the unit: "150 to 200 °C", "-6 to -1 °C/s"; in English
// (RunTexts::RangeOf).
std::string RangeText(const Range& range, std::string_view unit);

// Shortest text of a number, "." as decimal mark, no locale.
std::string NumberText(double value);

}  // namespace core::analysis
