/*
 * Turns a pointer column back into a reading number, shifts it by the page in ChartPage and
 * formats that second with its channel-1 temperature.
 */
#include "chart/hover_readout.h"

#include "state/int_text.h"

namespace core {

std::int64_t ReadingUnderPointer(std::int32_t x) {
    if (x <= 25) {
        return 0;
    }
    // 2 (x - 25) is positive here, so (a + 2) / 3 is ceil(a / 3).
    const std::int64_t twice = 2 * (static_cast<std::int64_t>(x) - 25);
    // x = 30 gives twice = 10, 12 / 3 = 4 and n = 3.
    const std::int64_t n = (twice + 2) / 3 - 1;
    return n < 0 ? 0 : n;
}

HoverHint ChartMouseMove(const RecorderState& state, std::int32_t x) {
    HoverHint result;
    // 1.
    result.ShowHint = state.ProfileLength != 0;
    // 2.
    const std::int64_t n = ReadingUnderPointer(x);
    // 3. The second shown is also the index read.
    std::int64_t second = 0;
    if (state.ChartPage == 500) {
        second = n;
    } else if (state.ChartPage == 1000) {
        second = n + 500;
    } else {
        return result;
    }
    // n is never negative, so this upper bound alone keeps the index inside Channel1.
    if (second > kLastReading) {
        return result;
    }
    const std::int32_t temperature = state.Channel1[static_cast<std::size_t>(second)];
    result.Hint = IntToStr(second) + "S       " + "Temp:" + IntToStr(temperature) + "℃";
    return result;
}

}  // namespace core
