// An interactive chart of one run's two probes, for any window that shows a
// run: the probes second by second; optionally a process window's liquidus
// line, soak band and peak window; a reference run's two curves in grey
// with a tolerance band around its channel 1; and a forecast as a dashed
// continuation of each probe. The mouse wheel zooms about the pointer, a
// dragged rectangle zooms into it, a double click shows everything again;
// hovering shows the second and both probes' readings there.
//
// It draws what it is given and computes nothing about the run.
#pragma once

#include <QChartView>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

// A process window's marks on the chart, in °C.
struct ChartBands {
    std::optional<double> Liquidus;
    std::optional<double> SoakLow, SoakHigh;
    std::optional<double> PeakLow, PeakHigh;
    bool operator==(const ChartBands&) const = default;
};

// A reference run drawn on the run's seconds: its second u at u − Shift.
struct ChartReference {
    ChartCurve Channel1, Channel2;
    std::int64_t Shift{};
    double Tolerance{};  // the band's half width around channel 1, °C
    bool operator==(const ChartReference&) const = default;
};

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

    // What hovering at a chart position shows: "143 s: 187 °C, 181 °C";
    // empty outside the run.
    QString HoverTextAt(const QPoint& position) const;
    // The axes' ranges now.
    QRectF Shown() const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitAxes();
    QLineSeries* AddLine(const QString& name, const QColor& color, Qt::PenStyle style, qreal width);

    QValueAxis* timeAxis_{};
    QValueAxis* temperatureAxis_{};
    QLineSeries* channel1_{};
    QLineSeries* channel2_{};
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
    bool zoomed_{false};
    bool fitting_{false};
};

}  // namespace qtshared
