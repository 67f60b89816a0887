#include "trend_view.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "analysis/process_window.h"
#include "trend_chart.h"

namespace runs {

namespace {

constexpr int kPerRow = 3;

QLineSeries* Level(double value, double runs, const QPen& pen) {
    auto* line = new QLineSeries;
    line->append(0.5, value);
    line->append(runs + 0.5, value);
    line->setPen(pen);
    return line;
}

}  // namespace

TrendView::TrendView(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    setAccessibleName(QStringLiteral("Trend"));
}

void TrendView::Show(const core::analysis::TrendTable& table) {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    table_ = table;
    headings_.clear();
    const double runs = static_cast<double>(table.Rows.size());
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        const core::analysis::TrendColumn& column = table.Columns[c];
        auto* chart = new QChart;
        chart->legend()->hide();
        auto* line = new QLineSeries;
        auto* in = new QScatterSeries;
        auto* out = new QScatterSeries;
        in->setName(QStringLiteral("in"));
        out->setName(QStringLiteral("out"));
        in->setMarkerSize(6);
        out->setMarkerSize(8);
        in->setColor(QColor(0x20, 0x50, 0xa0));
        out->setColor(QColor::fromRgb(companion::kOutOfWindowColour));
        line->setPen(QPen(QColor(0x20, 0x50, 0xa0, 120), 1));
        double low = 0;
        double high = 1;
        bool any = false;
        for (std::size_t r = 0; r < column.Values.size() && r < table.Rows.size(); ++r) {
            if (!column.Values[r]) {
                continue;
            }
            const double value = *column.Values[r];
            const QPointF point(static_cast<double>(r + 1), value);
            line->append(point);
            // A run out of its window is out as a whole: red on every statistic's chart.
            (table.Rows[r].OutOfWindow ? out : in)->append(point);
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
        }
        std::vector<QAbstractSeries*> series{line, in, out};
        const QString heading = companion::TrendHeading(column);
        if (column.Summary) {
            const double mean = column.Summary->Mean;
            series.push_back(Level(mean, runs, QPen(Qt::darkGreen, 1.5)));
            low = std::min(low, mean);
            high = std::max(high, mean);
            if (const std::optional<double> sd = column.Summary->StandardDeviation) {
                series.push_back(Level(mean + 3 * *sd, runs, QPen(Qt::darkGreen, 1, Qt::DashLine)));
                series.push_back(Level(mean - 3 * *sd, runs, QPen(Qt::darkGreen, 1, Qt::DashLine)));
                low = std::min(low, mean - 3 * *sd);
                high = std::max(high, mean + 3 * *sd);
            }
        }
        if (column.Window) {
            series.push_back(Level(column.Window->Low, runs, QPen(Qt::gray, 1, Qt::DotLine)));
            series.push_back(Level(column.Window->High, runs, QPen(Qt::gray, 1, Qt::DotLine)));
            low = std::min(low, column.Window->Low);
            high = std::max(high, column.Window->High);
        }
        chart->setTitle(heading);
        headings_.push_back(heading);
        auto* x = new QValueAxis;
        x->setRange(0.5, std::max(1.0, runs) + 0.5);
        x->setLabelFormat(QStringLiteral("%d"));
        x->setTitleText(QStringLiteral("Run"));
        auto* y = new QValueAxis;
        const double margin = (high - low) * 0.05 + 0.5;
        y->setRange(low - margin, high + margin);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QAbstractSeries* s : series) {
            chart->addSeries(s);
            s->attachAxis(x);
            s->attachAxis(y);
        }
        for (QScatterSeries* points : {in, out}) {
            connect(points, &QScatterSeries::clicked, this, [this](const QPointF& point) {
                const long long row = std::llround(point.x()) - 1;
                if (row >= 0 && row < static_cast<long long>(table_.Rows.size())) {
                    emit RowClicked(static_cast<int>(row));
                }
            });
        }
        auto* view = new QChartView(chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->setAccessibleName(QString::fromStdString(column.Key));
        grid_->addWidget(view, static_cast<int>(c) / kPerRow, static_cast<int>(c) % kPerRow);
    }
}

std::vector<int> TrendView::OutRows(const std::string& key) const {
    std::vector<int> rows;
    for (const core::analysis::TrendColumn& column : table_.Columns) {
        if (column.Key != key) {
            continue;
        }
        for (std::size_t r = 0; r < column.Values.size(); ++r) {
            if (column.Values[r] && r < table_.Rows.size() && table_.Rows[r].OutOfWindow) {
                rows.push_back(static_cast<int>(r));
            }
        }
    }
    return rows;
}

QString TrendView::Heading(const std::string& key) const {
    for (std::size_t c = 0; c < table_.Columns.size() && c < headings_.size(); ++c) {
        if (table_.Columns[c].Key == key) {
            return headings_[c];
        }
    }
    return {};
}

}  // namespace runs
