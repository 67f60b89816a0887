// The trend over many runs, one small interactive chart per statistic
// (three a row): its value run by run in recorded order, the mean and
// mean ± 3 sd, the window's limits, and each run out of its window red on
// every chart, as in the companion's picture; the heading is the picture's. A click on a point names its run.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "runsets/trend.h"

class QGridLayout;

namespace runs {

class TrendView : public QWidget {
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

signals:
    void RowClicked(int row);

private:
    core::analysis::TrendTable table_;
    QGridLayout* grid_;
    std::vector<QString> headings_;
};

}  // namespace runs
