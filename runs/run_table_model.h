// The run browser's list: one row per run, its figures as the core kept
// them, and its verdict and PWI against the window chosen, recomputed from
// the kept figures when the window changes. A sort/filter proxy sorts on the
// figures themselves and filters on the file name and "Failed only".
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/process_window.h"
#include "runsets/run_list.h"

namespace core::analysis {
class RunTexts;
}

namespace runs {

enum Column {
    kFile,
    kDate,
    kTime,
    kSeconds,
    kPeak1,
    kPeak2,
    kAbove1,
    kAbove2,
    kPreheat1,
    kPreheat2,
    kRise1,
    kRise2,
    kFall1,
    kFall2,
    kPwi,
    kVerdict,
    kWarnings,
    kColumnCount
};

// The role of a cell's and a heading's text as the exports write it: in
// English whatever the language shown, so data stays data.
inline constexpr int kExportRole = Qt::UserRole + 1;

class RunTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RunTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Runs read: each replaces the row of its file or is added; a file that
    // turned out not to be a run leaves the list.
    void Put(std::vector<core::analysis::RunEntry> entries);
    void Remove(const std::vector<std::string>& paths);
    void Clear();

    // The window the verdicts are taken against (none: no verdicts). The
    // statistics' settings without a window are `plain`.
    void SetWindow(const std::optional<core::analysis::ProcessWindow>& window);
    const std::optional<core::analysis::ProcessWindow>& Window() const { return window_; }
    const core::analysis::Limits& Plain() const { return plain_; }

    const core::analysis::RunEntry& Entry(int row) const { return rows_[static_cast<std::size_t>(row)].Entry; }
    // The row of a file, or -1.
    int RowOf(const std::string& path) const;
    // A run that fails its window or could not be read.
    bool Failed(int row) const;
    // The run's statistics (checked against the window), from the kept figures.
    std::optional<core::analysis::RunSummary> Summary(int row) const;
    // Whether a is before b in the column's ascending order; runs without a
    // figure after those with one.
    bool Before(int a, int b, int column) const;

private:
    struct Row {
        core::analysis::RunEntry Entry;
        int Report{-1};  // Entry.Reports' index for the window's settings
        bool Checked{};
        std::optional<double> Pwi;
        bool Pass{};
    };
    void Verdict(Row& row) const;
    std::optional<double> Figure(const Row& row, int column) const;
    QString Text(const Row& row, int column, const core::analysis::RunTexts& texts) const;

    std::vector<Row> rows_;
    std::unordered_map<std::string, int> rowOf_;
    std::optional<core::analysis::ProcessWindow> window_;
    core::analysis::Limits plain_;
};

class RunFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RunFilter(RunTableModel* model, QObject* parent = nullptr);
    void SetNameFilter(const QString& text);
    void SetFailedOnly(bool failedOnly);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    RunTableModel* model_;
    QString name_;
    bool failedOnly_{};
};

// "3 200": whole numbers with a space between thousands, whatever the locale.
QString GroupedNumber(long long value);

}  // namespace runs
