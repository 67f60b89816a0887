#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <array>

#include "app/about_box.h"
#include "app/chart_view.h"
#include "app/parameter_panel.h"
#include "app/resource_images.h"
#include "app/run_recording.h"
#include "app/station_texts.h"
#include "chart/frame.h"
#include "chart/hover_readout.h"
#include "chart/page_views.h"
#include "link/commands.h"
#include "link/panel.h"
#include "link/protocol.h"
#include "print/printed_profile.h"
#include "state/display.h"

// The window's glyphs live in the static library; Qt's resource macro is
// used outside every namespace.
static void InitResources() { Q_INIT_RESOURCE(korvalen); }

namespace station {

namespace {

// The named fonts of the window, mapped onto fonts this desktop has; the
// Ming face carries the Han characters, DejaVu the degree sign.
void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

// A style's standard icon read when it is first drawn or measured, not when
// it is asked for: the menu bar's extension button asks for its icon when
// the window is made, and reading that icon's PNG loads every image format
// plugin, for a button shown only when the window is too narrow for its menus.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QProxyStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // An engine is asked in device pixels; the icon takes device-independent
    // ones and a ratio, so the size is handed on at ratio 1 or divided.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(scale > 0 ? size / scale : size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }

private:
    const QIcon& Icon() {
        if (!read_ && style_ != nullptr) {
            icon_ = style_->QProxyStyle::standardIcon(which_);
            read_ = true;
        }
        return icon_;
    }

    QPointer<QProxyStyle> style_;  // the application's; no icon once it is gone
    QStyle::StandardPixmap which_;
    bool read_ = false;
    QIcon icon_;
};

// The window's style: tooltips wake up after half a second (the platform's
// default is 700 ms), and the menu bar's extension icon is read when shown.
class TooltipTiming : public QProxyStyle {
public:
    static constexpr int kWakeUpDelayMs = 500;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kWakeUpDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
            return QIcon(new DeferredStandardIcon(const_cast<TooltipTiming*>(this), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The tooltip timer asks the style of the widget under the pointer, so
// the application's style answers for every control.
void UseTooltipTiming() {
    if (dynamic_cast<TooltipTiming*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new TooltipTiming);  // the application owns it
    }
}

struct LabelEntry {
    const char* name;
    int left, top, width, height;
    const char* text;  // in the window's context; empty for a value label
};

// In creation order.
constexpr std::array<LabelEntry, 9> kLabels{{
    {"Label4", 344, 48, 97, 25, QT_TRANSLATE_NOOP("station::MainWindow", "Run Time:")},
    {"Label5", 24, 48, 89, 25, QT_TRANSLATE_NOOP("station::MainWindow", "Temp(Max):")},
    {"Label8", 512, 48, 41, 17, QT_TRANSLATE_NOOP("station::MainWindow", "Date:")},
    {"Label9", 664, 48, 41, 25, QT_TRANSLATE_NOOP("station::MainWindow", "Time:")},
    {"Label1", 104, 48, 49, 25, ""},
    {"Label2", 432, 48, 65, 25, ""},
    {"Label3", 560, 48, 97, 25, ""},
    {"Label6", 704, 48, 73, 25, ""},
    {"Label7", 208, 48, 113, 25, ""},
}};

struct ToolEntry {
    const char* name;
    const char* glyph;
    const char* hint;  // in the window's context
};

// Left to right, 32 pixels apart, each overlapping its left neighbour.
constexpr std::array<ToolEntry, 7> kTools{{
    {"open_Button", ":/korvalen/open.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "Open History   Ctrl+O")},
    {"save_button", ":/korvalen/save.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "Save     Ctrl+S")},
    {"RUN_button", ":/korvalen/run.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "Run      F5")},
    {"STOP_Button", ":/korvalen/stop.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "Stop       F9")},
    {"SpeedButton1", ":/korvalen/print.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "Print")},
    {"SpeedButton3", ":/korvalen/about.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "About     F1")},
    {"Exit_Button", ":/korvalen/exit.xpm", QT_TRANSLATE_NOOP("station::MainWindow", "Exit     Ctrl+X")},
}};

void ButtonFaceBackground(QWidget* widget) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

}  // namespace

// The window as the core sees it: named labels and edits, the status
// text, and a modal message. The core's words reach the window in the
// user's language; the edits' values as they are.
class MainWindow::WindowDisplay : public core::Display {
public:
    explicit WindowDisplay(MainWindow& window) : window_(window) {}

    void SetText(core::Field field, const std::string& text) override {
        const auto label = window_.valueLabels_.find(field);
        if (label != window_.valueLabels_.end()) {
            label->second->setText(StationText(text));
        } else if (QLineEdit* edit = window_.panel_->ValueEditFor(field)) {
            edit->setText(QString::fromStdString(text));
        }
    }
    void SetStatusText(const std::string& text) override { window_.statusBar()->showMessage(StationText(text)); }
    void ShowMessage(const std::string& text) override {
        if (window_.boxes_.message) {
            window_.boxes_.message(StationText(text));
        }
    }

private:
    MainWindow& window_;
};

MainWindow::MainWindow(CommPort& port, ModalBoxes boxes, QWidget* parent)
    : QMainWindow(parent),
      port_(port),
      boxes_(std::move(boxes)),
      display_(std::make_unique<WindowDisplay>(*this)),
      station_{state_, port_, *display_, canvas_, clock_, pause_} {
    InitResources();
    InstallFontSubstitutions();
    UseTooltipTiming();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("KORVALEN "));
    setWindowIcon(ResourceIcon(QStringLiteral(":/korvalen/korvalen.xpm")));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    // The client area below the menu bar; controls keep their places when
    // the window is resized, only the status bar follows its bottom edge.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    ButtonFaceBackground(client);
    setCentralWidget(client);

    chart_ = new ChartView(canvas_.Image(), client);
    chart_->setObjectName(QStringLiteral("Image1"));
    chart_->setGeometry(0, 216, qtshared::QImageCanvas::kWidth, qtshared::QImageCanvas::kHeight);
    WantTooltip(chart_);
    connect(chart_, &ChartView::MouseMoved, this, &MainWindow::ChartMouseMove);

    BuildLabels(client);
    BuildToolbar(client);

    panel_ = new ParameterPanel(client);
    connect(panel_->OkButton(), &QPushButton::clicked, this, &MainWindow::PanelOk);
    connect(panel_->CancelButton(), &QPushButton::clicked, this, &MainWindow::PanelCancel);
    for (QLineEdit* box : panel_->Boxes()) {
        box->installEventFilter(this);  // the window's shortcuts go first
    }

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setFixedHeight(26);

    auto* firstPage = new QPushButton(QStringLiteral("<-------"), client);
    firstPage->setObjectName(QStringLiteral("up_peek"));
    firstPage->setGeometry(112, 528, 49, 25);
    connect(firstPage, &QPushButton::clicked, this, &MainWindow::ShowFirstPage);
    auto* secondPage = new QPushButton(QStringLiteral("-------->"), client);
    secondPage->setObjectName(QStringLiteral("down_peek"));
    secondPage->setGeometry(624, 528, 49, 25);
    connect(secondPage, &QPushButton::clicked, this, &MainWindow::ShowSecondPage);

    BuildMenus();

    resize(806, menuBar()->sizeHint().height() + 584);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    connect(&port_, &CommPort::ReceiveData, this, &MainWindow::ReceiveData);
    connect(&port_, &CommPort::PortLost, this, &MainWindow::PortLost);
    pollTimer_ = new QTimer(this);
    pollTimer_->setObjectName(QStringLiteral("Timer1"));
    pollTimer_->setInterval(1000);
    connect(pollTimer_, &QTimer::timeout, this, &MainWindow::PollTick);
    // Made before anything can run a nested event loop; hidden until asked for.
    about_ = new AboutBox(this);

    pollTimer_->start();  // ticks from the window's creation on, also during StartUp
    Handle([this] { StartUp(); });
}

MainWindow::~MainWindow() {
    station_.runEvents = nullptr;
    if (recording_) {
        recording_->Finish();
    }
}

void MainWindow::RecordRunsInto(const std::string& folder) {
    recording_ = std::make_unique<RunRecording>(folder, state_, clock_.Format(), fileText_, statusBar());
    runEvents_.Add(*recording_);
    station_.runEvents = &runEvents_;
}

void MainWindow::Follow(std::unique_ptr<StationFollower> follower) {
    runEvents_.Add(*follower);
    followers_.push_back(std::move(follower));
    station_.runEvents = &runEvents_;
}

void MainWindow::RecordRunsInto(const QString& folder) { RecordRunsInto(CoreFileName(folder)); }

void MainWindow::closeEvent(QCloseEvent* event) {
    if (recording_) {
        recording_->Finish();  // the run goes to disk before the window goes
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::BuildLabels(QWidget* client) {
    QFont font(QStringLiteral("SimSun"));
    font.setPixelSize(15);
    // Unhinted: hinting the Ming face's "℃" reads reference glyphs from all
    // over the font file, which then stays in memory.
    font.setHintingPreference(QFont::PreferNoHinting);
    for (const LabelEntry& entry : kLabels) {
        auto* label = new QLabel(entry.text[0] == '\0' ? QString() : tr(entry.text), client);
        label->setObjectName(QString::fromUtf8(entry.name));
        label->setGeometry(entry.left, entry.top, entry.width, entry.height);
        label->setFont(font);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        ButtonFaceBackground(label);
    }
    auto* startTime = client->findChild<QLabel*>(QStringLiteral("Label6"));
    startTime->setAlignment(Qt::AlignTop | Qt::AlignRight);
    auto* currentTemp = client->findChild<QLabel*>(QStringLiteral("Label7"));
    QPalette pal = currentTemp->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    currentTemp->setPalette(pal);

    valueLabels_ = {
        {core::Field::PeakLabel, client->findChild<QLabel*>(QStringLiteral("Label1"))},
        {core::Field::RunTimeLabel, client->findChild<QLabel*>(QStringLiteral("Label2"))},
        {core::Field::StartDateLabel, client->findChild<QLabel*>(QStringLiteral("Label3"))},
        {core::Field::StartTimeLabel, startTime},
        {core::Field::CurrentTempLabel, currentTemp},
    };
}

void MainWindow::BuildToolbar(QWidget* client) {
    auto* toolbar = new QWidget(client);
    toolbar->setObjectName(QStringLiteral("Panel1"));
    toolbar->setGeometry(8, 0, 505, 25);
    using Slot = void (MainWindow::*)();
    const std::array<Slot, kTools.size()> handlers{
        &MainWindow::OpenCommand,  &MainWindow::SaveCommand,  &MainWindow::RunCommand, &MainWindow::StopCommand,
        &MainWindow::PrintCommand, &MainWindow::AboutCommand, &MainWindow::ExitCommand,
    };
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QString::fromUtf8(kTools[i].name));
        button->setGeometry(static_cast<int>(i) * 32, 0, 33, 25);
        button->setIconSize(QSize(16, 16));
        button->setIcon(ResourceIcon(QString::fromUtf8(kTools[i].glyph)));
        button->setFocusPolicy(Qt::NoFocus);
        const QString hint = tr(kTools[i].hint);
        button->setToolTip(hint);
        button->setStatusTip(hint);
        WantTooltip(button);
        connect(button, &QToolButton::clicked, this, handlers[i]);
    }
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                       void (MainWindow::*slot)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        shortcutActions_.push_back(action);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* action = menu->addSeparator();
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };

    QMenu* file = bar->addMenu(tr("File(&F)"));
    file->setObjectName(QStringLiteral("N1"));
    QAction* open = item(file, "N4", tr("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::OpenCommand);
    //: Open's status tip, written in Chinese ("open the history record").
    open->setStatusTip(tr("打开历史纪录"));
    item(file, "N5", tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::SaveCommand);
    separator(file, "N8");
    item(file, "N10", tr("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::PrintCommand);
    separator(file, "N11");
    item(file, "N12", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X), &MainWindow::ExitCommand);

    QMenu* control = bar->addMenu(tr("Control(&C)"));
    control->setObjectName(QStringLiteral("C1"));
    //: The command that starts a run.
    item(control, "N9", tr("Run"), QKeySequence(Qt::Key_F5), &MainWindow::RunCommand);
    separator(control, "N14");
    //: The command that stops the run.
    item(control, "D1", tr("Stop"), QKeySequence(Qt::Key_F9), &MainWindow::StopCommand);

    QMenu* set = bar->addMenu(tr("Set(&S)"));
    set->setObjectName(QStringLiteral("N2"));
    item(set, "PARAMETERRECORD1", tr("Parameter   Load"), QKeySequence(Qt::CTRL | Qt::Key_R),
         &MainWindow::ParameterLoadCommand);
    parameterSendSeparator_ = separator(set, "N7");
    parameterSend_ = item(set, "PARAMETERSAVE1", tr("Parameter   Send"), QKeySequence(Qt::CTRL | Qt::Key_A),
                          &MainWindow::ParameterSendCommand);
    // Hidden, with its shortcut, until the parameter panel's first OK.
    parameterSendSeparator_->setVisible(false);
    parameterSend_->setVisible(false);

    // A menu-bar entry without a drop-down: it acts at once.
    QAction* about = bar->addAction(tr("About(&A)"));
    about->setObjectName(QStringLiteral("N3"));
    about->setShortcut(QKeySequence(Qt::Key_F1));
    connect(about, &QAction::triggered, this, &MainWindow::AboutCommand);
    shortcutActions_.push_back(about);
}

void MainWindow::StartUp() {
    state_.RunRequested = 0;
    display_->SetStatusText("Waitting For Command");
    tooltipHidePauseMs_ = 10000;
    port_.OpenPort();  // on failure the rest of the start-up is skipped
    panel_->setVisible(true);
    core::ResetChart(state_, canvas_);
    hintMirroring_ = true;
}

QString MainWindow::StatusText() const { return statusBar()->currentMessage(); }

void MainWindow::Handle(const std::function<void()>& handler) {
    Guarded(boxes_.error, handler);
    if (canvas_.TakeChanged()) {
        chart_->update();  // most receive events draw nothing
    }
}

void MainWindow::WantTooltip(QWidget* widget) { widget->installEventFilter(this); }

bool MainWindow::IsWindowShortcut(const QKeySequence& keys) const {
    return std::any_of(shortcutActions_.begin(), shortcutActions_.end(), [&keys](const QAction* action) {
        return action->isVisible() && action->isEnabled() && action->shortcut() == keys;
    });
}

bool MainWindow::event(QEvent* event) {
    // The hint under the pointer reaches the status text only once
    // start-up has completed, and only when it differs from the last one
    // mirrored: a highlighted menu item without a hint leaves a program
    // text standing when the pointer came from a bare area.
    if (event->type() == QEvent::StatusTip) {
        const QString hint = static_cast<QStatusTipEvent*>(event)->tip();
        if (!hintMirroring_ || hint == lastHint_) {
            return true;
        }
        lastHint_ = hint;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) != nullptr) {
        // An edit claims keys such as Ctrl+A and Ctrl+X for itself; the
        // window's shortcuts go first.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence keys(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        if (IsWindowShortcut(keys)) {
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::ToolTip) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const bool hintOn = widget != chart_ || chart_->ShowHint();
        if (widget != nullptr && hintOn && !widget->toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), tooltipHidePauseMs_);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::PollTick() {
    Handle([this] { core::PollTick(station_); });
}

void MainWindow::ReceiveData(const QByteArray& burst) {
    Handle([this, &burst] {
        const auto length = static_cast<std::uint16_t>(std::min<qsizetype>(burst.size(), 65535));
        core::ReceiveData(station_, reinterpret_cast<const std::uint8_t*>(burst.constData()), length);
    });
}

void MainWindow::PortLost() {
    Handle([this] { core::PortLost(station_); });
}

void MainWindow::OpenCommand() {
    Handle([this] {
        // 1. A run goes on while the dialog is open.
        const std::optional<QString> name = boxes_.openDialog(this);
        if (!name) {
            return;
        }
        if (recording_) {
            recording_->Finish();  // before the file takes the arrays
        }
        // 2 to 6.
        core::OpenHistory(state_, *display_, station_.held, clock_.Format(), fileText_, CoreFileName(*name));
        // 7. Only after a complete Open.
        core::RedrawStoredProfile(state_, canvas_, *display_);
        for (const auto& follower : followers_) {
            follower->RunOpened();
        }
    });
}

void MainWindow::SaveCommand() {
    Handle([this] {
        // 1. What is written is what stands when the dialog closes.
        const std::optional<QString> name = boxes_.saveDialog(this);
        if (!name) {
            return;
        }
        // 2 to 5.
        core::SaveHistory(state_, station_.held, clock_.Format(), fileText_, CoreFileName(*name));
    });
}

void MainWindow::PrintCommand() {
    Handle([this] {
        QtPrintDialog dialog(boxes_.printDialog, printer_.Device());
        core::PrintCommand(state_, dialog, printer_, pause_);
    });
}

// Draws nothing, so the chart is not repainted.
void MainWindow::ChartMouseMove(int x, int y) {
    (void)y;
    Guarded(boxes_.error, [this, x] {
        const core::HoverHint hint = core::ChartMouseMove(state_, x);
        chart_->SetShowHint(hint.ShowHint);
        if (hint.Hint) {
            chart_->SetHint(StationText(*hint.Hint));
        }
        // A tooltip already up over the chart follows the pointer's reading.
        if (QToolTip::isVisible() && chart_->underMouse()) {
            if (chart_->ShowHint() && !chart_->toolTip().isEmpty()) {
                QToolTip::showText(QCursor::pos(), chart_->toolTip(), chart_, QRect(), tooltipHidePauseMs_);
            } else {
                QToolTip::hideText();
            }
        }
    });
}

void MainWindow::RunCommand() {
    Handle([this] {
        if (recording_) {
            recording_->Finish();  // before Run clears the arrays
        }
        core::RunCommand(station_);  // the run's start holds the live run for Save
    });
}

void MainWindow::StopCommand() {
    Handle([this] { core::StopCommand(station_); });
}

void MainWindow::ParameterLoadCommand() {
    Handle([this] { core::ParameterLoadCommand(station_); });
}

void MainWindow::ParameterSendCommand() {
    Handle([this] { core::ParameterSendCommand(station_); });
}

void MainWindow::AboutCommand() {
    Handle([this] { about_->ShowModal(); });
}

void MainWindow::ExitCommand() {
    Handle([this] {
        port_.ClosePort();
        close();
    });
}

void MainWindow::PanelOk() {
    Handle([this] {
        ShowParameterSend();  // first, also when an edit then fails
        core::PanelOk(state_, *display_, panel_->ValueTexts());
    });
}

void MainWindow::PanelCancel() {
    Handle([this] { core::PanelCancel(*display_); });
}

void MainWindow::ShowFirstPage() {
    Handle([this] { core::ShowFirstPage(state_, canvas_); });
}

void MainWindow::ShowSecondPage() {
    Handle([this] { core::ShowSecondPage(state_, canvas_); });
}

void MainWindow::ShowParameterSend() {
    parameterSendSeparator_->setVisible(true);
    parameterSend_->setVisible(true);
}

}  // namespace station
