// The trend over many runs as one picture: for each statistic a small chart
// of its value run by run (in trend order), with the mean, mean ± 3 standard
// deviations (those the rules judge by: of every run, or of the baseline's)
// and, for checked runs, the window's limits; a run out of its window is a
// red point on every chart, a point that breaks a Western Electric rule is
// ringed in orange on its statistic's chart.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <QSize>

#include "runsets/trend.h"

namespace qtshared {

inline constexpr QSize kTrendImageSize{1800, 1050};

// The step between the run numbers on a chart's axis: round, at most about
// ten ticks, and whole runs (labels are run numbers).
double RunAxisStep(double span);

// A chart's heading: "Peak (°C): mean 245.00, sd 2.10, Cpk 1.33"; "n/a" for
// the sd of one run and the Cpk of runs all alike.
QString TrendHeading(const core::analysis::TrendColumn& column);

// The colour of an out-of-window run's point.
inline constexpr QRgb kOutOfWindowColour = 0xffe60000;  // red, brighter than the limits
// The ring around a point that breaks a rule.
inline constexpr QRgb kRuleColour = 0xffff8c00;  // orange

// Three charts a row. Needs a QApplication.
QImage TrendImage(const core::analysis::TrendTable& table, QSize size = kTrendImageSize);

}  // namespace qtshared
