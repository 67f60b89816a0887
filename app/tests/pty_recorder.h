// A pseudo-terminal whose far (master) side plays the recorder, for tests
// of the serial port. The slave path is what a SerialComm opens.
//
// The master is served by a thread of its own, as a real device would be:
// every byte from the PC goes through the responder, whose answer is
// written back at once (or after Faults::replyDelayMs with the simulated
// recorder). The fixture keeps a slave descriptor of its own in raw mode,
// so the master never sees a hang-up while the port under test is closed.
#pragma once

#include <sys/types.h>
#include <termios.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/recorder.h"

namespace testsupport {

class PtyRecorder {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Called on the fixture's thread for every byte from the PC.
    using Responder = std::function<Bytes(std::uint8_t)>;

    PtyRecorder();  // throws std::runtime_error when no pty can be had
    ~PtyRecorder();
    PtyRecorder(const PtyRecorder&) = delete;
    PtyRecorder& operator=(const PtyRecorder&) = delete;

    const std::string& SlavePath() const { return slavePath_; }

    // Starts answering with the responder (nothing: only record the bytes).
    void Start(Responder responder = {});
    // Starts answering as the simulated recorder, with its faults.
    void StartRecorder();
    // Stops the thread; the recorder may then be read from the caller.
    void Stop();
    // The simulated recorder: set it up before StartRecorder, read it after Stop.
    sim::Recorder& recorder() { return recorder_; }

    // Every byte received from the PC so far, in order.
    Bytes Received() const;
    std::size_t ReceivedCount() const;

    // The line settings the port under test has put on the terminal.
    termios LineSettings() const;

    // Writes bytes to the PC directly, from the calling thread.
    void Send(const Bytes& bytes);
    // Hangs up: closes the master and the fixture's slave descriptor, as if
    // the adapter were unplugged. Stops the thread first.
    void HangUp();

private:
    void Serve();
    void WriteAll(const Bytes& bytes);

    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    std::string slavePath_;
    Responder responder_;
    bool useRecorder_ = false;
    sim::Recorder recorder_;
    std::thread thread_;
    mutable std::mutex mutex_;
    Bytes received_;
    std::mutex writeMutex_;
};

// CPU time the whole process has used, in milliseconds.
inline double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace testsupport
