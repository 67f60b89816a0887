// What the station's analysis window and the run browser show of a checked
// run, built in one place: the interactive chart with the process window's
// bands, the check table and the warnings. The windows lay the three out
// as suits them and hand over texts composed by the run texts.
#pragma once

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

#include "qtshared/profile_chart_view.h"

class QListWidget;
class QTableWidget;
class QWidget;

namespace qtshared {

// One line of the check table: its cells, and whether its figure is out of
// the window (drawn in red).
struct CheckRow {
    QStringList Cells;
    bool Out{};
    bool operator==(const CheckRow&) const = default;
};

class CheckPanel : public QObject {
    Q_OBJECT
public:
    // The table's column headings. The widgets belong to the window that
    // lays them out.
    CheckPanel(const QStringList& headings, QWidget* parent);

    ProfileChartView* Chart() const { return chart_; }
    QTableWidget* Table() const { return table_; }
    QListWidget* Warnings() const { return warnings_; }

    // The table's lines; a cell is set only when its text changed, so a
    // selection and a screen reader stay where they are while a run goes on.
    void ShowRows(const std::vector<CheckRow>& rows);
    // The warnings, one a line; rewritten only when they changed.
    void ShowWarnings(const QStringList& lines);

private:
    ProfileChartView* chart_;
    QTableWidget* table_;
    QListWidget* warnings_;
};

}  // namespace qtshared
