#include "link/protocol.h"

#include <cstdlib>

#include "chart/frame.h"
#include "chart/live_trace.h"
#include "state/int_text.h"

namespace core {
namespace {

// The reading value: (high x 256 + low) div 10, whole degrees.
void StoreChannel(RecorderState& st, ChannelArray& channel, std::uint8_t low) {
    st.PendingHigh = st.PendingHigh << 8;
    if (st.ReadingIndex >= 0 && st.ReadingIndex <= kLastReading) {
        channel[static_cast<std::size_t>(st.ReadingIndex)] = (st.PendingHigh + low) / 10;
    }
}

void AddToChecksum(RecorderState& st, std::uint8_t byte) {
    st.ReadingChecksum += byte;
    if (st.ReadingChecksum >= 256) {
        st.ReadingChecksum -= 256;
    }
}

void StartOfRun(Station& s) {
    RecorderState& st = s.state;
    SendCommand(s, kCmdStart);
    st.ReadingIndex = 0;
    st.PlottedCount = 0;
    ResetChart(st, s.canvas);
    s.display.SetStatusText("Waitting...");
    st.SilentTicks = 0;
    st.LinkAlive = 0;
    st.PeakTemp = 0;
    const LocalNow now = s.clock.Now();
    s.display.SetText(Field::StartDateLabel, s.clock.ShortDate(now.date));
    s.display.SetText(Field::StartTimeLabel, s.clock.LongTime(now.time));
    st.StartTime = now.time;
    st.StartDate = now.date;
    st.RunRequested = 0;
    s.held = {};  // Save writes this run from now on, not a file opened before
    if (s.runEvents != nullptr) {
        s.runEvents->RunStarted();
    }
}

void ReadBackComplete(Station& s, std::uint8_t answer) {
    RecorderState& st = s.state;
    st.Time3 = answer;
    s.display.SetText(Field::Temp1Edit, IntToStr(st.Temp1));
    s.display.SetText(Field::Time1Edit, IntToStr(st.Time1));
    s.display.SetText(Field::Temp2Edit, IntToStr(st.Temp2));
    s.display.SetText(Field::Time2Edit, IntToStr(st.Time2));
    s.display.SetText(Field::Temp3Edit, IntToStr(st.Temp3));
    s.display.SetText(Field::Time3Edit, IntToStr(st.Time3));
    if (st.RunRequested == 1) {
        StartOfRun(s);
    }
}

// Answer to 34: a reading's first reply advances the index. A reading that
// would pass the end of the channel arrays is not begun: the reply is
// dropped and the chain ends here, so nothing is stored past reading 1000.
void HighByte1(Station& s, std::uint8_t h1) {
    RecorderState& st = s.state;
    if (st.ReadingIndex >= kLastReading) {
        return;
    }
    st.ReadingIndex += 1;
    st.ProfileLength = st.ReadingIndex;
    st.ReadingChecksum = h1;
    st.PendingHigh = h1;
    SendCommand(s, kCmdLow1);
}

// Answer to 36: filter, check, show and plot the finished reading.
void ChecksumByte(Station& s, std::uint8_t c) {
    RecorderState& st = s.state;
    const std::int32_t i = st.ReadingIndex;
    if (i < 0 || i > kLastReading) {
        return;
    }
    auto& ch1 = st.Channel1[static_cast<std::size_t>(i)];
    auto& ch2 = st.Channel2[static_cast<std::size_t>(i)];
    // 1. Spike filter, from the second reading on.
    if (i > 1) {
        if (std::llabs(static_cast<long long>(ch1) - st.LastGood1) > 10) {
            ch1 = st.LastGood1;
        }
        if (std::llabs(static_cast<long long>(ch2) - st.LastGood2) > 10) {
            ch2 = st.LastGood2;
        }
    }
    // 2. Checksum.
    if (c == st.ReadingChecksum) {
        st.LastGood1 = ch1;
        st.LastGood2 = ch2;
    } else {
        if (i == 1) {
            st.LastGood1 = 45;
            st.LastGood2 = 45;
        }
        ch1 = st.LastGood1;
        ch2 = st.LastGood2;
    }
    // 3. The first reading of a run is stored only.
    if (i <= 1) {
        return;
    }
    // 4.-6.
    s.display.SetText(Field::CurrentTempLabel, "Temp:  " + IntToStr(ch1) + " ℃");
    if (ch1 > st.PeakTemp) {
        st.PeakTemp = ch1;
    }
    s.display.SetText(Field::PeakLabel, IntToStr(st.PeakTemp) + " ℃");
    PlotReading(st, s.canvas, s.display, ch1, ch2);
    if (s.runEvents != nullptr) {
        s.runEvents->ReadingPlotted();
    }
}

// One acknowledgement of a parameter write.
void Acknowledge(Station& s) {
    RecorderState& st = s.state;
    st.AckCount += 1;
    if (st.AckCount == 7) {
        s.display.ShowMessage("Finished!");
    }
    // Read AckCount again: the message may have let further acknowledgements in.
    std::int32_t value = 0;
    switch (st.AckCount) {
        case 6: value = st.Time3; break;
        case 5: value = EncodeSetPoint(st.Temp3); break;
        case 4: value = st.Time2; break;
        case 3: value = EncodeSetPoint(st.Temp2); break;
        case 2: value = st.Time1; break;
        case 1: value = st.Temp1; break;
        default: return;
    }
    SendCommand(s, static_cast<std::uint8_t>(value & 0xFF));
    st.LastCommand = kCmdWriteParameters;
    s.pause.Sleep(100);
}

// Whether a byte answers the command waiting for it. An answer other than 4
// to command 4, or other than 3 while a write waits, is no answer: the
// chain stays where it is and a later correct byte continues it.
bool Answers(std::uint8_t command, std::uint8_t rx) {
    if (command == kCmdWriteParameters || command == kCmdReadParameters) {
        return rx == command;
    }
    return true;
}

}  // namespace

std::uint8_t EncodeSetPoint(std::int32_t value) {
    if (value > 255) {
        return static_cast<std::uint8_t>((value - 200) & 0xFF);
    }
    return static_cast<std::uint8_t>(value & 0xFF);
}

std::int32_t DecodeSetPoint(std::uint8_t byte) {
    return byte < 100 ? byte + 200 : byte;
}

void SendCommand(Station& s, std::uint8_t command) {
    s.state.LastCommand = command;
    s.state.TxByte = command;
    s.line.answerOwed = true;
    s.port.WritePort(&s.state.TxByte, 1);
}

void ReceiveData(Station& s, const std::uint8_t* buffer, std::uint16_t bufferLength) {
    if (buffer == nullptr || bufferLength == 0) {
        return;
    }
    RecorderState& st = s.state;
    st.RxByte = buffer[0];
    const std::uint8_t rx = st.RxByte;
    // Line noise, an echo, or a second byte after the answer: the last byte
    // sent has had its answer, and a stray byte is not read as another one.
    if (!s.line.answerOwed || !Answers(st.LastCommand, rx)) {
        return;
    }
    s.line.answerOwed = false;  // sending the next byte of a chain owes again
    switch (st.LastCommand) {
        case kCmdStart:
            st.LinkAlive = 1;
            if (rx == 1) {
                s.display.SetStatusText("Running...");
                st.SilentTicks = 0;
                st.Polling = 1;
            }
            break;
        case kCmdStop:
            st.LinkAlive = 2;
            if (rx == 2) {
                s.display.SetStatusText("Stop");
                st.SilentTicks = 0;
                st.Polling = 1;
                if (s.runEvents != nullptr) {
                    s.runEvents->RunEnded();
                }
            }
            break;
        case kCmdWriteParameters:
            Acknowledge(s);
            break;
        case kCmdReadParameters:
            SendCommand(s, kCmdReadTemp1);
            break;
        case kCmdReadTemp1:
            st.Temp1 = rx;
            SendCommand(s, kCmdReadTime1);
            break;
        case kCmdReadTime1:
            st.Time1 = rx;
            SendCommand(s, kCmdReadTemp2);
            break;
        case kCmdReadTemp2:
            st.Temp2 = DecodeSetPoint(rx);
            SendCommand(s, kCmdReadTime2);
            break;
        case kCmdReadTime2:
            st.Time2 = rx;
            SendCommand(s, kCmdReadTemp3);
            break;
        case kCmdReadTemp3:
            st.Temp3 = DecodeSetPoint(rx);
            SendCommand(s, kCmdReadTime3);
            break;
        case kCmdReadTime3:
            ReadBackComplete(s, rx);
            break;
        case kCmdHigh1:
            HighByte1(s, rx);
            break;
        case kCmdLow1:
            AddToChecksum(st, rx);
            StoreChannel(st, st.Channel1, rx);
            SendCommand(s, kCmdHigh2);
            break;
        case kCmdHigh2:
            st.PendingHigh = rx;
            AddToChecksum(st, rx);
            SendCommand(s, kCmdLow2);
            break;
        case kCmdLow2:
            AddToChecksum(st, rx);
            StoreChannel(st, st.Channel2, rx);
            SendCommand(s, kCmdChecksum);
            break;
        case kCmdChecksum:
            ChecksumByte(s, rx);
            break;
        default:
            break;  // no command of ours is waiting for this byte
    }
}

}  // namespace core
