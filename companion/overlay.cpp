#include "overlay.h"

#include <QLegend>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/deviation.h"
#include "chart_sheet.h"
#include "pdf_pages.h"
#include "state/errors.h"

namespace companion {

namespace {

using core::analysis::ChannelChoice;
using core::analysis::ChannelReadings;
using core::analysis::NamedRun;

constexpr double kSecondsStep = 50.0;
const QColor kReferenceColour(150, 150, 150);
constexpr double kLegendRow = 18.0;     // with the legend's 10-unit type
constexpr double kSmallestRow = 11.0;   // a PDF page's legend shrinks to 6-point type, no smaller
constexpr double kLegendShare = 0.5;    // of the picture's height, at most, on a PDF page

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

// The series drawn, each an entry of the legend.
int LegendEntries(const OverlayInput& input) {
    int entries = 0;
    for (const int channel : core::analysis::DrawnChannels(input.Channels)) {
        for (const NamedRun& run : input.Runs) {
            entries += ChannelReadings(run.Run, channel).empty() ? 0 : 1;
        }
        if (input.Reference != nullptr) {
            entries += ChannelReadings(input.Reference->Run, channel).empty() ? 0 : 1;
        }
    }
    return entries;
}

double LegendHeight(int entries, double row) { return entries * row + row / 2; }

// The legend as a list under the plot, one entry a line of `row` units, so
// long names (file, date, time, deviation) are written whole.
void PlaceLegendBelow(ChartSheet& sheet, double row) {
    QChart& chart = sheet.Chart();
    QLegend* legend = chart.legend();
    legend->setFont(ChartFont(static_cast<int>(std::round(row * 10 / kLegendRow))));
    const double height = LegendHeight(static_cast<int>(legend->markers().size()), row);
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
void Build(ChartSheet& sheet, const OverlayInput& input, double legendRow) {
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
    sheet.AddTemperatureAxis(Qt::AlignLeft, QStringLiteral("Temperature (°C)"), low, high);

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
    PlaceLegendBelow(sheet, legendRow);
}

}  // namespace

QImage OverlayImage(const OverlayInput& input, QSize size) {
    // A long legend makes the picture taller; the chart keeps half the height asked for.
    const double legend = LegendHeight(LegendEntries(input), kLegendRow);
    const int height = std::max(size.height(), size.height() / 2 + static_cast<int>(std::ceil(legend)));
    ChartSheet sheet(QSize(size.width(), height));
    Build(sheet, input, kLegendRow);
    return sheet.Image();
}

std::string OverlayPdf(const OverlayInput& input) {
    PdfPages pdf(QStringLiteral("Overlay"));
    const QRectF page = pdf.Page();
    // The page is as it is: a long legend is set in smaller type, down to the
    // smallest that prints legibly; beyond that the page cannot hold the runs.
    const int entries = LegendEntries(input);
    const double room = page.height() * kLegendShare;
    double row = kLegendRow;
    if (LegendHeight(entries, row) > room) {
        row = room / (entries + 0.5);
    }
    if (row < kSmallestRow) {
        const int most = static_cast<int>(room / kSmallestRow - 0.5);
        throw core::SystemError(std::to_string(entries) + " curves do not fit one page's legend (at most " +
                                std::to_string(most) + "); draw fewer runs, or a PNG");
    }
    ChartSheet sheet(page.size());
    Build(sheet, input, row);
    sheet.Render(pdf.Painter(), page);
    return pdf.Finish();
}

}  // namespace companion
