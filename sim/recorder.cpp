#include "sim/recorder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "link/protocol.h"

namespace sim {
namespace {

// The oven, in degrees Celsius.
constexpr double kAmbient = 25.0;
constexpr double kHottest = 350.0;       // set points beyond this are held here
constexpr double kPreheatRate = 1.5;     // degrees per second up to temp1
constexpr double kReflowRate = 2.0;      // between the set points after the soak
constexpr double kCoolingSeconds = 80.0; // time constant of the cool-down
constexpr int kLagSeconds = 3;           // channel 2 follows channel 1 this late
constexpr double kChannel2Offset = 1.0;  // and this much cooler

double SetPoint(int value) { return std::clamp(static_cast<double>(value), 0.0, kHottest); }
double Hold(int seconds) { return std::max(0, seconds); }

// Channel-1 temperature at time t (seconds since the start of the run):
// ramp to temp1, soak for time1, ramp to temp2, hold for time2, move to
// temp3, hold for time3, then cool exponentially toward ambient. Every
// piece is continuous and no faster than about 4 degrees per second.
double OvenAt(const Recorder& r, double t) {
    struct Leg {
        double seconds;
        double to;
    };
    const double t1 = SetPoint(r.temp1);
    const double t2 = SetPoint(r.temp2);
    const double t3 = SetPoint(r.temp3);
    const Leg legs[] = {
        {std::abs(t1 - kAmbient) / kPreheatRate, t1},
        {Hold(r.time1), t1},
        {std::abs(t2 - t1) / kReflowRate, t2},
        {Hold(r.time2), t2},
        {std::abs(t3 - t2) / kReflowRate, t3},
        {Hold(r.time3), t3},
    };
    double from = kAmbient;
    double elapsed = std::max(0.0, t);
    for (const Leg& leg : legs) {
        if (elapsed < leg.seconds) {
            return from + (leg.to - from) * (elapsed / leg.seconds);
        }
        elapsed -= leg.seconds;
        from = leg.to;
    }
    return kAmbient + (from - kAmbient) * std::exp(-elapsed / kCoolingSeconds);
}

int Tenths(double degrees) {
    return static_cast<int>(std::clamp(std::lround(degrees * 10.0), 0L, 65535L));
}

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

std::pair<int, int> Recorder::TemperatureTenths(int second) const {
    return {Tenths(OvenAt(*this, second)), Tenths(OvenAt(*this, second - kLagSeconds) - kChannel2Offset)};
}

bool Recorder::Recording() const { return recording_; }

int Recorder::ReadingsServed() const { return served_; }

std::vector<std::uint8_t> Recorder::OnByte(std::uint8_t byte) {
    if (faults.silent) {
        return {};
    }
    std::vector<std::uint8_t> answer = Answer(byte);
    if (answer.empty()) {
        return answer;
    }
    if (faults.wrongAnswers) {
        std::fill(answer.begin(), answer.end(), std::uint8_t{0xEE});
    }
    // The extra bytes repeat the answer, so a PC that read past the first
    // byte of a burst would take them for answers to its next commands.
    answer.insert(answer.end(), static_cast<std::size_t>(std::max(0, faults.extraBytes)), answer.front());
    return answer;
}

std::vector<std::uint8_t> Recorder::Answer(std::uint8_t byte) {
    if (parametersOwed_ > 0) {
        TakeParameter(byte);
        return {core::kCmdWriteParameters};
    }
    switch (byte) {
        case core::kCmdStart:
            if (faults.silentToStart) {
                return {};  // the start command is lost: no answer, no run
            }
            recording_ = true;
            served_ = 0;
            return {core::kCmdStart};
        case core::kCmdStop:
            recording_ = false;
            return {core::kCmdStop};
        case core::kCmdWriteParameters:
            parametersOwed_ = 6;
            return {core::kCmdWriteParameters};
        case core::kCmdReadParameters:
            return {core::kCmdReadParameters};
        case core::kCmdReadTemp1:
            return {Byte(temp1)};
        case core::kCmdReadTime1:
            return {Byte(time1)};
        case core::kCmdReadTemp2:
            return {core::EncodeSetPoint(temp2)};
        case core::kCmdReadTime2:
            return {Byte(time2)};
        case core::kCmdReadTemp3:
            return {core::EncodeSetPoint(temp3)};
        case core::kCmdReadTime3:
            return {Byte(time3)};
        case core::kCmdHigh1:
            BeginReading();
            return {reading_.high1};
        case core::kCmdLow1:
            return {reading_.low1};
        case core::kCmdHigh2:
            return {reading_.high2};
        case core::kCmdLow2:
            return {reading_.low2};
        case core::kCmdChecksum:
            return {static_cast<std::uint8_t>(reading_.checksum + (faults.corruptChecksum ? 1 : 0))};
        default:
            return {};  // not a command this recorder knows
    }
}

// The bytes after an acknowledged 3, in wire order.
void Recorder::TakeParameter(std::uint8_t byte) {
    switch (6 - parametersOwed_) {
        case 0: temp1 = byte; break;
        case 1: time1 = byte; break;
        case 2: temp2 = core::DecodeSetPoint(byte); break;
        case 3: time2 = byte; break;
        case 4: temp3 = core::DecodeSetPoint(byte); break;
        default: time3 = byte; break;
    }
    parametersOwed_ -= 1;
}

// Each 34 measures the next second of the run.
void Recorder::BeginReading() {
    served_ += 1;
    const auto [one, two] = TemperatureTenths(served_);
    reading_.high1 = Byte(one >> 8);
    reading_.low1 = Byte(one);
    reading_.high2 = Byte(two >> 8);
    reading_.low2 = Byte(two);
    reading_.checksum = Byte(reading_.high1 + reading_.low1 + reading_.high2 + reading_.low2);
}

SimulatedPort::SimulatedPort(Recorder& recorder) : recorder_(recorder) {}

bool SimulatedPort::WritePort(const std::uint8_t* buffer, std::size_t length) {
    if (!open) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const std::vector<std::uint8_t> answer = recorder_.OnByte(buffer[i]);
        pending_.insert(pending_.end(), answer.begin(), answer.end());
    }
    return true;
}

bool SimulatedPort::HasPending() const { return !pending_.empty(); }

std::vector<std::uint8_t> SimulatedPort::TakePending() { return std::exchange(pending_, {}); }

}  // namespace sim
