// The profile report: one A4 landscape page per run, vector lines and real
// text. A header with the file name, the stored date and time and the six
// parameters; both channels charted across the page's width with the axes
// labelled every 50 s and 50 °C and a legend, and, for a checked run, the
// window on the chart (soak band, peak band, liquidus line); below, the
// statistics table and, for a checked run, the PWI and PASS or FAIL in large
// type.
#pragma once

#include <QRectF>

#include <span>
#include <string>
#include <vector>

#include "runsets/picture_runs.h"

namespace qtshared {

// Where the chart of a page ended up, in points from the page's top-left
// corner, and the axes' ranges: what a reader of the page needs to find a
// reading on it. Beside it the boxes every text of the table and the verdict
// is written within: each column of the table (headings and statistics,
// without the notes under them) and the verdict's box.
struct ReportChartPlace {
    QRectF PlotArea;
    double TimeMin{};
    double TimeMax{};
    double TemperatureMin{};
    double TemperatureMax{};
    std::vector<QRectF> Cells;
};

struct ReportDocument {
    std::string Pdf;  // the file's bytes
    std::vector<ReportChartPlace> Pages;
};

// One page per run, in the order given. Needs a QApplication.
ReportDocument ProfileReportPdf(std::span<const core::analysis::NamedRun> runs);

}  // namespace qtshared
