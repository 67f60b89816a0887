// The narrow write side of the serial line, and its opening. Received
// bytes come back to the core through ReceiveData, one call per
// receive event.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

// A receive event ends when no further byte comes within this interval...
inline constexpr int kReadIntervalMs = 10;
// ...or when this many bytes have come.
inline constexpr int kMaxReceiveBurst = 2048;

class Port {
public:
    virtual ~Port() = default;
    // Copies the bytes and returns at once; false, sending nothing,
    // when the port is not open.
    virtual bool WritePort(const std::uint8_t* buffer, std::size_t length) = 0;
    // Opens the port with its settings, the same port as at start-up.
    // Throws SystemError with the operator's text ("Error opening serial
    // port"); the port is then left closed.
    virtual void OpenPort() = 0;
};

}  // namespace core
