// The trend over many runs, one small interactive chart per statistic: its
// value run by run in recorded order, the mean and mean ± 3 sd, the
// window's limits, and each run out of its window red on every chart, as in
// the companion's picture; the heading is the picture's. The charts lie in
// an even grid, three a row where each keeps its heading whole and a
// readable plot, else two or one; below the least size they scroll. Both
// axes are marked in round steps, whole runs along the bottom. A click on a
// point names its run.
#pragma once

#include <QScrollArea>

#include <string>
#include <vector>

#include "runsets/trend.h"

class QChartView;
class QGridLayout;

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
    // The heading of a column's chart.
    QString Heading(const std::string& key) const;
    // The charts, one per column, and how many lie in a row now.
    const std::vector<QChartView*>& Charts() const { return charts_; }
    int PerRow() const { return perRow_; }

signals:
    void RowClicked(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    core::analysis::TrendTable table_;
    QWidget* sheet_;
    QGridLayout* grid_;
    std::vector<QChartView*> charts_;
    std::vector<QString> headings_;
    int perRow_{0};
};

}  // namespace runs
