/*
 * Draws one chart for each column of a trend table, with runs numbered from 1 along the bottom, in
 * a grid that refits itself to the scroll area's width. Show keeps a copy of the table and
 * rebuilds the charts, then calls Arrange, which a resize calls again. Hover and click handlers
 * turn a point's x back into a row index and check it against that copy, which the row, rule and
 * heading queries read too. Rule flags and control levels arrive computed in the table, so a new
 * baseline is passed on through BaselineChanged and shows up in the charts at the next Show.
 */
#include "runs/trend_view.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QSpinBox>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "analysis/process_window.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/statistic_text.h"
#include "qtshared/trend_chart.h"

namespace runs {

namespace {

constexpr int kMostPerRow = 3;
// A chart's least size: room for its heading, a plot whose points and round
// ticks read, and the axes' labels.
constexpr int kLeastWidth = 300;
// Caps the width a long heading can ask for. Arrange sizes every column by the widest minimum, so
// one long heading would otherwise cost all charts their neighbours.
constexpr int kMostWidth = 640;
constexpr int kLeastHeight = 240;
constexpr int kHeadingRoom = 48;  // the chart's margins beside its heading
constexpr double kRunTickRoom = 40.0;
constexpr double kValueTickRoom = 30.0;

// A horizontal line reaching half a run past the first and last points, as the x axis does: 12
// runs give 0.5 to 12.5. The series has no owner until the chart takes it in addSeries.
QLineSeries* Level(double value, double runs, const QPen& pen) {
    auto* line = new QLineSeries;
    line->append(0.5, value);
    line->append(runs + 0.5, value);
    line->setPen(pen);
    return line;
}

}  // namespace

TrendView::TrendView(QWidget* parent)
    : QScrollArea(parent),
      sheet_(new QWidget),
      grid_(new QGridLayout(sheet_)),
      bar_(new QWidget(this)),
      baseline_(new QSpinBox) {
    setAccessibleName(tr("Trend"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The layout is already installed on sheet_, which QScrollArea needs before setWidget; the
    // scroll area owns sheet_ from here.
    setWidget(sheet_);
    // The baseline box lies where the window puts it (beside the tabs), so
    // the charts keep their room.
    bar_->hide();
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(4, 0, 4, 0);
    auto* label = new QLabel(tr("Rules judged by the mean and sd of:"));
    // QSpinBox shows its special text at the minimum, in place of number and suffix, so 0 reads as
    // all runs and Baseline returns it as no value.
    baseline_->setRange(0, 1000000);
    baseline_->setSpecialValueText(tr("all runs"));
    baseline_->setSuffix(tr(" first runs"));
    baseline_->setAccessibleName(tr("Baseline"));
    baseline_->setToolTip(tr("The Western Electric rules judge each point by the mean and standard deviation of "
                             "every run listed, or of the first runs as recorded"));
    label->setBuddy(baseline_);
    row->addWidget(label);
    row->addWidget(baseline_);
    connect(baseline_, &QSpinBox::valueChanged, this, &TrendView::BaselineChanged);
}

void TrendView::Show(const core::analysis::TrendTable& table) {
    // takeAt gives up just the layout item; the chart view is still a child of sheet_ and must be
    // deleted separately.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    charts_.clear();
    table_ = table;
    headings_.clear();
    const double runs = static_cast<double>(table.Rows.size());
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        const core::analysis::TrendColumn& column = table.Columns[c];
        auto* chart = new QChart;
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        chart->setBackgroundRoundness(0);
        auto* line = new QLineSeries;
        auto* in = new QScatterSeries;
        auto* out = new QScatterSeries;
        // A hollow ring laid over a point that is also in one of the other two series; at size 14
        // against 6 or 8 it leaves that point visible.
        auto* broken = new QScatterSeries;
        broken->setName(qtshared::Text(qtshared::Texts().Word(core::analysis::RunWord::TrendRuleBroken)));
        broken->setMarkerSize(14);
        broken->setBrush(Qt::NoBrush);
        broken->setPen(QPen(QColor::fromRgb(qtshared::kRuleColour), 2.5));
        in->setName(qtshared::Text(qtshared::Texts().Word(core::analysis::RunWord::In)));
        out->setName(qtshared::Text(qtshared::Texts().Word(core::analysis::RunWord::Out)));
        in->setMarkerSize(6);
        out->setMarkerSize(8);
        in->setColor(QColor(0x20, 0x50, 0xa0));
        out->setColor(QColor::fromRgb(qtshared::kOutOfWindowColour));
        line->setPen(QPen(QColor(0x20, 0x50, 0xa0, 120), 1));
        // This range stands if the column has no values; the first value replaces both ends, and
        // the levels below can then widen it.
        double low = 0;
        double high = 1;
        bool any = false;
        for (std::size_t r = 0; r < column.Values.size() && r < table.Rows.size(); ++r) {
            // A missing value leaves no point, and the line joins its neighbours across the gap.
            // Later points keep their own run number, so x still identifies the row.
            if (!column.Values[r]) {
                continue;
            }
            const double value = *column.Values[r];
            const QPointF point(static_cast<double>(r + 1), value);
            line->append(point);
            // A run out of its window is out as a whole: red on every statistic's chart.
            (table.Rows[r].OutOfWindow ? out : in)->append(point);
            if (r < column.Rules.size() && column.Rules[r] != 0) {
                broken->append(point);
            }
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
        }
        std::vector<QAbstractSeries*> series{line, in, out, broken};
        const QString heading = qtshared::TrendHeading(column);
        // The lines the rules judge by: of every run, or of the baseline's.
        if (column.Control) {
            const double mean = column.Control->Mean;
            series.push_back(Level(mean, runs, QPen(Qt::darkGreen, 1.5)));
            low = std::min(low, mean);
            high = std::max(high, mean);
            // The mean can come without a deviation, and then it is drawn alone. Mean 10 with
            // deviation 2 puts the dashed lines at 4 and 16.
            if (const std::optional<double> sd = column.Control->StandardDeviation) {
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
        // With no rows the axis still spans 0.5 to 1.5 instead of collapsing to a single value.
        x->setRange(0.5, std::max(1.0, runs) + 0.5);
        x->setTitleText(qtshared::Text(qtshared::Texts().Word(core::analysis::RunWord::TrendRunAxis)));
        auto* y = new QValueAxis;
        // The fixed half keeps the range open when all values are equal: 7 alone gives 6.5 to 7.5,
        // while 4 to 16 gets a margin of 1.1.
        const double margin = (high - low) * 0.05 + 0.5;
        y->setRange(low - margin, high + margin);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // attachAxis works only once series and axis both belong to the chart, hence axes first,
        // then each series before its attachment.
        for (QAbstractSeries* s : series) {
            chart->addSeries(s);
            s->attachAxis(x);
            s->attachAxis(y);
        }
        // Round ticks for the plot's size: whole runs along the bottom.
        const auto ticks = [chart, x, y] {
            qtshared::SetRoundTicks(x, chart->plotArea().width(), kRunTickRoom, 1.0);
            qtshared::SetRoundTicks(y, chart->plotArea().height(), kValueTickRoom, 0.0);
        };
        ticks();
        // With the chart as context the connection ends with it, so the captured axes, which the
        // chart owns, are not used after deletion.
        connect(chart, &QChart::plotAreaChanged, chart, ticks);
        // The key is copied because column refers to the caller's table, which may be gone by the
        // time of a hover. A point at x = 3 looks up row 2.
        connect(broken, &QScatterSeries::hovered, this, [this, key = column.Key](const QPointF& point, bool state) {
            if (state) {
                QToolTip::showText(QCursor::pos(), RulesText(key, static_cast<int>(std::llround(point.x())) - 1));
            } else {
                QToolTip::hideText();
            }
        });
        // The ring lies on top and can take the click meant for the point beneath, so all three
        // series report clicks.
        for (QScatterSeries* points : {in, out, broken}) {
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
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A heading 400 wide asks for 448; one of 100 is raised to 300 and one of 700 held at 640.
        const int headingWidth = QFontMetrics(chart->titleFont()).horizontalAdvance(heading) + kHeadingRoom;
        view->setMinimumSize(std::clamp(headingWidth, kLeastWidth, kMostWidth), kLeastHeight);
        charts_.push_back(view);
    }
    // Arrange computes at least 1, so 0 cannot match and the new charts are certain to be placed.
    perRow_ = 0;
    Arrange();
}

// As many charts a row as fit at their least width, up to three, all rows
// and columns alike.
void TrendView::Arrange() {
    int least = kLeastWidth;
    for (const QChartView* view : charts_) {
        least = std::max(least, view->minimumWidth());
    }
    // Qt can report -1 when the style gives no single spacing.
    const int spacing = std::max(0, grid_->horizontalSpacing());
    const QMargins margins = grid_->contentsMargins();
    const int room = viewport()->width() - margins.left() - margins.right();
    // n charts need n widths and n - 1 gaps, so one gap is added to the room before dividing. With
    // width 300 and gap 6, room 920 gives 926 / 306 = 3 and room 900 gives 2. The clamp keeps one
    // column even when it does not fit.
    const int perRow = std::clamp((room + spacing) / (least + spacing), 1, kMostPerRow);
    if (perRow == perRow_ && grid_->count() == static_cast<int>(charts_.size())) {
        return;
    }
    perRow_ = perRow;
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item;  // the chart stays, placed again below
    }
    // Columns no longer used are reset to 0, or their old stretch would go on claiming width.
    for (int c = 0; c < kMostPerRow; ++c) {
        grid_->setColumnStretch(c, c < perRow ? 1 : 0);
    }
    // Rounds up: 7 charts at 3 a row need 3 rows.
    const int rows = (static_cast<int>(charts_.size()) + perRow - 1) / perRow;
    // rowCount does not shrink when items are taken out, so rows left from a taller arrangement
    // are reset too.
    for (int r = 0; r < std::max(rows, grid_->rowCount()); ++r) {
        grid_->setRowStretch(r, r < rows ? 1 : 0);
    }
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        grid_->addWidget(charts_[i], static_cast<int>(i) / perRow, static_cast<int>(i) % perRow);
    }
}

void TrendView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    Arrange();
}

// Zero-based rows of runs out of their window that have a value for this key; an out run without
// one is left out. An unknown key gives an empty list.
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

std::vector<int> TrendView::RuleRows(const std::string& key) const {
    std::vector<int> rows;
    for (const core::analysis::TrendColumn& column : table_.Columns) {
        if (column.Key != key) {
            continue;
        }
        // Stops at the shorter of the two lists, and flags on a row without a value are not
        // reported.
        for (std::size_t r = 0; r < column.Rules.size() && r < column.Values.size(); ++r) {
            if (column.Values[r] && column.Rules[r] != 0) {
                rows.push_back(static_cast<int>(r));
            }
        }
    }
    return rows;
}

// One line of text for each rule broken at a zero-based row, in rule order. A row out of range or
// an unknown key gives an empty string, for which QToolTip shows nothing.
QString TrendView::RulesText(const std::string& key, int row) const {
    QStringList lines;
    for (const core::analysis::TrendColumn& column : table_.Columns) {
        if (column.Key != key || row < 0 || static_cast<std::size_t>(row) >= column.Rules.size()) {
            continue;
        }
        for (int rule = 1; rule <= core::analysis::kSpcRuleCount; ++rule) {
            if (core::analysis::Breaks(column.Rules[static_cast<std::size_t>(row)], rule)) {
                lines << qtshared::Text(qtshared::Texts().SpcRule(rule));
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The number is not limited to the runs in the table.
std::optional<std::size_t> TrendView::Baseline() const {
    return baseline_->value() > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(baseline_->value()))
                                  : std::nullopt;
}

// Relies on Show adding headings in column order, one for each column; the first column with the
// key wins.
QString TrendView::Heading(const std::string& key) const {
    for (std::size_t c = 0; c < table_.Columns.size() && c < headings_.size(); ++c) {
        if (table_.Columns[c].Key == key) {
            return headings_[c];
        }
    }
    return {};
}

}  // namespace runs
