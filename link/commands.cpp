#include "link/commands.h"

#include "link/protocol.h"

namespace core {
namespace {

// A read-back (4 to 10) or a parameter write (3 and its six bytes) is
// waiting for its answer.
bool ChainWaits(const Station& s) {
    const std::uint8_t command = s.state.LastCommand;
    const bool chain = command == kCmdWriteParameters ||
                       (command >= kCmdReadParameters && command <= kCmdReadTime3);
    return chain && s.line.answerOwed;
}

// Run, Parameter Load and Parameter Send open a lost port again before
// they send; when that fails, the error ends the command unsent.
void OpenLostPort(Station& s) {
    if (!s.line.portLost) {
        return;
    }
    s.port.OpenPort();
    s.line.portLost = false;
}

}  // namespace

void PollTick(Station& s) {
    RecorderState& st = s.state;
    st.SilentTicks += 1;
    if (st.SilentTicks > 3 && st.LinkAlive == 0) {
        s.display.SetStatusText("fault");
    }
    // A poll would take the line from a chain that waits for its answer:
    // such a tick sends nothing, but never two ticks in a row, so a
    // recorder that fell silent mid-chain does not stop the polling.
    const bool poll = st.Polling == 1 && st.PlottedCount < 999;
    const bool leaveToChain = poll && ChainWaits(s) && !s.line.tickSkipped;
    s.line.tickSkipped = leaveToChain;
    if (poll && !leaveToChain) {
        SendCommand(s, kCmdHigh1);
    }
}

void RunCommand(Station& s) {
    RecorderState& st = s.state;
    OpenLostPort(s);
    SendCommand(s, kCmdReadParameters);
    st.AckCount = 0;
    st.RunRequested = 1;
    st.ProfileLength = 0;
    st.PeakTemp = 0;
    st.RolloverPending = 1;
    for (st.LoopIndex = 0; st.LoopIndex <= kLastReading; ++st.LoopIndex) {
        st.Channel1[static_cast<std::size_t>(st.LoopIndex)] = 0;
    }
}

void StopCommand(Station& s) {
    s.state.RunRequested = 0;
    SendCommand(s, kCmdStop);
}

void ParameterLoadCommand(Station& s) {
    OpenLostPort(s);
    SendCommand(s, kCmdReadParameters);
    s.state.AckCount = 0;
}

void ParameterSendCommand(Station& s) {
    OpenLostPort(s);
    SendCommand(s, kCmdWriteParameters);
}

void PortLost(Station& s) {
    s.line.portLost = true;
    s.line.answerOwed = false;  // nothing will answer what went out before
    s.display.SetStatusText("fault");
    s.state.Polling = 0;
    if (s.runEvents != nullptr) {
        s.runEvents->RunEnded();
    }
}

}  // namespace core
