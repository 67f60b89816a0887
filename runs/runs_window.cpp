/*
 * The main window lists run files in a sortable, filterable table and draws the selected ones as a
 * single run, an overlay or a trend. The follower reports changes on disk to Followed, which
 * queues files with the loader; the loader's results come back to Loaded and enter the table
 * model. Selection, window, reference and probe choices lead to ShowSelection, which reads the
 * chosen files again for the chart, while trend updates go through a short timer. Rows are passed
 * between the methods as source model rows, not as rows of the filtered view. Exports share Write,
 * which refuses to replace an input, and report failure as a non-empty string.
 */
#include "runs/runs_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QListWidget>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>

#include "analysis/load_profile.h"
#include "qtshared/chart_sheet.h"
#include "qtshared/check_panel.h"
#include "qtshared/overlay.h"
#include "qtshared/picture_files.h"
#include "qtshared/profile_chart_view.h"
#include "qtshared/statistic_text.h"
#include "qtshared/window_bands.h"
#include "qtshared/window_choice.h"
#include "reference/run_figures.h"
#include "reference/watchdog.h"
#include "runs/run_follower.h"
#include "runs/run_loader.h"
#include "runs/run_table_model.h"
#include "runs/trend_view.h"
#include "runsets/picture_runs.h"

namespace runs {

namespace {

namespace ca = core::analysis;

// How long the table must stay quiet before the trend is rebuilt, in milliseconds; see trendLater_
// in the constructor.
constexpr int kTrendLaterMs = 300;

QString FileName(const std::string& path) {
    // Without a slash lastIndexOf gives -1, so the text is taken from 0 and comes back whole;
    // "/a/b.csv" has its last slash at 2 and gives "b.csv".
    const QString text = QString::fromStdString(path);
    return text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
}

// The File column: the path below the folder given, elided in the middle
// when narrow (the table's elide mode), the whole path as its tool tip.
class FileDelegate : public QStyledItemDelegate {
public:
    // A function is kept rather than a fixed folder, so the short name is worked out at painting
    // time and follows folders added later.
    FileDelegate(std::function<QString(const QString&)> shown, QObject* parent)
        : QStyledItemDelegate(parent), shown_(std::move(shown)) {}
    // Only the painted text is shortened; the model's own data stays the whole path, which
    // helpEvent relies on.
    QString displayText(const QVariant& value, const QLocale&) const override { return shown_(value.toString()); }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid()) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        // The display role read straight from the index has not been through displayText, so this
        // is the whole path. A row with a reason of its own, such as why it could not be read,
        // gets that on a second line.
        QString tip = index.data().toString();
        if (const QString reason = index.data(Qt::ToolTipRole).toString(); !reason.isEmpty()) {
            tip += QLatin1Char('\n') + reason;
        }
        QToolTip::showText(event->globalPos(), tip, view);
        return true;
    }

private:
    std::function<QString(const QString&)> shown_;
};

// A legend line's parts, so that a narrow legend elides the file name in the
// middle and keeps the lead, date, time and figures whole, as the
// companion's legend does (FittedText).
constexpr int kLeadRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kFiguresRole = Qt::UserRole + 2;

class LegendDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Entries with a name part are fitted here before the style draws them; the alignment line and
    // the bands have no such part and keep the style's ordinary eliding.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        if (index.data(kNameRole).isValid()) {
            const qtshared::LegendLine line{QPen(), index.data(kLeadRole).toString(),
                                             index.data(kNameRole).toString(), index.data(kFiguresRole).toString()};
            // The style is asked for the text's rectangle because the swatch takes its share of
            // the row. The margins come off the width too: a text fitted to the full rectangle
            // would be too wide for the style, which would elide it again and could cut the
            // figures.
            const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
            constexpr int kTextMargins = 8;  // the style's margins inside the text's rectangle
            item.text = qtshared::FittedText(line, QFontMetricsF(item.font), text.width() - kTextMargins);
        }
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }
};

// A legend entry's marker: a curve's line in its pen, a band's colour.
QIcon Swatch(const QPen& pen, const QColor& fill) {
    // The size matches the legend's icon size set in the constructor, so the swatch is not scaled.
    QPixmap pixmap(32, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A valid colour chooses the band form and the pen is then ignored; callers wanting a line
    // pass an invalid QColor().
    if (fill.isValid()) {
        painter.fillRect(QRect(2, 2, 28, 10), fill);
    } else {
        QPen thin = pen;
        // A wide pen would fill the 14 pixel high swatch and look like a band, so the width is
        // capped: 1.5 stays 1.5, 5 becomes 3.
        thin.setWidthF(std::min(pen.widthF(), 3.0));
        painter.setPen(thin);
        painter.drawLine(QPointF(1, 7), QPointF(31, 7));
    }
    return QIcon(pixmap);
}

// A checked line's share and verdict: "+37 %, in".
QString ShareAndVerdict(const ca::RunTexts& texts, const ca::StatisticLine& line) {
    return qtshared::Text(texts.Say(KORVALEN_TEXT("RunTexts", "%1, %2"), {qtshared::ShareText(line).toStdString(),
                                                                          qtshared::VerdictText(line).toStdString()}));
}

// Takes the item data of the overlay's probe box: 0 is both, 2 is the second probe, and whatever
// else is left counts as the first.
ca::ChannelChoice ChannelsOf(int choice) {
    return choice == 0 ? ca::ChannelChoice::Both : choice == 2 ? ca::ChannelChoice::Two : ca::ChannelChoice::One;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here: io_
// must come before loader_, since io has been moved from by then, and panel_ before chart_, which
// is the panel's own chart. Widgets made without a parent get one when they are placed in a
// layout, splitter, stack or tab below.
RunsWindow::RunsWindow(RunsIo io, std::vector<std::string> arguments, QWidget* parent)
    : QMainWindow(parent),
      io_(std::move(io)),
      model_(new RunTableModel(this)),
      filter_(new RunFilter(model_, this)),
      loader_(new RunLoader(io_.Load, ca::SettingsOf(plain_, ca::BuiltInWindows()), io_.Threads, this)),
      follower_(new RunFollower(std::move(arguments), this)),
      table_(new QTableView),
      panel_(new qtshared::CheckPanel({tr("Statistic"), tr("Probe"), tr("Value"), tr("Window"), tr("Share, in or out")},
                                      this)),
      chart_(panel_->Chart()),
      hint_(new QLabel(tr("Select a run"))),
      chartStack_(new QStackedWidget),
      legend_(new QListWidget),
      below_(new QStackedWidget),
      overlayNote_(new QLabel),
      overlayChannel_(new QComboBox),
      trend_(new TrendView),
      tabs_(new QTabWidget),
      nameFilter_(new QLineEdit),
      failedOnly_(new QCheckBox(tr("Failed only"))),
      windowChoice_(new qtshared::WindowChoiceBox),
      status_(new QLabel),
      progress_(new QProgressBar),
      readout_(new QLabel) {
    setWindowTitle(tr("Runs"));
    table_->setModel(filter_);
    table_->setAccessibleName(tr("Runs"));
    // Switching sorting on sorts at once by whatever the header indicates, so the wanted column is
    // named right after it.
    table_->setSortingEnabled(true);
    table_->sortByColumn(kFile, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    // The file below its folder, elided in the middle; the verdict and the
    // PWI beside it, so they show without scrolling.
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->setItemDelegateForColumn(
        kFile, new FileDelegate([this](const QString& path) { return ShownName(path.toStdString()); }, table_));
    QHeaderView* header = table_->horizontalHeader();
    // Only the visual places move; the logical column numbers used by the model, the delegate and
    // TableCsv stay the same. The second call looks its visual index up afresh, because the first
    // move may have shifted that column.
    header->moveSection(header->visualIndex(kVerdict), kFile + 1);
    header->moveSection(header->visualIndex(kPwi), kFile + 2);
    const QFontMetrics cells = table_->fontMetrics();
    const QFontMetrics headings = header->fontMetrics();
    table_->setColumnWidth(kFile, cells.averageCharWidth() * 30);
    const auto heading = [this, &headings](int column) {
        return headings.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString());
    };
    // Wide enough for the longer of the word for an unreadable run and the heading, plus 24 pixels
    // of room: a word of 60 and a heading of 45 give 84. Both are measured in the language shown.
    table_->setColumnWidth(
        kVerdict,
        std::max(cells.horizontalAdvance(qtshared::Text(qtshared::Texts().Word(ca::RunWord::Unreadable))),
                 heading(kVerdict)) +
            24);
    table_->setColumnWidth(kPwi, heading(kPwi) + 24);

    nameFilter_->setPlaceholderText(tr("Filter by file name"));
    nameFilter_->setAccessibleName(tr("Filter"));
    nameFilter_->setClearButtonEnabled(true);
    windowChoice_->setAccessibleName(tr("Window", "the process window box"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Window:")));
    bar->addWidget(windowChoice_);
    bar->addWidget(nameFilter_, 1);
    bar->addWidget(failedOnly_);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(bar);
    leftLayout->addWidget(table_, 1);

    panel_->Table()->setAccessibleName(tr("Check"));
    readout_->setAccessibleName(tr("Readout"));
    chart_->setAccessibleName(tr("Chart"));
    hint_->setAccessibleName(tr("Chart hint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    chartStack_->addWidget(hint_);
    chartStack_->addWidget(chart_);
    legend_->setAccessibleName(tr("Legend"));
    legend_->setItemDelegate(new LegendDelegate(legend_));
    legend_->setTextElideMode(Qt::ElideMiddle);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setIconSize(QSize(32, 14));
    overlayNote_->setAccessibleName(tr("Overlay note"));
    auto* runPage = new QWidget;
    auto* runLayout = new QVBoxLayout(runPage);
    overlayChannel_->setAccessibleName(tr("Overlay probes"));
    // The number beside each text is what ChannelsOf decodes, so the order of the items can change
    // freely but the numbers cannot.
    overlayChannel_->addItem(tr("Probe 1"), 1);
    overlayChannel_->addItem(tr("Probe 2"), 2);
    overlayChannel_->addItem(tr("Both"), 0);
    // Connected after the items are added: the first item added to an empty box changes its
    // current index, which would call ShowSelection while the window is still being built.
    connect(overlayChannel_, &QComboBox::currentIndexChanged, this, [this] { ShowSelection(); });
    auto* overlayBar = new QHBoxLayout;
    overlayBar->addWidget(new QLabel(tr("Overlay of several runs:")));
    overlayBar->addWidget(overlayChannel_);
    overlayBar->addWidget(overlayNote_);
    overlayBar->addStretch(1);
    runLayout->addLayout(overlayBar);
    // Under the chart: one run's check and warnings, or the overlay's legend.
    auto* checked = new QSplitter;
    checked->addWidget(panel_->Table());
    checked->addWidget(panel_->Warnings());
    checked->setStretchFactor(0, 3);
    checked->setStretchFactor(1, 1);
    // The order of these two pages matters, as they are chosen by number: 0 for the check of one
    // run, 1 for the overlay's legend.
    below_->addWidget(checked);
    below_->addWidget(legend_);
    auto* runSplit = new QSplitter(Qt::Vertical);
    runSplit->addWidget(chartStack_);
    runSplit->addWidget(below_);
    runSplit->setStretchFactor(0, 3);
    runLayout->addWidget(runSplit, 1);
    runLayout->addWidget(readout_);
    tabs_->addTab(runPage, tr("Run"));
    tabs_->addTab(trend_, tr("Trend"));
    // The trend's baseline box beside the tabs, while the trend is shown.
    tabs_->setCornerWidget(trend_->BaselineBar(), Qt::TopRightCorner);
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this] { trend_->BaselineBar()->setVisible(tabs_->currentWidget() == trend_); });

    auto* split = new QSplitter;
    split->addWidget(left);
    split->addWidget(tabs_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    progress_->setMaximumWidth(200);
    progress_->hide();
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(progress_);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Open Folder…"), this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Folder"));
        if (!folder.isEmpty()) {
            AddFolder(folder.toStdString());
        }
    });
    file->addAction(tr("Reload"), QKeySequence::Refresh, this, &RunsWindow::Reload);
    file->addSeparator();
    // Builds one export entry: ask for a path, run the given method, show its error. The inner
    // lambda copies the text, filter and method pointer because it runs long after this
    // constructor has returned. An empty path means the dialog was cancelled, an empty error that
    // the file was written.
    const auto exportAction = [this, file](const QString& text, const QString& filter,
                                           QString (RunsWindow::*action)(const std::string&)) {
        file->addAction(text, this, [this, text, filter, action] {
            const QString path = QFileDialog::getSaveFileName(this, text, QString(), filter);
            if (path.isEmpty()) {
                return;
            }
            const QString error = (this->*action)(path.toStdString());
            if (!error.isEmpty()) {
                QMessageBox::warning(this, text, error);
            }
        });
    };
    exportAction(tr("Report…"), QStringLiteral("PDF (*.pdf)"), &RunsWindow::ExportReport);
    exportAction(tr("Export Table…"), QStringLiteral("CSV (*.csv)"), &RunsWindow::ExportTable);
    // The ending of the chosen path decides between the two formats in ExportTrend; the filter
    // picked in the dialog is not passed on.
    exportAction(tr("Export Trend…"), QStringLiteral("PNG (*.png);;CSV (*.csv)"), &RunsWindow::ExportTrend);
    file->addSeparator();
    file->addAction(tr("Quit"), QKeySequence::Quit, this, &QWidget::close);

    connect(loader_, &RunLoader::Loaded, this, &RunsWindow::Loaded);
    connect(follower_, &RunFollower::Changed, this, &RunsWindow::Followed);
    connect(nameFilter_, &QLineEdit::textChanged, filter_, &RunFilter::SetNameFilter);
    connect(failedOnly_, &QCheckBox::toggled, filter_, &RunFilter::SetFailedOnly);
    connect(windowChoice_, &qtshared::WindowChoiceBox::Chosen, this,
            [this](const QString& key) { Chosen(WindowOfKey(key)); });
    connect(windowChoice_, &qtshared::WindowChoiceBox::FileWanted, this, &RunsWindow::AskWindowFile);
    // The selection model is created by setModel, so this connection has to come after it; setting
    // another model later would leave it tied to the old selection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RunsWindow::ShowSelection);
    connect(table_, &QWidget::customContextMenuRequested, this, &RunsWindow::TableMenu);
    connect(chart_, &qtshared::ProfileChartView::ReadoutChanged, readout_, &QLabel::setText);
    connect(trend_, &TrendView::BaselineChanged, this, &RunsWindow::RefreshTrend);
    // A clicked row is looked up in trendFiles_, which RefreshTrend keeps in the trend's order.
    // The range is checked before the cast, as a negative row would otherwise become a huge index.
    connect(trend_, &TrendView::RowClicked, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < trendFiles_.size()) {
            SelectFile(trendFiles_[static_cast<std::size_t>(row)]);
        }
    });
    // Starting a running timer begins its wait again, so a burst of row changes costs one rebuild,
    // 300 ms after the last of them, rather than one per change.
    trendLater_.setSingleShot(true);
    trendLater_.setInterval(kTrendLaterMs);
    connect(&trendLater_, &QTimer::timeout, this, [this] {
        // A hidden trend is not rebuilt; it catches up when its tab is opened, since changing tabs
        // starts the timer as well.
        if (tabs_->currentWidget() == trend_) {
            RefreshTrend();
        }
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { trendLater_.start(); });
    connect(filter_, &QAbstractItemModel::rowsInserted, this, [this] { trendLater_.start(); });
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, [this] { trendLater_.start(); });
    connect(filter_, &QAbstractItemModel::dataChanged, this, [this] { trendLater_.start(); });
    connect(filter_, &QAbstractItemModel::layoutChanged, this, [this] { trendLater_.start(); });
    resize(DefaultSize(screen()->availableGeometry().size()));
    ShowStatus();
}

RunsWindow::~RunsWindow() = default;

QSize RunsWindow::DefaultSize(const QSize& screen) {
    // A tenth of the screen left free, for the frame and the desktop's panels.
    return QSize(std::min(1400, screen.width() * 9 / 10), std::min(850, screen.height() * 9 / 10));
}

// Starts from nothing: pending reading is dropped before the rows are, and the rows then come back
// by the same way as at the start, through Followed and Loaded. The reference, the window choice
// and the filters are kept.
void RunsWindow::Reload() {
    loader_->Cancel();
    model_->Clear();
    follower_->Restart();
    ShowStatus();
}

void RunsWindow::AddFolder(const std::string& folder) { follower_->AddRoot(folder); }

void RunsWindow::Rescan() { follower_->ListSoon(); }

// Handles one listing's differences: rows of vanished files go, failures are put in directly, and
// files to read are only queued, their rows arriving later in Loaded. The status comes last so
// that it counts the files just queued.
void RunsWindow::Followed(const ca::ListingChanges& changes) {
    model_->Remove(changes.Gone);
    // What cannot be listed or looked at is a row of its own, with the reason.
    model_->Put(changes.Failed);
    loader_->Read(changes.Read);
    ShowStatus();
}

void RunsWindow::Loaded(std::vector<ca::RunEntry> entries) {
    // A file gone since it was listed stays gone.
    std::erase_if(entries, [this](const ca::RunEntry& entry) { return !follower_->Known().Knows(entry.File.Path); });
    // A row shown in the chart that was read again is shown again.
    const std::vector<int> selected = SelectedRows();
    bool shownChanged = false;
    for (const ca::RunEntry& entry : entries) {
        for (const int row : selected) {
            shownChanged = shownChanged || model_->Entry(row).File.Path == entry.File.Path;
        }
    }
    model_->Put(std::move(entries));
    if (shownChanged) {
        ShowSelection();
    }
    ShowStatus();
}

// Reads a file for drawing and brings its row into line with what was read. The path is taken by
// value because callers pass one that lives in a model entry, and Put below may replace that
// entry. A failed reading throws and is left to the caller; ShowSelection turns it into the hint.
ca::Profile RunsWindow::ReadShown(std::string path) {
    // Looked at before it is read: bytes newer than these are found again
    // by the next listing.
    const std::optional<ca::ListedFile> now = ca::LookAt(path);
    ca::Profile profile = io_.Load(path);
    const int row = model_->RowOf(path);
    // A file that could not be looked at, or has no row (a reference from elsewhere, for example),
    // is returned without touching the table.
    if (now && row >= 0 && !(model_->Entry(row).File == *now)) {
        // Other bytes than the row's: the row from this same reading, so it
        // never states figures the chart does not draw.
        std::vector<ca::RunEntry> entry;
        entry.push_back(ca::EntryFromProfile(*now, profile, loader_->Settings()));
        model_->Put(std::move(entry));
        // Tells the follower which state of the file the row now stands for, alongside the row
        // itself.
        follower_->Noted(*now);
    }
    return profile;
}

// Before the listing is done the loader has nothing queued and would seem finished, so both have
// to be asked.
bool RunsWindow::Loading() const { return loader_->Busy() || !follower_->Listed(); }

// The three states are tested in order: listing, reading, then the plain count. The loader is
// asked second because its totals mean little until the files are known.
void RunsWindow::ShowStatus() {
    if (!follower_->Listed()) {
        status_->setText(tr("Listing runs…"));
        return;
    }
    if (loader_->Busy()) {
        status_->setText(tr("Loading runs: %1 of %2")
                             .arg(GroupedNumber(static_cast<long long>(loader_->Reported())),
                                  GroupedNumber(static_cast<long long>(loader_->Queued()))));
        progress_->setRange(0, static_cast<int>(loader_->Queued()));
        progress_->setValue(static_cast<int>(loader_->Reported()));
        progress_->show();
        return;
    }
    progress_->hide();
    // Counts the model's rows, not the filter's, so the number does not change while a filter is
    // typed; rows with a failure are counted too.
    const int count = model_->rowCount();
    // The count grouped ("10 000 runs"), the plural form chosen by it; one run
    // is "1 run" whatever the catalogue, English having none of its own.
    status_->setText(count == 1 ? tr("1 run")
                                : tr("%1 runs", nullptr, count).arg(GroupedNumber(static_cast<long long>(count))));
}

QString RunsWindow::StatusText() const { return status_->text(); }

// Chooses a window given by value rather than by the user. Without one the key stays empty, which
// selects the entry for no window. It has no way to fail and returns an empty string, like
// ChooseWindowFile on success.
QString RunsWindow::ChooseWindow(const std::optional<ca::ProcessWindow>& window) {
    QString key;
    QString text;  // a new item's
    if (window) {
        // The item that holds this very window (a window file may share a
        // built-in window's name, not its limits), or a new one.
        const QStringList keys = windowChoice_->Keys();
        // The search starts at the second key, so the box must hold at least one entry; the first
        // stands for no window and cannot match.
        const auto same = std::find_if(keys.begin() + 1, keys.end(),
                                       [this, &window](const QString& k) { return WindowOfKey(k) == window; });
        if (same != keys.end()) {
            key = *same;
        } else {
            key = QStringLiteral("window:%1").arg(otherWindows_.size());
            text = QString::fromStdString(window->Name);
            // Stored before Chosen is called, which gathers the settings to read with from this
            // list. The list only grows here, so its size makes a number not used before: with two
            // entries held, the next key is "window:2".
            otherWindows_.push_back({key, *window, std::string()});
        }
    }
    windowChoice_->Show(key, text);
    Chosen(window);
    return {};
}

QString RunsWindow::ChooseWindowFile(const std::string& path) {
    ca::ProcessWindow window;
    try {
        // Parsed into a local first, so a file that cannot be read or understood leaves the chosen
        // window, the list and the box as they were.
        window = ca::WindowFromText(ca::ReadWindowFileText(path), path);
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    // A window file's item names the file too, so that it never reads as the
    // built-in window of the same name; the same file chosen again is read again.
    const QString text = tr("%1 (%2)", "a window file's item: its window's name, its file's")
                             .arg(QString::fromStdString(window.Name), FileName(path));
    auto known = std::find_if(otherWindows_.begin(), otherWindows_.end(),
                              [&path](const OtherWindow& other) { return other.file == path; });
    if (known != otherWindows_.end()) {
        // The key stays the same and only the limits are replaced, so the box keeps one item per
        // file however often it is chosen.
        known->window = window;
    } else {
        otherWindows_.push_back({QStringLiteral("file:%1").arg(otherWindows_.size()), window, path});
        known = otherWindows_.end() - 1;
    }
    windowChoice_->Show(known->key, text);
    Chosen(window);
    return {};
}

// Built-in windows are keyed by their names, the others by "file:N" or
// "window:N", which no built-in name is.
std::optional<ca::ProcessWindow> RunsWindow::WindowOfKey(const QString& key) const {
    // The empty key is the entry for no window, not an unknown one.
    if (key.isEmpty()) {
        return std::nullopt;
    }
    for (const OtherWindow& other : otherWindows_) {
        if (other.key == key) {
            return other.window;
        }
    }
    return ca::BuiltInWindow(key.toStdString());
}

// Applies a window to the table and then to the chart. Changing only the limits is cheap, as the
// model judges figures it already has; settings not yet in the loader's list need the files read
// again.
void RunsWindow::Chosen(const std::optional<ca::ProcessWindow>& window) {
    if (window && !loader_->Settings().empty() &&
        std::find(loader_->Settings().begin(), loader_->Settings().end(), window->Settings) ==
            loader_->Settings().end()) {
        // Settings no run's figures were taken with: every run is read again
        // for them (the built-in windows' are always taken).
        std::vector<ca::ProcessWindow> windows = ca::BuiltInWindows();
        // The windows chosen earlier are included too, so going back to one of them does not start
        // another reading.
        for (const OtherWindow& other : otherWindows_) {
            windows.push_back(other.window);
        }
        // The settings go to the loader before the files are queued, so that the reading takes the
        // figures the new window needs.
        loader_->SetSettings(ca::SettingsOf(plain_, windows));
        model_->SetWindow(window);
        loader_->Read(follower_->Known().Files());
        ShowStatus();
    } else {
        model_->SetWindow(window);
    }
    ShowSelection();
}

void RunsWindow::AskWindowFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Window file"), QString(), tr("Window files (*.json);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    if (const QString error = ChooseWindowFile(path.toStdString()); !error.isEmpty()) {
        QMessageBox::warning(this, tr("Window file"), error);
    }
}

// Gives source model rows, ready for model_->Entry, but ordered as they stand in the view. If
// model rows 5 and 2 are shown first and second, the result is 5, 2. The overlay depends on this
// order for which runs it draws.
std::vector<int> RunsWindow::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(filter_->mapToSource(index).row());
    }
    // In the list's order.
    std::sort(rows.begin(), rows.end(), [this](int a, int b) {
        return filter_->mapFromSource(model_->index(a, 0)).row() < filter_->mapFromSource(model_->index(b, 0)).row();
    });
    return rows;
}

// Does nothing, and keeps the selection, when the file has no row or the filter hides it.
// Otherwise the selection change itself leads to ShowSelection.
void RunsWindow::SelectFile(const std::string& path) {
    const int row = model_->RowOf(path);
    if (row < 0) {
        return;
    }
    const QModelIndex index = filter_->mapFromSource(model_->index(row, 0));
    if (!index.isValid()) {
        return;
    }
    table_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
}

// An empty path clears the reference. It may name a file that is not selected or not even listed,
// since the overlay reads it by path.
void RunsWindow::SetReference(const std::string& path) {
    reference_ = path;
    ShowSelection();
}

void RunsWindow::TableMenu(const QPoint& at) {
    const QModelIndex index = table_->indexAt(at);
    QMenu menu(this);
    if (index.isValid()) {
        // The path is copied rather than the row kept: the menu runs its own event loop, during
        // which rows can be added, removed or sorted.
        const std::string path = model_->Entry(filter_->mapToSource(index).row()).File.Path;
        menu.addAction(tr("Mark as Reference"), this, [this, path] { SetReference(path); });
    }
    if (!reference_.empty()) {
        menu.addAction(tr("Clear Reference"), this, [this] { SetReference(std::string()); });
    }
    if (!menu.isEmpty()) {
        // The position arrives in the viewport's coordinates, not those of the table with its
        // headers, so it is mapped from the viewport.
        menu.exec(table_->viewport()->mapToGlobal(at));
    }
}

QTableWidget* RunsWindow::CheckTable() const { return panel_->Table(); }

QListWidget* RunsWindow::Warnings() const { return panel_->Warnings(); }

bool RunsWindow::ChartShown() const { return chartStack_->currentWidget() == chart_; }

QString RunsWindow::ShownName(const std::string& path) const {
    // The deepest folder given that holds the file.
    std::size_t below = 0;
    for (const std::string& root : follower_->Roots()) {
        // The slash at the end keeps "/data/may" from claiming "/data/mayor/a.csv". With "/data"
        // and "/data/may" given, "/data/may/a.csv" matches lengths 6 and 10; the longer wins and
        // "a.csv" is shown. The root folder "/" alone is passed over, and a path under no given
        // folder falls back to its file name.
        const std::string folder = !root.empty() && root.back() == '/' ? root : root + "/";
        if (folder.size() > 1 && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) {
            below = std::max(below, folder.size());
        }
    }
    return below > 0 ? QString::fromStdString(path.substr(below)) : FileName(path);
}

// Redraws everything on the right from the current selection. Rows that are not runs are left out
// first, so one run selected together with a failed row still shows as a single run.
void RunsWindow::ShowSelection() {
    std::vector<int> rows;
    for (const int row : SelectedRows()) {
        if (model_->Entry(row).Of == ca::RunEntry::Kind::Run) {
            rows.push_back(row);
        }
    }
    // Emptied before anything is read, so a file that fails leaves no figures of the previous
    // selection beside the error.
    panel_->ShowRows({});
    panel_->ShowWarnings({});
    legend_->clear();
    overlayNote_->clear();
    if (rows.empty()) {
        chart_->Clear();
        hint_->setText(tr("Select a run"));
        chartStack_->setCurrentWidget(hint_);
        below_->setCurrentIndex(0);
        return;
    }
    const std::optional<ca::ProcessWindow>& window = model_->Window();
    const std::vector<qtshared::LevelBand> bands =
        window ? qtshared::NamedBands(qtshared::BandsOf(*window)) : std::vector<qtshared::LevelBand>{};
    try {
        if (rows.size() == 1) {
            ShowRun(rows.front(), bands);
        } else {
            ShowOverlay(rows, bands);
        }
        // The chart is brought forward only once drawing has succeeded; an exception on the way
        // leaves it behind the hint.
        chartStack_->setCurrentWidget(chart_);
    } catch (const std::exception& error) {
        // The file changed since it was listed; the watcher brings its row up to date.
        chart_->Clear();
        legend_->clear();
        hint_->setText(QString::fromStdString(error.what()));
        chartStack_->setCurrentWidget(hint_);
    }
}

void RunsWindow::ShowRun(int row, const std::vector<qtshared::LevelBand>& bands) {
    const ca::RunTexts& texts = qtshared::Texts();
    const ca::RunEntry& entry = model_->Entry(row);
    const ca::Profile profile = ReadShown(entry.File.Path);
    std::vector<qtshared::NamedCurve> curves;
    // A probe without readings gets no curve, but the pen goes by probe number, so probe 2 keeps
    // its look when it is the only one.
    for (const int channel : {1, 2}) {
        const std::span<const std::int32_t> readings = ca::ChannelReadings(profile, channel);
        if (!readings.empty()) {
            curves.push_back({qtshared::Text(texts.ProbeCurve(channel)),
                              std::vector<std::int32_t>(readings.begin(), readings.end()),
                              qtshared::RunPen(channel - 1, 2)});
        }
    }
    QStringList warnings;
    for (ca::RunWarning warning : ca::WatchProbes(profile)) {
        // The watchdog's finding is one of the core's marked texts, kept in
        // English for the data; shown in the user's language.
        warning.Text = texts.Say(warning.Text.c_str());
        warnings << qtshared::Text(texts.WarningLine(warning));
    }
    panel_->ShowWarnings(warnings);
    std::vector<qtshared::CheckRow> checks;
    // Asked for after ReadShown, which may have replaced the row; taken earlier, the figures could
    // belong to older bytes than the curves.
    if (const std::optional<ca::RunSummary> summary = model_->Summary(row)) {
        for (const ca::StatisticLine& line : summary->Lines) {
            checks.push_back({{qtshared::LabelText(line), qtshared::ChannelText(line.Channel), qtshared::ValueText(line),
                               qtshared::WindowText(line), line.Limits ? ShareAndVerdict(texts, line) : QString()},
                              line.Limits && !line.In});
        }
        // The index and the overall verdict exist only against a window. This line states pass or
        // fail in words and is not marked itself.
        if (summary->Window) {
            checks.push_back({{qtshared::Text(texts.Word(ca::RunWord::Pwi)), QString(), qtshared::PwiText(summary->Pwi),
                               QString(), qtshared::Text(texts.PassOrFail(summary->Pass))},
                              false});
        }
    }
    panel_->ShowRows(checks);
    // A run's probes and bands are named in the chart's own legend.
    chart_->chart()->legend()->setVisible(true);
    chart_->ShowCurves(std::move(curves), bands);
    below_->setCurrentIndex(0);
}

// Only the name and the readings are filled in here; the summary is left for callers that need
// one, as ExportReport does. A failed reading throws through to ShowSelection.
ca::NamedRun RunsWindow::NamedRunOf(const std::string& path) {
    ca::NamedRun run;
    run.Name = ShownName(path).toStdString();
    run.Run = ReadShown(path);
    return run;
}

// The companion's overlay (qtshared/overlay): the same curves, shifts and
// legend lines with the same deviation figures, from the same core
// functions; its settings (aligned at 100 °C, tolerance 10 °C) the
// companion's defaults.
void RunsWindow::ShowOverlay(const std::vector<int>& rows, const std::vector<qtshared::LevelBand>& bands) {
    const ca::ChannelChoice channels = ChannelsOf(overlayChannel_->currentData().toInt());
    const std::size_t perRun = ca::DrawnChannels(channels).size();
    const ca::LiveSettings settings;
    std::optional<ca::NamedRun> reference;
    if (!reference_.empty()) {
        // Read before the selected runs and whether or not it is selected, because its curves take
        // places from the limit below.
        reference = NamedRunOf(reference_);
    }
    // No more curves than a legend names: the first runs in the list's order;
    // only those are read.
    const std::size_t most = (qtshared::kMostOverlayCurves - (reference ? perRun : 0)) / perRun;
    std::vector<ca::NamedRun> runs;
    std::size_t selected = 0;
    for (const int row : rows) {
        const std::string& path = model_->Entry(row).File.Path;
        // The reference is drawn on its own account; counting it here as well would draw it twice
        // and upset the note's total.
        if (path == reference_) {
            continue;
        }
        // Counted before the limit and the curve are checked, so that the note covers runs left
        // out for either reason: 9 selected and 5 drawn reads "5 of 9". A run without a curve
        // takes no place, and the next one is tried instead.
        ++selected;
        if (runs.size() < most) {
            ca::NamedRun run = NamedRunOf(path);
            if (ca::HasCurve(run.Run)) {
                runs.push_back(std::move(run));
            }
        }
    }
    // The comparison works on the runs in place, so it has to come before OverlayCurves takes the
    // shifts and figures from them. A null reference means there is none.
    ca::CompareNamedRuns(runs, reference ? &*reference : nullptr, settings);
    auto* alignment =
        new QListWidgetItem(qtshared::Text(qtshared::Texts().AlignmentSetting(settings.AlignTemperature)), legend_);
    alignment->setFlags(Qt::ItemIsEnabled);
    for (const qtshared::LevelBand& band : bands) {
        auto* item = new QListWidgetItem(band.Name, legend_);
        // A band whose limits coincide has no height to fill and is shown as a dashed line, the
        // others as a filled colour.
        item->setIcon(band.Low == band.High ? Swatch(QPen(band.Colour, 1.5, Qt::DashLine), QColor())
                                            : Swatch(QPen(), band.Colour));
    }
    std::vector<qtshared::NamedCurve> curves;
    for (const qtshared::OverlayCurve& curve :
         qtshared::OverlayCurves({runs, reference ? &*reference : nullptr, channels})) {
        const qtshared::LegendLine& line = curve.Line;
        const QString name = line.Lead + line.Name + line.Figures;
        auto* item = new QListWidgetItem(Swatch(line.Pen, QColor()), name, legend_);
        // The whole text serves the item and its tool tip, the three parts let LegendDelegate
        // shorten the name alone. Setting the name part is what makes the delegate treat the item
        // as a curve.
        item->setData(kLeadRole, line.Lead);
        item->setData(kNameRole, line.Name);
        item->setData(kFiguresRole, line.Figures);
        item->setToolTip(name);
        curves.push_back({name, std::vector<std::int32_t>(curve.Readings.begin(), curve.Readings.end()), line.Pen,
                          curve.Shift});
    }
    if (runs.size() < selected) {
        overlayNote_->setText(tr("%1 of %2 selected runs shown", nullptr, static_cast<int>(selected))
                                  .arg(GroupedNumber(static_cast<long long>(runs.size())),
                                       GroupedNumber(static_cast<long long>(selected))));
    }
    // The legend under the chart names every curve whole.
    chart_->chart()->legend()->setVisible(false);
    chart_->ShowCurves(std::move(curves), bands);
    below_->setCurrentIndex(1);
}

// Rebuilds the trend from the rows the filter lets through, so filtering the table filters the
// trend. Rows without a summary are skipped.
void RunsWindow::RefreshTrend() {
    std::vector<ca::TrendRun> runs;
    std::vector<std::string> files;
    for (int r = 0; r < filter_->rowCount(); ++r) {
        const int row = filter_->mapToSource(filter_->index(r, 0)).row();
        const ca::RunEntry& entry = model_->Entry(row);
        std::optional<ca::RunSummary> summary = model_->Summary(row);
        if (!summary) {
            continue;
        }
        std::optional<double> stamp = entry.Stamp;
        runs.push_back({entry.File.Path, stamp, entry.DateText, entry.TimeText, std::move(*summary)});
        files.push_back(entry.File.Path);
    }
    const std::vector<std::size_t> order = ca::TrendOrder(runs);
    // A click on the trend gives only a row number, so the files are put in the same order as the
    // trend: files a, b, c with the order 2, 0, 1 become c, a, b.
    trendFiles_.clear();
    for (const std::size_t i : order) {
        trendFiles_.push_back(files[i]);
    }
    trend_->Show(ca::BuildTrend(runs, 1, ca::RunTexts(), trend_->Baseline()));
}

// Everything an output must not replace: every file listed (runs or not),
// the folders and files given, the reference and every window file chosen.
std::vector<std::string> RunsWindow::Inputs() const {
    std::vector<std::string> inputs = follower_->Roots();
    for (const ca::ListedFile& file : follower_->Known().Files()) {
        inputs.push_back(file.Path);
    }
    if (!reference_.empty()) {
        inputs.push_back(reference_);
    }
    for (const OtherWindow& other : otherWindows_) {
        // Windows handed to ChooseWindow have no file and add nothing.
        if (!other.file.empty()) {
            inputs.push_back(other.file);
        }
    }
    return inputs;
}

// The content is passed as a function so that it is made only once the path has been accepted, and
// so that an error in making it is caught here like one in writing. An empty result means success.
QString RunsWindow::Write(const std::string& path, const std::function<std::string()>& bytes) {
    try {
        if (const auto reason = ca::OutputReplacesARun(path, Inputs())) {
            return tr("%1: %2").arg(QString::fromStdString(path), QString::fromStdString(*reason));
        }
        io_.WriteFile(path, bytes());
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// Writes the rows as shown, filtered and sorted, but the columns in the model's order, not the
// order the header was rearranged to.
std::string RunsWindow::TableCsv() const {
    std::string csv;
    const auto field = [&csv](int column, const QVariant& text) {
        if (column > 0) {
            csv += ',';
        }
        csv += ca::CsvField(text.toString().toStdString());
    };
    // In English whatever the language shown: data stays data.
    for (int c = 0; c < kColumnCount; ++c) {
        field(c, model_->headerData(c, Qt::Horizontal, kExportRole));
    }
    csv += "\n";
    // Goes through the filter's rows, so a run hidden by the name filter or by "Failed only" is
    // not exported.
    for (int r = 0; r < filter_->rowCount(); ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            field(c, filter_->index(r, c).data(kExportRole));
        }
        csv += "\n";
    }
    return csv;
}

QString RunsWindow::ExportTable(const std::string& path) {
    return Write(path, [this] { return TableCsv(); });
}

QString RunsWindow::ExportTrend(const std::string& path) {
    // The table in the trend view may be out of date, as it is not rebuilt while its tab is hidden
    // or its timer is still waiting.
    RefreshTrend();
    const std::array<ca::PictureFormat, 2> allowed{ca::PictureFormat::Png, ca::PictureFormat::Csv};
    const std::optional<ca::PictureFormat> format = ca::FormatOfOutput(path, allowed);
    if (!format) {
        return tr("%1: the trend is written as .png or .csv").arg(QString::fromStdString(path));
    }
    return Write(path, [this, format] {
        return *format == ca::PictureFormat::Csv ? ca::FormatTrendCsv(trend_->Table())
                                                 : qtshared::TrendFile(trend_->Table());
    });
}

// Covers the selected runs and ignores the others, read afresh by io_.Load without updating their
// rows. All are read and analysed before anything is written, so one unreadable file ends the
// export with its error and no report.
QString RunsWindow::ExportReport(const std::string& path) {
    std::vector<ca::NamedRun> named;
    try {
        for (const int row : SelectedRows()) {
            const ca::RunEntry& entry = model_->Entry(row);
            if (entry.Of != ca::RunEntry::Kind::Run) {
                continue;
            }
            ca::Profile profile = io_.Load(entry.File.Path);
            const std::optional<ca::ProcessWindow>& window = model_->Window();
            const ca::ProfileReport report =
                ca::AnalyseProfile(entry.File.Path, profile, window ? window->Settings : plain_);
            ca::RunSummary summary = ca::SummariseRun(report, window ? &*window : nullptr);
            // The profile is moved only now, after the analysis has used it.
            named.push_back({entry.File.Path, std::move(profile), std::move(summary)});
        }
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    if (named.empty()) {
        return tr("Select the runs to report first.");
    }
    // Capturing by reference is enough, since Write calls the function before it returns and named
    // outlives that call.
    return Write(path, [&named] { return qtshared::ReportFile(named); });
}

}  // namespace runs
