/*
 * Lays out the run analysis widgets once in the constructor, then refills them in place from what
 * the caller passes. Show takes a snapshot to the verdict label, the table, the warnings and the
 * chart, while ShowChoices and ShowProblem each write to their own widgets, so the three can be
 * called in any order. The helpers above the class turn the snapshot's optional figures and
 * forecasts into cell texts and chart pieces. In the other direction a click opens a file dialog
 * where a path is needed and emits a signal; the controls change only when the caller answers.
 */
#include "app/analysis_window.h"

#include <QAccessible>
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
#include "analysis/run_summary.h"
#include "qtshared/check_panel.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/statistic_text.h"
#include "qtshared/window_bands.h"
#include "qtshared/window_choice.h"
#include "reference/early_verdict.h"
#include "reference/run_figures.h"

namespace station {

namespace {

using core::analysis::LiveRow;
using core::analysis::LiveSnapshot;
using core::analysis::LiveState;
using core::analysis::Statistic;

// The statistics table's headings, in the window's context.
constexpr std::array kColumns{
    QT_TRANSLATE_NOOP("station::AnalysisWindow", "Statistic"), QT_TRANSLATE_NOOP("station::AnalysisWindow", "Channel"),
    QT_TRANSLATE_NOOP("station::AnalysisWindow", "So far"),    QT_TRANSLATE_NOOP("station::AnalysisWindow", "Expected"),
    QT_TRANSLATE_NOOP("station::AnalysisWindow", "Window"),    QT_TRANSLATE_NOOP("station::AnalysisWindow", "Share"),
    QT_TRANSLATE_NOOP("station::AnalysisWindow", "In/out"),
};

// The length is passed along, so the text is taken whole and not cut at a zero byte.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A cell is not left unexplained: without a value it carries the reason text. The test is for
// presence, so a figure of 0 is still shown as a figure.
QString ValueText(const core::analysis::RunTexts& texts, Statistic statistic, const std::optional<double>& value,
                  const std::string& why) {
    return value ? Utf8(texts.Value(statistic, *value)) : Utf8(why);
}

// No forecast gives no curve, and Show passes that on so that the chart drops the curve it had.
std::optional<qtshared::ChartCurve> Curve(const std::optional<core::analysis::ChannelForecast>& forecast) {
    if (!forecast) {
        return std::nullopt;
    }
    return qtshared::ChartCurve{forecast->FirstSecond, forecast->Values};
}

// The forecast's doubt around its curve.
std::optional<qtshared::ChartBand> Band(const std::optional<core::analysis::ChannelForecast>& forecast) {
    // The loop reads Band at each index of Values, so a shorter Band would be read past its end.
    // When the sizes differ the curve is still drawn, only without its band.
    if (!forecast || forecast->Band.size() != forecast->Values.size()) {
        return std::nullopt;
    }
    qtshared::ChartBand band{forecast->FirstSecond, {}, {}};
    for (std::size_t i = 0; i < forecast->Values.size(); ++i) {
        // Doubt is taken as a distance to either side: a value of 240 with a doubt of 3 gives 237
        // for the low edge and 243 for the high one.
        band.Low.push_back(forecast->Values[i] - forecast->Band[i]);
        band.High.push_back(forecast->Values[i] + forecast->Band[i]);
    }
    return band;
}

// An expected figure with its doubt: "240 ± 3 °C".
// "240 ± 3 °C": the expected figure with its doubt.
QString ExpectedText(const core::analysis::RunTexts& texts, const LiveRow& line) {
    return line.Expected ? Utf8(texts.Expected(line.Of, *line.Expected, line.Uncertainty)) : Utf8(line.ExpectedWhy);
}

// Copies the readings, so the chart's curve does not depend on the profile they came from. The
// first reading is placed at 1, not 0.
qtshared::ChartCurve Curve(std::span<const std::int32_t> readings) {
    return qtshared::ChartCurve{1, std::vector<std::int32_t>(readings.begin(), readings.end())};
}

}  // namespace

AnalysisDialogs FileDialogs() {
    const auto ask = [](bool save) {
        // The flag is captured by value because the returned functions outlive this call.
        return [save](QWidget* parent, const QString& title) -> std::optional<QString> {
            const QString name = save ? QFileDialog::getSaveFileName(parent, title)
                                      : QFileDialog::getOpenFileName(parent, title);
            // Qt returns an empty name when the dialog is cancelled. It must become none here:
            // passed on as a path, an empty WindowChosen would mean that no window is wanted.
            return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
        };
    };
    return {ask(false), ask(true)};
}

// Qt::Window keeps this a top-level window even when a parent is given. The parent then still owns
// it.
AnalysisWindow::AnalysisWindow(AnalysisDialogs dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(std::move(dialogs)) {
    setWindowTitle(tr("Run analysis"));
    setObjectName(QStringLiteral("RunAnalysis"));

    windowBox_ = new qtshared::WindowChoiceBox(this);
    windowBox_->setObjectName(QStringLiteral("WindowChoice"));
    windowBox_->setAccessibleName(tr("Process window"));
    connect(windowBox_, &qtshared::WindowChoiceBox::Chosen, this, &AnalysisWindow::WindowChosen);
    // The box only says that a file is wanted; the path comes from the dialog and leaves through
    // the same signal as a built-in name. Cancelling emits nothing.
    connect(windowBox_, &qtshared::WindowChoiceBox::FileWanted, this, [this] {
        if (const std::optional<QString> path = dialogs_.open(this, tr("Window file"))) {
            emit WindowChosen(*path);
        }
    });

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
    // The stretch gives the spare width to the reference's name, which keeps the report button at
    // the right edge.
    controls->addWidget(referenceLabel_, 1);
    controls->addWidget(reportButton_);

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setAccessibleDescription(tr("Verdict"));
    QFont large = verdict_->font();
    // Scales from the font in use, so a 10 point font becomes 18 points.
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    verdict_->setFont(large);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    // Hidden, the label takes no room in the layout until ShowProblem has a text for it.
    problem_->hide();

    QStringList headings;
    // The array holds the untranslated texts, looked up here in the user's language. Their order
    // must match the cells that Show puts in each row.
    for (const char* column : kColumns) {
        headings << tr(column);
    }
    panel_ = new qtshared::CheckPanel(headings, this);
    chart_ = panel_->Chart();
    chart_->setObjectName(QStringLiteral("AnalysisChart"));
    chart_->setMinimumSize(480, 300);
    QTableWidget* table = panel_->Table();
    table->setObjectName(QStringLiteral("Statistics"));
    table->setAccessibleName(tr("Statistics"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    panel_->Warnings()->setObjectName(QStringLiteral("Warnings"));

    auto* side = new QSplitter(Qt::Vertical, this);
    side->addWidget(table);
    side->addWidget(panel_->Warnings());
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

void AnalysisWindow::ShowChoices(const QString& window, const QString& reference) {
    // A window file's item is named by the file.
    windowBox_->Show(window, QFileInfo(window).fileName());
    referenceLabel_->setText(reference);
    referenceLabel_->setToolTip(reference);
    // There is something to take away only while a reference is named.
    noneButton_->setEnabled(!reference.isEmpty());
}

void AnalysisWindow::ShowProblem(const QString& text) {
    problem_->setText(text);
    // An empty text hides the line as well as clearing it.
    problem_->setVisible(!text.isEmpty());
}

// The texts about the run (the verdict, the statistics' names, values and
// limits, the warnings) are the run texts', in the user's language.
void AnalysisWindow::Show(const LiveSnapshot& snapshot, const AnalysedRun& analysed) {
    // The verdict: its text is what a screen reader reads. Before the first
    // run nothing runs: the station waits for a command.
    const QString verdict = analysed.waiting ? tr("Waiting for a run") : Utf8(snapshot.Verdict);
    // Show runs again for each update, so an unchanged verdict skips the style sheet and the
    // accessible name, which would otherwise be set anew each time.
    if (verdict_->text() != verdict) {
        verdict_->setText(verdict);
        verdict_->setAccessibleName(verdict_->text());
        // An early verdict counts as failed whatever State says, and failed is tested before
        // passed below, so red wins. While waiting neither holds and the label keeps its normal
        // colour.
        const bool failed = !analysed.waiting && (snapshot.State == LiveState::Fail || snapshot.Early.has_value());
        const bool passed = !analysed.waiting && snapshot.State == LiveState::Pass;
        verdict_->setStyleSheet(failed   ? QStringLiteral("color: #b00000")
                                : passed ? QStringLiteral("color: #007000")
                                         : QString());
    }

    const bool withReference = analysed.reference != nullptr;
    const core::analysis::RunTexts& texts = qtshared::Texts();
    std::vector<qtshared::CheckRow> rows;
    for (const LiveRow& line : snapshot.Rows) {
        // Cells follow the order of kColumns. Without a reference the expected cell stays blank
        // instead of giving a reason. The closing flag marks a row only when it is known to be
        // out: a row with no In value yet is left unmarked.
        rows.push_back(qtshared::CheckRow{
            {Utf8(texts.Label(line.Of)), qtshared::ChannelText(line.Channel),
             ValueText(texts, line.Of, line.SoFar, line.SoFarWhy),
             withReference ? ExpectedText(texts, line) : QString(),
             line.Limits ? Utf8(texts.RangeOf(*line.Limits, core::analysis::NameOf(line.Of).Unit)) : QString(),
             line.Share ? Utf8(texts.Share(*line.Share, true)) : QString(),
             line.In ? Utf8(texts.InOrOut(*line.In)) : QString()},
            line.In.has_value() && !*line.In});
    }
    panel_->ShowRows(rows);

    // The warnings only grow during a run. Each line as the companion's
    // table and report write it.
    QStringList lines;
    for (const core::analysis::RunWarning& warning : snapshot.Warnings) {
        lines << Utf8(texts.WarningLine(warning));
    }
    panel_->ShowWarnings(lines);

    // Without a run the chart keeps the curves it last had, whereas the bands, reference and
    // forecast below are cleared when they are missing.
    if (analysed.run != nullptr) {
        chart_->SetRun(core::analysis::ChannelReadings(*analysed.run, 1),
                       core::analysis::ChannelReadings(*analysed.run, 2));
    }
    chart_->SetBands(analysed.window != nullptr ? std::optional(qtshared::BandsOf(*analysed.window)) : std::nullopt);
    if (withReference) {
        // Until the snapshot has an alignment the reference is drawn with a shift of 0, at its own
        // times.
        chart_->SetReference(qtshared::ChartReference{
            Curve(core::analysis::ChannelReadings(*analysed.reference, 1)),
            Curve(core::analysis::ChannelReadings(*analysed.reference, 2)),
            snapshot.Aligned ? snapshot.Aligned->Shift : 0, static_cast<double>(analysed.tolerance)});
    } else {
        chart_->SetReference(std::nullopt);
    }
    chart_->SetForecast(Curve(snapshot.Forecast1), Curve(snapshot.Forecast2));
    // Set apart from the curves, since a forecast can have a curve and no usable band.
    chart_->SetForecastBands(Band(snapshot.Forecast1), Band(snapshot.Forecast2));
}

}  // namespace station
