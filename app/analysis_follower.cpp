/*
 * Feeds the recorder's current run to the analysis core and shows the result, and writes a facts
 * file and a PDF beside a recorded live run that has a window to be checked against. Station
 * events set the waiting, opened and finished flags and schedule an update, while a choice in the
 * window recomputes at once. Both paths end in Update, which copies the recorder state into run_
 * and analyses that copy. The file writers work from run_ too, so ReadRun has to come before them.
 */
#include "app/analysis_follower.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "analysis/report.h"
#include "analysis/run_summary.h"
#include "app/station_texts.h"
#include "history/file_system.h"
#include "history/history_file.h"
#include "plant/json_writer.h"
#include "plant/run_facts.h"
#include "qtshared/profile_report.h"
#include "qtshared/qt_clock.h"
#include "qtshared/run_inputs.h"
#include "qtshared/statistic_text.h"
#include "runsets/run_files.h"
#include "state/date_time_text.h"
#include "state/errors.h"

namespace station {

namespace {

// A live run counts as finished once this many readings are plotted, without waiting for RunEnded.
constexpr std::int32_t kLastPlotted = 999;

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The report beside a recorded run: "2026-12-16_09-41-07.txt" gives
// "2026-12-16_09-41-07.pdf", then "2026-12-16_09-41-07_2.pdf", ...
std::string ReportName(const std::string& historyFile, int suffix) {
    const std::filesystem::path history = core::NativePath(historyFile);
    // stem() drops only the last extension, so "a.b.txt" gives "a.b.pdf"; suffix 1 adds nothing,
    // and a number appears from 2 on.
    std::filesystem::path name = history.stem();
    if (suffix > 1) {
        name += core::NativePath("_" + std::to_string(suffix));
    }
    name += core::NativePath(".pdf");
    return core::Utf8Name(history.parent_path() / name);
}

}  // namespace

// The state behind start.state and the `files` object are held by reference, so both must outlive
// the follower; the other start values are copied. The last two steps show the choices and a first
// snapshot before any run event, with waiting_ still true.
LiveAnalysisFollower::LiveAnalysisFollower(const AnalysisStart& start, AnalysisDialogs dialogs,
                                           core::RecordFiles& files)
    : state_(*start.state),
      recordFolder_(start.recordFolder),
      recordedFile_(start.recordedFile),
      files_(files),
      window_(std::make_unique<AnalysisWindow>(std::move(dialogs))),
      processWindow_(start.window),
      reference_(start.reference),
      referenceName_(start.referenceName),
      identity_(start.identity),
      update_([this] { Update(); }) {
    if (processWindow_) {
        // As given, so that choosing it again reads the same file.
        windowName_ = start.windowName.isEmpty() ? Utf8(processWindow_->Name) : start.windowName;
        startWindow_ = processWindow_;
        startWindowName_ = windowName_;
    }
    settings_.AlignTemperature = start.alignAt;
    settings_.Tolerance.Tolerance = start.tolerance;
    connect(window_.get(), &AnalysisWindow::WindowChosen, this, &LiveAnalysisFollower::ChooseWindow);
    connect(window_.get(), &AnalysisWindow::ReferenceChosen, this, &LiveAnalysisFollower::ChooseReference);
    connect(window_.get(), &AnalysisWindow::ReferenceCleared, this, &LiveAnalysisFollower::ClearReference);
    connect(window_.get(), &AnalysisWindow::ReportWanted, this, &LiveAnalysisFollower::WriteReport);
    ShowChoices();
    Update();
}

LiveAnalysisFollower::~LiveAnalysisFollower() = default;

void LiveAnalysisFollower::RunStarted() {
    waiting_ = false;
    // Matters for ReadRun, which then counts by PlottedCount instead of ProfileLength.
    opened_ = false;
    finished_ = false;
    Schedule();
}

void LiveAnalysisFollower::ReadingPlotted() {
    if (state_.PlottedCount >= kLastPlotted) {
        finished_ = true;
    }
    Schedule();
}

void LiveAnalysisFollower::RunEnded() {
    // Ending counts only for a live run: before the first run there is nothing to finish, and an
    // opened run has finished_ set already.
    if (!opened_ && !waiting_) {
        finished_ = true;
    }
    Schedule();
}

void LiveAnalysisFollower::RunOpened() {
    waiting_ = false;
    opened_ = true;
    finished_ = true;
    Schedule();
}

void LiveAnalysisFollower::RunRecorded(const std::string& historyFile) {
    // A live run the record wrote, checked against a window.
    if (!processWindow_ || waiting_ || opened_ || historyFile.empty()) {
        return;
    }
    ReadRun();  // the run as the record wrote it, whether or not the window has shown it yet
    // The two files are independent: WriteBeside catches its own failures, so the report is still
    // tried when the facts could not be written.
    WriteBeside(
        historyFile, facts_, [&historyFile](int suffix) { return core::plant::FactsFileName(historyFile, suffix); },
        [&] { return FactsBytes(historyFile); }, tr("The run's facts could not be written: %1"),
        tr("facts not written beside %1: %2").toStdString());
    WriteBeside(
        historyFile, report_, [&historyFile](int suffix) { return ReportName(historyFile, suffix); },
        [this] { return ReportBytes(); }, tr("The report could not be written: %1"),
        tr("report not written beside %1: %2").toStdString());
}

// Created as the record creates its files the first time; the same run
// went on: its own file again. A failure is shown in the window and said on
// standard error, and the run and its record go on.
void LiveAnalysisFollower::WriteBeside(const std::string& historyFile, BesideRun& written,
                                       const std::function<std::string(int suffix)>& name,
                                       const std::function<std::string()>& bytes, const QString& problem,
                                       const std::string& notWritten) {
    // For example, a first call at 500 readings creates the file, a second at 500 stops here, and
    // one at 620 for the same history file rewrites it. RunRecorded turns away an empty name, so
    // the initially empty written.run cannot match.
    if (historyFile == written.run && run_.Count == written.readings) {
        return;  // written already
    }
    try {
        if (historyFile != written.run) {
            // bytes() runs before the file is touched, so a failure in the analysis creates no new
            // file and leaves an old one as it was. The fields of `written` change only after
            // success, which makes the next call try again; written.file keeps the name actually
            // taken, such as one ending in "_2", for the later rewrite.
            written.file = core::PlaceInNewFile(files_, name, bytes());
            written.run = historyFile;
        } else {
            files_.Replace(written.file, bytes());
        }
        written.readings = run_.Count;
    } catch (const std::exception& error) {
        window_->ShowProblem(problem.arg(QString::fromLocal8Bit(error.what())));
        const QString program = QCoreApplication::applicationName();
        std::cerr << (program.isEmpty() ? std::string() : program.toLocal8Bit().toStdString() + ": ")
                  << Filled(notWritten, {core::Visible(historyFile), error.what()}) << '\n'
                  << std::flush;
    }
}

// korvalen-history --json's object of the run against the window, with the
// identity in front; its times the run's own, with the zone's offset then.
std::string LiveAnalysisFollower::FactsBytes(const std::string& historyFile) const {
    // Works on a copy, as the formatted date and time are for the file only and run_ stays as
    // ReadRun left it.
    core::analysis::Profile run = run_;
    const core::DateTimeFormat format = qtshared::DateTimeFormatFor(QLocale::system());
    run.StartDateText = core::FormatShortDate(format, run.StartDate);
    run.StartTimeText = core::FormatLongTime(format, run.StartTime);
    const std::string name = core::Utf8Name(core::NativePath(historyFile).filename());
    const core::analysis::ProfileReport report = core::analysis::AnalyseProfile(name, run, processWindow_->Settings);
    const core::analysis::RunCheck check = core::analysis::CheckRun(report, *processWindow_);
    const core::analysis::FinishedFigures figures =
        core::analysis::AnalyseFinishedRun(run, reference_ ? &*reference_ : nullptr, settings_);
    core::plant::RunIdentity identity = identity_;
    // Date and time add up to one count of days, which is split into calendar fields to find the
    // zone's offset at that moment; offsetFromUtc gives seconds, so 7200 becomes 120 minutes. A
    // start that makes no valid QDateTime is passed on without an offset.
    const core::plant::LocalTime start = core::plant::LocalTimeOfDays(run.StartDate + run.StartTime);
    const QDateTime local(QDate(start.Year, start.Month, start.Day), QTime(start.Hour, start.Minute, start.Second),
                          Qt::LocalTime);
    core::plant::SetRunTimes(identity, run,
                             local.isValid() ? std::optional<std::int32_t>(local.offsetFromUtc() / 60) : std::nullopt);
    const core::analysis::JsonValue json =
        core::plant::RunJson(report, run, &check, figures, referenceName_.toStdString(), settings_);
    return core::plant::JsonText(core::plant::RunFactsJson(identity, &*processWindow_, json)) + "\n";
}

void LiveAnalysisFollower::Schedule() { update_.Schedule(); }

void LiveAnalysisFollower::ReadRun() {
    // The clamp keeps a count outside 0 to kLastReading from reaching the channel copies below.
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
    // Reading 1 sits at index 1 and index 0 is skipped: a count of 3 copies elements 1 to 3 to
    // positions 0 to 2 of run_, and a count of 0 empties the channel.
    run_.Channel1.assign(state_.Channel1.begin() + 1, state_.Channel1.begin() + 1 + count);
    run_.Channel2.assign(state_.Channel2.begin() + 1, state_.Channel2.begin() + 1 + count);
}

void LiveAnalysisFollower::Update() {
    // Nothing from the analysis reaches the station: a failure is shown here.
    try {
        ReadRun();
        // An absent reference or window goes in as a null pointer. If this throws, snapshot_ and
        // updates_ keep their previous values, though run_ is already the new one.
        snapshot_ = core::analysis::AnalyseLive(run_, reference_ ? &*reference_ : nullptr,
                                                processWindow_ ? &*processWindow_ : nullptr, settings_, finished_,
                                                qtshared::Texts());
        ++updates_;
        window_->Show(snapshot_, {&run_, reference_ ? &*reference_ : nullptr,
                                  processWindow_ ? &*processWindow_ : nullptr, settings_.Tolerance.Tolerance, waiting_});
    } catch (const std::exception& error) {
        window_->ShowProblem(tr("The analysis failed: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void LiveAnalysisFollower::ShowChoices() {
    window_->ShowChoices(windowName_, referenceName_);
}

void LiveAnalysisFollower::ChooseWindow(const QString& nameOrFile) {
    try {
        if (nameOrFile.isEmpty()) {
            // An empty choice means no window: recorded runs then get no files beside them, and
            // the report takes its limits from settings_.Statistics.
            processWindow_.reset();
        } else if (startWindow_ && nameOrFile == startWindowName_ &&
                   !QFileInfo::exists(nameOrFile) && !core::analysis::BuiltInWindow(nameOrFile.toStdString())) {
            // The window the analysis started with that is no file and no
            // built-in one (a product's own window): taken again as it came.
            processWindow_ = startWindow_;
        } else {
            // When this throws, neither processWindow_ nor windowName_ has changed, so they still
            // belong together; ShowChoices below then puts the name in force back into the window.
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
        // Read first and named second, so a failed read leaves the former run and its name as a
        // pair.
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
    const core::DateTimeFormat format = qtshared::DateTimeFormatFor(QLocale::system());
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
    return qtshared::ProfileReportPdf(std::span<const core::analysis::NamedRun>(&named, 1)).Pdf;
}

void LiveAnalysisFollower::WriteReport(const QString& path) {
    try {
        // Never onto what the analysis reads or the record writes, under any
        // name, nor onto any other history file: the companion's refusal.
        std::vector<std::string> inputs;
        if (reference_) {
            inputs.push_back(referenceName_.toStdString());
        }
        // A built-in window is a name and no file, so there is nothing to protect and it is left
        // out.
        if (processWindow_ && !core::analysis::BuiltInWindow(windowName_.toStdString())) {
            inputs.push_back(windowName_.toStdString());
        }
        // Asked for at the time of writing, because the record's path can change from run to run;
        // the function has no target when nothing is recorded.
        if (recordedFile_) {
            inputs.push_back(recordedFile_());
        }
        inputs.push_back(recordFolder_);
        std::erase(inputs, std::string());
        const std::string output = path.toStdString();
        if (const std::optional<std::string> reason = core::analysis::OutputReplacesARun(output, inputs)) {
            throw core::SystemError(*reason);
        }
        // Prints run_ as last read, without reading the recorder again; the bytes are complete
        // before ReplaceFile is called.
        core::ReplaceFile(output, ReportBytes());
        window_->ShowProblem(QString());
    } catch (const std::exception& error) {
        window_->ShowProblem(tr("The report could not be written: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

}  // namespace station
