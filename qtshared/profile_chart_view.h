// An interactive chart of temperature curves over seconds, for any window
// that shows runs. Either one run: its two probes second by second;
// optionally a process window's liquidus line, soak band and peak window; a
// reference run's two curves in grey with a tolerance band around its
// channel 1; and a forecast as a dashed continuation of each probe. Or any
// number of named curves with their own pens (one run's probes, several runs
// laid over each other) and named bands and lines, each in its own colour.
// The mouse wheel zooms about the pointer, a dragged rectangle zooms into
// it, a double click shows everything again; hovering shows the second and
// the readings there, as a tool tip and through ReadoutChanged. Both axes
// are marked in round steps (axis_ticks.h), chosen again after each zoom.
//
// It draws what it is given and computes nothing about the runs.
#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "qtshared/window_bands.h"

class QAbstractSeries;
class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace qtshared {

// A curve of whole degrees, one value a second from FirstSecond on.
struct ChartCurve {
    std::int64_t FirstSecond{1};
    std::vector<std::int32_t> Values;
    bool operator==(const ChartCurve&) const = default;
};

// A band around a curve, from FirstSecond on: Low[i] to High[i] at second
// FirstSecond + i.
struct ChartBand {
    std::int64_t FirstSecond{1};
    std::vector<double> Low, High;
    bool operator==(const ChartBand&) const = default;
};

// A reference run drawn on the run's seconds: its second u at u − Shift.
struct ChartReference {
    ChartCurve Channel1, Channel2;
    std::int64_t Shift{};
    double Tolerance{};  // the band's half width around channel 1, °C
    bool operator==(const ChartReference&) const = default;
};

// A curve with its name in the legend and its pen: reading i + 1 at second
// i + 1 + Shift (a run aligned with a reference is drawn shifted).
struct NamedCurve {
    QString Name;
    std::vector<std::int32_t> Readings;
    QPen Pen;
    std::int64_t Shift{};
};

// Marks an axis in round steps (RoundTicks) for what it shows now: at least
// `room` pixels apart over its `length`, never finer than `finest` (0: any),
// the labels with the decimals the step needs. Call it again when the range
// or the plot's size changes.
void SetRoundTicks(QValueAxis* axis, double length, double room, double finest);

class ProfileChartView : public QChartView {
    Q_OBJECT
public:
    explicit ProfileChartView(QWidget* parent = nullptr);

    // The run's readings: element i is second i + 1; channel 2 empty when
    // the run has none.
    void SetRun(std::span<const std::int32_t> channel1, std::span<const std::int32_t> channel2);
    void SetBands(const std::optional<ChartBands>& bands);
    void SetReference(const std::optional<ChartReference>& reference);
    void SetForecast(const std::optional<ChartCurve>& channel1, const std::optional<ChartCurve>& channel2);
    // The forecasts' doubt, a pale band in each probe's colour; made on
    // first use, so a chart without one costs nothing.
    void SetForecastBands(const std::optional<ChartBand>& channel1, const std::optional<ChartBand>& channel2);

    // Named curves and bands in place of those shown before (beside the run,
    // if one is set), and the whole chart again.
    void ShowCurves(std::vector<NamedCurve> curves, const std::vector<LevelBand>& bands);
    const std::vector<NamedCurve>& Curves() const { return curves_; }
    // Nothing shown: no run, marks, reference, forecast or named curves.
    void Clear();

    // What hovering at a chart position shows: over a run
    // "143 s: 187 °C, 181 °C", empty outside the run; over named curves
    // "second 95: run-a 231 °C, run-b 229 °C", empty away from the plot or
    // where no curve has a reading.
    QString HoverTextAt(const QPoint& position) const;
    // What hovering shows now; empty once the pointer left.
    const QString& Readout() const { return readout_; }
    // The axes' ranges now.
    QRectF Shown() const;
    // The whole chart again, as a double click.
    void ResetZoom();

signals:
    void ReadoutChanged(const QString& text);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FitAxes();
    void FitTicks();
    void ShowRunLegend();
    void SetReadout(const QString& text);
    QString CurvesTextAt(const QPoint& position) const;
    QLineSeries* AddLine(const QString& name, const QColor& color, Qt::PenStyle style, qreal width);
    void Attach(QAbstractSeries* series);

    QValueAxis* timeAxis_{};
    QValueAxis* temperatureAxis_{};
    QLineSeries* channel1_{};
    QLineSeries* channel2_{};
    QAreaSeries* forecastBand1_{};
    QAreaSeries* forecastBand2_{};
    std::optional<ChartBand> forecastBandOf1_, forecastBandOf2_;
    QLineSeries* forecast1_{};
    QLineSeries* forecast2_{};
    QLineSeries* reference1_{};
    QLineSeries* reference2_{};
    QLineSeries* toleranceLow_{};
    QLineSeries* toleranceHigh_{};
    QAreaSeries* toleranceBand_{};
    QLineSeries* liquidus_{};
    QLineSeries* soakLow_{};
    QLineSeries* soakHigh_{};
    QAreaSeries* soakBand_{};
    QLineSeries* peakLow_{};
    QLineSeries* peakHigh_{};
    QAreaSeries* peakBand_{};

    std::vector<std::int32_t> run1_, run2_;
    std::optional<ChartBands> bands_;
    std::optional<ChartReference> reference_;
    std::optional<ChartCurve> forecastCurve1_, forecastCurve2_;
    std::vector<NamedCurve> curves_;
    std::vector<LevelBand> levelBands_;
    QList<QAbstractSeries*> curveSeries_;  // the named curves' and bands' series
    QString readout_;
    bool zoomed_{false};
    bool fitting_{false};
};

}  // namespace qtshared
