// The run browser's window: the list of runs under the folders given (read
// on worker threads, followed as the folders change), the chart of the run
// selected or the overlay of several (the companion's curves, shifts and
// deviation figures, at most as many curves as one legend names), the trend
// over the listed runs, the window choice and the exports, none of which
// replaces an input.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "runsets/picture_runs.h"
#include "runsets/run_list.h"
#include "runsets/trend.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableView;
class QTableWidget;
class QListWidget;
class QStackedWidget;
class QTabWidget;

namespace qtshared {
class CheckPanel;
class ProfileChartView;
class WindowChoiceBox;
struct LevelBand;
}

namespace runs {

class RunFilter;
class RunFollower;
class RunLoader;
class RunTableModel;
class TrendView;

// What the window needs from outside.
struct RunsIo {
    // Reads one history file (called on worker threads too).
    std::function<core::analysis::Profile(const std::string& path)> Load;
    // Puts the bytes in place of the file only once written whole.
    std::function<void(const std::string& path, const std::string& bytes)> WriteFile;
    int Threads{2};
};

class RunsWindow : public QMainWindow {
    Q_OBJECT
public:
    RunsWindow(RunsIo io, std::vector<std::string> arguments, QWidget* parent = nullptr);
    ~RunsWindow() override;

    // The size the window opens at on a screen whose free area is `screen`:
    // 1400 × 850, less where the screen is smaller, so it lies on it whole.
    static QSize DefaultSize(const QSize& screen);

    // The window the verdicts are taken against: none, a built-in window's
    // name, or a window file (empty: none). The text of what went wrong, or
    // empty.
    QString ChooseWindow(const std::optional<core::analysis::ProcessWindow>& window);
    QString ChooseWindowFile(const std::string& path);

    void AddFolder(const std::string& folder);
    void Reload();
    // Lists the folders and files again now, as the follower does each second.
    void Rescan();

    // The reference of the overlay (empty: none).
    void SetReference(const std::string& path);
    // How a file is named in the list and the overlay: its path below the
    // folder given, or its name when it was given itself.
    QString ShownName(const std::string& path) const;

    // Outputs; the text of what went wrong, or empty.
    QString ExportTable(const std::string& path);
    QString ExportTrend(const std::string& path);
    QString ExportReport(const std::string& path);
    // The visible rows as CSV.
    std::string TableCsv() const;

    // For the tests and the benchmark.
    QTableView* Table() const { return table_; }
    RunTableModel* Model() const { return model_; }
    RunFilter* Filter() const { return filter_; }
    qtshared::ProfileChartView* Chart() const { return chart_; }
    QTableWidget* CheckTable() const;
    QListWidget* Warnings() const;
    // The overlay's legend: the alignment, the window's bands, each curve
    // with its figures; and how many of the runs selected it shows, when
    // not all.
    QListWidget* Legend() const { return legend_; }
    QLabel* OverlayNote() const { return overlayNote_; }
    // In place of the chart while it has nothing to show: "Select a run", or
    // why the run could not be drawn.
    QLabel* ChartHint() const { return hint_; }
    bool ChartShown() const;
    // The overlay's probes: "Probe 1", "Probe 2" or "Both".
    QComboBox* OverlayChannel() const { return overlayChannel_; }
    TrendView* Trend() const { return trend_; }
    QTabWidget* Tabs() const { return tabs_; }
    QLineEdit* NameFilter() const { return nameFilter_; }
    QCheckBox* FailedOnly() const { return failedOnly_; }
    qtshared::WindowChoiceBox* WindowChoice() const { return windowChoice_; }
    QString StatusText() const;
    bool Loading() const;
    // The trend of the listed (filtered) runs, and the file of each of its rows.
    void RefreshTrend();
    const std::vector<std::string>& TrendFiles() const { return trendFiles_; }
    void SelectFile(const std::string& path);

private:
    void Loaded(std::vector<core::analysis::RunEntry> entries);
    void Followed(const core::analysis::ListingChanges& changes);
    // A run read for the chart; its row brought to the same bytes.
    core::analysis::Profile ReadShown(std::string path);
    void ShowStatus();
    void ShowSelection();
    void ShowRun(int row, const std::vector<qtshared::LevelBand>& bands);
    void ShowOverlay(const std::vector<int>& rows, const std::vector<qtshared::LevelBand>& bands);
    core::analysis::NamedRun NamedRunOf(const std::string& path);
    void AskWindowFile();
    std::optional<core::analysis::ProcessWindow> WindowOfKey(const QString& key) const;
    void TableMenu(const QPoint& at);
    std::vector<int> SelectedRows() const;
    std::vector<std::string> Inputs() const;
    QString Write(const std::string& path, const std::function<std::string()>& bytes);
    void Chosen(const std::optional<core::analysis::ProcessWindow>& window);

    RunsIo io_;
    core::analysis::Limits plain_;
    // The windows of the window box's items beside the built-in ones: their
    // keys, and the file each was read from (empty for none).
    struct OtherWindow {
        QString key;
        core::analysis::ProcessWindow window;
        std::string file;
    };
    std::vector<OtherWindow> otherWindows_;
    std::string reference_;
    std::vector<std::string> trendFiles_;

    RunTableModel* model_;
    RunFilter* filter_;
    RunLoader* loader_;
    RunFollower* follower_;  // every file listed, runs or not
    QTableView* table_;
    qtshared::CheckPanel* panel_;
    qtshared::ProfileChartView* chart_;
    QLabel* hint_;
    QStackedWidget* chartStack_;
    QListWidget* legend_;
    QStackedWidget* below_;
    QLabel* overlayNote_;
    QComboBox* overlayChannel_;
    TrendView* trend_;
    QTabWidget* tabs_;
    QLineEdit* nameFilter_;
    QCheckBox* failedOnly_;
    qtshared::WindowChoiceBox* windowChoice_;
    QLabel* status_;
    QProgressBar* progress_;
    QLabel* readout_;
    QTimer trendLater_;
};

}  // namespace runs
