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

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runsets/picture_runs.h"

namespace qtshared {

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

// A drawn curve: its readings (reading k drawn at second k + Shift) and its
// legend line.
struct OverlayCurve {
    std::span<const std::int32_t> Readings;
    LegendLine Line;
    std::int64_t Shift{};
};

// The curves in the order drawn: the reference's channels, then each run's
// (a run without channel 2 has no curve for it); each deviation computed
// once. The readings are the input's.
std::vector<OverlayCurve> OverlayCurves(const OverlayInput& input);
// Their legend's lines.
std::vector<LegendLine> OverlayLegend(const OverlayInput& input);

// The most curves an overlay draws where one legend names them all: an A4
// page's legend in its smallest type holds no more, and the run browser
// draws no more either.
inline constexpr std::size_t kMostOverlayCurves = 23;
// The line's text as written in `width` units measured by `metrics` (the
// text's own width, after its marker); the whole text when it fits.
QString FittedText(const LegendLine& line, const QFontMetricsF& metrics, double width);

// Needs a QApplication.
QImage OverlayImage(const OverlayInput& input, QSize size = kOverlayImageSize);
// The same chart on an A4 landscape page.
std::string OverlayPdf(const OverlayInput& input);

}  // namespace qtshared
