// A window file's bytes into a process window or an error: the core's own
// JSON reader and the window's field-by-field check, no Qt. A window read is
// within the ranges a reflow profile can hold and reads back from its own
// tree; an error names the file and shows no control byte (a key's NUL or
// escape sequence included).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/json_text.h"
#include "analysis/process_window.h"
#include "fuzz/fuzz_check.h"

namespace {

using core::analysis::ProcessWindow;
using core::analysis::Range;

bool Within(double value, Range range) { return std::isfinite(value) && value >= range.Low && value <= range.High; }

void CheckWindow(const ProcessWindow& window) {
    using namespace core::analysis;
    const Limits& settings = window.Settings;
    FUZZ_CHECK(Within(settings.Liquidus, kTemperatureRange));
    FUZZ_CHECK(Within(settings.SoakLow, kTemperatureRange) && Within(settings.SoakHigh, kTemperatureRange));
    FUZZ_CHECK(settings.SoakLow <= settings.SoakHigh);
    FUZZ_CHECK(settings.Window >= 1 && Within(settings.Window, kSecondsRange));
    FUZZ_CHECK(!window.Checks.empty() && !window.Name.empty());
    for (std::size_t i = 0; i < window.Checks.size(); ++i) {
        const WindowLimit& check = window.Checks[i];
        FUZZ_CHECK(check.Limits.Low < check.Limits.High);
        FUZZ_CHECK(Within(check.Limits.Low, kSlopeRange) && Within(check.Limits.High, kSlopeRange));
        FUZZ_CHECK(i == 0 || window.Checks[i - 1].Of < check.Of);  // each statistic once, in order
    }
    FUZZ_CHECK(WindowFromJson(WindowJson(window), "w.json") == window);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckWindow(core::analysis::WindowFromText(bytes, "w.json"));
    } catch (const core::analysis::WindowFileError& error) {
        fuzz::CheckNamedError(error.what(), "w.json");
    }
    return 0;
}
