/*
 * Shows check results in a table and a list of warnings, and touches an item or the list only
 * where the new content differs from what is there. The constructor fixes the columns from the
 * headings. ShowRows and ShowWarnings can then be called repeatedly and in either order, as
 * neither uses what the other writes.
 */
#include "qtshared/check_panel.h"

#include <QColor>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

namespace qtshared {

namespace {

const QColor kOutOfWindow(0xc0, 0x10, 0x10);

}  // namespace

CheckPanel::CheckPanel(const QStringList& headings, QWidget* parent)
    : QObject(parent),
      chart_(new ProfileChartView),
      table_(new QTableWidget(0, static_cast<int>(headings.size()))),
      warnings_(new QListWidget) {
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    warnings_->setAccessibleName(tr("Warnings"));
}

void CheckPanel::ShowRows(const std::vector<CheckRow>& rows) {
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CheckRow& line = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < table_->columnCount(); ++column) {
            // A row with too few cells is padded with empty text; cells beyond the last heading
            // are not shown.
            const QString text = column < line.Cells.size() ? line.Cells[column] : QString();
            QTableWidgetItem* item = table_->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem(text);
                table_->setItem(row, column, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
            // The default brush takes the red away again when a row is back within its window.
            const QBrush colour = line.Out ? QBrush(kOutOfWindow) : QBrush();
            if (item->foreground() != colour) {
                item->setForeground(colour);
            }
        }
    }
}

void CheckPanel::ShowWarnings(const QStringList& lines) {
    bool same = warnings_->count() == lines.size();
    // With unequal counts the loop does not run, so lines[i] stays in range.
    for (int i = 0; same && i < warnings_->count(); ++i) {
        same = warnings_->item(i)->text() == lines[i];
    }
    if (!same) {
        warnings_->clear();
        warnings_->addItems(lines);
    }
}

}  // namespace qtshared
