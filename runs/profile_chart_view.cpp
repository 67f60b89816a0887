/*
 * Draws temperature curves and bands on a Qt chart and lets the user zoom and read values off it.
 * Show rebuilds the series and axes, works out the full extent in whole_ and ends in ResetZoom,
 * which applies it. Wheel zoom changes what the axes show but leaves whole_ alone, so a reset can
 * return to it. Mouse moves turn the pointer's position into a second and look it up in curves_,
 * and text changes go through SetReadout.
 */
#include "profile_chart_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace runs {

namespace {

// Null until Show has added axes, so callers must check the result.
QValueAxis* Axis(QChart* chart, Qt::Orientation orientation) {
    const auto axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

}  // namespace

ProfileChartView::ProfileChartView(QWidget* parent) : QChartView(new QChart, parent) {
    setRubberBand(QChartView::RectangleRubberBand);
    // Without tracking, move events arrive only while a button is held, and the readout would not
    // follow the pointer.
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setAccessibleName(QStringLiteral("Chart"));
}

// Leaves empty axes rather than a blank chart: the minimums in Show give 0 to 50 s and 0 to 100
// °C.
void ProfileChartView::Clear() { Show({}, {}); }

void ProfileChartView::Show(std::vector<ChartCurve> curves, const std::vector<ChartBand>& bands) {
    QChart* chart = this->chart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it is deleted here. The loop runs over a
    // returned list, which removal doesn't disturb.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    curves_ = std::move(curves);
    // The old text describes curves that have just been replaced.
    SetReadout(QString());

    double seconds = 1;
    double hottest = 50;
    for (const ChartCurve& curve : curves_) {
        seconds = std::max(seconds, static_cast<double>(curve.Readings.size()));
        for (const std::int32_t reading : curve.Readings) {
            hottest = std::max(hottest, static_cast<double>(reading));
        }
    }
    for (const ChartBand& band : bands) {
        hottest = std::max(hottest, band.High);
    }
    // Both ends round up to a multiple of 50, and the added 0.2 leaves at least 10 °C above the
    // hottest value. With 310 readings and a peak of 245 the chart reaches 350 s and 300 °C; a
    // peak of 230 gives 250 °C.
    whole_ = QRectF(QPointF(0, 0), QPointF(std::ceil(seconds / 50) * 50, std::ceil(hottest / 50 + 0.2) * 50));

    auto* time = new QValueAxis;
    time->setTitleText(QStringLiteral("Time (s)"));
    time->setLabelFormat(QStringLiteral("%d"));
    auto* temperature = new QValueAxis;
    temperature->setTitleText(QStringLiteral("Temperature (°C)"));
    temperature->setLabelFormat(QStringLiteral("%d"));
    // The axes must belong to the chart before a series can be attached to them; likewise each
    // series below is added first and attached afterwards.
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(temperature, Qt::AlignLeft);

    for (const ChartBand& band : bands) {
        auto* low = new QLineSeries;
        auto* high = new QLineSeries;
        low->append(whole_.left(), band.Low);
        low->append(whole_.right(), band.Low);
        high->append(whole_.left(), band.High);
        high->append(whole_.right(), band.High);
        QAbstractSeries* series = nullptr;
        // Equal edges need one dashed line, drawn from `high`; `low` has been given to nothing and
        // is freed here.
        if (band.Low == band.High) {
            high->setPen(QPen(band.Colour, 1.5, Qt::DashLine));
            high->setName(band.Name);
            delete low;
            series = high;
        } else {
            auto* area = new QAreaSeries(high, low);
            area->setName(band.Name);
            area->setBrush(band.Colour);
            area->setPen(Qt::NoPen);
            series = area;
        }
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(temperature);
    }
    for (const ChartCurve& curve : curves_) {
        auto* series = new QLineSeries;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.Readings.size()));
        for (std::size_t i = 0; i < curve.Readings.size(); ++i) {
            points.append(QPointF(static_cast<double>(i + 1), curve.Readings[i]));
        }
        // Sets the points in one go, which is much cheaper than appending them singly to a series.
        series->replace(points);
        series->setName(curve.Name);
        series->setPen(curve.Pen);
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(temperature);
    }
    // Comes last because the new axes have no range of their own yet.
    ResetZoom();
}

void ProfileChartView::ResetZoom() {
    // Clears the chart's own zoom first, so that the ranges set below are the ones that stay.
    chart()->zoomReset();
    if (QValueAxis* time = Axis(chart(), Qt::Horizontal)) {
        time->setRange(whole_.left(), whole_.right());
    }
    if (QValueAxis* temperature = Axis(chart(), Qt::Vertical)) {
        // whole_ is in data units with temperature growing from top() to bottom(), so top() is the
        // lower limit.
        temperature->setRange(whole_.top(), whole_.bottom());
    }
}

QRectF ProfileChartView::Shown() const {
    QValueAxis* time = Axis(chart(), Qt::Horizontal);
    QValueAxis* temperature = Axis(chart(), Qt::Vertical);
    // Before the first Show there are no axes, and the result is an empty rectangle.
    if (time == nullptr || temperature == nullptr) {
        return {};
    }
    return QRectF(QPointF(time->min(), temperature->min()), QPointF(time->max(), temperature->max()));
}

void ProfileChartView::wheelEvent(QWheelEvent* event) {
    const QPointF at = event->position();
    if (!chart()->plotArea().contains(at) || event->angleDelta().y() == 0) {
        QChartView::wheelEvent(event);
        return;
    }
    // Zoom about the pointer: the point under it stays where it is.
    const double factor = event->angleDelta().y() > 0 ? 0.8 : 1.25;
    const QRectF area = chart()->plotArea();
    // zoomIn makes this rectangle fill the plot, so one larger than the plot zooms out. The
    // factors 0.8 and 1.25 cancel, and a step each way restores the scale.
    QRectF zoomed(0, 0, area.width() * factor, area.height() * factor);
    // With the plot's left edge at 100, its width 500 and the pointer at 300, a factor of 0.8
    // gives left 140 and width 400. The pointer stays two fifths of the way across.
    zoomed.moveLeft(at.x() - (at.x() - area.left()) * factor);
    zoomed.moveTop(at.y() - (at.y() - area.top()) * factor);
    chart()->zoomIn(zoomed);
    event->accept();
}

void ProfileChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    ResetZoom();
    event->accept();
}

void ProfileChartView::mouseMoveEvent(QMouseEvent* event) {
    // The base class needs the move too, to stretch the rubber band during a drag.
    QChartView::mouseMoveEvent(event);
    const QPointF at = event->position();
    if (curves_.empty() || !chart()->plotArea().contains(at)) {
        SetReadout(QString());
        return;
    }
    const QPointF value = chart()->mapToValue(at);
    // Snaps to the nearest whole second: 94.6 becomes 95, which is index 94.
    const long long second = std::llround(value.x());
    QString text = QStringLiteral("second %1:").arg(second);
    bool any = false;
    for (const ChartCurve& curve : curves_) {
        // Curves may differ in length; one with no reading at this second is left out of the text,
        // and the index below stays in range.
        if (second >= 1 && second <= static_cast<long long>(curve.Readings.size())) {
            text += QStringLiteral("%1 %2 %3 °C")
                        .arg(any ? QStringLiteral(",") : QString(), curve.Name)
                        .arg(curve.Readings[static_cast<std::size_t>(second - 1)]);
            any = true;
        }
    }
    // When no curve reaches this second, the bare "second N:" is dropped.
    SetReadout(any ? text : QString());
}

void ProfileChartView::leaveEvent(QEvent* event) {
    // No more moves arrive once the pointer has left, so the last text would otherwise remain.
    SetReadout(QString());
    QChartView::leaveEvent(event);
}

void ProfileChartView::SetReadout(const QString& text) {
    // Moves within the same second usually give the same text and send no signal. readout_ is
    // stored before the signal, so a receiver calling Readout() gets the new text.
    if (text != readout_) {
        readout_ = text;
        setToolTip(text);
        emit ReadoutChanged(text);
    }
}

}  // namespace runs
