/*
 * Draws a run with its reference, forecasts and marks, and a set of named curves, on one shared
 * pair of axes. The setters keep a copy of what they are given and refill their series; the copies
 * then serve to detect unchanged input, to fit the axes and to find the readings under the
 * pointer. A range change made by the user sets zoomed_, which holds FitAxes back until ResetZoom,
 * while fitting_ marks the changes the view makes itself. Range and plot size changes both lead to
 * FitTicks.
 */
#include "qtshared/profile_chart_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "qtshared/axis_ticks.h"

namespace qtshared {

namespace {

// Horizontal marks run across every second a run may have; the axes clip them.
constexpr double kMarkEnd = 2000.0;
constexpr double kWheelStep = 1.25;
// The least that FitAxes shows, in seconds and °C, so that a run's first few readings are not
// stretched over the whole plot.
constexpr int kMinimumSeconds = 60;
constexpr int kMinimumTop = 300;
// Room for a tick's label: the pixels between two ticks at the least.
constexpr double kTimeTickRoom = 70.0;
constexpr double kTemperatureTickRoom = 40.0;

const QColor kChannel1(Qt::red);
const QColor kChannel2(Qt::blue);
const QColor kReference(150, 150, 150);
const QColor kBandFill(255, 200, 0, 50);
const QColor kToleranceFill(160, 160, 160, 60);

// Value i lands at firstSecond + i - shift: with firstSecond 1 and shift 10 the first value is
// drawn at second -9.
QList<QPointF> Points(std::int64_t firstSecond, std::span<const std::int32_t> values, std::int64_t shift = 0) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        points.append(QPointF(static_cast<double>(firstSecond + static_cast<std::int64_t>(i) - shift), values[i]));
    }
    return points;
}

// No value gives no points, so replacing a series with the result takes its mark off the chart.
QList<QPointF> Level(std::optional<double> value) {
    if (!value) {
        return {};
    }
    return {QPointF(0.0, *value), QPointF(kMarkEnd, *value)};
}

// The shift is subtracted, so a positive one moves a reference curve to the left. NamedCurve's
// Shift is added instead and moves its curve to the right.
QList<QPointF> Shifted(const ChartCurve& curve, std::int64_t shift, double by) {
    QList<QPointF> points = Points(curve.FirstSecond, curve.Values, shift);
    for (QPointF& point : points) {
        point.setY(point.y() + by);
    }
    return points;
}

// A curve from second 1 with 300 values ends at 300. An empty one gives the second before its
// first.
std::int64_t LastSecond(const ChartCurve& curve, std::int64_t shift = 0) {
    return curve.FirstSecond + static_cast<std::int64_t>(curve.Values.size()) - 1 - shift;
}

std::int32_t Highest(std::span<const std::int32_t> values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

ProfileChartView::ProfileChartView(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMouseTracking(true);

    timeAxis_ = new QValueAxis(chart);
    timeAxis_->setTitleText(QStringLiteral("s"));
    temperatureAxis_ = new QValueAxis(chart);
    temperatureAxis_->setTitleText(QStringLiteral("°C"));
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(temperatureAxis_, Qt::AlignLeft);

    // The two lines are not added to the chart themselves; they only bound the area, and refilling
    // them later moves the band.
    const auto band = [this, chart](QLineSeries* low, QLineSeries* high, const QColor& fill) {
        auto* area = new QAreaSeries(low, high);
        area->setColor(fill);
        area->setBorderColor(Qt::transparent);
        chart->addSeries(area);
        area->attachAxis(timeAxis_);
        area->attachAxis(temperatureAxis_);
        // The legend makes a series' markers when the series joins the chart, so they can be
        // hidden only after addSeries.
        for (QLegendMarker* marker : chart->legend()->markers(area)) {
            marker->setVisible(false);
        }
        return area;
    };
    soakLow_ = new QLineSeries(this);
    soakHigh_ = new QLineSeries(this);
    soakBand_ = band(soakLow_, soakHigh_, kBandFill);
    peakLow_ = new QLineSeries(this);
    peakHigh_ = new QLineSeries(this);
    peakBand_ = band(peakLow_, peakHigh_, kBandFill);
    toleranceLow_ = new QLineSeries(this);
    toleranceHigh_ = new QLineSeries(this);
    toleranceBand_ = band(toleranceLow_, toleranceHigh_, kToleranceFill);
    liquidus_ = AddLine(tr("liquidus"), QColor(200, 120, 0), Qt::DashDotLine, 1.0);
    reference1_ = AddLine(tr("reference 1"), kReference, Qt::SolidLine, 1.5);
    reference2_ = AddLine(tr("reference 2"), kReference.lighter(120), Qt::SolidLine, 1.5);
    channel1_ = AddLine(tr("channel 1"), kChannel1, Qt::SolidLine, 2.0);
    channel2_ = AddLine(tr("channel 2"), kChannel2, Qt::SolidLine, 2.0);
    forecast1_ = AddLine(tr("expected 1"), kChannel1, Qt::DashLine, 1.5);
    forecast2_ = AddLine(tr("expected 2"), kChannel2, Qt::DashLine, 1.5);
    // These two stay hidden for good, as ShowRunLegend leaves them out of its list.
    for (QLineSeries* hidden : {liquidus_, reference2_}) {
        for (QLegendMarker* marker : chart->legend()->markers(hidden)) {
            marker->setVisible(false);
        }
    }
    ShowRunLegend();
    FitAxes();
    // A zoom by the rubber band or the wheel stays while readings come in.
    const auto zoomedByUser = [this] {
        // FitAxes and ResetZoom change the ranges with fitting_ set; any other change counts as
        // the user's and stops the automatic fit.
        if (!fitting_) {
            zoomed_ = true;
        }
    };
    connect(timeAxis_, &QValueAxis::rangeChanged, this, zoomedByUser);
    connect(temperatureAxis_, &QValueAxis::rangeChanged, this, zoomedByUser);
    // Round ticks for whatever the axes show and however large the plot is.
    connect(timeAxis_, &QValueAxis::rangeChanged, this, &ProfileChartView::FitTicks);
    connect(temperatureAxis_, &QValueAxis::rangeChanged, this, &ProfileChartView::FitTicks);
    connect(chart, &QChart::plotAreaChanged, this, &ProfileChartView::FitTicks);
    // The FitAxes call above ran before the connections were made, so the ticks for its ranges are
    // still to be set.
    FitTicks();
}

// Sets only the properties that differ. New labels can change the plot area, which leads back here
// through FitTicks, and the comparisons let that come to rest. The room per tick limits their
// number: 700 pixels at 70 each give most = 10.
void SetRoundTicks(QValueAxis* axis, double length, double room, double finest) {
    // Before the first layout the plot has no size: a few ticks until it has.
    const int most = length > room ? static_cast<int>(length / room) : 5;
    const AxisTicks ticks = RoundTicks(axis->min(), axis->max(), most, finest);
    // Ticks are counted from 0 and not from the axis's minimum, so after a zoom that starts at 37
    // an interval of 50 still puts them at 50, 100 and so on.
    if (axis->tickType() != QValueAxis::TicksDynamic || axis->tickAnchor() != 0.0) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
    }
    if (axis->tickInterval() != ticks.Interval) {
        axis->setTickInterval(ticks.Interval);
    }
    // Only "%1" is a placeholder here: one decimal gives "%.1f".
    const QString format = QStringLiteral("%.%1f").arg(ticks.Decimals);
    if (axis->labelFormat() != format) {
        axis->setLabelFormat(format);
    }
}

void ProfileChartView::FitTicks() {
    // Whole seconds and degrees: the readings have no finer ones.
    const QRectF plot = chart()->plotArea();
    SetRoundTicks(timeAxis_, plot.width(), kTimeTickRoom, 1.0);
    SetRoundTicks(temperatureAxis_, plot.height(), kTemperatureTickRoom, 1.0);
}

QLineSeries* ProfileChartView::AddLine(const QString& name, const QColor& color, Qt::PenStyle style, qreal width) {
    auto* series = new QLineSeries(this);
    series->setName(name);
    QPen pen(color, width);
    pen.setStyle(style);
    series->setPen(pen);
    Attach(series);
    return series;
}

// The order matters: an axis can be attached only to a series that is already in the chart.
void ProfileChartView::Attach(QAbstractSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(timeAxis_);
    series->attachAxis(temperatureAxis_);
}

// The run's legend entries while a run is shown or nothing else is: the named
// curves' legend names only what they show.
void ProfileChartView::ShowRunLegend() {
    const bool run = !run1_.empty() || !run2_.empty() || curves_.empty();
    for (QLineSeries* series : {channel1_, channel2_, reference1_, forecast1_, forecast2_}) {
        for (QLegendMarker* marker : chart()->legend()->markers(series)) {
            marker->setVisible(run);
        }
    }
}

// Replaces the whole set from the last call. The kept curves and bands have to be in place before
// the calls at the end, as ShowRunLegend and, through ResetZoom, FitAxes read them.
void ProfileChartView::ShowCurves(std::vector<NamedCurve> curves, const std::vector<LevelBand>& bands) {
    for (QAbstractSeries* series : curveSeries_) {
        // removeSeries hands the series back to the caller, so it has to be deleted here.
        chart()->removeSeries(series);
        delete series;
    }
    curveSeries_.clear();
    curves_ = std::move(curves);
    levelBands_ = bands;

    // The level lines must reach as far as the axis that FitAxes sets. A Shift of -30 starts them
    // at -30, and 2500 readings with a Shift of 100 end them at 2600; otherwise they run from 0 to
    // 2000.
    double start = 0.0;
    double end = kMarkEnd;
    for (const NamedCurve& curve : curves_) {
        start = std::min(start, static_cast<double>(curve.Shift));
        end = std::max(end, static_cast<double>(curve.Readings.size()) + static_cast<double>(curve.Shift));
    }
    const auto level = [start, end](double value) {
        return QList<QPointF>{QPointF(start, value), QPointF(end, value)};
    };
    for (const LevelBand& band : levelBands_) {
        QAbstractSeries* series = nullptr;
        // An area between equal limits has no height and, drawn without an outline, would not be
        // seen, so a single level becomes a dashed line.
        if (band.Low == band.High) {
            auto* line = new QLineSeries;
            line->replace(level(band.High));
            line->setPen(QPen(band.Colour, 1.5, Qt::DashLine));
            series = line;
        } else {
            auto* high = new QLineSeries;
            auto* low = new QLineSeries;
            high->replace(level(band.High));
            low->replace(level(band.Low));
            auto* area = new QAreaSeries(high, low);
            // As children of the area the two borders are deleted with it when the next call
            // clears curveSeries_.
            high->setParent(area);
            low->setParent(area);
            area->setBrush(band.Colour);
            area->setPen(Qt::NoPen);
            series = area;
        }
        series->setName(band.Name);
        Attach(series);
        curveSeries_.append(series);
    }
    for (const NamedCurve& curve : curves_) {
        auto* series = new QLineSeries;
        // With a Shift of 20 the first reading is drawn at second 21; CurvesTextAt has to undo the
        // same sum.
        series->replace(Points(1 + curve.Shift, curve.Readings));
        series->setName(curve.Name);
        series->setPen(curve.Pen);
        Attach(series);
        curveSeries_.append(series);
    }
    ShowRunLegend();
    // The last readout may name curves that are no longer there.
    SetReadout(QString());
    ResetZoom();
}

void ProfileChartView::Clear() {
    SetRun({}, {});
    SetBands(std::nullopt);
    SetReference(std::nullopt);
    SetForecast(std::nullopt, std::nullopt);
    SetForecastBands(std::nullopt, std::nullopt);
    // Comes last because it ends in ResetZoom: while the user's zoom holds, the calls above leave
    // the axes alone, and only this one fits them to the emptied chart.
    ShowCurves({}, {});
}

// Takes the whole run so far, not just what is new. With 100 readings kept and 101 given, the
// first 100 equal, one point is appended at second 101. An identical run leaves the series
// untouched, and a shorter or altered one replaces it.
void ProfileChartView::SetRun(std::span<const std::int32_t> channel1, std::span<const std::int32_t> channel2) {
    // The size test has to come first: this form of std::equal reads run1_.size() values from
    // channel1 without checking where it ends.
    const bool grew1 = channel1.size() == run1_.size() + 1 && std::equal(run1_.begin(), run1_.end(), channel1.begin());
    const bool grew2 = channel2.size() == run2_.size() + 1 && std::equal(run2_.begin(), run2_.end(), channel2.begin());
    // One new reading appends a point; anything else draws the curve anew.
    if (grew1) {
        channel1_->append(static_cast<double>(channel1.size()), channel1.back());
    } else if (!std::equal(channel1.begin(), channel1.end(), run1_.begin(), run1_.end())) {
        channel1_->replace(Points(1, channel1));
    }
    if (grew2) {
        channel2_->append(static_cast<double>(channel2.size()), channel2.back());
    } else if (!std::equal(channel2.begin(), channel2.end(), run2_.begin(), run2_.end())) {
        channel2_->replace(Points(1, channel2));
    }
    // Done only after both channels are compared, since the tests above need the former run.
    run1_.assign(channel1.begin(), channel1.end());
    run2_.assign(channel2.begin(), channel2.end());
    ShowRunLegend();
    FitAxes();
}

void ProfileChartView::SetBands(const std::optional<ChartBands>& bands) {
    // The same bands again cost neither a redraw nor a new fit.
    if (bands == bands_) {
        return;
    }
    bands_ = bands;
    const ChartBands marks = bands.value_or(ChartBands{});
    liquidus_->replace(Level(marks.Liquidus));
    // A band needs both limits; with just one of them both borders are emptied and nothing is
    // filled.
    const bool soak = marks.SoakLow && marks.SoakHigh;
    soakLow_->replace(soak ? Level(marks.SoakLow) : QList<QPointF>{});
    soakHigh_->replace(soak ? Level(marks.SoakHigh) : QList<QPointF>{});
    const bool peak = marks.PeakLow && marks.PeakHigh;
    peakLow_->replace(peak ? Level(marks.PeakLow) : QList<QPointF>{});
    peakHigh_->replace(peak ? Level(marks.PeakHigh) : QList<QPointF>{});
    FitAxes();
}

void ProfileChartView::SetReference(const std::optional<ChartReference>& reference) {
    if (reference == reference_) {
        return;
    }
    reference_ = reference;
    if (!reference) {
        for (QLineSeries* series : {reference1_, reference2_, toleranceLow_, toleranceHigh_}) {
            series->clear();
        }
    } else {
        reference1_->replace(Shifted(reference->Channel1, reference->Shift, 0.0));
        reference2_->replace(Shifted(reference->Channel2, reference->Shift, 0.0));
        // The tolerance band follows the reference's channel 1 alone: at a tolerance of 5 a value
        // of 150 puts the borders at 145 and 155.
        toleranceLow_->replace(Shifted(reference->Channel1, reference->Shift, -reference->Tolerance));
        toleranceHigh_->replace(Shifted(reference->Channel1, reference->Shift, reference->Tolerance));
    }
    FitAxes();
}

// Reads the kept run for the point where the dashes begin, so SetRun with the readings up to the
// forecast has to come before this call. A later SetRun does not redraw the forecast.
void ProfileChartView::SetForecast(const std::optional<ChartCurve>& channel1, const std::optional<ChartCurve>& channel2) {
    const auto show = [](QLineSeries* series, std::optional<ChartCurve>& kept, const std::optional<ChartCurve>& curve,
                         std::span<const std::int32_t> run) {
        if (curve == kept) {
            return;
        }
        kept = curve;
        QList<QPointF> points;
        if (curve && !curve->Values.empty()) {
            // From the last reading on, so the dashes continue the probe's line.
            if (curve->FirstSecond >= 2 && static_cast<std::size_t>(curve->FirstSecond - 1) <= run.size()) {
                // With FirstSecond 101 this is reading 100, held in run[99] and drawn at second
                // 100. The test above leaves the point out when the run does not reach that far.
                points.append(QPointF(static_cast<double>(curve->FirstSecond - 1),
                                      run[static_cast<std::size_t>(curve->FirstSecond - 2)]));
            }
            points.append(Points(curve->FirstSecond, curve->Values));
        }
        series->replace(points);
    };
    show(forecast1_, forecastCurve1_, channel1, run1_);
    show(forecast2_, forecastCurve2_, channel2, run2_);
    FitAxes();
}

// Unlike the other setters this one does not refit the axes, and FitAxes does not read these
// bands, so a limit above the fitted top is cut off.
void ProfileChartView::SetForecastBands(const std::optional<ChartBand>& channel1,
                                        const std::optional<ChartBand>& channel2) {
    const auto show = [this](QAreaSeries*& area, std::optional<ChartBand>& kept, const std::optional<ChartBand>& band,
                             const QColor& colour) {
        // While no area exists there is nothing to empty, so the series is made only when a first
        // band arrives.
        if (band == kept || (area == nullptr && !band)) {
            return;
        }
        kept = band;
        if (area == nullptr) {
            QColor fill = colour;
            fill.setAlpha(50);
            area = new QAreaSeries(new QLineSeries(this), new QLineSeries(this));
            area->setColor(fill);
            area->setBorderColor(Qt::transparent);
            chart()->addSeries(area);
            area->attachAxis(timeAxis_);
            area->attachAxis(temperatureAxis_);
            for (QLegendMarker* marker : chart()->legend()->markers(area)) {
                marker->setVisible(false);
            }
        }
        QList<QPointF> low;
        QList<QPointF> high;
        // Without a band both lists stay empty and the replacing below blanks the area, which
        // remains in the chart for the next band.
        if (band) {
            // Stops at the shorter list, so that both borders have points at the same seconds.
            for (std::size_t i = 0; i < std::min(band->Low.size(), band->High.size()); ++i) {
                const double second = static_cast<double>(band->FirstSecond) + static_cast<double>(i);
                low.append(QPointF(second, band->Low[i]));
                high.append(QPointF(second, band->High[i]));
            }
        }
        area->lowerSeries()->replace(low);
        area->upperSeries()->replace(high);
    };
    show(forecastBand1_, forecastBandOf1_, channel1, kChannel1);
    show(forecastBand2_, forecastBandOf2_, channel2, kChannel2);
}

void ProfileChartView::FitAxes() {
    // Data set during a zoom is still kept and drawn; ResetZoom calls this again and so catches up
    // with it.
    if (zoomed_) {
        return;
    }
    // Readings start at second 1, so their count is also the second of the last one.
    std::int64_t seconds = static_cast<std::int64_t>(std::max(run1_.size(), run2_.size()));
    std::int32_t top = std::max(Highest(run1_), Highest(run2_));
    for (const std::optional<ChartCurve>* curve : {&forecastCurve1_, &forecastCurve2_}) {
        if (*curve) {
            seconds = std::max(seconds, LastSecond(**curve));
            top = std::max(top, Highest((*curve)->Values));
        }
    }
    if (reference_) {
        seconds = std::max({seconds, LastSecond(reference_->Channel1, reference_->Shift),
                            LastSecond(reference_->Channel2, reference_->Shift)});
        top = std::max({top, Highest(reference_->Channel1.Values) + static_cast<std::int32_t>(reference_->Tolerance),
                        Highest(reference_->Channel2.Values)});
    }
    if (bands_ && bands_->PeakHigh) {
        // Rounded up, or the cast would drop the fraction: 349.5 counts as 350 and gives a top of
        // 400, where 349 would give 350.
        top = std::max(top, static_cast<std::int32_t>(std::ceil(*bands_->PeakHigh)));
    }
    // Only a negative Shift moves the left edge: at -30 the first reading is at second -29 and the
    // axis starts at -30.
    std::int64_t first = 0;
    for (const NamedCurve& curve : curves_) {
        first = std::min(first, curve.Shift);
        seconds = std::max(seconds, static_cast<std::int64_t>(curve.Readings.size()) + curve.Shift);
        top = std::max(top, Highest(curve.Readings));
    }
    for (const LevelBand& band : levelBands_) {
        // Clamped first: a band far off the scale must not overflow the cast.
        top = std::max(top, static_cast<std::int32_t>(std::ceil(std::clamp(band.High, 0.0, 1e6))));
    }
    const double timeMax = static_cast<double>(std::max<std::int64_t>(seconds, kMinimumSeconds));
    // The next multiple of 50 above the highest value, which leaves room over the peak: 262 gives
    // 300, and 300 gives 350.
    const double temperatureMax = std::max(kMinimumTop, (top / 50 + 1) * 50);
    // setRange emits rangeChanged at once. Without the flag the view would take its own fit for a
    // user's zoom and never fit again until a reset.
    fitting_ = true;
    timeAxis_->setRange(static_cast<double>(first), timeMax);
    temperatureAxis_->setRange(0.0, temperatureMax);
    fitting_ = false;
}

QString ProfileChartView::HoverTextAt(const QPoint& position) const {
    // A run takes precedence: the named curves are read out only while both channels are empty.
    if (run1_.empty() && run2_.empty()) {
        return CurvesTextAt(position);
    }
    // Goes from widget to scene to chart to axis values. channel1_ only says which axes to use,
    // and the other series share them.
    const QPointF value = chart()->mapToValue(chart()->mapFromScene(mapToScene(position)), channel1_);
    const long long second = std::llround(value.x());
    // The pointer takes the nearest second: at 0.6 it shows the first reading, at 0.4 it rounds to
    // 0 and shows none.
    if (second < 1 || static_cast<std::size_t>(second) > std::max(run1_.size(), run2_.size())) {
        return QString();
    }
    const auto reading = [second](const std::vector<std::int32_t>& run) {
        // The channels may differ in length; the shorter one shows a dash past its end.
        return static_cast<std::size_t>(second) <= run.size()
                   ? tr("%1 °C").arg(run[static_cast<std::size_t>(second - 1)])
                   : QStringLiteral("–");
    };
    // Each text put in at once: a name holding "%1" stays as it is.
    return run2_.empty() ? tr("%1 s: %2").arg(QString::number(second), reading(run1_))
                         : tr("%1 s: %2, %3").arg(QString::number(second), reading(run1_), reading(run2_));
}

QString ProfileChartView::CurvesTextAt(const QPoint& position) const {
    const QPointF inChart = chart()->mapFromScene(mapToScene(position));
    if (curves_.empty() || !chart()->plotArea().contains(inChart)) {
        return QString();
    }
    const double x = chart()->mapToValue(inChart, channel1_).x();
    // Checked before the rounding, because llround has no defined result for a value that does not
    // fit its type.
    if (!std::isfinite(x) || std::abs(x) > 1e12) {
        return QString();
    }
    const long long second = std::llround(x);
    QString readings;
    for (const NamedCurve& curve : curves_) {
        // Reading k is drawn at second k + Shift.
        const long long reading = second - curve.Shift;
        // At second 50 a curve with a Shift of 20 shows reading 30, Readings[29]. A curve without
        // a reading there is left out of the text.
        if (reading >= 1 && static_cast<unsigned long long>(reading) <= curve.Readings.size()) {
            const std::int32_t value = curve.Readings[static_cast<std::size_t>(reading - 1)];
            const QString one = tr("%1 %2 °C").arg(curve.Name, QString::number(value));
            readings = readings.isEmpty() ? one : tr("%1, %2").arg(readings, one);
        }
    }
    return readings.isEmpty() ? QString() : tr("second %1: %2").arg(QString::number(second), readings);
}

// In axis values, seconds by °C, so the rectangle's top() is the lowest temperature shown and its
// bottom() the highest.
QRectF ProfileChartView::Shown() const {
    return QRectF(QPointF(timeAxis_->min(), temperatureAxis_->min()), QPointF(timeAxis_->max(), temperatureAxis_->max()));
}

void ProfileChartView::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    // A purely sideways scroll has no vertical part and goes to the base class. Otherwise only the
    // sign counts, not the distance.
    if (steps == 0) {
        QChartView::wheelEvent(event);
        return;
    }
    // About the pointer: the point under it stays where it is.
    const QRectF plot = chart()->plotArea();
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    const double factor = steps > 0 ? 1.0 / kWheelStep : kWheelStep;
    // With a plot from 0 to 800 and the pointer at 600, a factor of 0.8 gives a left edge of 600 -
    // 480 = 120 and a width of 640. The pointer stays at three quarters of the width, as 480 / 640
    // = 0.75.
    QRectF shown(at - (at - plot.topLeft()) * factor, plot.size() * factor);
    // Also zooms out, when the rectangle is larger than the plot. The range change it causes sets
    // zoomed_.
    chart()->zoomIn(shown);
    event->accept();
}

// zoomReset brings back the ranges from before the zoom, which may be too short for a run that has
// grown since, so FitAxes follows. zoomed_ has to be cleared first, or FitAxes would return at
// once.
void ProfileChartView::ResetZoom() {
    fitting_ = true;
    chart()->zoomReset();
    fitting_ = false;
    zoomed_ = false;
    FitAxes();
}

void ProfileChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    ResetZoom();
    event->accept();
}

void ProfileChartView::mouseMoveEvent(QMouseEvent* event) {
    // The base class needs the move as well, to stretch the rubber band.
    QChartView::mouseMoveEvent(event);
    const QString text = HoverTextAt(event->position().toPoint());
    SetReadout(text);
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
}

void ProfileChartView::leaveEvent(QEvent* event) {
    // With the pointer gone no second is pointed at, so listeners are told to drop the last text.
    SetReadout(QString());
    QChartView::leaveEvent(event);
}

void ProfileChartView::SetReadout(const QString& text) {
    setToolTip(text);
    // Moves within the same second give the same text and send no signal. The text is stored
    // before the signal goes out, so a slot that leads back here with it does not emit again.
    if (text != readout_) {
        readout_ = text;
        emit ReadoutChanged(text);
    }
}

}  // namespace qtshared
