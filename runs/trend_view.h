// The trend over many runs, one small interactive chart per statistic: its
// value run by run in recorded order, the mean and mean ± 3 sd, the
// window's limits, and each run out of its window red on every chart, as in
// the companion's picture; the heading is the picture's. The charts lie in
// an even grid, three a row where each keeps its heading whole and a
// readable plot, else two or one; below the least size they scroll. Both
// axes are marked in round steps, whole runs along the bottom. A click on a
// point names its run. The mean and ± 3 sd are those the Western Electric
// rules judge by: of every run, or of the first N with the baseline box
// (which the window places beside its tabs); a point that breaks a rule is
// ringed in orange, and hovering it names its rules.
#pragma once

#include <QScrollArea>

#include <optional>
#include <string>
#include <vector>

#include "runsets/trend.h"

class QChartView;
class QGridLayout;
class QSpinBox;

namespace runs {

class TrendView : public QScrollArea {
    Q_OBJECT
public:
    explicit TrendView(QWidget* parent = nullptr);
    void Show(const core::analysis::TrendTable& table);
    const core::analysis::TrendTable& Table() const { return table_; }
    // The rows (in trend order) drawn red on a column's chart: runs out of
    // their window, whichever statistic put them out.
    std::vector<int> OutRows(const std::string& key) const;
    // The rows ringed on a column's chart: their value breaks a rule.
    std::vector<int> RuleRows(const std::string& key) const;
    // The rules a row's value breaks on a column's chart, one a line.
    QString RulesText(const std::string& key, int row) const;
    // The baseline asked for: the first N runs, or none for every run.
    std::optional<std::size_t> Baseline() const;
    QSpinBox* BaselineBox() const { return baseline_; }
    // The baseline box with its label, for the window to place.
    QWidget* BaselineBar() const { return bar_; }
    // The heading of a column's chart.
    QString Heading(const std::string& key) const;
    // The charts, one per column, and how many lie in a row now.
    const std::vector<QChartView*>& Charts() const { return charts_; }
    int PerRow() const { return perRow_; }

signals:
    void RowClicked(int row);
    // The baseline box changed: the trend wants building again.
    void BaselineChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    core::analysis::TrendTable table_;
    QWidget* sheet_;
    QGridLayout* grid_;
    QWidget* bar_;
    QSpinBox* baseline_;
    std::vector<QChartView*> charts_;
    std::vector<QString> headings_;
    int perRow_{0};
};

}  // namespace runs
