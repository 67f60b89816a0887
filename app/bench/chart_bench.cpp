// Drawing speed of the chart on the real QImage canvas:
//   build/app/bench/chart_bench
// Goal: a whole live trace (frame + 999 readings) well under 10 ms.
#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "chart/frame.h"
#include "chart/live_trace.h"
#include "qimage_canvas.h"
#include "testsupport/fake_display.h"

namespace {

void BM_DrawFrame(benchmark::State& bench) {
    QImageCanvas canvas;
    core::RecorderState st;
    for (auto _ : bench) {
        core::DrawFrame(st, canvas);
    }
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// A run as the protocol hands it over: reading r drawn with ReadingIndex r,
// the page switch at the 501st plotted reading.
void BM_FrameAndWholeTrace(benchmark::State& bench) {
    QImageCanvas canvas;
    testsupport::FakeDisplay display;
    for (auto _ : bench) {
        core::RecorderState st;
        st.RolloverPending = 1;
        core::ResetChart(st, canvas);
        for (int r = 2; r <= 1000; ++r) {
            st.ReadingIndex = r;
            const int a = 25 + (r % 400) / 2;
            core::PlotReading(st, canvas, display, a, a - 5);
        }
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK(BM_FrameAndWholeTrace)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
