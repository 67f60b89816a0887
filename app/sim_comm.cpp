#include "app/sim_comm.h"

#include <algorithm>
#include <vector>

#include "state/errors.h"

namespace station {

SimComm::SimComm(QObject* parent) : CommPort(parent), gap_(this) {
    gap_.setSingleShot(true);
    gap_.setTimerType(Qt::PreciseTimer);
    connect(&gap_, &QTimer::timeout, this, &SimComm::Deliver);
    line_.open = false;
}

void SimComm::OpenPort() {
    if (open_) {
        throw core::SystemError("This serial port already opened");
    }
    if (failOpen) {
        throw core::SystemError("Error opening serial port");
    }
    line_.TakePending();  // both buffers are emptied on open
    open_ = true;
    line_.open = true;
}

void SimComm::ClosePort() {
    if (!open_) {
        return;
    }
    open_ = false;
    line_.open = false;
    gap_.stop();
    line_.TakePending();
}

bool SimComm::WritePort(const std::uint8_t* buffer, std::size_t length) {
    if (!open_ || buffer == nullptr) {
        return false;
    }
    if (!line_.WritePort(buffer, length)) {
        return false;
    }
    if (line_.HasPending()) {
        // Answers that follow each other closely share one receive event,
        // so the gap counts from the latest one.
        gap_.start(core::kReadIntervalMs + std::max(0, recorder_.faults.replyDelayMs));
    }
    return true;
}

void SimComm::Deliver() {
    if (!open_) {
        return;
    }
    const std::vector<std::uint8_t> pending = line_.TakePending();
    // Taken out before any event is emitted: a receive handler may write
    // (new answers then wait for their own gap) or run a nested loop.
    for (std::size_t at = 0; at < pending.size(); at += core::kMaxReceiveBurst) {
        const std::size_t n = std::min<std::size_t>(core::kMaxReceiveBurst, pending.size() - at);
        emit ReceiveData(QByteArray(reinterpret_cast<const char*>(pending.data() + at), static_cast<qsizetype>(n)));
        if (!open_) {
            return;  // closed from within a handler
        }
    }
}

}  // namespace station
