/*
 * Draws a table of trend columns as a grid of small charts on one image. TrendImage works out the
 * cells and hands each column, with the rows common to all of them, to DrawColumn, which builds a
 * chart sheet and renders it into its cell through the one painter. Marks for runs out of their
 * window come from the shared rows and so repeat on every chart, while rule marks come from the
 * column itself. The vertical range is settled from values, control lines and window together
 * before any axis is made, so none of them falls outside the plot.
 */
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
// The trend image test searches for this exact red, so change both together.
const QColor kLimitColour(190, 0, 0);

using core::analysis::RunWord;

QString Word(RunWord word) { return Text(Texts().Word(word)); }

// Two lines with one legend entry.
void AddPair(ChartSheet& sheet, double low, double high, double start, double end, const QPen& pen,
             const QString& name) {
    sheet.Add(Level(low, start, end, pen, name));
    QLineSeries* second = Level(high, start, end, pen, name);
    sheet.Add(second);
    // The legend has markers for a series only once the chart holds it, so this must follow the
    // Add.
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
    // A single run still needs an axis with some width: it gets 1 to 2.
    const double end = std::max(2.0, runs);
    std::vector<double> shown;
    auto* values = new QLineSeries;
    values->setName(Word(RunWord::TrendRun));
    values->setPen(RunPen(0, 1.5));
    values->setPointsVisible(runs <= 100);
    QList<QPointF> points;
    QList<QPointF> outPoints;
    QList<QPointF> rulePoints;
    // Runs count from 1. A missing value adds no point but keeps its number, so 40, none, 50 draws
    // a line straight from run 1 to run 3. The size checks allow rows or rules shorter than the
    // values.
    for (std::size_t i = 0; i < column.Values.size(); ++i) {
        if (column.Values[i]) {
            const QPointF point(static_cast<double>(i + 1), *column.Values[i]);
            points.append(point);
            if (i < rows.size() && rows[i].OutOfWindow) {
                outPoints.append(point);
            }
            if (i < column.Rules.size() && column.Rules[i] != 0) {
                rulePoints.append(point);
            }
            shown.push_back(*column.Values[i]);
        }
    }
    values->replace(points);
    // The lines the rules judge by: of every run, or of the baseline's.
    const std::optional<core::analysis::SeriesSummary>& control = column.Control;
    // One run has no deviation; with 0 here only its mean widens the range below.
    const double sigma3 = control ? 3.0 * control->StandardDeviation.value_or(0.0) : 0.0;
    if (control) {
        shown.insert(shown.end(), {control->Mean - sigma3, control->Mean + sigma3});
    }
    if (column.Window) {
        shown.insert(shown.end(), {column.Window->Low, column.Window->High});
    }
    double low = shown.empty() ? 0.0 : *std::min_element(shown.begin(), shown.end());
    double high = shown.empty() ? 1.0 : *std::max_element(shown.begin(), shown.end());
    // The floor of 0.5 keeps the range open when all values agree: a lone 245 without a window
    // gets 244.5 to 245.5. With nothing to show, 0 to 1 becomes -0.5 to 1.5.
    const double pad = std::max((high - low) * 0.08, 0.5);
    low -= pad;
    high += pad;

    QValueAxis* x = sheet.AddRangeAxis(Qt::AlignBottom, Word(RunWord::TrendRunAxis), start, end);
    x->setTickType(QValueAxis::TicksDynamic);
    // Ticks fall on multiples of the step, not on the first run plus steps: for runs 1 to 41 the
    // step is 5 and the labels read 5, 10, up to 40.
    x->setTickAnchor(0.0);
    x->setTickInterval(RunAxisStep(end - start));
    x->setLabelFormat(QStringLiteral("%d"));
    sheet.AddRangeAxis(Qt::AlignLeft, QString::fromStdString(column.Unit), low, high)->applyNiceNumbers();

    if (column.Window) {
        AddPair(sheet, column.Window->Low, column.Window->High, start, end, QPen(kLimitColour, 1.5, Qt::DashLine),
                Word(RunWord::TrendWindow));
    }
    if (control) {
        sheet.Add(Level(control->Mean, start, end, QPen(kMeanColour, 1.5), Word(RunWord::TrendMean)));
        // Without a deviation the mean stands alone. A deviation of 0 still draws the pair, both
        // lines lying on the mean.
        if (control->StandardDeviation) {
            AddPair(sheet, control->Mean - sigma3, control->Mean + sigma3, start, end,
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
    if (!rulePoints.isEmpty()) {
        // A ring around the point, so the red of a run out of its window still shows inside.
        auto* broken = new QScatterSeries;
        broken->setName(Word(RunWord::TrendRuleBroken));
        broken->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        // Wider than the 10 px red point: a 3 px pen on 16 px leaves about 13 px open inside.
        broken->setMarkerSize(16.0);
        broken->setBrush(Qt::NoBrush);
        broken->setPen(QPen(QColor::fromRgb(kRuleColour), 3.0));
        broken->replace(rulePoints);
        sheet.Add(broken);
    }
    sheet.Chart().legend()->setAlignment(Qt::AlignBottom);
    sheet.Render(painter, target);
}

}  // namespace

// For 240, 242, 244 in a window of 230 to 250 the heading gives mean 242.00, sd 2.00 and Cpk 1.33,
// the nearer limit being 8 away and 8 / (3 * 2) = 1.33.
QString TrendHeading(const TrendColumn& column) { return Text(Texts().TrendHeading(column)); }

// At most about ten ticks over the span, whole runs apart.
double RunAxisStep(double span) { return qtshared::RoundTicks(0.0, std::max(span, 1.0), 10, 1.0).Interval; }

QImage TrendImage(const core::analysis::TrendTable& table, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = static_cast<int>(table.Columns.size());
    // Rounds up, so 7 charts take 3 rows; an empty table counts as one row, which keeps the
    // division below valid.
    const int rows = std::max(1, (count + kChartsPerRow - 1) / kChartsPerRow);
    const QSizeF cell(static_cast<double>(size.width()) / kChartsPerRow, static_cast<double>(size.height()) / rows);
    for (int i = 0; i < count; ++i) {
        // Fills row by row: on 1200 x 700 with six charts, index 4 lands at (400, 350).
        const QRectF target(QPointF((i % kChartsPerRow) * cell.width(), (i / kChartsPerRow) * cell.height()), cell);
        DrawColumn(painter, target, table.Columns[static_cast<std::size_t>(i)], table.Rows);
    }
    // Locals are destroyed only after the return value is made, so the painter has to release the
    // image here.
    painter.end();
    return image;
}

}  // namespace qtshared
