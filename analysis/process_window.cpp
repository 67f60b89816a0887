#include "analysis/process_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "analysis/json_text.h"
#include "history/file_system.h"

namespace core::analysis {

namespace {

WindowLimit Limit(Statistic statistic, double low, double high) { return {statistic, {low, high}}; }

// The shared ramps: rise 1 to 3 °C/s, fall -6 to -1 °C/s, over 10 s.
ProcessWindow Window(std::string name, std::int32_t liquidus, std::int32_t soakLow, std::int32_t soakHigh,
                     Range aboveLiquidus, Range peak) {
    return {std::move(name),
            Limits{liquidus, soakLow, soakHigh, 10},
            {Limit(Statistic::PreheatTime, 60, 120), {Statistic::TimeAboveLiquidus, aboveLiquidus},
             {Statistic::Peak, peak}, Limit(Statistic::MaxRise, 1, 3), Limit(Statistic::MaxFall, -6, -1)}};
}

// ---- reading a window file's tree ----

class WindowReader {
public:
    explicit WindowReader(const std::string& file) : file_(file) {}

    // field: its place in the tree, as read (control bytes are escaped here).
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw WindowFileError(file_ + ": " + Visible(field) + ": " + reason);
    }

    // A whole number within what a reflow profile can hold.
    std::int32_t WholeIn(const JsonValue& value, const std::string& field, const char* reason, Range range,
                         std::string_view unit) const {
        const std::int32_t number = WholeNumber(value, field, reason);
        Within(number, field, range, unit);
        return number;
    }

    void Within(double value, const std::string& field, Range range, std::string_view unit) const {
        if (value < range.Low || value > range.High) {
            Fail(field, "outside " + RangeText(range, unit));
        }
    }

    std::int32_t WholeNumber(const JsonValue& value, const std::string& field, const char* reason) const {
        const double* number = value.As<double>();
        if (number != nullptr && !std::isfinite(*number)) {
            Fail(field, "not a finite number");
        }
        if (number == nullptr || std::floor(*number) != *number ||
            *number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max()) {
            Fail(field, reason);
        }
        return static_cast<std::int32_t>(*number);
    }

    // [LOW, HIGH]: two numbers.
    std::array<double, 2> Pair(const JsonValue& value, const std::string& field, const char* reason) const {
        const JsonArray* array = value.As<JsonArray>();
        if (array == nullptr || array->size() != 2 || (*array)[0].As<double>() == nullptr ||
            (*array)[1].As<double>() == nullptr) {
            Fail(field, reason);
        }
        if (!std::isfinite(*(*array)[0].As<double>()) || !std::isfinite(*(*array)[1].As<double>())) {
            Fail(field, "not a finite number");
        }
        return {*(*array)[0].As<double>(), *(*array)[1].As<double>()};
    }

    const JsonValue& Required(const JsonValue& tree, const std::string& field) const {
        const JsonValue* value = tree.Member(field);
        if (value == nullptr) {
            Fail(field, "missing");
        }
        return *value;
    }

private:
    const std::string& file_;
};

std::optional<Statistic> StatisticForKey(std::string_view key) {
    for (const StatisticName& name : kStatisticNames) {
        if (name.Key == key) {
            return name.Of;
        }
    }
    return std::nullopt;
}

// What a reflow profile can hold: temperatures within the readings' range,
// seconds within a run's 1000 readings, slopes within a reading's range over
// one second.
Range PlausibleRange(Statistic statistic) {
    switch (statistic) {
        case Statistic::PreheatTime:
        case Statistic::TimeAboveLiquidus: return kSecondsRange;
        case Statistic::MaxRise:
        case Statistic::MaxFall: return kSlopeRange;
        case Statistic::Peak:
        case Statistic::ProbeDifference: break;
    }
    return kTemperatureRange;
}

std::vector<WindowLimit> ReadLimits(const WindowReader& reader, const JsonValue& value) {
    const JsonObject* object = value.As<JsonObject>();
    if (object == nullptr) {
        reader.Fail("limits", "not an object of statistics");
    }
    if (object->empty()) {
        reader.Fail("limits", "no statistic to check");
    }
    std::vector<WindowLimit> checks;
    for (const auto& [key, limits] : *object) {
        const std::string field = "limits." + key;
        const std::optional<Statistic> statistic = StatisticForKey(key);
        if (!statistic) {
            reader.Fail(field, "unknown statistic");
        }
        if (std::any_of(checks.begin(), checks.end(), [&](const WindowLimit& c) { return c.Of == *statistic; })) {
            reader.Fail(field, "given twice");
        }
        const auto [low, high] = reader.Pair(limits, field, "not two numbers [LOW, HIGH]");
        if (low > high) {
            reader.Fail(field, "low above high");
        }
        if (low == high) {
            reader.Fail(field, "low equals high: the window has no width");
        }
        const Range range = PlausibleRange(*statistic);
        reader.Within(low, field, range, NameOf(*statistic).Unit);
        reader.Within(high, field, range, NameOf(*statistic).Unit);
        checks.push_back({*statistic, {low, high}});
    }
    std::sort(checks.begin(), checks.end(),
              [](const WindowLimit& a, const WindowLimit& b) { return a.Of < b.Of; });
    return checks;
}

// The last part of a UTF-8 path, after a separator of this system.
std::string FileName(const std::string& path) { return Utf8Name(NativePath(path).filename()); }

}  // namespace

const StatisticName& NameOf(Statistic statistic) {
    return *std::find_if(kStatisticNames.begin(), kStatisticNames.end(),
                         [&](const StatisticName& name) { return name.Of == statistic; });
}

std::vector<ProcessWindow> BuiltInWindows() {
    return {Window("sac305", 217, 150, 200, {30, 90}, {230, 250}),
            Window("sn63pb37", 183, 100, 150, {60, 90}, {220, 235})};
}

std::optional<ProcessWindow> BuiltInWindow(std::string_view name) {
    for (ProcessWindow& window : BuiltInWindows()) {
        if (window.Name == name) {
            return window;
        }
    }
    return std::nullopt;
}

ProcessWindow WindowFromJson(const JsonValue& tree, const std::string& file) {
    const WindowReader reader(file);
    const JsonObject* object = tree.As<JsonObject>();
    if (object == nullptr) {
        const JsonArray* list = tree.As<JsonArray>();
        const bool ofObjects = list != nullptr && !list->empty() &&
                               std::all_of(list->begin(), list->end(), [](const JsonValue& v) { return v.As<JsonObject>(); });
        throw WindowFileError(file + (ofObjects ? ": a list of windows: one window per file" : ": not a JSON object"));
    }
    for (const auto& [key, value] : *object) {
        if (key != "name" && key != "liquidus" && key != "soak" && key != "window" && key != "limits") {
            reader.Fail(key, "unknown field");
        }
    }
    ProcessWindow window;
    window.Name = FileName(file);
    if (const JsonValue* name = tree.Member("name")) {
        if (name->As<std::string>() == nullptr || name->As<std::string>()->empty()) {
            reader.Fail("name", "not a text");
        }
        window.Name = *name->As<std::string>();
    }
    window.Settings.Liquidus = reader.WholeIn(reader.Required(tree, "liquidus"), "liquidus",
                                              "not a whole number of °C", kTemperatureRange, "°C");
    const JsonValue& soak = reader.Required(tree, "soak");
    const auto [low, high] = reader.Pair(soak, "soak", "not two whole numbers [LOW, HIGH]");
    window.Settings.SoakLow = reader.WholeIn(low, "soak", "not two whole numbers [LOW, HIGH]", kTemperatureRange, "°C");
    window.Settings.SoakHigh =
        reader.WholeIn(high, "soak", "not two whole numbers [LOW, HIGH]", kTemperatureRange, "°C");
    if (low > high) {
        reader.Fail("soak", "low above high");
    }
    if (const JsonValue* seconds = tree.Member("window")) {
        window.Settings.Window = reader.WholeNumber(*seconds, "window", "not a whole number of seconds");
        if (window.Settings.Window < 1) {
            reader.Fail("window", "at least 1 s");
        }
        reader.Within(window.Settings.Window, "window", kSecondsRange, "s");
    }
    window.Checks = ReadLimits(reader, reader.Required(tree, "limits"));
    return window;
}

ProcessWindow WindowFromText(std::string_view text, const std::string& file) {
    JsonValue tree;
    try {
        tree = ParseJsonText(text);
    } catch (const JsonSecondValue& error) {
        throw WindowFileError(file + ": one window per file: another JSON value at byte " + std::to_string(error.At));
    } catch (const JsonTextError& error) {
        throw WindowFileError(file + ": " + error.what());
    }
    return WindowFromJson(tree, file);
}

JsonValue WindowJson(const ProcessWindow& window) {
    JsonObject limits;
    for (const WindowLimit& check : window.Checks) {
        limits.emplace_back(std::string(NameOf(check.Of).Key), JsonArray{check.Limits.Low, check.Limits.High});
    }
    const Limits& settings = window.Settings;
    return JsonObject{{"name", window.Name},
                      {"liquidus", settings.Liquidus},
                      {"soak", JsonArray{settings.SoakLow, settings.SoakHigh}},
                      {"window", settings.Window},
                      {"limits", std::move(limits)}};
}

std::string NumberText(double value) {
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

std::string RangeText(const Range& range, std::string_view unit) { return RunTexts().RangeOf(range, unit); }

std::string FormatWindows(const std::vector<ProcessWindow>& windows, const RunTexts& texts) {
    std::string text;
    for (const ProcessWindow& window : windows) {
        const Limits& settings = window.Settings;
        text += (text.empty() ? "" : "\n") + window.Name + "\n";
        text += "  " + texts.WindowSettings(settings.Liquidus, SoakBandOf(settings), settings.Window) + "\n";
        for (const WindowLimit& check : window.Checks) {
            std::string label = texts.Label(check.Of);
            label.append(22 - std::min<std::size_t>(DisplayWidth(label), 22), ' ');
            text += "  " + label + texts.RangeOf(check.Limits, NameOf(check.Of).Unit) + "\n";
        }
    }
    return text;
}

}  // namespace core::analysis
