// station_picture OUT.png [readings]: the demo station during a run, as the
// operator sees it, grabbed into a PNG. Runs under QT_QPA_PLATFORM=offscreen;
// the poll ticks are fired here one after another instead of once a second,
// so a run of a few hundred readings takes seconds. Prints the process's peak
// resident memory over the run, and after the picture.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "app/main_window.h"
#include "app/sim_comm.h"

using namespace station;

namespace {

constexpr int kWaitMs = 5000;  // for one answer chain; far above the 50 ms it takes

int Fail(const char* what) {
    std::fprintf(stderr, "station_picture: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: station_picture OUT.png [readings]\n");
        return 2;
    }
    bool number = true;
    const int readings = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt(&number) : 400;
    if (!number || readings < 1 || readings > core::kLastReading) {
        return Fail("readings must be a number from 1 to 1000");
    }

    SimComm comm;
    QStringList errors;
    MainWindow window(comm, ModalBoxes{[&errors](const QString& m) { errors << m; }, [](const QString&) {}});
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return Fail("the window was not shown");
    }
    const core::RecorderState& st = window.State();

    QMetaObject::invokeMethod(&window, "RunCommand");
    if (!QTest::qWaitFor([&window] { return window.StatusText() == QStringLiteral("Running..."); }, kWaitMs)) {
        return Fail("the run did not start");
    }
    // The first reading is stored, not drawn; each later one is drawn.
    for (int reading = 1; reading <= readings; ++reading) {
        window.FirePollTick();
        const bool done = QTest::qWaitFor(
            [&st, reading] {
                return st.ReadingIndex == reading && st.LastCommand == 36 && st.PlottedCount == reading - 1;
            },
            kWaitMs);
        if (!done || !errors.isEmpty()) {
            return Fail("a reading did not arrive");
        }
        if (reading == 1) {
            QTest::qWait(200);  // nothing shows the answer to 36 of an undrawn reading
        }
    }
    QTest::qWait(20);  // lets the chart view repaint
    // The run's peak, for scripts/bench-startup, taken before the grab and
    // its PNG add a copy of the window or two.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long runPeak = usage.ru_maxrss;
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        return Fail("cannot write the picture");
    }
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s: %d readings, peak_kb=%ld with_picture_kb=%ld\n", argv[1], st.PlottedCount + 1, runPeak,
                usage.ru_maxrss);
    return 0;
}
