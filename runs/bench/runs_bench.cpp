// The browser over a year of runs: 10 000 history files of 1000 readings
// made in a temporary folder, then the window opened on it (offscreen):
// first 100 rows, all listed, resident memory, a sort of every row, a
// window change, every run selected (the overlay draws what its legend
// names: time, and the peak resident memory while it is drawn, then the
// memory once one run is selected again), a new file listed, the
// follower's listing of every file (each second), a run rewritten in place
// until its row shows the new figures, and a new file in a busy folder (a
// file replaced every 200 ms) until it is listed. Goals: 0.5 s, 3 s,
// 150 MB, 100 ms, 200 ms, select all 0.5 s and 50 MB more at its peak, 2 s,
// listing well under a second, 2 s, 2 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "analysis/load_profile.h"
#include "qtshared/gbk_text.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/qt_clock.h"
#include "runs/run_table_model.h"
#include "runs/runs_window.h"
#include "runs/tests/run_folder.h"
#include "runsets/run_list.h"

using namespace qtshared;

namespace {

// A figure of /proc/self/status in kB: "VmRSS:" resident now, "VmHWM:" the
// most resident since the start or the last ResetPeak.
long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + key.size());
        }
    }
    return -1;
}

long ResidentKilobytes() { return StatusKilobytes("VmRSS:"); }

// The peak resident size starts again from now (Linux 4.0 on).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<std::int32_t> LongCurve(int peak) {
    std::vector<std::int32_t> curve = runstest::Curve(peak);
    curve.resize(1000, 60);
    return curve;
}

// The process's CPU time (user and system, every thread), in milliseconds.
long long CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// This thread's CPU time, in milliseconds.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    runstest::TempFolder folder;
    {
        QElapsedTimer making;
        making.start();
        for (int i = 0; i < count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "m%02d/run-%05d.txt", i % 12, i);
            char date[16];
            std::snprintf(date, sizeof date, "2026-%02d-%02d", i % 12 + 1, i % 28 + 1);
            runstest::Write(folder.Path(name), runstest::RunText(date, "09:00:00", LongCurve(230 + i % 25)));
        }
        std::printf("made %d runs in %.1f s\n", count, static_cast<double>(making.elapsed()) / 1000);
    }
    const core::DateTimeFormat format = DateTimeFormatFor(QLocale::system());
    runs::RunsIo io{[format](const std::string& path) {
                        GbkFileText text;
                        return core::analysis::LoadProfile(path, format, text);
                    },
                    [](const std::string&, const std::string&) {}, 2};

    const long before = ResidentKilobytes();
    const long long cpu = CpuMilliseconds();
    QElapsedTimer clock;
    clock.start();
    runs::RunsWindow window(io, {folder.Path()});
    window.show();
    qint64 first = -1;
    while (window.Loading() || window.Model()->rowCount() < count) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (first < 0 && window.Table()->model()->rowCount() >= 100) {
            first = clock.elapsed();
        }
    }
    const qint64 all = clock.elapsed();
    QApplication::processEvents();
    std::printf("first 100 rows %lld ms, all %d listed %lld ms (%lld ms CPU), resident %ld MB (%ld MB before the window)\n",
                static_cast<long long>(first), count, static_cast<long long>(all), CpuMilliseconds() - cpu,
                ResidentKilobytes() / 1024, before / 1024);

    for (const int column : {runs::kPeak1, runs::kDate, runs::kFile}) {
        QElapsedTimer sort;
        sort.start();
        window.Table()->sortByColumn(column, Qt::DescendingOrder);
        QApplication::processEvents();
        std::printf("sort of %d rows by column %d: %lld ms\n", count, column, static_cast<long long>(sort.elapsed()));
    }
    for (const char* name : {"sac305", "sn63pb37"}) {
        QElapsedTimer change;
        change.start();
        window.ChooseWindow(core::analysis::BuiltInWindow(name));
        QApplication::processEvents();
        std::printf("window changed to %s: %lld ms\n", name, static_cast<long long>(change.elapsed()));
    }
    {
        const long resident = ResidentKilobytes();
        ResetPeak();
        const long long selectCpu = CpuMilliseconds();
        QElapsedTimer selecting;
        selecting.start();
        window.Table()->selectAll();
        QApplication::processEvents();
        std::printf("select all %d runs: %lld ms (%lld ms CPU), %zu curves drawn (\"%s\"), peak resident %ld MB "
                    "(%ld MB before)\n",
                    count, static_cast<long long>(selecting.elapsed()), CpuMilliseconds() - selectCpu,
                    window.Chart()->Curves().size(), qPrintable(window.OverlayNote()->text()),
                    StatusKilobytes("VmHWM:") / 1024, resident / 1024);
        window.Table()->selectRow(0);
        QApplication::processEvents();
        std::printf("one run selected again: resident %ld MB\n", ResidentKilobytes() / 1024);
    }
    QElapsedTimer appear;
    appear.start();
    runstest::Write(folder.Path("m00/new.txt"), runstest::RunText("2027-01-01", "09:00:00", LongCurve(240)));
    while (window.Model()->RowOf(folder.Path("m00/new.txt")) < 0 && appear.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(5);
    }
    std::printf("a new file listed after %lld ms\n", static_cast<long long>(appear.elapsed()));

    {
        // What the follower does each second on its own thread.
        const std::vector<std::string> roots{folder.Path()};
        core::analysis::FollowedFiles known;
        known.Update(core::analysis::ListRunFiles(roots));
        const int rounds = 10;
        double listingCpu = 0;
        double comparingCpu = 0;
        QElapsedTimer listing;
        listing.start();
        std::size_t changed = 0;
        for (int i = 0; i < rounds; ++i) {
            const double start = ThreadCpuMilliseconds();
            const core::analysis::FileListing files = core::analysis::ListRunFiles(roots);
            const double listed = ThreadCpuMilliseconds();
            changed += known.Update(files).Read.size();
            listingCpu += listed - start;
            comparingCpu += ThreadCpuMilliseconds() - listed;
        }
        std::printf("listing %d files: %.1f ms CPU, comparing: %.1f ms CPU, both %.1f ms wall each (%zu changed)\n",
                    count + 1, listingCpu / rounds, comparingCpu / rounds,
                    static_cast<double>(listing.elapsed()) / rounds, changed);
    }

    const auto peakOf = [&](const std::string& path) {
        const int row = window.Model()->RowOf(path);
        return row < 0 ? QString() : window.Model()->index(row, runs::kPeak1).data().toString();
    };
    const auto waitFor = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QTest::qWait(5);
        }
        return clock.elapsed();
    };
    for (int i = 0; i < 3; ++i) {
        // In place, as a shell's redirection or cp over it writes it.
        const std::string run = folder.Path("m05/run-00005.txt");
        const QString before = peakOf(run);
        std::ofstream(run, std::ios::binary | std::ios::trunc)
            << runstest::RunText("2026-06-06", "09:00:00", LongCurve(300 + i));
        const qint64 elapsed = waitFor([&] { return peakOf(run) != before; });
        std::printf("a run rewritten in place shown after %lld ms (peak %s)\n", static_cast<long long>(elapsed),
                    qPrintable(peakOf(run)));
        QTest::qWait(static_cast<int>(i * 300));  // at other points of the follower's second
    }
    {
        QTimer busy;
        int touches = 0;
        QObject::connect(&busy, &QTimer::timeout, [&] {
            runstest::Replace(folder.Path("m01/busy.log"), "touched " + std::to_string(++touches) + "\n");
        });
        busy.start(200);
        QTest::qWait(1000);
        for (int i = 0; i < 3; ++i) {
            const std::string run = folder.Path("m01/busy-" + std::to_string(i) + ".txt");
            runstest::Write(run, runstest::RunText("2027-01-02", "09:00:00", LongCurve(262)));
            const qint64 elapsed = waitFor([&] { return !peakOf(run).isEmpty(); });
            std::printf("a new file in a busy folder listed after %lld ms\n", static_cast<long long>(elapsed));
            QTest::qWait(400);
        }
    }
    std::printf("resident at the end %ld MB\n", ResidentKilobytes() / 1024);
    return 0;
}
