// The core under any interleaving of receive events, poll ticks, operator
// commands, parameter-panel values, a lost port, and the simulated recorder
// with its faults. The input is read as a list of steps (see Step below);
// after every step the invariants hold or the target stops with a message.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/frame.h"
#include "fuzz/fuzz_check.h"
#include "link/commands.h"
#include "link/panel.h"
#include "link/protocol.h"
#include "sim/delivery.h"
#include "sim/recorder.h"
#include "state/display.h"
#include "state/errors.h"
#include "state/int_text.h"
#include "testsupport/fakes.h"

namespace {

// The input, consumed from the front; zeros once it runs out.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t Int() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | Byte();
        }
        return static_cast<std::int32_t>(v);
    }
    std::vector<std::uint8_t> Bytes(std::size_t n) {
        std::vector<std::uint8_t> out;
        while (out.size() < n && !Empty()) {
            out.push_back(Byte());
        }
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The chart image is 801 x 305. The live trace keeps every column inside
// it; rows above the image (negative) are drawn on purpose for 313 degrees
// and more and clipped by the canvas. No reading the recorder can send is
// below 0 degrees, so no row falls below the image.
class CheckingCanvas : public core::Canvas {
public:
    static constexpr int kWidth = 801;
    static constexpr int kHeight = 305;
    void SetPenColor(core::Color) override {}
    void SetPenWidth(int) override {}
    void SetPenStyle(core::PenStyle) override {}
    void SetFontSize(int) override {}
    void MoveTo(int x, int y) override { Point(x, y); }
    void LineTo(int x, int y) override { Point(x, y); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        FUZZ_CHECK(x1 >= 0 && y1 >= 0 && x2 <= kWidth && y2 <= kHeight);
    }
    // A text starts inside; its right end may pass the edge (the "S" of
    // the time axis does), the canvas clips it.
    void TextOut(int x, int y, const std::string&) override {
        FUZZ_CHECK(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    }

private:
    static void Point(int x, int y) {
        FUZZ_CHECK(x >= 0 && x < kWidth);
        FUZZ_CHECK(y < kHeight);
    }
};

// The parameters as the panel's OK left them; valid once an OK went through.
struct PanelValues {
    bool valid = false;
    std::int32_t temp1{}, time1{}, temp2{}, time2{}, temp3{}, time3{};
};

PanelValues Parameters(const core::RecorderState& st) {
    return {true, st.Temp1, st.Time1, st.Temp2, st.Time2, st.Temp3, st.Time3};
}

// One edit's text: empty (the parameter stays), the decimal text of any
// 32-bit value, or up to 15 bytes of any text (blanks, "$" hex, letters).
std::string EditText(Input& in) {
    switch (in.Byte() % 3) {
        case 0: return {};
        case 1: return core::IntToStr(in.Int());
        default: {
            const std::vector<std::uint8_t> bytes = in.Bytes(in.Byte() % 16);
            return {bytes.begin(), bytes.end()};
        }
    }
}

// The panel's OK with six texts from the input. All six convert or nothing
// is stored; after a stored OK every parameter is within its limits.
PanelValues PanelOk(core::RecorderState& st, core::Display& display, Input& in) {
    core::PanelTexts edits;
    for (std::string& edit : edits) {
        edit = EditText(in);
    }
    const PanelValues before = Parameters(st);
    try {
        core::PanelOk(st, display, edits);
    } catch (const core::SystemError&) {
        const PanelValues after = Parameters(st);
        FUZZ_CHECK(after.temp1 == before.temp1 && after.time1 == before.time1 && after.temp2 == before.temp2 &&
                   after.time2 == before.time2 && after.temp3 == before.temp3 && after.time3 == before.time3);
        return {};
    }
    FUZZ_CHECK(st.Temp1 >= 140 && st.Temp1 <= 200);
    FUZZ_CHECK(st.Temp2 >= 140 && st.Temp2 <= 299);
    FUZZ_CHECK(st.Temp3 >= 140 && st.Temp3 <= 299);
    FUZZ_CHECK(st.Time1 >= 0 && st.Time1 <= 255);
    FUZZ_CHECK(st.Time2 >= 0 && st.Time2 <= 255);
    FUZZ_CHECK(st.Time3 >= 0 && st.Time3 <= 255);
    return Parameters(st);
}

// The simulated recorder behind a port that notes the last byte written
// and can refuse to open again.
class LinePort : public core::Port {
public:
    explicit LinePort(sim::SimulatedPort& line) : line_(line) {}
    bool openFails = false;
    std::size_t writes = 0;
    std::uint8_t last = 0;
    bool WritePort(const std::uint8_t* buffer, std::size_t length) override {
        writes += length;
        if (length > 0) {
            last = buffer[length - 1];
        }
        return line_.WritePort(buffer, length);
    }
    void OpenPort() override {
        if (openFails) {
            throw core::SystemError("Error opening serial port");
        }
        line_.OpenPort();
    }

private:
    sim::SimulatedPort& line_;
};

// The pause after each parameter byte of a write: the byte just written is
// the parameter the acknowledgement count names, and a parameter that came
// through the panel's OK reaches the wire within its limits.
class CheckingPause : public core::Pause {
public:
    CheckingPause(const core::RecorderState& st, const LinePort& port, const PanelValues& ok)
        : st_(st), port_(port), ok_(ok) {}
    void Sleep(int) override {
        const std::uint8_t byte = port_.last;
        switch (st_.AckCount) {
            case 1: Check(byte, st_.Temp1, ok_.temp1, 140, 200); break;
            case 2: Check(byte, st_.Time1, ok_.time1, 0, 255); break;
            case 3: CheckSetPoint(byte, st_.Temp2, ok_.temp2); break;
            case 4: Check(byte, st_.Time2, ok_.time2, 0, 255); break;
            case 5: CheckSetPoint(byte, st_.Temp3, ok_.temp3); break;
            case 6: Check(byte, st_.Time3, ok_.time3, 0, 255); break;
            default: FUZZ_CHECK(!"a pause outside a parameter write");
        }
    }

private:
    void Check(std::uint8_t byte, std::int32_t value, std::int32_t fromPanel, int lo, int hi) const {
        FUZZ_CHECK(byte == static_cast<std::uint8_t>(value & 0xFF));
        if (ok_.valid && value == fromPanel) {
            FUZZ_CHECK(byte >= lo && byte <= hi);
        }
    }
    void CheckSetPoint(std::uint8_t byte, std::int32_t value, std::int32_t fromPanel) const {
        FUZZ_CHECK(byte == core::EncodeSetPoint(value));
        if (ok_.valid && value == fromPanel) {
            const std::int32_t sent = core::DecodeSetPoint(byte);
            FUZZ_CHECK(sent == value && sent >= 140 && sent <= 299);
        }
    }
    const core::RecorderState& st_;
    const LinePort& port_;
    const PanelValues& ok_;
};

struct Rig {
    sim::Recorder recorder;
    sim::SimulatedPort line{recorder};
    LinePort port{line};
    core::RecorderState state;
    core::NoDisplay display;
    CheckingCanvas canvas;
    testsupport::FakeClock clock;
    PanelValues ok;
    CheckingPause pause{state, port, ok};
    core::Station station{state, port, display, canvas, clock, pause};
};

void CheckState(const core::RecorderState& st) {
    FUZZ_CHECK(st.ReadingIndex >= 0 && st.ReadingIndex <= core::kLastReading);
    FUZZ_CHECK(st.ProfileLength >= 0 && st.ProfileLength <= core::kLastReading);
    // Each plotted reading was asked for and has its own number; the first
    // of a run is not plotted. So noise cannot plot a reading twice.
    FUZZ_CHECK(st.PlottedCount >= 0 && st.PlottedCount <= (st.ReadingIndex > 0 ? st.ReadingIndex - 1 : 0));
}

void Command(Rig& r, void (*command)(core::Station&)) {
    try {
        command(r.station);
    } catch (const core::SystemError&) {
        // The port could not be opened again; the command sent nothing.
    }
}

// One step; the first byte says which.
enum Step : std::uint8_t {
    kReceive,      // a receive event of any length, bytes from the input
    kTick,         // the poll timer
    kDeliver,      // up to n receive events of the recorder's answers
    kRun,
    kStop,
    kLoad,
    kSend,
    kPanelOk,      // the panel's OK with six edit texts from the input
    kFaults,       // the recorder's faults
    kLosePort,     // the port goes away; later opens may fail
    kLineDrops,    // the recorder's answers lost on the line
    kSteps
};

void RunSteps(Rig& r, Input& in) {
    core::ResetChart(r.state, r.canvas);  // start-up with the port open
    while (!in.Empty()) {
        switch (in.Byte() % kSteps) {
            case kReceive: {
                std::size_t length = in.Byte();
                if (length == 255) {
                    length = static_cast<std::size_t>((in.Byte() << 8) | in.Byte()) % 5000;
                }
                const std::vector<std::uint8_t> bytes = in.Bytes(length);
                const std::size_t n = bytes.size() > 65535 ? 65535 : bytes.size();
                core::ReceiveData(r.station, bytes.data(), static_cast<std::uint16_t>(n));
                break;
            }
            case kTick: {
                const std::int32_t plotted = r.state.PlottedCount;
                const std::size_t writes = r.port.writes;
                core::PollTick(r.station);
                if (plotted >= 999) {
                    FUZZ_CHECK(r.port.writes == writes);  // no poll after the 999th plotted reading
                }
                break;
            }
            case kDeliver: sim::DeliverPending(r.line, r.station, 1 + in.Byte() % 16); break;
            case kRun: Command(r, core::RunCommand); break;
            case kStop: Command(r, core::StopCommand); break;
            case kLoad: Command(r, core::ParameterLoadCommand); break;
            case kSend: Command(r, core::ParameterSendCommand); break;
            case kPanelOk: {
                const PanelValues taken = PanelOk(r.state, r.display, in);
                if (taken.valid) {
                    r.ok = taken;
                }
                break;
            }
            case kFaults: {
                const std::uint8_t f = in.Byte();
                r.recorder.faults.silent = (f & 1) != 0;
                r.recorder.faults.silentToStart = (f & 2) != 0;
                r.recorder.faults.wrongAnswers = (f & 4) != 0;
                r.recorder.faults.corruptChecksum = (f & 8) != 0;
                r.recorder.faults.extraBytes = (f >> 4) & 3;
                break;
            }
            case kLosePort: {
                const std::uint8_t f = in.Byte();
                if ((f & 1) != 0) {
                    r.line.open = false;
                    core::PortLost(r.station);
                }
                r.port.openFails = (f & 2) != 0;
                break;
            }
            case kLineDrops: r.line.TakePending(); break;
            default: break;
        }
        CheckState(r.state);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    auto rig = std::make_unique<Rig>();
    RunSteps(*rig, in);
    return 0;
}
