#include "sim/recorder.h"

// Placeholder until the simulated recorder is written.
namespace sim {
std::vector<std::uint8_t> Recorder::OnByte(std::uint8_t) { return {}; }
bool Recorder::Recording() const { return false; }
int Recorder::ReadingsServed() const { return 0; }
std::pair<int, int> Recorder::TemperatureTenths(int) const { return {250, 250}; }
SimulatedPort::SimulatedPort(Recorder& recorder) : recorder_(recorder) {}
bool SimulatedPort::WritePort(const std::uint8_t*, std::size_t) { return open; }
bool SimulatedPort::HasPending() const { return !pending_.empty(); }
std::vector<std::uint8_t> SimulatedPort::TakePending() { return std::move(pending_); }
}  // namespace sim
