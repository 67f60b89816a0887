// Printing speed: laying out and drawing a 1000-reading page into a PDF
// file through the Qt printer, the whole Print command after the dialog, at
// the 360 dpi a PDF file is printed at (kPdfPageDpi; the drawing calls are
// the same at any resolution, only the device units' size on paper differs):
//   build/app/bench/print_bench
// Goal: median under 100 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/printer_canvas.h"
#include "app/tests/pdf_checks.h"
#include "print/printed_profile.h"
#include "testsupport/fakes.h"

using namespace station;

namespace {

void BM_PrintThousandReadingsToPdf(benchmark::State& bench) {
    QTemporaryDir dir;
    QtPrinter printer;
    PdfDialog dialog(printer.Device(), dir.filePath(QStringLiteral("bench.pdf")));
    testsupport::FakePause pause;  // the 10 ms pause of the command is not what is measured
    core::RecorderState st;
    st.ProfileLength = 1000;
    for (int n = 1; n <= 1000; ++n) {
        st.Channel1[static_cast<std::size_t>(n)] = 25 + (n % 500) / 2;
    }
    for (auto _ : bench) {
        core::PrintCommand(st, dialog, printer, pause);
    }
}
BENCHMARK(BM_PrintThousandReadingsToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

