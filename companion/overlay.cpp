#include "overlay.h"

#include <QLegend>

#include <algorithm>
#include <cmath>

#include "analysis/deviation.h"
#include "chart_sheet.h"
#include "pdf_pages.h"

namespace companion {

namespace {

using core::analysis::ChannelChoice;
using core::analysis::ChannelReadings;
using core::analysis::NamedRun;

constexpr double kSecondsStep = 50.0;
constexpr double kDegreesStep = 50.0;
const QColor kReferenceColour(150, 150, 150);
constexpr double kLegendRow = 18.0;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString Title(const NamedRun& run) {
    return Text(run.Name) + QStringLiteral("  ") + Text(run.Run.StartDateText) + QLatin1Char(' ') +
           Text(run.Run.StartTimeText);
}

QString ChannelSuffix(const OverlayInput& input, int channel) {
    return input.Channels == ChannelChoice::Both ? QStringLiteral(" (channel %1)").arg(channel) : QString();
}

QString DeviationText(const std::optional<core::analysis::Deviation>& deviation) {
    if (!deviation) {
        return QStringLiteral(": nothing to compare");
    }
    return QStringLiteral(": max %1 °C at %2 s, RMS %3 °C")
        .arg(deviation->Largest)
        .arg(deviation->SecondOfLargest)
        .arg(QString::number(deviation->Rms, 'f', 1));
}

// The legend as a list under the plot, one entry a line, so long names
// (file, date, time, deviation) are written whole.
void PlaceLegendBelow(ChartSheet& sheet) {
    QChart& chart = sheet.Chart();
    QLegend* legend = chart.legend();
    const double entries = static_cast<double>(legend->markers().size());
    const double height = entries * kLegendRow + kLegendRow / 2;
    legend->setAlignment(Qt::AlignLeft);  // a column of entries
    legend->detachFromChart();
    const QMargins margins = chart.margins();
    chart.setMargins(QMargins(margins.left(), margins.top(), margins.right(),
                              margins.bottom() + static_cast<int>(std::ceil(height))));
    const QRectF plot = sheet.PlotArea();
    const QRectF whole = chart.geometry();
    legend->setGeometry(QRectF(plot.left(), whole.bottom() - height - margins.bottom(),
                               whole.right() - plot.left() - margins.right(), height));
    legend->update();
}

// Every drawn series into the sheet; the axes cover them all.
void Build(ChartSheet& sheet, const OverlayInput& input) {
    const std::vector<int> channels = core::analysis::DrawnChannels(input.Channels);
    std::size_t longest = 0;
    double low = 0.0;
    double high = 0.0;
    const auto cover = [&](const NamedRun& run) {
        for (const int channel : channels) {
            const auto readings = ChannelReadings(run.Run, channel);
            longest = std::max(longest, readings.size());
            if (!readings.empty()) {
                const auto [min, max] = std::minmax_element(readings.begin(), readings.end());
                low = std::min(low, static_cast<double>(*min));
                high = std::max(high, static_cast<double>(*max));
            }
        }
    };
    std::for_each(input.Runs.begin(), input.Runs.end(), cover);
    if (input.Reference != nullptr) {
        cover(*input.Reference);
    }
    sheet.AddStepAxis(Qt::AlignBottom, QStringLiteral("Time (s)"), 0.0, static_cast<double>(longest), kSecondsStep);
    sheet.AddStepAxis(Qt::AlignLeft, QStringLiteral("Temperature (°C)"), low, high, kDegreesStep);

    if (input.Reference != nullptr) {
        for (const int channel : channels) {
            const auto readings = ChannelReadings(input.Reference->Run, channel);
            if (!readings.empty()) {
                sheet.Add(ReadingsSeries(readings,
                                         QStringLiteral("Reference ") + Title(*input.Reference) +
                                             ChannelSuffix(input, channel),
                                         QPen(kReferenceColour, channel == 1 ? 5.0 : 3.5)));
            }
        }
    }
    for (std::size_t i = 0; i < input.Runs.size(); ++i) {
        const NamedRun& run = input.Runs[i];
        for (const int channel : channels) {
            const auto readings = ChannelReadings(run.Run, channel);
            if (readings.empty()) {
                continue;  // a run without channel 2
            }
            QString name = Title(run) + ChannelSuffix(input, channel);
            if (input.Reference != nullptr) {
                name += DeviationText(core::analysis::ChannelDeviation(input.Reference->Run, run.Run, channel));
            }
            // Channel 2 of a run in its colour and dashes, thinner; at least 2 units,
            // so a row of pixels has its colour whole.
            sheet.Add(ReadingsSeries(readings, name, RunPen(static_cast<int>(i), channel == 1 ? 3.0 : 2.0)));
        }
    }
    PlaceLegendBelow(sheet);
}

}  // namespace

QImage OverlayImage(const OverlayInput& input, QSize size) {
    ChartSheet sheet(size);
    Build(sheet, input);
    return sheet.Image();
}

std::string OverlayPdf(const OverlayInput& input) {
    PdfPages pdf(QStringLiteral("Overlay"));
    ChartSheet sheet(pdf.Page().size());
    Build(sheet, input);
    sheet.Render(pdf.Painter(), pdf.Page());
    return pdf.Finish();
}

}  // namespace companion
