// An interactive chart of temperature curves over seconds: curves (a run's
// probes, or several runs laid over each other), a process window's bands
// and lines, zoom with the wheel or a dragged rectangle, a double click back
// to the whole chart, and under the pointer the second and each curve's
// value there. It knows nothing of where the curves come from.
#pragma once

#include <QChartView>
#include <QColor>
#include <QPen>
#include <QString>

#include <cstdint>
#include <vector>

namespace runs {

struct ChartCurve {
    QString Name;
    std::vector<std::int32_t> Readings;  // reading i + 1 at second i + 1
    QPen Pen;
};

// A horizontal band (Low < High) or, with Low == High, a line.
struct ChartBand {
    double Low{};
    double High{};
    QColor Colour;
    QString Name;
};

class ProfileChartView : public QChartView {
    Q_OBJECT
public:
    explicit ProfileChartView(QWidget* parent = nullptr);

    void Show(std::vector<ChartCurve> curves, const std::vector<ChartBand>& bands);
    void Clear();
    const std::vector<ChartCurve>& Curves() const { return curves_; }

    // The whole chart again.
    void ResetZoom();
    // The axes' ranges now.
    QRectF Shown() const;
    // "second 95: run-a 231 °C, run-b 229 °C"; empty away from the plot.
    const QString& Readout() const { return readout_; }

signals:
    void ReadoutChanged(const QString& text);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetReadout(const QString& text);

    std::vector<ChartCurve> curves_;
    QRectF whole_;
    QString readout_;
};

}  // namespace runs
