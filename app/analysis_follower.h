// The run analysis as a follower of the station's runs: after each event
// it takes the run from the recorder state (readings 1 to PlottedCount of a
// live run, 1 to ProfileLength of an opened one), and, once the reading is
// on the station's chart, has the analysis core take a snapshot and the
// window show it. It never changes the recorder state; whatever goes wrong
// in the analysis is shown in its window and goes no further.
//
// With --record and a window, every recorded run gets its report (the
// companion's one-page PDF) beside its history file whenever the record
// says it wrote the run as far as it goes, however the run ended: created
// as the record creates its files (a new name, "_2" when one is taken),
// rewritten by the same run's later end. Beside it go the run's facts
// (plant/run_facts.h: who made it, where and when, and what the analysis
// says of it), "2026-12-16_09-41-07.json", the same way.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "app/analysis_plugin.h"
#include "app/analysis_window.h"
#include "app/behind_paint.h"
#include "history/run_record.h"
#include "reference/live_analysis.h"

namespace station {

class LiveAnalysisFollower : public QObject, public AnalysisFollower {
    Q_OBJECT
public:
    // The recorded reports are written through `files` (tests stop them at any step).
    explicit LiveAnalysisFollower(const AnalysisStart& start, AnalysisDialogs dialogs = FileDialogs(),
                                  core::RecordFiles& files = core::SystemRecordFiles());
    ~LiveAnalysisFollower() override;

    void RunStarted() override;
    void ReadingPlotted() override;
    void RunEnded() override;
    void RunOpened() override;
    void RunRecorded(const std::string& historyFile) override;
    QWidget* Window() override { return window_.get(); }

    AnalysisWindow* View() const { return window_.get(); }
    const core::analysis::LiveSnapshot& Snapshot() const { return snapshot_; }
    // The snapshots taken so far (tests count them).
    int Updates() const { return updates_; }

    // What the window's controls do, also callable directly. Each
    // recomputes at once; a file that cannot be read is refused with the
    // reason in the window, and what was chosen before stays. The report is
    // never written onto a file the analysis reads or the record writes.
    void ChooseWindow(const QString& nameOrFile);
    void ChooseReference(const QString& path);
    void ClearReference();
    void WriteReport(const QString& path);

    // Takes the snapshot now (what the posted update does).
    void Update();

private:
    void Schedule();
    void ReadRun();
    void ShowChoices();
    std::string ReportBytes() const;
    std::string FactsBytes(const std::string& historyFile) const;
    // A file beside a recorded run: the run, the file and the readings it holds.
    struct BesideRun {
        std::string run;
        std::string file;
        std::int32_t readings{};
    };
    void WriteBeside(const std::string& historyFile, BesideRun& written,
                     const std::function<std::string(int suffix)>& name, const std::function<std::string()>& bytes,
                     const QString& problem, const std::string& notWritten);

    const core::RecorderState& state_;
    std::string recordFolder_;
    std::function<std::string()> recordedFile_;
    core::RecordFiles& files_;
    std::unique_ptr<AnalysisWindow> window_;
    std::optional<core::analysis::ProcessWindow> processWindow_;
    QString windowName_;  // as chosen: a built-in name or the file's path
    // The window the analysis started with (--check, or a product's), and its name.
    std::optional<core::analysis::ProcessWindow> startWindow_;
    QString startWindowName_;
    std::optional<core::analysis::Profile> reference_;
    QString referenceName_;
    core::analysis::LiveSettings settings_;
    int tolerance_{};

    core::analysis::Profile run_;
    core::analysis::LiveSnapshot snapshot_;
    bool waiting_{true};    // no run yet, none opened
    bool opened_{false};    // the state holds an opened run
    bool finished_{false};  // the run ended, or was opened
    // The recorded run whose report and facts were written, their files
    // and readings; who made the runs and where.
    BesideRun report_;
    BesideRun facts_;
    core::plant::RunIdentity identity_;
    BehindPaint update_;
    int updates_{0};
};

}  // namespace station
