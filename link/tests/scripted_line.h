// A scripted recorder on a Rig's port: every byte the core writes may queue
// one answer, and Pump() delivers each queued answer as its own receive event.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "link/protocol.h"
#include "testsupport/fakes.h"

namespace linktest {

struct ScriptedLine {
    explicit ScriptedLine(testsupport::Rig& rig) : rig_(rig) {
        rig_.port.onWrite = [this](std::uint8_t byte) {
            if (answer) {
                if (const std::optional<std::uint8_t> a = answer(byte)) {
                    queue_.push_back(*a);
                }
            }
        };
    }
    ScriptedLine(const ScriptedLine&) = delete;
    ScriptedLine& operator=(const ScriptedLine&) = delete;
    ~ScriptedLine() { rig_.port.onWrite = nullptr; }

    // What the recorder answers to a byte; no value: it stays silent.
    std::function<std::optional<std::uint8_t>(std::uint8_t)> answer;

    // Delivers queued answers one event each, oldest first, including the
    // answers that the core's handling makes the recorder send meanwhile.
    void Pump() {
        while (!queue_.empty()) {
            const std::uint8_t byte = queue_.front();
            queue_.pop_front();
            core::ReceiveData(rig_.station, &byte, 1);
        }
    }
    // Delivers only the oldest queued answer.
    void PumpOne() {
        if (!queue_.empty()) {
            const std::uint8_t byte = queue_.front();
            queue_.pop_front();
            core::ReceiveData(rig_.station, &byte, 1);
        }
    }
    void Drop() { queue_.clear(); }
    bool Idle() const { return queue_.empty(); }

private:
    testsupport::Rig& rig_;
    std::deque<std::uint8_t> queue_;
};

// The station's six parameters, given in wire order.
struct Parameters {
    int temp1, time1, temp2, time2, temp3, time3;
};
inline void SetParameters(core::RecorderState& st, const Parameters& p) {
    st.Temp1 = p.temp1;
    st.Time1 = p.time1;
    st.Temp2 = p.temp2;
    st.Time2 = p.time2;
    st.Temp3 = p.temp3;
    st.Time3 = p.time3;
}

// Feeds one receive event holding the given bytes.
inline void Receive(testsupport::Rig& rig, std::vector<std::uint8_t> bytes) {
    core::ReceiveData(rig.station, bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

// The bytes of a reading whose channels are a and b whole degrees.
struct ReadingBytes {
    std::uint8_t h1, l1, h2, l2, c;
};

inline ReadingBytes BytesFor(int a, int b, int checksumError = 0) {
    const int tenths1 = a * 10;
    const int tenths2 = b * 10;
    ReadingBytes r{static_cast<std::uint8_t>(tenths1 >> 8), static_cast<std::uint8_t>(tenths1 & 0xFF),
                   static_cast<std::uint8_t>(tenths2 >> 8), static_cast<std::uint8_t>(tenths2 & 0xFF), 0};
    r.c = static_cast<std::uint8_t>(r.h1 + r.l1 + r.h2 + r.l2 + checksumError);
    return r;
}

// One reading chain driven byte by byte, as the poll would begin it.
inline void Reading(testsupport::Rig& rig, const ReadingBytes& r) {
    core::SendCommand(rig.station, core::kCmdHigh1);
    Receive(rig, {r.h1});
    Receive(rig, {r.l1});
    Receive(rig, {r.h2});
    Receive(rig, {r.l2});
    Receive(rig, {r.c});
}

}  // namespace linktest
