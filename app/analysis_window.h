// The "Run analysis" window: the chart of the run with the process window's
// marks, the reference and the forecast; the statistics table; the verdict;
// the warnings; and the controls that choose the window and the reference
// and write the report. It shows the analysis core's snapshot as it stands
// and computes nothing; what its controls ask for goes out as signals.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "reference/live_analysis.h"

class QLabel;
class QPushButton;

namespace qtshared {
class CheckPanel;
class ProfileChartView;
class WindowChoiceBox;
}

namespace station {

// The file dialogs the window opens; tests put their own in.
struct AnalysisDialogs {
    // A file to read (a window file, a reference run), or none when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& title)> open;
    // A file to write (the report), or none when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& title)> save;
};
AnalysisDialogs FileDialogs();

// What the snapshot was taken of, for the chart.
struct AnalysedRun {
    const core::analysis::Profile* run{};
    const core::analysis::Profile* reference{};
    const core::analysis::ProcessWindow* window{};
    int tolerance{};
    bool waiting{};  // no run has started and none was opened: nothing runs yet
};

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisWindow(AnalysisDialogs dialogs = FileDialogs(), QWidget* parent = nullptr);

    void Show(const core::analysis::LiveSnapshot& snapshot, const AnalysedRun& analysed);
    // The window chosen (its name, or empty for none) and the reference's
    // name (or empty), as the controls show them.
    void ShowChoices(const QString& window, const QString& reference);
    // Why what was asked for was refused (a file that cannot be read or
    // written); empty clears it.
    void ShowProblem(const QString& text);

    qtshared::ProfileChartView* Chart() const { return chart_; }

signals:
    // A built-in window's name or a window file's path; empty: no window.
    void WindowChosen(const QString& nameOrFile);
    void ReferenceChosen(const QString& path);
    void ReferenceCleared();
    void ReportWanted(const QString& path);

private:
    AnalysisDialogs dialogs_;
    qtshared::CheckPanel* panel_{};
    qtshared::ProfileChartView* chart_{};
    qtshared::WindowChoiceBox* windowBox_{};
    QPushButton* referenceButton_{};
    QPushButton* noneButton_{};
    QPushButton* reportButton_{};
    QLabel* referenceLabel_{};
    QLabel* verdict_{};
    QLabel* problem_{};
};

}  // namespace station
