// One Qt Charts chart drawn off the screen: the chart lives in a graphics
// scene of its own and is rendered onto a painter (a PDF page, an image).
// Axes, ticks, legend and bands are the library's; this file holds the few
// choices every picture of the companion shares: the palette, axes labelled
// in steps, a run's readings as a series, a horizontal band and line.
// Needs a QApplication (the chart is a graphics widget).
#pragma once

#include <QChart>
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QValueAxis>

#include <cstdint>
#include <span>
#include <vector>

class QPainter;
class QImage;

namespace qtshared {

// The colour and line of the i-th run: colours of clearly different
// lightness and, beside them, dash patterns, so the runs stay apart when
// printed in grey. Repeats after kPaletteSize runs.
inline constexpr int kPaletteSize = 8;
QColor RunColour(int i);
QPen RunPen(int i, double width);

// A chart in a scene, laid out at the given size in its own units (one unit
// is drawn as one point on a page or one pixel of an image).
class ChartSheet {
public:
    explicit ChartSheet(QSizeF size);
    ChartSheet(const ChartSheet&) = delete;
    ChartSheet& operator=(const ChartSheet&) = delete;

    QChart& Chart() { return *chart_; }

    // Axes from the last multiple of step at or below min(0, low) to the
    // first at or above high (at least one step), labelled at every multiple
    // of step; the step doubles until there are at most 40 of them.
    QValueAxis* AddStepAxis(Qt::Alignment side, const QString& title, double low, double high, double step);
    // The temperature axis of a chart of runs: it spans 0, the readings
    // (low to high) and those of `limits` (a window's liquidus and band
    // edges) that lie near them: within the readings' span, and at least
    // kNearDegrees, of their range. A limit far beyond the readings (a peak
    // window up to 1000 °C over a run that stays under 250 °C) does not
    // squash the curves; its band is drawn clipped. The labels step by 50 °C
    // where they stand apart, else by 100, 200, 500, 1000, 2000, ..., chosen
    // when the chart is laid out (PlotArea, Render), so they are never
    // elided, whatever the readings.
    QValueAxis* AddTemperatureAxis(Qt::Alignment side, const QString& title, double low, double high,
                                   std::span<const double> limits = {});
    // Axes over [min, max] with a few round ticks.
    QValueAxis* AddRangeAxis(Qt::Alignment side, const QString& title, double min, double max);

    // Adds the series and attaches it to every axis of the chart.
    void Add(QAbstractSeries* series);

    // Lays the chart out; its plot area in the chart's own units.
    QRectF PlotArea();
    // Draws the chart into target (in the painter's units).
    void Render(QPainter& painter, const QRectF& target);
    // The chart alone as an image of its own size, on white.
    QImage Image();

private:
    struct FittedAxis {
        QValueAxis* Axis;
        double Low;
        double High;
    };
    // Each fitted axis at the finest step whose labels stand apart at the
    // length the layout gives it; true when one changed.
    bool FitSteps(const QRectF& plot);

    QGraphicsScene scene_;
    std::vector<FittedAxis> fitted_;
    QChart* chart_;  // owned by the scene
    QSizeF size_;
};

// How far from the readings a window's limit still counts on the
// temperature axis, at least.
inline constexpr double kNearDegrees = 300.0;
// The temperature axis's first label step and the factor of a label's
// height two labels' distance must reach.
inline constexpr double kFinestDegreesStep = 50.0;
inline constexpr double kLabelRoom = 1.5;

// Reading i + 1 at second i + 1.
QLineSeries* ReadingsSeries(std::span<const std::int32_t> readings, const QString& name, const QPen& pen);
// A horizontal band between low and high, and a horizontal line, from x =
// start to x = end.
QAbstractSeries* Band(double low, double high, double start, double end, const QColor& fill, const QString& name);
QLineSeries* Level(double value, double start, double end, const QPen& pen, const QString& name);

// The pictures' typeface: the application's, without ligatures, so a PDF
// reader finds the words as typed, and behind it "AR PL UMing CN"
// (fonts-arphic-uming, which the package depends on) for the Han characters
// it lacks, so a Chinese text is never a row of empty boxes.
QFont PictureFont();
// The charts' typeface at a size in the chart's units.
QFont ChartFont(int pixels, bool bold = false);

}  // namespace qtshared
