/*
 * Holds the runs as rows and serves them to views, exports and a sorting and filtering proxy. Put,
 * Remove and Clear change rows_ and keep rowOf_, the map from path to row number, in step with it.
 * Verdict derives a row's report, PWI and pass from the current window, both when the row comes in
 * and when SetWindow changes the window. Figure gives a cell's number, which Text formats for
 * display and Before compares for sorting, so the order follows the values and not their wording.
 * RunFilter asks the model directly through Failed, Entry and Before, using source row numbers.
 */
#include "runs/run_table_model.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <cmath>

#include "analysis/run_texts.h"
#include "qtshared/statistic_text.h"

namespace runs {

namespace {

using core::analysis::RunEntry;
using core::analysis::RunWord;

// In English, as the exports write them; shown in the user's language.
const char* const kHeaders[kColumnCount] = {QT_TRANSLATE_NOOP("runs::RunTableModel", "File"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Date"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Time"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Length (s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Peak 1 (°C)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Peak 2 (°C)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Above liquidus 1 (s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Above liquidus 2 (s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Preheat 1 (s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Preheat 2 (s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Max rise 1 (°C/s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Max rise 2 (°C/s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Max fall 1 (°C/s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Max fall 2 (°C/s)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "PWI (%)"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Verdict"),
                                            QT_TRANSLATE_NOOP("runs::RunTableModel", "Warnings")};

// Null when the run has no second channel; Figure then gives no value and the cell stays blank.
const core::analysis::ChannelStatistics* ChannelOf(const core::analysis::ProfileReport& report, int channel) {
    if (channel == 1) {
        return &report.Channel1;
    }
    return report.Channel2 ? &*report.Channel2 : nullptr;
}

}  // namespace

QString GroupedNumber(long long value) {
    QString digits = QString::number(value < 0 ? -value : value);
    // Goes from the right, so a space put in does not shift the places still to come: 1234567
    // becomes "1234 567" at 4, then "1 234 567" at 1. The sign is added last and is not counted as
    // a digit.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(i, QLatin1Char(' '));
    }
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

RunTableModel::RunTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// A valid parent is a cell, and cells of a table have no children; the same holds for the columns.
int RunTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RunTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < kColumnCount) {
        if (role == Qt::DisplayRole) {
            return tr(kHeaders[section]);
        }
        if (role == kExportRole) {
            return QString::fromUtf8(kHeaders[section]);
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Picks the report taken with the window's settings, or with plain_ when no window is chosen.
// Without a matching report the row keeps -1: its channel figures are blank and it is not checked,
// so it neither passes nor fails.
void RunTableModel::Verdict(Row& row) const {
    const core::analysis::Limits& settings = window_ ? window_->Settings : plain_;
    row.Report = -1;
    for (std::size_t i = 0; i < row.Entry.Reports.size(); ++i) {
        if (row.Entry.Reports[i].Settings == settings) {
            row.Report = static_cast<int>(i);
        }
    }
    // Cleared before the check, so a row judged against an earlier window does not keep that
    // verdict when the new one cannot be applied.
    row.Checked = false;
    row.Pwi.reset();
    row.Pass = false;
    if (window_ && row.Report >= 0) {
        const core::analysis::RunCheck check =
            core::analysis::CheckRun(row.Entry.Reports[static_cast<std::size_t>(row.Report)], *window_);
        row.Checked = true;
        row.Pwi = check.Pwi;
        row.Pass = check.Pass;
    }
}

// The number behind a cell, or none where the run has no such value. None is kept apart from zero:
// Text leaves it blank and Before puts it last. The file column has no figure and is handled by
// the callers.
std::optional<double> RunTableModel::Figure(const Row& row, int column) const {
    const RunEntry& entry = row.Entry;
    if (entry.Of != RunEntry::Kind::Run) {
        return std::nullopt;
    }
    if (column == kSeconds) {
        return static_cast<double>(entry.Seconds);
    }
    // Both columns give the whole stamp, so sorting on the time also orders by date.
    if (column == kDate || column == kTime) {
        return entry.Stamp;
    }
    if (column == kPwi) {
        return row.Pwi;
    }
    if (column == kVerdict) {
        // Fail is 0 and pass is 1, so an ascending sort brings the failed runs before the passed
        // ones.
        return row.Checked ? std::optional<double>(row.Pass ? 1.0 : 0.0) : std::nullopt;
    }
    if (column == kWarnings) {
        return static_cast<double>(entry.Warnings);
    }
    // What is left needs a report, and the range keeps the parity test and the switch below to the
    // paired channel columns.
    if (row.Report < 0 || column < kPeak1 || column > kFall2) {
        return std::nullopt;
    }
    const core::analysis::ProfileReport& report = entry.Reports[static_cast<std::size_t>(row.Report)];
    // Relies on the enum listing channel 1 and channel 2 in turn from kPeak1 on: kRise2 is 7
    // places after it, odd, so channel 2. A column put between them would swap the channels of
    // those after it.
    const int channel = (column - kPeak1) % 2 == 0 ? 1 : 2;
    const core::analysis::ChannelStatistics* statistics = ChannelOf(report, channel);
    if (statistics == nullptr) {
        return std::nullopt;
    }
    switch (column) {
    case kPeak1:
    case kPeak2:
        if (statistics->PeakReading) {
            return statistics->PeakReading->Temperature;
        }
        return std::nullopt;
    case kAbove1:
    case kAbove2:
        return static_cast<double>(statistics->SecondsAboveLiquidus);
    case kPreheat1:
    case kPreheat2:
        if (statistics->PreheatSeconds) {
            return static_cast<double>(*statistics->PreheatSeconds);
        }
        return std::nullopt;
    case kRise1:
    case kRise2:
        if (statistics->Slope) {
            return statistics->Slope->MaxRise;
        }
        return std::nullopt;
    // Only kFall1 and kFall2 get here, as the range test above let no other column through.
    default:
        if (statistics->Slope) {
            return statistics->Slope->MaxFall;
        }
        return std::nullopt;
    }
}

// Columns with wording of their own return from the switch; the others fall to the figure and its
// number format. The texts are passed in so that display and export share this one path and differ
// only in their words.
QString RunTableModel::Text(const Row& row, int column, const core::analysis::RunTexts& texts) const {
    const RunEntry& entry = row.Entry;
    switch (column) {
    case kFile:
        return QString::fromStdString(entry.File.Path);
    case kDate:
        // An unreadable file has no date, so its cell shows why the reading failed.
        return entry.Of == RunEntry::Kind::Unreadable ? QString::fromStdString(entry.Reason)
                                                      : QString::fromStdString(entry.DateText);
    case kTime:
        return QString::fromStdString(entry.TimeText);
    case kVerdict:
        if (entry.Of == RunEntry::Kind::Unreadable) {
            return qtshared::Text(texts.Word(RunWord::Unreadable));
        }
        return row.Checked ? qtshared::Text(texts.PassOrFail(row.Pass)) : QString();
    case kPwi:
        // A run that was checked but has no PWI says so; one that was not checked goes on to
        // Figure and stays blank.
        if (row.Checked && !row.Pwi) {
            return qtshared::Text(texts.Word(RunWord::NotAvailable));
        }
        break;
    default:
        break;
    }
    const std::optional<double> figure = Figure(row, column);
    if (!figure) {
        return QString();
    }
    if (column == kRise1 || column == kRise2 || column == kFall1 || column == kFall2) {
        return QString::number(*figure, 'f', 2);
    }
    if (column == kPwi) {
        return qtshared::Text(texts.Share(*figure, false));
    }
    // Whole numbers, halves rounded away from zero: 217.5 shows as 218. Sorting still uses the
    // unrounded figure, so rows that look equal may differ.
    return QString::number(std::llround(*figure));
}

QVariant RunTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0 ||
        index.column() >= kColumnCount) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return Text(row, index.column(), qtshared::Texts());
    }
    if (role == kExportRole) {
        return Text(row, index.column(), core::analysis::RunTexts());
    }
    if (role == Qt::ToolTipRole && row.Entry.Of == RunEntry::Kind::Unreadable) {
        return QString::fromStdString(row.Entry.Reason);
    }
    if (role == Qt::ForegroundRole && index.column() == kVerdict) {
        // Red for unreadable and failed, green for passed. A run not checked falls through to the
        // empty value and keeps the view's own colour.
        if (row.Entry.Of == RunEntry::Kind::Unreadable || (row.Checked && !row.Pass)) {
            return QBrush(QColor(0xc0, 0x10, 0x10));
        }
        if (row.Checked) {
            return QBrush(QColor(0x10, 0x80, 0x20));
        }
    }
    // Numbers are aligned right; the verdict lies between kPwi and kWarnings and is text, hence
    // the two conditions.
    if (role == Qt::TextAlignmentRole &&
        ((index.column() >= kSeconds && index.column() <= kPwi) || index.column() == kWarnings)) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

// Known files are replaced in place, new ones gathered and files that are no run collected for
// removal. No row is added or removed inside the loop, so the row numbers from rowOf_ hold until
// it ends.
void RunTableModel::Put(std::vector<RunEntry> entries) {
    std::vector<Row> added;
    std::vector<std::string> gone;
    for (RunEntry& entry : entries) {
        // Looked up before the entry is moved into its row, after which its path can no longer be
        // relied on.
        const auto found = rowOf_.find(entry.File.Path);
        if (entry.Of == RunEntry::Kind::NotARun) {
            if (found != rowOf_.end()) {
                gone.push_back(entry.File.Path);
            }
            continue;
        }
        Row row{std::move(entry), -1, false, std::nullopt, false};
        Verdict(row);
        if (found != rowOf_.end()) {
            rows_[static_cast<std::size_t>(found->second)] = std::move(row);
            emit dataChanged(index(found->second, 0), index(found->second, kColumnCount - 1));
        } else {
            added.push_back(std::move(row));
        }
    }
    // A file may come twice in one batch; the later reading wins.
    std::vector<Row> unique;
    for (Row& row : added) {
        const auto same = std::find_if(unique.begin(), unique.end(),
                                       [&](const Row& r) { return r.Entry.File.Path == row.Entry.File.Path; });
        // The later reading takes the earlier one's place: A, B, A again gives two rows, A with
        // its second reading and then B.
        if (same != unique.end()) {
            *same = std::move(row);
        } else {
            unique.push_back(std::move(row));
        }
    }
    if (!unique.empty()) {
        const int first = rowCount();
        // Qt wants the last row included: 3 runs added to 5 rows are rows 5 to 7. The batch is
        // announced as one insertion.
        beginInsertRows({}, first, first + static_cast<int>(unique.size()) - 1);
        for (Row& row : unique) {
            // Set before the push, while the size is still the new row's number and the row still
            // holds its path.
            rowOf_[row.Entry.File.Path] = static_cast<int>(rows_.size());
            rows_.push_back(std::move(row));
        }
        endInsertRows();
    }
    Remove(gone);
}

void RunTableModel::Remove(const std::vector<std::string>& paths) {
    std::vector<int> rows;
    for (const std::string& path : paths) {
        const auto found = rowOf_.find(path);
        if (found != rowOf_.end()) {
            rows.push_back(found->second);
        }
    }
    if (rows.empty()) {
        return;
    }
    // From the highest row down, so that taking out row 7 leaves row 2 where it was. A path given
    // twice yields the same row twice, and without the unique step a second row would be lost.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }
    // Rows after a removed one have moved up, so the map is built anew from what remains.
    rowOf_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rowOf_[rows_[i].Entry.File.Path] = static_cast<int>(i);
    }
}

// The chosen window stays, so runs put in later are still checked against it.
void RunTableModel::Clear() {
    beginResetModel();
    rows_.clear();
    rowOf_.clear();
    endResetModel();
}

void RunTableModel::SetWindow(const std::optional<core::analysis::ProcessWindow>& window) {
    window_ = window;
    for (Row& row : rows_) {
        Verdict(row);
    }
    // With no rows the last index would be row -1, and there is nothing to repaint.
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    }
}

int RunTableModel::RowOf(const std::string& path) const {
    const auto found = rowOf_.find(path);
    return found == rowOf_.end() ? -1 : found->second;
}

// The row must exist; it is not tested here. A run that was not checked does not count as failed.
bool RunTableModel::Failed(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return r.Entry.Of == RunEntry::Kind::Unreadable || (r.Checked && !r.Pass);
}

std::optional<core::analysis::RunSummary> RunTableModel::Summary(int row) const {
    return core::analysis::SummaryOf(Entry(row), window_ ? &*window_ : nullptr, plain_);
}

// Compares figures first and falls back to the path. As rowOf_ keeps one row per path, two
// different rows never tie and the order does not depend on the order of arrival.
bool RunTableModel::Before(int a, int b, int column) const {
    const Row& left = rows_[static_cast<std::size_t>(a)];
    const Row& right = rows_[static_cast<std::size_t>(b)];
    if (column == kFile) {
        return left.Entry.File.Path < right.Entry.File.Path;
    }
    // Unreadable files have no verdict figure and would sink to the end; here they come first,
    // followed by failed, passed and unchecked runs.
    if (column == kVerdict && left.Entry.Of != right.Entry.Of) {
        return left.Entry.Of == RunEntry::Kind::Unreadable;
    }
    const std::optional<double> x = Figure(left, column);
    const std::optional<double> y = Figure(right, column);
    if (x && y && *x != *y) {
        return *x < *y;
    }
    if (x.has_value() != y.has_value()) {
        return x.has_value();
    }
    return left.Entry.File.Path < right.Entry.File.Path;
}

RunFilter::RunFilter(RunTableModel* model, QObject* parent) : QSortFilterProxyModel(parent), model_(model) {
    setSourceModel(model);
    // Changed rows are filtered and sorted again by themselves, so a new window updates both the
    // order and a list of failed runs.
    setDynamicSortFilter(true);
}

void RunFilter::SetNameFilter(const QString& text) {
    name_ = text;
    // Only the filter is run again; the name has no part in the order.
    invalidateRowsFilter();
}

void RunFilter::SetFailedOnly(bool failedOnly) {
    failedOnly_ = failedOnly;
    invalidateRowsFilter();
}

// Both conditions must hold. The name is looked for anywhere in the path, folders included, and an
// empty one lets every row through.
bool RunFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (failedOnly_ && !model_->Failed(sourceRow)) {
        return false;
    }
    return name_.isEmpty() ||
           QString::fromStdString(model_->Entry(sourceRow).File.Path).contains(name_, Qt::CaseInsensitive);
}

// Both indexes are the source model's and share the sorted column, so either one's column would
// do.
bool RunFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return model_->Before(left.row(), right.row(), left.column());
}

}  // namespace runs
