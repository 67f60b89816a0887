// The serial line with the simulated recorder at its far end, for the demo
// program: writes reach the recorder at once, its answers come back as one
// receive event after the burst gap (plus the recorder's reply delay).
#pragma once

#include <QTimer>

#include "app/comm_port.h"
#include "sim/recorder.h"

namespace station {

class SimComm : public CommPort {
    Q_OBJECT
public:
    explicit SimComm(QObject* parent = nullptr);

    // "This serial port already opened" when open already; otherwise
    // fails only when told to (failOpen), with "Error opening serial port".
    void OpenPort() override;
    // Drops answers not yet delivered. Does nothing when closed.
    void ClosePort() override;
    bool IsOpen() const override { return open_; }
    // False, sending nothing, when closed. The answers are never delivered
    // from inside this call.
    bool WritePort(const std::uint8_t* buffer, std::size_t length) override;

    sim::Recorder& recorder() { return recorder_; }
    // Makes the next OpenPort fail, as with a missing port.
    bool failOpen = false;

private:
    void Deliver();

    sim::Recorder recorder_;
    sim::SimulatedPort line_{recorder_};
    QTimer gap_;
    bool open_ = false;
};

}  // namespace station
