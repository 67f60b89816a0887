// Several runs on one chart, one colour and dash each, with a legend naming
// each run's file, date and time; with a reference run, the reference drawn
// beneath them in grey and each run's deviation from it (largest absolute
// difference and its second, root mean square) in its legend entry.
#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <QSize>
#include <QString>

#include <span>
#include <string>
#include <vector>

#include "runsets/picture_runs.h"

namespace companion {

struct OverlayInput {
    std::span<const core::analysis::NamedRun> Runs;
    const core::analysis::NamedRun* Reference{};  // or null
    core::analysis::ChannelChoice Channels{core::analysis::ChannelChoice::One};
};

inline constexpr QSize kOverlayImageSize{1600, 1000};

// One curve's line of the legend: the lead ("Reference ") and the figures
// (stored date and time, channel, deviation) are always written whole; the
// file name between them gives way, elided in the middle, when the line is
// wider than the legend.
struct LegendLine {
    QPen Pen;
    QString Lead;
    QString Name;
    QString Figures;
};

// The legend's lines in the order drawn: the reference's channels, then each
// run's (a run without channel 2 has no line for it).
std::vector<LegendLine> OverlayLegend(const OverlayInput& input);
// The line's text as written in `width` units measured by `metrics` (the
// text's own width, after its marker); the whole text when it fits.
QString FittedText(const LegendLine& line, const QFontMetricsF& metrics, double width);

// Needs a QApplication.
QImage OverlayImage(const OverlayInput& input, QSize size = kOverlayImageSize);
// The same chart on an A4 landscape page.
std::string OverlayPdf(const OverlayInput& input);

}  // namespace companion
