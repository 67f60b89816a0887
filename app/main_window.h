// The main window. Owns the recorder state, the chart canvas and
// the display, clock and pause the core handlers work through; binds every
// control, menu item, shortcut, the poll timer and the port's receive
// event to its handler. Every slot runs its handler through one guard, so
// an error shows the application's error box and never reaches the event
// loop.
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/comm_port.h"
#include "app/error_box.h"
#include "app/file_dialogs.h"
#include "app/printer_canvas.h"
#include "app/station_follower.h"
#include "history/open_save.h"
#include "link/station.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qimage_canvas.h"
#include "qtshared/qt_clock.h"
#include "state/recorder_state.h"

class QAction;
class QLabel;
class QTimer;

namespace station {

class AboutBox;
class ChartView;
class ParameterPanel;
class RunRecording;

// The modal boxes the window opens; tests put their own in.
struct ModalBoxes {
    ErrorSink error = ShowErrorBox;                          // the application's error box
    std::function<void(const QString&)> message = ShowMessageBox;  // "Finished!"
    FileNameDialog openDialog = ExecuteOpenDialog;
    FileNameDialog saveDialog = ExecuteSaveDialog;
    PrintDialogBox printDialog = ShowPrintDialog;                  // Print's dialog box
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the port during construction; a failure shows the error box
    // before the window is shown. The port must outlive the window.
    explicit MainWindow(CommPort& port, ModalBoxes boxes = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    core::RecorderState& State() { return state_; }
    const QImage& ChartImage() const { return canvas_.Image(); }
    QString StatusText() const;
    bool HintMirroring() const { return hintMirroring_; }
    int TooltipHidePause() const { return tooltipHidePauseMs_; }
    AboutBox* About() const { return about_; }
    ParameterPanel* Panel() const { return panel_; }

    // One tick of the poll timer, as the timer delivers it.
    void FirePollTick() { PollTick(); }

    // Keeps every run from now on in a history file of its own in the
    // folder (--record DIR); without it nothing is recorded. The folder's
    // name as the core takes file names (CoreFileName, CoreRecordFolder),
    // or as text.
    void RecordRunsInto(const std::string& folder);
    void RecordRunsInto(const QString& folder);
    RunRecording* Recording() const { return recording_.get(); }
    // Tells the follower of every run from now on, after the record, and of
    // every completed Open; the window keeps it until the window goes.
    void Follow(std::unique_ptr<StationFollower> follower);

private slots:
    void PollTick();
    void ReceiveData(const QByteArray& burst);
    void PortLost();
    void OpenCommand();
    void SaveCommand();
    void RunCommand();
    void StopCommand();
    void PrintCommand();
    void ChartMouseMove(int x, int y);
    void AboutCommand();
    void ExitCommand();
    void ParameterLoadCommand();
    void ParameterSendCommand();
    void PanelOk();
    void PanelCancel();
    void ShowFirstPage();
    void ShowSecondPage();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class WindowDisplay;

    void BuildLabels(QWidget* client);
    void BuildToolbar(QWidget* client);
    void BuildMenus();
    void StartUp();
    void WantTooltip(QWidget* widget);
    // Runs one handler under the guard, then repaints the chart.
    void Handle(const std::function<void()>& handler);
    bool IsWindowShortcut(const QKeySequence& keys) const;
    void ShowParameterSend();

    CommPort& port_;
    ModalBoxes boxes_;
    core::RecorderState state_;
    qtshared::QImageCanvas canvas_;
    std::unique_ptr<WindowDisplay> display_;
    qtshared::QtClock clock_;
    qtshared::QtPause pause_;
    core::Station station_;
    qtshared::GbkFileText fileText_;
    QtPrinter printer_;
    std::unique_ptr<RunRecording> recording_;  // with --record only
    std::vector<std::unique_ptr<StationFollower>> followers_;  // the analysis, when asked for
    core::RunEventList runEvents_;  // the record and the followers; the station's once one is wired

    bool hintMirroring_ = false;
    QString lastHint_;  // the hint last mirrored into the status text; none at first
    int tooltipHidePauseMs_ = -1;  // the platform default until start-up sets it
    std::map<core::Field, QLabel*> valueLabels_;
    std::vector<QAction*> shortcutActions_;
    ChartView* chart_{};
    ParameterPanel* panel_{};
    QAction* parameterSendSeparator_{};
    QAction* parameterSend_{};
    QTimer* pollTimer_{};
    AboutBox* about_{};
};

}  // namespace station
