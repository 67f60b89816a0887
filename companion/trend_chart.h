// The trend over many runs as one picture: for each statistic a small chart
// of its value run by run (in trend order), with the mean, mean ± 3 standard
// deviations and, for checked runs, the window's limits.
#pragma once

#include <QImage>
#include <QSize>

#include "analysis/trend.h"

namespace companion {

inline constexpr QSize kTrendImageSize{1800, 1050};

// The step between the run numbers on a chart's axis: round, at most about
// ten ticks, and whole runs (labels are run numbers).
double RunAxisStep(double span);

// Three charts a row. Needs a QApplication.
QImage TrendImage(const core::analysis::TrendTable& table, QSize size = kTrendImageSize);

}  // namespace companion
