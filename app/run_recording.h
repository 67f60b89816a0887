// The record of every run on the window (--record DIR): the link's run
// events go to the core's RunRecord, a due write runs once the reading is
// on the screen, and a label at the right end of the status bar names the
// file being recorded, or why the last write failed. Each time a run has
// been written as far as it goes (it ended, or was left behind) the record
// says so (RunRecorded), while the state still holds the run.
#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "app/behind_paint.h"
#include "history/file_text.h"
#include "history/run_record.h"
#include "link/run_events.h"
#include "state/date_time_text.h"
#include "state/recorder_state.h"

class QLabel;
class QStatusBar;

namespace station {

class RunRecording : public QObject, public core::RunEvents {
    Q_OBJECT
public:
    // The folder's name as the core takes file names; a relative one is
    // taken from the working folder now. The indicator goes into the status
    // bar as a permanent widget, so the bar's single text stays as it is.
    RunRecording(const std::string& folder, const core::RecorderState& state, const core::DateTimeFormat& format,
                 core::FileText& text, QStatusBar* statusBar);

    void RunStarted() override;
    void ReadingPlotted() override;
    void RunEnded() override;
    // The run is left behind (Run, Open, the window closed): written now.
    void Finish();

    QLabel* Indicator() const { return indicator_; }
    const core::RunRecord& Record() const { return record_; }

signals:
    // The run's history file holds the run as far as it goes: after the
    // write of its end (Stop acknowledged, the port lost, its last reading),
    // and when it is left behind. The file is empty when the record has not
    // written the run (no reading drawn, or its first write failed).
    void RunRecorded(const std::string& historyFile);

private:
    void Schedule();
    void WriteIfDue();
    void ShowIndicator();

    const core::RecorderState& state_;
    core::RunRecord record_;
    bool ending_{false};  // the run ended: once its write is done, it is recorded
    BehindPaint write_;  // a due write, once the reading is on the screen
    QLabel* indicator_{};
};

}  // namespace station
