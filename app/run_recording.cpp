#include "run_recording.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QStatusBar>

#include <iostream>

#include "file_dialogs.h"

namespace {

constexpr int kIndicatorMaxWidth = 360;

std::string ErrorPrefix() {
    const QString program = QCoreApplication::applicationName();
    return program.isEmpty() ? std::string() : program.toLocal8Bit().toStdString() + ": ";
}

}  // namespace

RunRecording::RunRecording(const QString& folder, const core::RecorderState& state,
                           const core::DateTimeFormat& format, core::FileText& text, QStatusBar* statusBar)
    : QObject(),
      record_(CoreFileName(QDir::cleanPath(QDir(folder).absolutePath())), state, format, text,
              std::cerr, ErrorPrefix()),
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
    ShowIndicator();
}

void RunRecording::ReadingPlotted() {
    if (record_.ReadingPlotted()) {
        Schedule();
    }
}

void RunRecording::RunEnded() {
    if (record_.RunEnded()) {
        Schedule();
    }
}

void RunRecording::Finish() {
    record_.Finish();
    ShowIndicator();
}

void RunRecording::Schedule() { write_.Schedule(); }

void RunRecording::WriteIfDue() {
    record_.WriteIfDue();
    ShowIndicator();
}

void RunRecording::ShowIndicator() {
    indicator_->setText(QString::fromLocal8Bit(record_.Indicator()));
    const std::string& path = record_.Path();
    indicator_->setToolTip(QString::fromStdString(path.empty() ? record_.Folder() : path));
}
