#include "run_recording.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "history/file_system.h"
#include "state/errors.h"

namespace {

// The two steps of a due write: the first comes once the handler that drew
// the reading has returned, when the chart's paint is already queued; the
// second, queued behind that paint, writes.
const QEvent::Type kAfterHandler = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kWrite = static_cast<QEvent::Type>(QEvent::registerEventType());

constexpr int kIndicatorMaxWidth = 360;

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
    : QObject(), record_(AbsoluteFolder(folder), state, format, text, std::cerr, ErrorPrefix()) {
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

void RunRecording::Schedule() {
    if (!scheduled_) {
        scheduled_ = true;
        QCoreApplication::postEvent(this, new QEvent(kAfterHandler));
    }
}

bool RunRecording::event(QEvent* event) {
    if (event->type() == kAfterHandler) {
        // The chart's paint was posted at low priority; this goes behind it.
        QCoreApplication::postEvent(this, new QEvent(kWrite), Qt::LowEventPriority);
        return true;
    }
    if (event->type() == kWrite) {
        scheduled_ = false;
        WriteIfDue();
        return true;
    }
    return QObject::event(event);
}

void RunRecording::WriteIfDue() {
    record_.WriteIfDue();
    ShowIndicator();
}

void RunRecording::ShowIndicator() {
    indicator_->setText(QString::fromLocal8Bit(record_.Indicator()));
    const std::string& path = record_.Path();
    indicator_->setToolTip(QString::fromLocal8Bit(core::Visible(path.empty() ? record_.Folder() : path)));
}
