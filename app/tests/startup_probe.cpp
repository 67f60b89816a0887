// Measures the demo station: the time from process start to a shown,
// exposed main window, and the peak resident memory over a recording run.
// Built only; run by hand:  startup_probe [seconds-of-run]
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/main_window.h"
#include "app/sim_comm.h"
#include "app/tests/paint_counter.h"

using namespace station;

namespace {

// Milliseconds since the process started (from /proc), -1 if unknown.
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return -1.0;
    }
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0.0;
    uptimeFile >> uptime;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (uptime - startSeconds) * 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 20;
    SimComm comm;
    MainWindow window(comm);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "window not exposed\n");
        return 1;
    }
    std::printf("shown: %lld ms after main(), %.0f ms after process start\n",
                static_cast<long long>(sinceMain.elapsed()), MsSinceProcessStart());
    PaintCounter chartPaints(window.findChild<QWidget*>(QStringLiteral("Image1")));
    QMetaObject::invokeMethod(&window, "RunCommand");
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    QApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("run of %d s: %d readings plotted, status \"%s\", peak RSS %.1f MB\n", seconds,
                window.State().PlottedCount, window.StatusText().toUtf8().constData(), usage.ru_maxrss / 1024.0);
    // The start of the run redraws the frame once; every drawn reading
    // should cost one paint of the chart.
    std::printf("chart paints: %d, %.2f per plotted reading\n", chartPaints.paints,
                window.State().PlottedCount > 0
                    ? static_cast<double>(chartPaints.paints) / window.State().PlottedCount
                    : 0.0);
    return 0;
}
