// The one-byte command protocol with the recorder.
#pragma once

#include <cstdint>

#include "link/station.h"

namespace core {

// Command bytes.
enum : std::uint8_t {
    kCmdStart = 1,
    kCmdStop = 2,
    kCmdWriteParameters = 3,
    kCmdReadParameters = 4,
    kCmdReadTemp1 = 5,
    kCmdReadTime1 = 6,
    kCmdReadTemp2 = 7,
    kCmdReadTime2 = 8,
    kCmdReadTemp3 = 9,
    kCmdReadTime3 = 10,
    kCmdHigh1 = 34,
    kCmdLow1 = 35,
    kCmdChecksum = 36,
    kCmdHigh2 = 37,
    kCmdLow2 = 38,
};

// Temp2/Temp3 travel in one byte: above 255 as value - 200 (mod 256),
// otherwise the low 8 bits; a byte below 100 reads as byte + 200.
std::uint8_t EncodeSetPoint(std::int32_t value);
std::int32_t DecodeSetPoint(std::uint8_t byte);

// Sends one byte and owes it an answer.
void SendCommand(Station& s, std::uint8_t command);

// One receive event: only its first byte counts, and only when the last
// byte sent is still owed its answer.
void ReceiveData(Station& s, const std::uint8_t* buffer, std::uint16_t bufferLength);

}  // namespace core
