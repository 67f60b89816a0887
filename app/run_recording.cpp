#include "app/run_recording.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/station_texts.h"
#include "history/file_system.h"
#include "state/errors.h"

namespace station {

namespace {

constexpr int kIndicatorMaxWidth = 360;
// The last reading the poll limit lets a run draw: the run ends there.
constexpr std::int32_t kLastPlotted = core::kLastReading - 1;

// The folder's absolute name, "." and ".." steps and a trailing separator
// gone, byte for byte otherwise.
std::string AbsoluteFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(core::NativePath(folder), ec);
    if (ec) {
        path = core::NativePath(folder);
    }
    path = path.lexically_normal();
    if (path.has_relative_path() && !path.has_filename()) {
        path = path.parent_path();  // "runs/" names the folder "runs"
    }
    return core::Utf8Name(path);
}

std::string ErrorPrefix() {
    const QString program = QCoreApplication::applicationName();
    return program.isEmpty() ? std::string() : program.toLocal8Bit().toStdString() + ": ";
}

}  // namespace

RunRecording::RunRecording(const std::string& folder, const core::RecorderState& state,
                           const core::DateTimeFormat& format, core::FileText& text, QStatusBar* statusBar)
    : QObject(),
      state_(state),
      record_(AbsoluteFolder(folder), state, format, text, std::cerr, ErrorPrefix()),
      write_([this] { WriteIfDue(); }) {
    indicator_ = new QLabel(statusBar);
    indicator_->setObjectName(QStringLiteral("RecordIndicator"));
    // However long the folder's name, the window keeps its size and the
    // bar's own text keeps most of the bar; the tooltip has it whole.
    indicator_->setMinimumWidth(1);
    indicator_->setMaximumWidth(kIndicatorMaxWidth);
    statusBar->addPermanentWidget(indicator_);
    ShowIndicator();
}

void RunRecording::RunStarted() {
    record_.RunStarted();
    ending_ = false;
    ShowIndicator();
}

void RunRecording::ReadingPlotted() {
    if (state_.PlottedCount >= kLastPlotted) {
        ending_ = true;
    }
    if (record_.ReadingPlotted() || ending_) {
        Schedule();
    }
}

// Also with nothing left to write: the run's end is said behind the paint.
void RunRecording::RunEnded() {
    record_.RunEnded();
    ending_ = true;
    Schedule();
}

void RunRecording::Finish() {
    record_.Finish();
    ending_ = false;
    ShowIndicator();
    emit RunRecorded(record_.Path());
}

void RunRecording::Schedule() { write_.Schedule(); }

void RunRecording::WriteIfDue() {
    record_.WriteIfDue();
    ShowIndicator();
    if (ending_) {
        ending_ = false;
        emit RunRecorded(record_.Path());
    }
}

void RunRecording::ShowIndicator() {
    indicator_->setText(StationText(QString::fromLocal8Bit(record_.Indicator())));
    const std::string& path = record_.Path();
    indicator_->setToolTip(QString::fromLocal8Bit(core::Visible(path.empty() ? record_.Folder() : path)));
}

}  // namespace station
