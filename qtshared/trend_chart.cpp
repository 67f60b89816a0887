#include "qtshared/trend_chart.h"

#include <QLegendMarker>
#include <QPainter>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

#include "qtshared/axis_ticks.h"
#include "qtshared/chart_sheet.h"
#include "qtshared/statistic_text.h"

namespace qtshared {

namespace {

using core::analysis::TrendColumn;

constexpr int kChartsPerRow = 3;
const QColor kMeanColour(90, 90, 90);
const QColor kLimitColour(190, 0, 0);

using core::analysis::RunWord;

QString Word(RunWord word) { return Text(Texts().Word(word)); }

// Two lines with one legend entry.
void AddPair(ChartSheet& sheet, double low, double high, double start, double end, const QPen& pen,
             const QString& name) {
    sheet.Add(Level(low, start, end, pen, name));
    QLineSeries* second = Level(high, start, end, pen, name);
    sheet.Add(second);
    for (QLegendMarker* marker : sheet.Chart().legend()->markers(second)) {
        marker->setVisible(false);
    }
}

void DrawColumn(QPainter& painter, const QRectF& target, const TrendColumn& column,
                const std::vector<core::analysis::TrendRow>& rows) {
    ChartSheet sheet(target.size());
    sheet.Chart().setTitle(TrendHeading(column));
    sheet.Chart().setTitleFont(ChartFont(13, true));

    const double runs = static_cast<double>(column.Values.size());
    const double start = 1.0;
    const double end = std::max(2.0, runs);
    std::vector<double> shown;
    auto* values = new QLineSeries;
    values->setName(Word(RunWord::TrendRun));
    values->setPen(RunPen(0, 1.5));
    values->setPointsVisible(runs <= 100);
    QList<QPointF> points;
    QList<QPointF> outPoints;
    for (std::size_t i = 0; i < column.Values.size(); ++i) {
        if (column.Values[i]) {
            const QPointF point(static_cast<double>(i + 1), *column.Values[i]);
            points.append(point);
            if (i < rows.size() && rows[i].OutOfWindow) {
                outPoints.append(point);
            }
            shown.push_back(*column.Values[i]);
        }
    }
    values->replace(points);
    const double sigma3 = column.Summary ? 3.0 * column.Summary->StandardDeviation.value_or(0.0) : 0.0;
    if (column.Summary) {
        shown.insert(shown.end(), {column.Summary->Mean - sigma3, column.Summary->Mean + sigma3});
    }
    if (column.Window) {
        shown.insert(shown.end(), {column.Window->Low, column.Window->High});
    }
    double low = shown.empty() ? 0.0 : *std::min_element(shown.begin(), shown.end());
    double high = shown.empty() ? 1.0 : *std::max_element(shown.begin(), shown.end());
    const double pad = std::max((high - low) * 0.08, 0.5);
    low -= pad;
    high += pad;

    QValueAxis* x = sheet.AddRangeAxis(Qt::AlignBottom, Word(RunWord::TrendRunAxis), start, end);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0.0);
    x->setTickInterval(RunAxisStep(end - start));
    x->setLabelFormat(QStringLiteral("%d"));
    sheet.AddRangeAxis(Qt::AlignLeft, QString::fromStdString(column.Unit), low, high)->applyNiceNumbers();

    if (column.Window) {
        AddPair(sheet, column.Window->Low, column.Window->High, start, end, QPen(kLimitColour, 1.5, Qt::DashLine),
                Word(RunWord::TrendWindow));
    }
    if (column.Summary) {
        sheet.Add(Level(column.Summary->Mean, start, end, QPen(kMeanColour, 1.5), Word(RunWord::TrendMean)));
        if (column.Summary->StandardDeviation) {
            AddPair(sheet, column.Summary->Mean - sigma3, column.Summary->Mean + sigma3, start, end,
                    QPen(kMeanColour, 1.2, Qt::DotLine), Word(RunWord::TrendSpread));
        }
    }
    sheet.Add(values);
    if (!outPoints.isEmpty()) {
        // The run is out of its window as a whole: marked on every statistic's chart.
        auto* out = new QScatterSeries;
        out->setName(Word(RunWord::TrendOutOfWindow));
        out->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        out->setMarkerSize(10.0);
        out->setColor(QColor::fromRgb(kOutOfWindowColour));
        out->setBorderColor(QColor::fromRgb(kOutOfWindowColour));
        out->replace(outPoints);
        sheet.Add(out);
    }
    sheet.Chart().legend()->setAlignment(Qt::AlignBottom);
    sheet.Render(painter, target);
}

}  // namespace

QString TrendHeading(const TrendColumn& column) { return Text(Texts().TrendHeading(column)); }

// At most about ten ticks over the span, whole runs apart.
double RunAxisStep(double span) { return qtshared::RoundTicks(0.0, std::max(span, 1.0), 10, 1.0).Interval; }

QImage TrendImage(const core::analysis::TrendTable& table, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = static_cast<int>(table.Columns.size());
    const int rows = std::max(1, (count + kChartsPerRow - 1) / kChartsPerRow);
    const QSizeF cell(static_cast<double>(size.width()) / kChartsPerRow, static_cast<double>(size.height()) / rows);
    for (int i = 0; i < count; ++i) {
        const QRectF target(QPointF((i % kChartsPerRow) * cell.width(), (i / kChartsPerRow) * cell.height()), cell);
        DrawColumn(painter, target, table.Columns[static_cast<std::size_t>(i)], table.Rows);
    }
    painter.end();
    return image;
}

}  // namespace qtshared
