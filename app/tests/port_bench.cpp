// Latency of one reading over a real serial port object: SerialComm on a
// pseudo-terminal with the simulated recorder answering at once on the far
// side. Measures the time from the tick that sends 34 to the PlotReading of
// that reading (five answers, each ending its receive event after the 10 ms
// quiet interval, so about 50 ms at best), and the process CPU time spent
// while polling, which should be close to nothing: the UI thread sleeps
// between events.
//
//   port_bench [readings=30] [tick-ms=1000]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/serial_comm.h"
#include "app/tests/port_station.h"
#include "app/tests/pty_recorder.h"
#include "link/commands.h"

using namespace station;

namespace {

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int readings = argc > 1 ? std::max(2, std::atoi(argv[1])) : 30;
    const int tickMs = argc > 2 ? std::max(100, std::atoi(argv[2])) : 1000;

    testsupport::PtyRecorder pty;
    pty.StartRecorder();
    SerialComm port(QString::fromStdString(pty.SlavePath()));
    port.OpenPort();
    testsupport::PortStation rig(port);

    // Start a run: parameter read-back, start command, first reading (not drawn).
    core::RunCommand(rig.station);
    if (!testsupport::WaitUntil([&] { return rig.state.LinkAlive == 1 && rig.state.Polling == 1; }, 5000)) {
        std::fprintf(stderr, "the recorder did not start\n");
        return 1;
    }
    core::PollTick(rig.station);
    if (!testsupport::WaitUntil([&] { return rig.state.ReadingIndex == 1 && rig.state.LastCommand == core::kCmdChecksum; },
                         5000)) {
        std::fprintf(stderr, "the first reading did not come\n");
        return 1;
    }
    testsupport::Idle(50);

    std::vector<double> latencies;
    QElapsedTimer clock;
    int plottedAtTick = rig.state.PlottedCount;
    // Runs after ReceiveData for the same event.
    QObject::connect(&port, &CommPort::ReceiveData, [&] {
        if (rig.state.PlottedCount > plottedAtTick && clock.isValid()) {
            latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            clock.invalidate();
        }
    });
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(tickMs);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        plottedAtTick = rig.state.PlottedCount;
        clock.start();
        core::PollTick(rig.station);
    });

    // A plain event loop: the thread sleeps until the next event.
    QEventLoop loop;
    QObject::connect(&port, &CommPort::ReceiveData, &loop, [&] {
        if (static_cast<int>(latencies.size()) >= readings) {
            loop.quit();
        }
    });
    QTimer::singleShot((readings + 5) * tickMs + 5000, &loop, &QEventLoop::quit);

    const double cpuStart = CpuMs();
    QElapsedTimer wall;
    wall.start();
    ticks.start();
    loop.exec();
    ticks.stop();
    const bool complete = static_cast<int>(latencies.size()) >= readings;
    const double cpuUsed = CpuMs() - cpuStart;
    const double wallMs = static_cast<double>(wall.elapsed());
    pty.Stop();

    if (!complete) {
        std::fprintf(stderr, "only %zu of %d readings were plotted\n", latencies.size(), readings);
    }
    if (latencies.empty()) {
        std::fprintf(stderr, "no reading was plotted\n");
        return 1;
    }
    std::printf("readings            %zu (tick %d ms)\n", latencies.size(), tickMs);
    std::printf("tick -> PlotReading  min %.1f  median %.1f  p90 %.1f  max %.1f ms\n",
                Percentile(latencies, 0.0), Percentile(latencies, 0.5), Percentile(latencies, 0.9),
                Percentile(latencies, 1.0));
    std::printf("process CPU          %.1f ms over %.0f ms of polling (%.2f%%, %.2f ms per reading)\n", cpuUsed,
                wallMs, 100.0 * cpuUsed / wallMs, cpuUsed / static_cast<double>(latencies.size()));
    return 0;
}
