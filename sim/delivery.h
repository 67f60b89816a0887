// Hands the simulated recorder's answers to the core, one receive event
// per burst, as the serial component would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "link/protocol.h"
#include "sim/recorder.h"

namespace sim {

// Delivers what the recorder has sent as one receive event (split at 2048
// bytes), repeating while the core's handling makes it answer again; stops
// after maxEvents events. Returns the number of events delivered.
inline int DeliverPending(SimulatedPort& port, core::Station& station, int maxEvents = 10000) {
    constexpr auto largest = static_cast<std::size_t>(core::kMaxReceiveBurst);
    int events = 0;
    while (port.HasPending() && events < maxEvents) {
        const std::vector<std::uint8_t> burst = port.TakePending();
        for (std::size_t at = 0; at < burst.size(); at += largest) {
            const std::size_t length = std::min(burst.size() - at, largest);
            core::ReceiveData(station, burst.data() + at, static_cast<std::uint16_t>(length));
            ++events;
        }
    }
    return events;
}

}  // namespace sim
