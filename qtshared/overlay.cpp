#include "qtshared/overlay.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

#include "qtshared/chart_sheet.h"
#include "qtshared/pdf_pages.h"
#include "qtshared/statistic_text.h"
#include "reference/deviation.h"
#include "reference/run_figures.h"
#include "state/errors.h"

namespace qtshared {

namespace {

using core::analysis::ChannelChoice;
using core::analysis::ChannelReadings;
using core::analysis::NamedRun;

constexpr double kSecondsStep = 50.0;
const QColor kReferenceColour(150, 150, 150);
const QColor kLegendText(30, 30, 30);
constexpr double kLegendRow = 18.0;     // with the legend's 10-unit type
constexpr double kSmallestRow = 11.0;   // a PDF page's legend shrinks to 6-point type, no smaller
constexpr double kLegendShare = 0.5;    // of the picture's height, at most, on a PDF page
constexpr double kMarkerShare = 1.6;    // a marker is this many rows wide, then half a row of space
const QString kEllipsis = QStringLiteral("…");

// A legend line's date and time, with its channel when both are drawn.
std::string Stamp(const OverlayInput& input, const NamedRun& run, int channel) {
    return Texts().LegendStamp(run.Run.StartDateText, run.Run.StartTimeText,
                               input.Channels == ChannelChoice::Both ? channel : 0);
}

// The run's deviation from the reference as its figures give it (the
// table's), or, for a run handed in without them, over the seconds as drawn.
std::string DeviationNote(const NamedRun& run, const NamedRun& reference, int channel) {
    if (!run.Aligned) {
        return run.Figures.Reference ? Texts().Shift(*run.Figures.Reference, run.Settings)
                                     : Texts().Word(core::analysis::RunWord::NotAligned);
    }
    const std::optional<core::analysis::ProbeDeviation> deviation =
        run.Figures.Reference ? run.Figures.Reference->Of(channel)
                              : core::analysis::AlignedDeviation(ChannelReadings(reference.Run, channel),
                                                                 ChannelReadings(run.Run, channel), {1, run.Shift});
    return Texts().LegendDeviation(deviation, run.Shift);
}

// Without a reference the runs are aligned with the first one drawn: it says
// so, or that it never reaches the temperature; a run that cannot be aligned
// with it says that.
std::optional<std::string> AlignmentNote(const OverlayInput& input, std::size_t index) {
    using core::analysis::RunWord;
    const NamedRun& run = input.Runs[index];
    if (index == 0 && input.Runs.size() > 1) {
        return run.Aligned ? Texts().Word(RunWord::AlignedWithIt)
                           : Texts().NeverReaches(run.Settings.AlignTemperature.value_or(0));
    }
    return run.Aligned ? std::nullopt : std::optional<std::string>(Texts().Word(RunWord::NotAlignedWithFirst));
}

// A channel's readings make a curve from two on; fewer draw nothing and
// have no legend entry (MakePicture leaves such runs out before).
bool IsCurve(std::span<const std::int32_t> readings) { return readings.size() >= core::analysis::kCurveReadings; }

}  // namespace

std::vector<OverlayCurve> OverlayCurves(const OverlayInput& input) {
    const std::vector<int> channels = core::analysis::DrawnChannels(input.Channels);
    std::vector<OverlayCurve> curves;
    if (input.Reference != nullptr) {
        for (const int channel : channels) {
            const auto readings = ChannelReadings(input.Reference->Run, channel);
            if (IsCurve(readings)) {
                curves.push_back({readings,
                                  {QPen(kReferenceColour, channel == 1 ? 5.0 : 3.5),
                                   Text(Texts().Word(core::analysis::RunWord::ReferenceLead)),
                                   Text(input.Reference->Name), Text(Stamp(input, *input.Reference, channel))},
                                  0});
            }
        }
    }
    for (std::size_t i = 0; i < input.Runs.size(); ++i) {
        const NamedRun& run = input.Runs[i];
        for (const int channel : channels) {
            const auto readings = ChannelReadings(run.Run, channel);
            if (!IsCurve(readings)) {
                continue;  // a run without channel 2
            }
            const std::string stamp = Stamp(input, run, channel);
            const std::optional<std::string> note = input.Reference != nullptr
                                                        ? DeviationNote(run, *input.Reference, channel)
                                                        : AlignmentNote(input, i);
            const QString figures = Text(note ? Texts().LegendNote(stamp, *note) : stamp);
            // Channel 2 of a run in its colour and dashes, thinner; at least 2 units,
            // so a row of pixels has its colour whole.
            QPen pen = RunPen(static_cast<int>(i), channel == 1 ? 3.0 : 2.0);
            curves.push_back({readings, {pen, QString(), Text(run.Name), figures}, run.Shift});
        }
    }
    return curves;
}

namespace {

double LegendHeight(std::size_t entries, double row) { return static_cast<double>(entries) * row + row / 2; }
double TextStart(double row) { return row * (kMarkerShare + 0.5); }
QFont LegendFont(double row) { return ChartFont(static_cast<int>(std::round(row * 10 / kLegendRow))); }

// The narrowest legend that writes every line's lead and figures whole,
// with at least the ellipsis of its name.
double NarrowestLegend(const std::vector<OverlayCurve>& curves, const QFontMetricsF& metrics, double row) {
    double widest = 0.0;
    for (const OverlayCurve& curve : curves) {
        widest = std::max(widest,
                          metrics.horizontalAdvance(curve.Line.Lead + kEllipsis + curve.Line.Figures));
    }
    return TextStart(row) + std::ceil(widest) + 1.0;
}

// The chart's axes over every curve, the curves drawn by the overlay itself
// (one polyline each, no series in the chart), and the legend as a list under
// the plot, one line of `row` units each.
class OverlaySheet {
public:
    OverlaySheet(std::vector<OverlayCurve> curves, QSizeF size, double row)
        : curves_(std::move(curves)), sheet_(size), row_(row) {
        double first = 0.0;
        double longest = 0.0;
        double low = 0.0;
        double high = 0.0;
        for (const OverlayCurve& curve : curves_) {
            first = std::min(first, static_cast<double>(curve.Shift));
            longest = std::max(longest, static_cast<double>(curve.Readings.size()) + static_cast<double>(curve.Shift));
            const auto [min, max] = std::minmax_element(curve.Readings.begin(), curve.Readings.end());
            low = std::min(low, static_cast<double>(*min));
            high = std::max(high, static_cast<double>(*max));
        }
        using core::analysis::RunWord;
        x_ = sheet_.AddStepAxis(Qt::AlignBottom, Text(Texts().Word(RunWord::TimeAxis)), first, longest, kSecondsStep);
        y_ = sheet_.AddTemperatureAxis(Qt::AlignLeft, Text(Texts().Word(RunWord::TemperatureAxis)), low, high);
        QChart& chart = sheet_.Chart();
        chart.legend()->setVisible(false);
        const QMargins margins = chart.margins();
        legendTop_ = size.height() - margins.bottom() - LegendHeight(curves_.size(), row_);
        chart.setMargins(QMargins(margins.left(), margins.top(), margins.right(),
                                  margins.bottom() + static_cast<int>(std::ceil(LegendHeight(curves_.size(), row_)))));
        legendRight_ = size.width() - margins.right();
    }

    // The whole picture into target, one chart unit to one painter unit.
    void Draw(QPainter& painter, const QRectF& target) {
        sheet_.Render(painter, target);
        painter.save();
        painter.translate(target.topLeft());
        DrawCurves(painter);
        DrawLegend(painter);
        painter.restore();
    }

private:
    void DrawCurves(QPainter& painter) {
        const QRectF plot = sheet_.PlotArea();
        const double xScale = plot.width() / (x_->max() - x_->min());
        const double yScale = plot.height() / (y_->max() - y_->min());
        painter.save();
        painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
        QList<QPointF> points;
        for (const OverlayCurve& curve : curves_) {
            points.resize(static_cast<qsizetype>(curve.Readings.size()));
            for (std::size_t i = 0; i < curve.Readings.size(); ++i) {
                // Reading i + 1 at second i + 1 + shift.
                const double second = static_cast<double>(i + 1) + static_cast<double>(curve.Shift);
                points[static_cast<qsizetype>(i)] =
                    QPointF(plot.left() + (second - x_->min()) * xScale,
                            plot.bottom() - (static_cast<double>(curve.Readings[i]) - y_->min()) * yScale);
            }
            painter.setPen(curve.Line.Pen);
            painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
        }
        painter.restore();
    }

    void DrawLegend(QPainter& painter) {
        const QFont font = LegendFont(row_);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        const double left = sheet_.PlotArea().left();
        const double width = legendRight_ - left - TextStart(row_);
        double top = legendTop_ + row_ / 4;
        for (const OverlayCurve& curve : curves_) {
            const double middle = top + row_ / 2;
            QPen pen = curve.Line.Pen;
            pen.setWidthF(std::min(pen.widthF(), row_ / 3));
            painter.setPen(pen);
            painter.drawLine(QPointF(left, middle), QPointF(left + row_ * kMarkerShare, middle));
            painter.setPen(kLegendText);
            painter.drawText(QRectF(left + TextStart(row_), top, width, row_), Qt::AlignLeft | Qt::AlignVCenter,
                             FittedText(curve.Line, metrics, width));
            top += row_;
        }
    }

    std::vector<OverlayCurve> curves_;
    ChartSheet sheet_;
    double row_;
    QValueAxis* x_{};
    QValueAxis* y_{};
    double legendTop_{};
    double legendRight_{};
};

}  // namespace

std::vector<LegendLine> OverlayLegend(const OverlayInput& input) {
    std::vector<LegendLine> lines;
    for (OverlayCurve& curve : OverlayCurves(input)) {
        lines.push_back(std::move(curve.Line));
    }
    return lines;
}

QString FittedText(const LegendLine& line, const QFontMetricsF& metrics, double width) {
    const double kept = metrics.horizontalAdvance(line.Lead + line.Figures);
    QString name = metrics.elidedText(line.Name, Qt::ElideMiddle, std::max(0.0, width - kept));
    if (name.isEmpty() && !line.Name.isEmpty()) {
        name = kEllipsis;
    }
    return line.Lead + name + line.Figures;
}

QImage OverlayImage(const OverlayInput& input, QSize size) {
    std::vector<OverlayCurve> curves = OverlayCurves(input);
    // A long legend makes the picture taller, the chart keeping half the
    // height asked for; lines whose figures alone are wider make it wider.
    const double legend = LegendHeight(curves.size(), kLegendRow);
    const int height = std::max(size.height(), size.height() / 2 + static_cast<int>(std::ceil(legend)));
    const QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metrics(LegendFont(kLegendRow), &probe);
    const double plotLeft = 0.1 * size.width();  // room for the axis, generously
    const int width = std::max(size.width(), static_cast<int>(std::ceil(
                                                 plotLeft + NarrowestLegend(curves, metrics, kLegendRow))));
    OverlaySheet sheet(std::move(curves), QSizeF(width, height), kLegendRow);
    QImage image(QSize(width, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    sheet.Draw(painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

std::string OverlayPdf(const OverlayInput& input) {
    PdfPages pdf(QCoreApplication::translate("Pictures", "Overlay"));
    const QRectF page = pdf.Page();
    std::vector<OverlayCurve> curves = OverlayCurves(input);
    // The page is as it is: a long legend is set in smaller type, down to the
    // smallest that prints legibly; beyond that the page cannot hold the runs.
    const std::size_t entries = curves.size();
    const double room = page.height() * kLegendShare;
    double row = kLegendRow;
    if (LegendHeight(entries, row) > room) {
        row = room / (static_cast<double>(entries) + 0.5);
    }
    if (row < kSmallestRow) {
        const int most = static_cast<int>(room / kSmallestRow - 0.5);
        throw core::SystemError(
            QCoreApplication::translate("Pictures",
                                        "%1 curves do not fit one page's legend (at most %2); draw fewer runs, or a PNG")
                .arg(entries)
                .arg(most)
                .toStdString());
    }
    const QFontMetricsF metrics(LegendFont(row), pdf.Painter().device());
    if (NarrowestLegend(curves, metrics, row) > page.width() * 0.9) {
        throw core::SystemError(
            QCoreApplication::translate("Pictures",
                                        "a run's stored date and time are too long for the page's legend; draw a PNG")
                .toStdString());
    }
    OverlaySheet sheet(std::move(curves), page.size(), row);
    sheet.Draw(pdf.Painter(), page);
    return pdf.Finish();
}

}  // namespace qtshared
