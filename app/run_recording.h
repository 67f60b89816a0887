// The record of every run on the window (--record DIR): the link's run
// events go to the core's RunRecord, a due write runs once the reading is
// on the screen, and a label at the right end of the status bar names the
// file being recorded, or why the last write failed.
#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "history/file_text.h"
#include "history/run_record.h"
#include "link/run_events.h"
#include "state/date_time_text.h"
#include "state/recorder_state.h"

class QLabel;
class QStatusBar;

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

protected:
    bool event(QEvent* event) override;

private:
    void Schedule();
    void WriteIfDue();
    void ShowIndicator();

    core::RunRecord record_;
    QLabel* indicator_{};
    bool scheduled_{false};
};
