#include "link/commands.h"

#include "link/protocol.h"

namespace core {

void Timer1Timer(Station& s) {
    RecorderState& st = s.state;
    st.SilentTicks += 1;
    if (st.SilentTicks > 3 && st.LinkAlive == 0) {
        s.display.SetStatusText("fault");
    }
    if (st.Polling == 1 && st.PlottedCount < 999) {
        SendCommand(s, kCmdHigh1);
    }
}

void RUN_buttonClick(Station& s) {
    RecorderState& st = s.state;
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

void STOP_ButtonClick(Station& s) {
    s.state.RunRequested = 0;
    SendCommand(s, kCmdStop);
}

void PARAMETERRECORD1Click(Station& s) {
    SendCommand(s, kCmdReadParameters);
    s.state.AckCount = 0;
}

void PARAMETERSAVE1Click(Station& s) {
    SendCommand(s, kCmdWriteParameters);
}

}  // namespace core
