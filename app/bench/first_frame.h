// For the start-up benchmark: ends the program right after a window's first
// frame has been painted and prints what it took to get there, the process's
// CPU time (all threads) and its peak resident memory:
//   first frame: cpu_ms=41.3 peak_kb=35120
// FIRST_FRAME_SMAPS=FILE also writes the process's memory map to FILE.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint that is under way has been flushed.
            QTimer::singleShot(0, this, [] {
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("first frame: cpu_ms=%.1f peak_kb=%ld\n", cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6,
                            usage.ru_maxrss);
                std::fflush(stdout);
                // FIRST_FRAME_SMAPS=FILE keeps the memory map of that moment,
                // to see what the resident memory is made of.
                if (const QString smaps = qEnvironmentVariable("FIRST_FRAME_SMAPS"); !smaps.isEmpty()) {
                    QFile map(QStringLiteral("/proc/self/smaps"));  // its size reads 0: read to the end
                    QFile out(smaps);
                    if (map.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
                        out.write(map.readAll());
                    }
                }
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
