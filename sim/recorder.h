// A simulated recorder: the device side of the one-byte protocol, with a
// simple oven model for its temperatures and switches to make it misbehave.
// No Qt; used in-process by tests, over a pseudo-terminal, and by the demo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "state/port.h"

namespace sim {

// Ways to misbehave; all off by default.
struct Faults {
    bool silent = false;           // answers nothing at all
    bool silentToStart = false;    // does not answer the start command 1
    bool wrongAnswers = false;     // answers every command with 0xEE instead
    bool corruptChecksum = false;  // the checksum byte of a reading is off by one
    int extraBytes = 0;            // this many more bytes after every answer, in the same burst
    int replyDelayMs = 0;          // the transport delivers each answer this late
};

class Recorder {
public:
    // The recorder's six parameters as it holds them.
    int temp1 = 150, time1 = 90, temp2 = 245, time2 = 60, temp3 = 230, time3 = 40;
    Faults faults;

    // The six parameters in wire order, set together.
    struct Parameters {
        int temp1, time1, temp2, time2, temp3, time3;
    };
    void SetParameters(const Parameters& p) {
        temp1 = p.temp1;
        time1 = p.time1;
        temp2 = p.temp2;
        time2 = p.time2;
        temp3 = p.temp3;
        time3 = p.time3;
    }

    // One byte from the PC; returns the bytes the recorder sends back
    // (empty when it stays silent). Parameter bytes of a write are taken
    // whatever their value.
    std::vector<std::uint8_t> OnByte(std::uint8_t byte);

    bool Recording() const;
    int ReadingsServed() const;
    // Channel 1 and channel 2 in tenths of a degree at second t of a run,
    // following the parameters: ambient, ramp, soak near temp1 for time1 s,
    // reflow up to temp2/temp3, cool down; channel 2 a few degrees behind.
    std::pair<int, int> TemperatureTenths(int second) const;

    // The reading the chain 35, 37, 38, 36 is answering: its four data
    // bytes and checksum, as last begun by 34.
    struct Reading {
        std::uint8_t high1{}, low1{}, high2{}, low2{}, checksum{};
    };
    Reading CurrentReading() const { return reading_; }
    // Parameter bytes still expected by a write in progress (0 to 6).
    int ParametersOwed() const { return parametersOwed_; }

private:
    std::vector<std::uint8_t> Answer(std::uint8_t byte);
    void TakeParameter(std::uint8_t byte);
    void BeginReading();

    bool recording_ = false;
    int served_ = 0;          // readings begun since the last start
    int parametersOwed_ = 0;  // bytes of a parameter write still to take
    Reading reading_{};
};

// The recorder behind an in-process port: writes go to the recorder, its
// answers wait until the owner delivers them as one receive event.
class SimulatedPort : public core::Port {
public:
    explicit SimulatedPort(Recorder& recorder);
    bool open = true;
    bool WritePort(const std::uint8_t* buffer, std::size_t length) override;
    void OpenPort() override { open = true; }
    bool HasPending() const;
    std::vector<std::uint8_t> TakePending();  // everything not yet delivered, in order

private:
    Recorder& recorder_;
    std::vector<std::uint8_t> pending_;
};

}  // namespace sim
