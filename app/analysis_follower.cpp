#include "analysis_follower.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <exception>

#include "analysis/report.h"
#include "analysis/run_summary.h"
#include "history/history_file.h"
#include "profile_report.h"
#include "qt_clock.h"
#include "qtshared/run_inputs.h"
#include "state/date_time_text.h"

namespace {

constexpr std::int32_t kLastPlotted = 999;
constexpr int kReportTries = 5;  // the run's end, as the recorder stops there

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

LiveAnalysisFollower::LiveAnalysisFollower(const AnalysisStart& start, AnalysisDialogs dialogs)
    : state_(*start.state),
      recordedFile_(start.recordedFile),
      window_(std::make_unique<AnalysisWindow>(std::move(dialogs))),
      processWindow_(start.request.window),
      reference_(start.request.reference),
      referenceName_(start.request.referenceName),
      tolerance_(start.request.tolerance),
      update_([this] { UpdateBehindPaint(); }) {
    if (processWindow_) {
        // As given, so that choosing it again reads the same file.
        windowName_ = start.request.windowName.isEmpty() ? Utf8(processWindow_->Name) : start.request.windowName;
    }
    settings_.AlignTemperature = start.request.alignAt;
    settings_.Tolerance.Tolerance = start.request.tolerance;
    connect(window_.get(), &AnalysisWindow::WindowChosen, this, &LiveAnalysisFollower::ChooseWindow);
    connect(window_.get(), &AnalysisWindow::ReferenceChosen, this, &LiveAnalysisFollower::ChooseReference);
    connect(window_.get(), &AnalysisWindow::ReferenceCleared, this, &LiveAnalysisFollower::ClearReference);
    connect(window_.get(), &AnalysisWindow::ReportWanted, this, &LiveAnalysisFollower::WriteReport);
    ShowChoices();
    Update();
}

LiveAnalysisFollower::~LiveAnalysisFollower() = default;

void LiveAnalysisFollower::RunStarted() {
    opened_ = false;
    finished_ = false;
    reportDue_ = false;
    Schedule();
}

void LiveAnalysisFollower::ReadingPlotted() {
    if (state_.PlottedCount >= kLastPlotted) {
        finished_ = true;
    }
    Schedule();
}

void LiveAnalysisFollower::RunEnded() {
    if (!opened_) {
        finished_ = true;
        reportDue_ = processWindow_.has_value() && recordedFile_;
        reportTries_ = 0;
    }
    Schedule();
}

void LiveAnalysisFollower::RunOpened() {
    opened_ = true;
    finished_ = true;
    reportDue_ = false;
    Schedule();
}

void LiveAnalysisFollower::Schedule() { update_.Schedule(); }

void LiveAnalysisFollower::UpdateBehindPaint() {
    Update();
    if (reportDue_) {
        WriteRecordedReport();
    }
}

void LiveAnalysisFollower::ReadRun() {
    const std::int32_t count = std::clamp(opened_ ? state_.ProfileLength : state_.PlottedCount, 0, core::kLastReading);
    run_.Count = count;
    run_.StartDate = state_.StartDate;
    run_.StartTime = state_.StartTime;
    run_.PeakTemp = state_.PeakTemp;
    run_.Temp1 = state_.Temp1;
    run_.Time1 = state_.Time1;
    run_.Temp2 = state_.Temp2;
    run_.Time2 = state_.Time2;
    run_.Temp3 = state_.Temp3;
    run_.Time3 = state_.Time3;
    run_.Channel1.assign(state_.Channel1.begin() + 1, state_.Channel1.begin() + 1 + count);
    run_.Channel2.assign(state_.Channel2.begin() + 1, state_.Channel2.begin() + 1 + count);
}

void LiveAnalysisFollower::Update() {
    // Nothing from the analysis reaches the station: a failure is shown here.
    try {
        ReadRun();
        snapshot_ = core::analysis::AnalyseLive(run_, reference_ ? &*reference_ : nullptr,
                                                processWindow_ ? &*processWindow_ : nullptr, settings_, finished_);
        ++updates_;
        window_->Show(snapshot_, {&run_, reference_ ? &*reference_ : nullptr,
                                  processWindow_ ? &*processWindow_ : nullptr, tolerance_});
    } catch (const std::exception& error) {
        window_->ShowProblem(QStringLiteral("The analysis failed: ") + QString::fromLocal8Bit(error.what()));
    }
}

void LiveAnalysisFollower::ShowChoices() {
    window_->ShowChoices(windowName_, referenceName_);
}

void LiveAnalysisFollower::ChooseWindow(const QString& nameOrFile) {
    try {
        if (nameOrFile.isEmpty()) {
            processWindow_.reset();
        } else {
            processWindow_ = qtshared::ReadProcessWindow(nameOrFile.toStdString());
        }
        windowName_ = nameOrFile;
        window_->ShowProblem(QString());
    } catch (const std::exception& error) {
        window_->ShowProblem(QString::fromUtf8(error.what()));
    }
    ShowChoices();
    Update();
}

void LiveAnalysisFollower::ChooseReference(const QString& path) {
    try {
        reference_ = qtshared::ReadSavedRun(path.toStdString());
        referenceName_ = path;
        window_->ShowProblem(QString());
    } catch (const std::exception& error) {
        window_->ShowProblem(QString::fromUtf8(error.what()));
    }
    ShowChoices();
    Update();
}

void LiveAnalysisFollower::ClearReference() {
    reference_.reset();
    referenceName_.clear();
    window_->ShowProblem(QString());
    ShowChoices();
    Update();
}

std::string LiveAnalysisFollower::ReportBytes() const {
    core::analysis::Profile run = run_;
    const core::DateTimeFormat format = DateTimeFormatFor(QLocale::system());
    run.StartDateText = core::FormatShortDate(format, run.StartDate);
    run.StartTimeText = core::FormatLongTime(format, run.StartTime);
    const std::string name = run.StartDateText + " " + run.StartTimeText;
    const core::analysis::Limits limits = processWindow_ ? processWindow_->Settings : settings_.Statistics;
    const core::analysis::ProfileReport report = core::analysis::AnalyseProfile(name, run, limits);
    core::analysis::NamedRun named{name, run,
                                   core::analysis::SummariseRun(report, processWindow_ ? &*processWindow_ : nullptr)};
    // The page's warnings and, with a reference, its deviation: the same
    // figures as the companion's report of the saved run.
    named.Figures = core::analysis::AnalyseFinishedRun(run, reference_ ? &*reference_ : nullptr, settings_);
    named.ReferenceName = referenceName_.toStdString();
    named.Settings = settings_;
    return companion::ProfileReportPdf(std::span<const core::analysis::NamedRun>(&named, 1)).Pdf;
}

void LiveAnalysisFollower::WriteReport(const QString& path) {
    try {
        core::ReplaceFile(path.toStdString(), ReportBytes());
        window_->ShowProblem(QString());
    } catch (const std::exception& error) {
        window_->ShowProblem(QStringLiteral("The report could not be written: ") + QString::fromLocal8Bit(error.what()));
    }
}

void LiveAnalysisFollower::WriteRecordedReport() {
    // The record's own write of the ended run may still be queued: its file
    // is named once written. A run the record never wrote has no report.
    const QString history = QString::fromStdString(recordedFile_());
    if (history.isEmpty()) {
        reportDue_ = ++reportTries_ < kReportTries;
        if (reportDue_) {
            Schedule();
        }
        return;
    }
    reportDue_ = false;
    const QFileInfo file(history);
    WriteReport(file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf")));
}
