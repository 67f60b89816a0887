// Drawing speed of the chart on the real QImage canvas:
//   build/app/bench/chart_bench
// Goal: a whole live trace (frame + 999 readings) under 1.5 ms; the plain
// QPainter drawing of the same picture from a copied frame is timed beside it.
#include <benchmark/benchmark.h>


#include <QPainter>
#include <QPen>

#include "chart/frame.h"
#include "chart/geometry.h"
#include "chart/live_trace.h"
#include "qtshared/qimage_canvas.h"
#include "state/display.h"

using namespace qtshared;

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
// the page switch at the 501st plotted reading. The labels' texts go
// nowhere: what is timed is the chart.
void BM_FrameAndWholeTrace(benchmark::State& bench) {
    QImageCanvas canvas;
    core::NoDisplay display;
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

// The least any program drawing the same picture pays, for comparison: the
// frame drawn once beforehand and copied at the start and at the page
// switch, the same 1998 two-pixel segments drawn with plain QPainter calls.
void BM_CopiedFrameAndPlainTrace(benchmark::State& bench) {
    QImageCanvas frameCanvas;
    core::RecorderState frameState;
    core::DrawFrame(frameState, frameCanvas);
    const QImage frame = frameCanvas.Image();
    const QPen fuchsia(QColor(255, 0, 255), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPen red(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const auto column = [](int k) { return static_cast<int>(core::Column(k, core::kXScale)); };
    const auto row = [](int v) { return static_cast<int>(core::Row(v, core::kYScale)); };
    for (auto _ : bench) {
        QImage image = frame.copy();
        QPainter painter(&image);
        int previous = 25 + (1 % 400) / 2;
        for (int r = 2; r <= 1000; ++r) {
            const int n = r - 1;
            if (n == 501) {
                painter.drawImage(0, 0, frame);
            }
            const int k = n <= 500 ? n : n - 500;
            const int a = 25 + (r % 400) / 2;
            painter.setPen(fuchsia);
            painter.drawLine(column(k - 1), row(previous), column(k), row(a));
            painter.setPen(red);
            painter.drawLine(column(k - 1), row(previous - 5), column(k), row(a - 5));
            previous = a;
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CopiedFrameAndPlainTrace)->Unit(benchmark::kMillisecond);

}  // namespace
