/*
 * Plays the far side of a serial line on a pseudo-terminal: the code under test opens the slave by
 * its path while a service thread reads the master, notes each byte and writes back the answer of
 * the simulated recorder or of a given function. Start and StartRecorder end a running thread
 * before they choose who answers. Stop wakes the thread through a pipe and joins it. One mutex
 * guards the list of bytes, another keeps writes from two threads apart.
 */
#include "app/tests/pty_recorder.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>


namespace testsupport {

namespace {

// Resets the descriptor to -1, so a second call does nothing, as when the destructor runs after
// HangUp.
void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

PtyRecorder::PtyRecorder() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The destructor does not run when a constructor throws, so each failure from here on closes
    // by hand what is open.
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        CloseFd(master_);
        throw std::runtime_error("no pseudo-terminal");
    }
    const char* name = ::ptsname(master_);
    if (name == nullptr) {
        CloseFd(master_);
        throw std::runtime_error("no pseudo-terminal name");
    }
    slavePath_ = name;
    // Our own slave descriptor keeps the line up while the port under test
    // is closed; raw mode so nothing is echoed or translated before the
    // port sets its own settings.
    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio{};
    if (slave_ < 0 || ::tcgetattr(slave_, &tio) != 0) {
        CloseFd(slave_);
        CloseFd(master_);
        throw std::runtime_error("pseudo-terminal slave refused");
    }
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        CloseFd(slave_);
        CloseFd(master_);
        throw std::runtime_error("no pipe");
    }
}

PtyRecorder::~PtyRecorder() {
    Stop();
    CloseFd(slave_);
    CloseFd(master_);
    CloseFd(wake_[0]);
    CloseFd(wake_[1]);
}

void PtyRecorder::Start(Responder responder) {
    // The thread must be gone before its responder changes, and assigning to a std::thread that is
    // still joinable would end the program.
    Stop();
    responder_ = std::move(responder);
    useRecorder_ = false;
    thread_ = std::thread([this] { Serve(); });
}

void PtyRecorder::StartRecorder() {
    Stop();
    responder_ = {};
    useRecorder_ = true;
    thread_ = std::thread([this] { Serve(); });
}

void PtyRecorder::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    const char stop = 1;
    while (::write(wake_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    // Serve does not read the wake byte, so it is still in the pipe. Left there, it would end the
    // next thread at its first poll.
    char drain[16];
    while (::read(wake_[0], drain, sizeof drain) > 0) {
    }
}

PtyRecorder::Bytes PtyRecorder::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t PtyRecorder::ReceivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

termios PtyRecorder::LineSettings() const {
    // Line settings belong to the terminal and not to a descriptor, so this one also shows what
    // the port under test has set.
    termios tio{};
    if (slave_ < 0 || ::tcgetattr(slave_, &tio) != 0) {
        throw std::runtime_error("pseudo-terminal gone");
    }
    return tio;
}

void PtyRecorder::Send(const Bytes& bytes) { WriteAll(bytes); }

void PtyRecorder::HangUp() {
    Stop();
    CloseFd(slave_);
    CloseFd(master_);
}

// May take several rounds: if 4 of 10 bytes are accepted, the next write starts at offset 4. When
// the buffer is full, each round waits up to 100 ms for room.
void PtyRecorder::WriteAll(const Bytes& bytes) {
    std::lock_guard lock(writeMutex_);
    std::size_t done = 0;
    while (done < bytes.size() && master_ >= 0) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd out{master_, POLLOUT, 0};
            ::poll(&out, 1, 100);
        } else {
            return;
        }
    }
}

void PtyRecorder::Serve() {
    std::uint8_t buffer[4096];
    for (;;) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[1].revents != 0) {
            return;
        }
        if ((fds[0].revents & (POLLERR | POLLNVAL)) != 0) {
            return;
        }
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (n <= 0) {
            return;  // hung up
        }
        for (ssize_t i = 0; i < n; ++i) {
            const std::uint8_t byte = buffer[i];
            {
                // Noted before the answer goes out, so a test that has seen the answer finds the
                // byte in Received.
                std::lock_guard lock(mutex_);
                received_.push_back(byte);
            }
            Bytes answer;
            if (useRecorder_) {
                answer = recorder_.OnByte(byte);
                if (!answer.empty() && recorder_.faults.replyDelayMs > 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(recorder_.faults.replyDelayMs));
                }
            } else if (responder_) {
                answer = responder_(byte);
            }
            WriteAll(answer);
        }
    }
}

}  // namespace testsupport
