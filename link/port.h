// The narrow write side of the serial line. Received bytes come back to
// the core through Comm1ReceiveData, one call per receive event.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

class Port {
public:
    virtual ~Port() = default;
    // Copies the bytes and returns at once; false, sending nothing,
    // when the port is not open.
    virtual bool WritePort(const std::uint8_t* buffer, std::size_t length) = 0;
};

}  // namespace core
