#include "analysis_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

#include "analysis/check.h"
#include "reference/early_verdict.h"
#include "reference/run_figures.h"
#include "analysis/run_summary.h"
#include "qtshared/profile_chart_view.h"

namespace {

using core::analysis::LiveRow;
using core::analysis::LiveSnapshot;
using core::analysis::LiveState;
using core::analysis::Statistic;

// The statistics table's headings, in the window's context.
constexpr std::array kColumns{
    QT_TRANSLATE_NOOP("AnalysisWindow", "Statistic"), QT_TRANSLATE_NOOP("AnalysisWindow", "Channel"),
    QT_TRANSLATE_NOOP("AnalysisWindow", "So far"),    QT_TRANSLATE_NOOP("AnalysisWindow", "Expected"),
    QT_TRANSLATE_NOOP("AnalysisWindow", "Window"),    QT_TRANSLATE_NOOP("AnalysisWindow", "Share"),
    QT_TRANSLATE_NOOP("AnalysisWindow", "In/out"),
};

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString ValueText(Statistic statistic, const std::optional<double>& value, const std::string& why) {
    return value ? Utf8(core::analysis::StatisticValueText(statistic, *value)) : Utf8(why);
}

QString ChannelText(int channel) { return channel == 0 ? QStringLiteral("1–2") : QString::number(channel); }

std::optional<qtshared::ChartCurve> Curve(const std::optional<core::analysis::ChannelForecast>& forecast) {
    if (!forecast) {
        return std::nullopt;
    }
    return qtshared::ChartCurve{forecast->FirstSecond, forecast->Values};
}

// The forecast's doubt around its curve.
std::optional<qtshared::ChartBand> Band(const std::optional<core::analysis::ChannelForecast>& forecast) {
    if (!forecast || forecast->Band.size() != forecast->Values.size()) {
        return std::nullopt;
    }
    qtshared::ChartBand band{forecast->FirstSecond, {}, {}};
    for (std::size_t i = 0; i < forecast->Values.size(); ++i) {
        band.Low.push_back(forecast->Values[i] - forecast->Band[i]);
        band.High.push_back(forecast->Values[i] + forecast->Band[i]);
    }
    return band;
}

// An expected figure with its doubt: "240 ± 3 °C".
QString ExpectedText(const LiveRow& line) {
    return line.Expected ? Utf8(core::analysis::RunTexts().Expected(line.Of, *line.Expected, line.Uncertainty))
                         : Utf8(line.ExpectedWhy);
}

qtshared::ChartCurve Curve(std::span<const std::int32_t> readings) {
    return qtshared::ChartCurve{1, std::vector<std::int32_t>(readings.begin(), readings.end())};
}

}  // namespace

AnalysisDialogs FileDialogs() {
    const auto ask = [](bool save) {
        return [save](QWidget* parent, const QString& title) -> std::optional<QString> {
            const QString name = save ? QFileDialog::getSaveFileName(parent, title)
                                      : QFileDialog::getOpenFileName(parent, title);
            return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
        };
    };
    return {ask(false), ask(true)};
}

AnalysisWindow::AnalysisWindow(AnalysisDialogs dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(std::move(dialogs)) {
    setWindowTitle(tr("Run analysis"));
    setObjectName(QStringLiteral("RunAnalysis"));

    windowBox_ = new QComboBox(this);
    windowBox_->setObjectName(QStringLiteral("WindowChoice"));
    windowBox_->setAccessibleName(tr("Process window"));
    windowBox_->addItem(tr("No window"), QString());
    for (const core::analysis::ProcessWindow& window : core::analysis::BuiltInWindows()) {
        windowBox_->addItem(Utf8(window.Name), Utf8(window.Name));
    }
    windowBox_->addItem(tr("Window file…"));  // always the last entry
    connect(windowBox_, &QComboBox::activated, this, &AnalysisWindow::WindowBoxActivated);

    referenceButton_ = new QPushButton(tr("Reference…"), this);
    referenceButton_->setObjectName(QStringLiteral("ReferenceButton"));
    //: Takes the reference away.
    noneButton_ = new QPushButton(tr("None"), this);
    noneButton_->setObjectName(QStringLiteral("NoReferenceButton"));
    noneButton_->setAccessibleName(tr("No reference"));
    reportButton_ = new QPushButton(tr("Report…"), this);
    reportButton_->setObjectName(QStringLiteral("ReportButton"));
    referenceLabel_ = new QLabel(this);
    referenceLabel_->setObjectName(QStringLiteral("ReferenceName"));
    connect(referenceButton_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> path = dialogs_.open(this, tr("Reference run"))) {
            emit ReferenceChosen(*path);
        }
    });
    connect(noneButton_, &QPushButton::clicked, this, &AnalysisWindow::ReferenceCleared);
    connect(reportButton_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> path = dialogs_.save(this, tr("Report"))) {
            emit ReportWanted(*path);
        }
    });

    auto* controls = new QHBoxLayout();
    controls->addWidget(new QLabel(tr("Window:"), this));
    controls->addWidget(windowBox_);
    controls->addSpacing(12);
    controls->addWidget(referenceButton_);
    controls->addWidget(noneButton_);
    controls->addWidget(referenceLabel_, 1);
    controls->addWidget(reportButton_);

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setAccessibleDescription(tr("Verdict"));
    QFont large = verdict_->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    verdict_->setFont(large);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->hide();

    chart_ = new qtshared::ProfileChartView(this);
    chart_->setObjectName(QStringLiteral("AnalysisChart"));
    chart_->setMinimumSize(480, 300);

    table_ = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
    table_->setObjectName(QStringLiteral("Statistics"));
    table_->setAccessibleName(tr("Statistics"));
    QStringList headings;
    for (const char* column : kColumns) {
        headings << tr(column);
    }
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    warnings_ = new QListWidget(this);
    warnings_->setObjectName(QStringLiteral("Warnings"));
    warnings_->setAccessibleName(tr("Warnings"));

    auto* side = new QSplitter(Qt::Vertical, this);
    side->addWidget(table_);
    side->addWidget(warnings_);
    side->setStretchFactor(0, 3);
    side->setStretchFactor(1, 1);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(chart_);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(verdict_);
    layout->addWidget(problem_);
    layout->addWidget(split, 1);
    resize(1100, 560);
}

void AnalysisWindow::WindowBoxActivated(int index) {
    if (index != windowBox_->count() - 1) {  // not "Window file…"
        emit WindowChosen(windowBox_->itemData(index).toString());
        return;
    }
    // The box shows the window in use until a file's window replaces it.
    ShowChoices(shownWindow_, referenceLabel_->text());
    if (const std::optional<QString> path = dialogs_.open(this, tr("Window file"))) {
        emit WindowChosen(*path);
    }
}

void AnalysisWindow::ShowChoices(const QString& window, const QString& reference) {
    shownWindow_ = window;
    int index = windowBox_->findData(window);
    if (index < 0) {
        // A window file: its entry goes before "Window file…", named by the file.
        index = windowBox_->count() - 1;
        windowBox_->insertItem(index, QFileInfo(window).fileName(), window);
    }
    windowBox_->setCurrentIndex(index);
    referenceLabel_->setText(reference);
    referenceLabel_->setToolTip(reference);
    noneButton_->setEnabled(!reference.isEmpty());
}

void AnalysisWindow::ShowProblem(const QString& text) {
    problem_->setText(text);
    problem_->setVisible(!text.isEmpty());
}

void AnalysisWindow::SetTableText(int row, int column, const QString& text) {
    QTableWidgetItem* item = table_->item(row, column);
    if (item == nullptr) {
        table_->setItem(row, column, new QTableWidgetItem(text));
    } else if (item->text() != text) {
        item->setText(text);
    }
}

// The texts about the run (the verdict, the statistics' names, values and
// limits, the warnings) are the analysis core's, composed in English.
// SEAM (run texts): once the core's text module (analysis/run_texts) is in,
// the follower has AnalyseLive compose the snapshot, and this window the
// labels, values, limits, "in"/"out" and warning lines, with a RunTexts
// built on RunTextTranslator (run_text_translator.h), so that they come in
// the user's language like the window's own texts.
void AnalysisWindow::Show(const LiveSnapshot& snapshot, const AnalysedRun& analysed) {
    // The verdict: its text is what a screen reader reads. Before the first
    // run nothing runs: the station waits for a command.
    const QString verdict = analysed.waiting ? tr("Waiting for a run") : Utf8(snapshot.Verdict);
    if (verdict_->text() != verdict) {
        verdict_->setText(verdict);
        verdict_->setAccessibleName(verdict_->text());
        const bool failed = !analysed.waiting && (snapshot.State == LiveState::Fail || snapshot.Early.has_value());
        const bool passed = !analysed.waiting && snapshot.State == LiveState::Pass;
        verdict_->setStyleSheet(failed   ? QStringLiteral("color: #b00000")
                                : passed ? QStringLiteral("color: #007000")
                                         : QString());
    }

    const bool withReference = analysed.reference != nullptr;
    table_->setRowCount(static_cast<int>(snapshot.Rows.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const LiveRow& line = snapshot.Rows[static_cast<std::size_t>(row)];
        const core::analysis::StatisticName& name = core::analysis::NameOf(line.Of);
        SetTableText(row, 0, Utf8(std::string(name.Label)));
        SetTableText(row, 1, ChannelText(line.Channel));
        SetTableText(row, 2, ValueText(line.Of, line.SoFar, line.SoFarWhy));
        SetTableText(row, 3, withReference ? ExpectedText(line) : QString());
        SetTableText(row, 4, line.Limits ? Utf8(core::analysis::LimitsText(*line.Limits, name.Unit)) : QString());
        SetTableText(row, 5, line.Share ? Utf8(core::analysis::PercentText(*line.Share, true)) : QString());
        //: In or out of the process window.
        SetTableText(row, 6, line.In ? (*line.In ? tr("in") : tr("out")) : QString());
    }

    // The warnings only grow during a run; rewritten only when they changed.
    // Each line as the companion's table and report write it.
    QStringList lines;
    for (const core::analysis::RunWarning& warning : snapshot.Warnings) {
        lines << Utf8(core::analysis::WarningLine(warning));
    }
    bool same = warnings_->count() == lines.size();
    for (int i = 0; same && i < warnings_->count(); ++i) {
        same = warnings_->item(i)->text() == lines[i];
    }
    if (!same) {
        warnings_->clear();
        warnings_->addItems(lines);
    }

    if (analysed.run != nullptr) {
        chart_->SetRun(core::analysis::ChannelReadings(*analysed.run, 1),
                       core::analysis::ChannelReadings(*analysed.run, 2));
    }
    if (const core::analysis::ProcessWindow* window = analysed.window) {
        qtshared::ChartBands bands;
        bands.Liquidus = window->Settings.Liquidus;
        bands.SoakLow = window->Settings.SoakLow;
        bands.SoakHigh = window->Settings.SoakHigh;
        if (const core::analysis::Range* peak = core::analysis::LimitsOf(*window, Statistic::Peak)) {
            bands.PeakLow = peak->Low;
            bands.PeakHigh = peak->High;
        }
        chart_->SetBands(bands);
    } else {
        chart_->SetBands(std::nullopt);
    }
    if (withReference) {
        chart_->SetReference(qtshared::ChartReference{
            Curve(core::analysis::ChannelReadings(*analysed.reference, 1)),
            Curve(core::analysis::ChannelReadings(*analysed.reference, 2)),
            snapshot.Aligned ? snapshot.Aligned->Shift : 0, static_cast<double>(analysed.tolerance)});
    } else {
        chart_->SetReference(std::nullopt);
    }
    chart_->SetForecast(Curve(snapshot.Forecast1), Curve(snapshot.Forecast2));
    chart_->SetForecastBands(Band(snapshot.Forecast1), Band(snapshot.Forecast2));
}
