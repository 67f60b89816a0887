// Save and Open of a 1000-reading history file, the redraw after Open
// on the real QImage canvas, and the periodic write of a 1000-reading run
// record (--record), which follows the reading's paint:
//   build/app/bench/history_bench
// Goal: each under 5 ms (median).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <sstream>
#include <string>

#include "chart/page_views.h"
#include "history/open_save.h"
#include "history/run_record.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qimage_canvas.h"
#include "qtshared/qt_clock.h"
#include "testsupport/fake_display.h"

using namespace qtshared;

namespace {

// A profile of 1000 readings as a file would hold it, opened.
core::RecorderState LongProfile() {
    core::RecorderState st;
    st.StartDate = 46372.0;
    st.StartTime = 0.4;
    st.ProfileLength = 1000;
    st.PeakTemp = 245;
    for (int k = 1; k <= 1000; ++k) {
        st.Channel1[k] = 25 + (k % 400) / 2;
        st.Channel2[k] = 20 + (k % 400) / 2;
    }
    return st;
}

struct Files {
    QTemporaryDir dir;
    std::string Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
};

void BM_Save1000(benchmark::State& bench) {
    Files files;
    const core::RecorderState st = LongProfile();
    const core::HeldProfile held{true};
    const QtClock clock;
    GbkFileText text;
    for (auto _ : bench) {
        core::SaveHistory(st, held, clock.Format(), text, files.Path("run.txt"));
    }
}
BENCHMARK(BM_Save1000)->Unit(benchmark::kMillisecond);

void BM_Open1000(benchmark::State& bench) {
    Files files;
    const QtClock clock;
    GbkFileText text;
    core::SaveHistory(LongProfile(), core::HeldProfile{true}, clock.Format(), text, files.Path("run.txt"));
    testsupport::FakeDisplay display;
    for (auto _ : bench) {
        core::RecorderState st;
        core::HeldProfile held;
        core::OpenHistory(st, display, held, clock.Format(), text, files.Path("run.txt"));
        benchmark::DoNotOptimize(st.Channel2[1000]);
        display.writes.clear();
    }
}
BENCHMARK(BM_Open1000)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterOpen1000(benchmark::State& bench) {
    QImageCanvas canvas;
    testsupport::FakeDisplay display;
    core::RecorderState st = LongProfile();
    for (auto _ : bench) {
        core::RedrawStoredProfile(st, canvas, display);
        benchmark::DoNotOptimize(canvas.Image().constBits());
        display.writes.clear();
    }
}
BENCHMARK(BM_RedrawAfterOpen1000)->Unit(benchmark::kMillisecond);

// One periodic write of a run's record at 1000 readings: the file's bytes
// made from the live run and put in place of the last write.
void BM_RecordWrite1000(benchmark::State& bench) {
    Files files;
    core::RecorderState st = LongProfile();
    const QtClock clock;
    GbkFileText text;
    std::ostringstream errors;
    core::RunRecord record(files.Path("runs"), st, clock.Format(), text, errors, "");
    record.RunStarted();
    st.PlottedCount = 1000;
    for (auto _ : bench) {
        record.ReadingPlotted();  // every tenth reading makes a write due
        record.WriteIfDue();
    }
    if (!errors.str().empty()) {
        bench.SkipWithError(errors.str().c_str());
    }
}
BENCHMARK(BM_RecordWrite1000)->Unit(benchmark::kMillisecond);

}  // namespace
