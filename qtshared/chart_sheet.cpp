#include "qtshared/chart_sheet.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>

#include <array>
#include <cmath>
#include <utility>

namespace qtshared {

namespace {

struct PaletteEntry {
    QRgb Colour;
    Qt::PenStyle Style;
};

// Grey levels (0.299 R + 0.587 G + 0.114 B) 0, 162, 87, 151, 213, 106, 119,
// 158: neighbours differ in lightness or, where close, in dashes.
constexpr std::array<PaletteEntry, kPaletteSize> kPalette{{
    {qRgb(0, 114, 178), Qt::SolidLine},       // blue
    {qRgb(230, 159, 0), Qt::DashLine},        // orange
    {qRgb(0, 0, 0), Qt::DotLine},             // black
    {qRgb(204, 121, 167), Qt::DashDotLine},   // reddish purple
    {qRgb(0, 158, 115), Qt::SolidLine},       // bluish green
    {qRgb(213, 94, 0), Qt::DashDotDotLine},   // vermilion
    {qRgb(86, 180, 233), Qt::DashLine},       // sky blue
    {qRgb(120, 120, 120), Qt::DotLine},       // grey
}};

constexpr double kMostSteps = 40;

const PaletteEntry& Entry(int i) {
    const int size = static_cast<int>(kPalette.size());
    return kPalette[static_cast<std::size_t>(((i % size) + size) % size)];
}


}  // namespace

QFont PictureFont() {
    QFont font;
    // The family the application's font resolves to, not the name it asks
    // for: a generic name ("Sans Serif") is no family of the database, and
    // the family behind it would take its place for every text.
    font.setFamilies({QFontInfo(font).family(), QStringLiteral("AR PL UMing CN")});
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont ChartFont(int pixels, bool bold) {
    QFont font = PictureFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor RunColour(int i) { return QColor::fromRgb(Entry(i).Colour); }

QPen RunPen(int i, double width) {
    QPen pen(RunColour(i), width, Entry(i).Style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

ChartSheet::ChartSheet(QSizeF size) : chart_(new QChart), size_(size) {
    scene_.addItem(chart_);
    chart_->setGeometry(QRectF(QPointF(0, 0), size));
    chart_->setBackgroundRoundness(0);
    chart_->setDropShadowEnabled(false);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setTitleFont(ChartFont(14, true));
    chart_->legend()->setFont(ChartFont(10));
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);  // a line's marker shows its dashes
    scene_.setSceneRect(chart_->geometry());
}

QValueAxis* ChartSheet::AddStepAxis(Qt::Alignment side, const QString& title, double low, double high,
                                    double step) {
    // Readings far apart (a file may hold any 32-bit number) take a coarser
    // step, so an axis never has more than kMostSteps labels.
    while ((std::max(high, 0.0) - std::min(low, 0.0)) / step > kMostSteps) {
        step *= 2;
    }
    const double start = std::floor(std::min(0.0, low) / step) * step;
    const double end = std::max(start + step, std::ceil(high / step) * step);
    QValueAxis* axis = AddRangeAxis(side, title, start, end);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    return axis;
}

namespace {

// [floor(low / step) step, ceil(high / step) step], at least one step.
std::pair<double, double> StepRange(double low, double high, double step) {
    const double start = std::floor(low / step) * step;
    return {start, std::max(start + step, std::ceil(high / step) * step)};
}

// 50, 100, 200, 500, 1000, 2000, 5000, ...: the step after `step`.
double NextStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    const double leading = std::round(step / decade);
    return decade * (leading < 1.5 ? 2 : leading < 3.5 ? 5 : 10);
}

}  // namespace

QValueAxis* ChartSheet::AddTemperatureAxis(Qt::Alignment side, const QString& title, double low, double high,
                                           std::span<const double> limits) {
    double from = std::min(0.0, low);
    double to = std::max(0.0, high);
    const double near = std::max(to - from, kNearDegrees);
    const double readingsFrom = from;
    const double readingsTo = to;
    for (const double limit : limits) {
        if (limit >= readingsFrom - near && limit <= readingsTo + near) {
            from = std::min(from, limit);
            to = std::max(to, limit);
        }
    }
    // Until the layout says how long the axis is, at most kMostSteps labels
    // (laying out millions of them would take minutes).
    double step = kFinestDegreesStep;
    while ((to - from) / step > kMostSteps) {
        step = NextStep(step);
    }
    const auto [start, end] = StepRange(from, to, step);
    QValueAxis* axis = AddRangeAxis(side, title, start, end);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    fitted_.push_back({axis, from, to});
    return axis;
}

bool ChartSheet::FitSteps(const QRectF& plot) {
    bool changed = false;
    for (const FittedAxis& fitted : fitted_) {
        QValueAxis& axis = *fitted.Axis;
        const bool vertical = axis.orientation() == Qt::Vertical;
        const double length = vertical ? plot.height() : plot.width();
        const QFontMetricsF metrics(axis.labelsFont());
        double step = kFinestDegreesStep;
        std::pair<double, double> range = StepRange(fitted.Low, fitted.High, step);
        const auto room = [&] {
            // The widest label a horizontal axis writes; a vertical one stacks them.
            const double label = vertical ? metrics.height()
                                          : std::max(metrics.horizontalAdvance(QString::number(range.first)),
                                                     metrics.horizontalAdvance(QString::number(range.second)));
            return kLabelRoom * label;
        };
        // A step of a whole span always fits; past it the loop ends at any length.
        while (length * step / (range.second - range.first) < room() && step < range.second - range.first) {
            step = NextStep(step);
            range = StepRange(fitted.Low, fitted.High, step);
        }
        if (step != axis.tickInterval() || range.first != axis.min() || range.second != axis.max()) {
            axis.setRange(range.first, range.second);
            axis.setTickInterval(step);
            changed = true;
        }
    }
    return changed;
}

QValueAxis* ChartSheet::AddRangeAxis(Qt::Alignment side, const QString& title, double min, double max) {
    auto* axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setLabelsFont(ChartFont(9));
    axis->setTitleText(title);
    axis->setTitleFont(ChartFont(10, true));
    axis->setGridLineColor(QColor(215, 215, 215));
    axis->setLinePenColor(QColor(60, 60, 60));
    chart_->addAxis(axis, side);
    return axis;
}

void ChartSheet::Add(QAbstractSeries* series) {
    chart_->addSeries(series);
    for (QAbstractAxis* axis : chart_->axes()) {
        series->attachAxis(axis);
    }
    // A band's marker is a swatch of its fill (from the series' shape it is an empty box).
    if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        for (QLegendMarker* marker : chart_->legend()->markers(series)) {
            marker->setShape(QLegend::MarkerShapeRectangle);
            marker->setBrush(area->brush());
            marker->setPen(QPen(area->brush().color().darker(130), 0.8));
        }
    }
}

QRectF ChartSheet::PlotArea() {
    // The chart lays out its axes and legend in posted events; a fitted
    // axis's new step (other labels, other widths) asks for another layout.
    const auto layOut = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents();
    };
    layOut();
    for (int i = 0; i < 3 && FitSteps(chart_->plotArea()); ++i) {
        layOut();
    }
    return chart_->plotArea();
}

void ChartSheet::Render(QPainter& painter, const QRectF& target) {
    PlotArea();
    scene_.render(&painter, target, QRectF(QPointF(0, 0), size_), Qt::IgnoreAspectRatio);
}

QImage ChartSheet::Image() {
    QImage image(size_.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, QRectF(QPointF(0, 0), size_));
    painter.end();
    return image;
}

QLineSeries* ReadingsSeries(std::span<const std::int32_t> readings, const QString& name, const QPen& pen) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(readings.size()));
    for (std::size_t i = 0; i < readings.size(); ++i) {
        points.append(QPointF(static_cast<double>(i + 1), static_cast<double>(readings[i])));
    }
    auto* series = new QLineSeries;
    series->replace(points);
    series->setName(name);
    series->setPen(pen);
    return series;
}

QAbstractSeries* Band(double low, double high, double start, double end, const QColor& fill, const QString& name) {
    auto* upper = new QLineSeries;
    upper->append(start, high);
    upper->append(end, high);
    auto* lower = new QLineSeries;
    lower->append(start, low);
    lower->append(end, low);
    auto* band = new QAreaSeries(upper, lower);
    upper->setParent(band);  // the area series only reads them
    lower->setParent(band);
    band->setName(name);
    band->setBrush(fill);
    band->setPen(Qt::NoPen);
    return band;
}

QLineSeries* Level(double value, double start, double end, const QPen& pen, const QString& name) {
    auto* line = new QLineSeries;
    line->append(start, value);
    line->append(end, value);
    line->setName(name);
    line->setPen(pen);
    return line;
}

}  // namespace qtshared
