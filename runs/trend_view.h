// The trend over many runs, one small interactive chart per statistic
// (three a row): its value run by run in recorded order, the mean and
// mean ± 3 sd, the window's limits, and each value outside its window in
// red; the heading gives mean, sd and Cpk. A click on a point names its run.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "analysis/trend.h"

class QGridLayout;

namespace runs {

class TrendView : public QWidget {
    Q_OBJECT
public:
    explicit TrendView(QWidget* parent = nullptr);
    void Show(const core::analysis::TrendTable& table);
    const core::analysis::TrendTable& Table() const { return table_; }
    // The rows (in trend order) whose value of the column is outside its window.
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

// Whether a value is outside the window's limits (both edges in).
bool OutOfWindow(const core::analysis::TrendColumn& column, double value);

}  // namespace runs
