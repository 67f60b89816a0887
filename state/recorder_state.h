// The one record behind the whole program: parameters, channel arrays,
// reading counters, protocol state, run and link flags, chart scales.
// The program owns exactly one; handlers receive it by reference.
#pragma once

#include <array>
#include <cstdint>

namespace core {

inline constexpr int kChannelSize = 1001;  // readings 0..1000
inline constexpr int kLastReading = 1000;

using ChannelArray = std::array<std::int32_t, kChannelSize>;

struct RecorderState {
    float XScale{};                 // chart pixels per reading (1.502)
    float YScale{};                 // chart pixels per degree (0.9)
    std::uint8_t RxByte{};          // first byte of the latest receive event
    std::uint8_t TxByte{};          // byte handed to the port by SendCommand
    std::uint8_t LastCommand{};     // selects how the next received byte is read
    std::int32_t ProfileLength{};
    std::int32_t ReadingIndex{};
    std::int32_t PlottedCount{};
    std::int32_t LoopIndex{};
    std::int32_t AckCount{};
    std::int32_t LastGood1{};
    std::int32_t LastGood2{};
    std::int32_t ReadingChecksum{};
    ChannelArray Channel1{};
    ChannelArray Channel2{};
    std::int32_t PeakTemp{};
    std::int32_t PendingHigh{};
    double StartTime{};             // fraction of a day (local time of day)
    double StartDate{};             // whole days since 30 December 1899
    std::int32_t LinkAlive{};       // 0 waiting for start reply, 1 started/reset, 2 stopped
    std::int32_t Polling{};
    std::int32_t RunRequested{};
    std::int32_t Temp1{};
    std::int32_t Time1{};
    std::int32_t Temp2{};
    std::int32_t Temp3{};
    std::int32_t Time2{};
    std::int32_t Time3{};
    std::int32_t SilentTicks{};
    std::int32_t ChartPage{};       // 500 first page, 1000 second page, 0 before any frame
    std::int32_t PrevPlot1{};
    std::int32_t PrevPlot2{};
    std::int32_t RolloverPending{};
};

}  // namespace core
