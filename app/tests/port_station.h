// The core protocol wired to a Qt serial port for tests: a fresh recorder
// state, fakes for the window, clock and pause, and every receive event of
// the port fed into ReceiveData.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

#include "app/comm_port.h"
#include "link/protocol.h"
#include "link/station.h"
#include "state/errors.h"
#include "testsupport/fakes.h"

using namespace station;

namespace testsupport {

// Runs the event loop until the condition holds or the time is up. Unlike
// QTest::qWaitFor, which sleeps 10 ms at a time between rounds of events,
// the thread stays in the event loop throughout, so receive events come
// when they are due.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.hasExpired(timeoutMs)) {
            loop.quit();
        }
    });
    if (done()) {
        return true;
    }
    check.start();
    loop.exec();
    return done();
}

// The text OpenPort fails with, or "(opened)".
inline std::string OpenError(CommPort& port) {
    try {
        port.OpenPort();
    } catch (const core::SystemError& e) {
        return e.what();
    }
    return "(opened)";
}

// Runs the event loop for a while.
inline void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct PortStation {
    core::RecorderState state;
    FakeDisplay display;
    RecordingCanvas canvas;
    FakeClock clock;
    FakePause pause;
    core::Station station;
    QMetaObject::Connection receive;

    explicit PortStation(CommPort& port) : station{state, port, display, canvas, clock, pause} {
        receive = QObject::connect(&port, &CommPort::ReceiveData, [this](const QByteArray& burst) {
            core::ReceiveData(station, reinterpret_cast<const std::uint8_t*>(burst.constData()),
                                   static_cast<std::uint16_t>(burst.size()));
        });
    }
    ~PortStation() { QObject::disconnect(receive); }
    PortStation(const PortStation&) = delete;
    PortStation& operator=(const PortStation&) = delete;
};

}  // namespace testsupport
