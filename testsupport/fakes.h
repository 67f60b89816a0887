// Small fakes of the outside world for core tests: port, clock, pause,
// and a Station that bundles them with a fresh RecorderState.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/station.h"
#include "state/clock.h"
#include "state/errors.h"
#include "state/port.h"
#include "testsupport/fake_display.h"
#include "testsupport/recording_canvas.h"

namespace testsupport {

class FakePort : public core::Port {
public:
    std::vector<std::uint8_t> written;
    bool open = true;
    // Called after each accepted write, e.g. by a scripted recorder.
    std::function<void(std::uint8_t)> onWrite;

    // Opening fails with the operator's text while openFails is set.
    bool openFails = false;
    int opens = 0;
    void OpenPort() override {
        ++opens;
        if (openFails) {
            throw core::SystemError("Error opening serial port");
        }
        open = true;
    }

    bool WritePort(const std::uint8_t* buffer, std::size_t length) override {
        if (!open) {
            return false;
        }
        for (std::size_t i = 0; i < length; ++i) {
            written.push_back(buffer[i]);
            if (onWrite) {
                onWrite(buffer[i]);
            }
        }
        return true;
    }
};

class FakeClock : public core::Clock {
public:
    core::LocalNow now{46372.0, 0.5};  // 16 Dec 2026, 12:00:00
    core::LocalNow Now() override { return now; }
    std::string ShortDate(double date) override { return "date:" + std::to_string(static_cast<long long>(date)); }
    std::string LongTime(double time) override {
        return "time:" + std::to_string(static_cast<long long>(time * 86400000.0 + 0.5));
    }
};

class FakePause : public core::Pause {
public:
    std::vector<int> pauses;
    void Sleep(int milliseconds) override { pauses.push_back(milliseconds); }
};

// A fresh state and fakes, wired into a Station.
struct Rig {
    core::RecorderState state;
    FakePort port;
    FakeDisplay display;
    RecordingCanvas canvas;
    FakeClock clock;
    FakePause pause;
    core::Station station{state, port, display, canvas, clock, pause};
};

}  // namespace testsupport
