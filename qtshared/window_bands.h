// A process window's marks on a chart (its liquidus, soak band and peak
// window), taken from the window in one place for every chart that shows
// them: the analysis window's, the run browser's and the report's.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

#include "analysis/process_window.h"

namespace qtshared {

// The marks, in °C.
struct ChartBands {
    std::optional<double> Liquidus;
    std::optional<double> SoakLow, SoakHigh;
    std::optional<double> PeakLow, PeakHigh;
    bool operator==(const ChartBands&) const = default;
};

// A horizontal band from Low to High, or with Low == High a dashed line,
// named in the legend.
struct LevelBand {
    double Low{};
    double High{};
    QColor Colour;
    QString Name;
};

ChartBands BandsOf(const core::analysis::ProcessWindow& window);
// The marks named and coloured for a chart of named curves, in drawing
// order: a peak window wider than the soak band beneath it, so both show;
// the liquidus a line on top.
std::vector<LevelBand> NamedBands(const ChartBands& bands);

}  // namespace qtshared
