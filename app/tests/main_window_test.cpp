// The main window: start-up, bindings of buttons, menus and shortcuts,
// hint mirroring, the failed start-up, Exit and About, and a live run.
#include <gtest/gtest.h>

#include <QAction>
#include <QCommonStyle>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>
#include <QStatusTipEvent>
#include <QStyle>

#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/tests/fake_comm.h"
#include "app/tests/image_checks.h"
#include "app/tests/modal_watcher.h"
#include "qttestsupport/wait_until.h"

using namespace station;
using namespace qttestsupport;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A window on a fake port, shown and active, errors and messages captured.
struct WindowRig {
    // The window keeps using this port, and members are destroyed in reverse order, so the port
    // has to stand above the window to outlive it.
    FakeComm comm;
    QStringList errors;
    QStringList messages;
    std::unique_ptr<MainWindow> window;

    int fileDialogs = 0;  // answered with a cancel

    explicit WindowRig(bool failOpen = false) {
        // Set before the window is made, because the window's constructor already opens the port;
        // set afterwards it would come too late for a failed start-up.
        comm.failOpen = failOpen;
        // Serves both file dialogs, so fileDialogs counts them together. The empty answer stands
        // for a cancel and lets Open and Save return without a file.
        const FileNameDialog cancel = [this](QWidget*) -> std::optional<QString> {
            ++fileDialogs;
            return std::nullopt;
        };
        window = std::make_unique<MainWindow>(comm, ModalBoxes{[this](const QString& m) { errors << m; },
                                                               [this](const QString& m) { messages << m; }, cancel,
                                                               cancel, [](QPrinter&) { return false; }});
        // A tick of the real timer could write to the port or change the status text between two
        // checks. With it stopped, FirePollTick alone brings ticks.
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();  // ticks come from the test
    }
    // Key clicks reach shortcuts only in an active window, so this waits for activation. A failed
    // ASSERT here leaves this helper alone; the calling test goes on.
    void Show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Gives nullptr when no child has both this name and this type. Tests use that to tell a tool
    // button from an action, so a wrong name shows up as a null pointer and not as a message.
    template <typename T>
    T* Find(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString Label(const char* name) { return Find<QLabel>(name)->text(); }
    // Clicks the panel's OK button. Until then the parameter send does not answer to Ctrl+A, so
    // tests that send parameters call this first.
    void RevealSend() { QTest::mouseClick(Find<QPushButton>("yes"), Qt::LeftButton); }
};

// The window is never shown here: the open port, the drawn frame and the status text have to be
// there when the constructor returns. A failed start-up differs in LinkAlive and ChartPage, which
// are then 0.
TEST(StartUp, OpensThePortDrawsTheFrameAndWaitsForCommands) {
    WindowRig rig;
    const core::RecorderState& st = rig.window->State();
    EXPECT_EQ(rig.comm.opens, 1);
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("Waitting For Command"));
    EXPECT_EQ(st.RunRequested, 0);
    EXPECT_EQ(st.LinkAlive, 1);
    EXPECT_EQ(st.Polling, 0);
    EXPECT_EQ(st.ChartPage, 500);
    EXPECT_TRUE(HasColor(rig.window->ChartImage(), qRgb(0, 0, 0)));
    EXPECT_TRUE(rig.window->HintMirroring());
    EXPECT_EQ(rig.window->TooltipHidePause(), 10000);
    EXPECT_TRUE(rig.comm.written.empty());
    EXPECT_EQ(rig.window->windowTitle(), QStringLiteral("KORVALEN "));

    // The Set menu shows "Parameter   Load" alone.
    auto* set = rig.Find<QMenu>("N2");
    // Visible separators are listed as "-", so a separator left standing next to the one remaining
    // item fails the comparison too.
    std::vector<QString> visible;
    for (QAction* a : set->actions()) {
        if (a->isVisible()) {
            visible.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
        }
    }
    EXPECT_EQ(visible, std::vector<QString>{QStringLiteral("Parameter   Load")});
}

TEST(StartUp, ControlsSitAtTheirPlacesWithTheirLooks) {
    WindowRig rig;
    rig.Show();
    EXPECT_EQ(rig.Find<QWidget>("Image1")->geometry(), QRect(0, 216, 801, 305));
    EXPECT_EQ(rig.Find<QLabel>("Label7")->geometry(), QRect(208, 48, 113, 25));
    EXPECT_EQ(rig.Find<QLabel>("Label7")->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Tested with a mask, since the alignment value also carries the vertical flag and would not
    // equal AlignRight alone.
    EXPECT_TRUE(rig.Find<QLabel>("Label6")->alignment() & Qt::AlignRight);
    EXPECT_EQ(rig.Find<QLabel>("Label5")->text(), QStringLiteral("Temp(Max):"));
    EXPECT_EQ(rig.Find<QLabel>("Label5")->font().pixelSize(), 15);
    EXPECT_EQ(rig.Find<QToolButton>("Exit_Button")->geometry(), QRect(192, 0, 33, 25));
    EXPECT_EQ(rig.Find<QToolButton>("RUN_button")->toolTip(), QStringLiteral("Run      F5"));
    EXPECT_FALSE(rig.Find<QToolButton>("STOP_Button")->icon().isNull());
    EXPECT_EQ(rig.Find<QPushButton>("down_peek")->text(), QStringLiteral("-------->"));
    EXPECT_EQ(rig.Find<QWidget>("client")->size(), QSize(806, 558));
    EXPECT_EQ(rig.window->statusBar()->height(), 26);

    // Only the status bar follows a resize.
    rig.window->resize(1000, 800);
    // The bar gets its new width from the layout, which may run after resize returns, so the width
    // is awaited before the other geometry is read.
    EXPECT_EVENTUALLY_EQ(rig.window->statusBar()->width(), 1000);
    EXPECT_EQ(rig.Find<QWidget>("Image1")->geometry(), QRect(0, 216, 801, 305));
    EXPECT_EQ(rig.window->statusBar()->width(), 1000);
    // QRect::bottom() is the last row inside the rectangle, not the one after it: in a window 800
    // high the bar ends at row 799.
    EXPECT_EQ(rig.window->statusBar()->geometry().bottom(), rig.window->height() - 1);
}

// One command and its ways in. The sent bytes are all that one use writes while no answer arrives;
// they are empty for Open, Save and Print, whose dialogs the rig cancels.
struct Binding {
    const char* name;
    const char* control;  // tool button or action name
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Bytes sent;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its name and not a
// dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Binding& b) { return os << b.name; }

class Bindings : public ::testing::TestWithParam<Binding> {};

// Takes a fresh rig for the control, the shortcut and the shortcut inside an edit. The written
// bytes add up within a rig, and a command still waiting for its answer could change what the next
// one does.
TEST_P(Bindings, ButtonMenuItemAndShortcutReachTheirCommand) {
    const Binding& b = GetParam();
    {
        WindowRig rig;
        rig.Show();
        // The row does not say which kind its control is: a name that finds no tool button is
        // looked up as an action, and that action is triggered without opening its menu.
        if (auto* button = rig.Find<QToolButton>(b.control)) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(rig.comm.written, b.sent) << "button";
        } else {
            rig.Find<QAction>(b.control)->trigger();
            EXPECT_EQ(rig.comm.written, b.sent) << "menu item";
        }
    }
    {
        WindowRig rig;
        rig.Show();
        QTest::keyClick(rig.window.get(), b.key, b.modifiers);
        EXPECT_EQ(rig.comm.written, b.sent) << "shortcut";
    }
    {
        WindowRig rig;  // the shortcut also acts from inside a parameter edit
        rig.Show();
        auto* edit = rig.Find<QLineEdit>("Edit31");
        edit->setFocus();
        // The key goes to the focused edit and not to the window, so this fails if the edit keeps
        // the key combination for itself.
        QTest::keyClick(edit, b.key, b.modifiers);
        EXPECT_EQ(rig.comm.written, b.sent) << "shortcut in an edit";
    }
}

// Run and Parameter Load both open with byte 4, Stop with 2. The names become parts of the test
// names, so they have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, Bindings,
    ::testing::Values(Binding{"RunButton", "RUN_button", Qt::Key_F5, Qt::NoModifier, {4}},
                      Binding{"RunItem", "N9", Qt::Key_F5, Qt::NoModifier, {4}},
                      Binding{"StopButton", "STOP_Button", Qt::Key_F9, Qt::NoModifier, {2}},
                      Binding{"StopItem", "D1", Qt::Key_F9, Qt::NoModifier, {2}},
                      Binding{"ParameterLoad", "PARAMETERRECORD1", Qt::Key_R, Qt::ControlModifier, {4}},
                      Binding{"OpenButton", "open_Button", Qt::Key_O, Qt::ControlModifier, {}},
                      Binding{"SaveItem", "N5", Qt::Key_S, Qt::ControlModifier, {}},
                      Binding{"PrintItem", "N10", Qt::Key_P, Qt::ControlModifier, {}}),
    [](const ::testing::TestParamInfo<Binding>& info) { return std::string(info.param.name); });

// Whether this process has mapped one of Qt's image format plugins.
bool ImagePluginLoaded() {
    // Linux lists each mapped file with its path there, and Qt keeps its image format plugins in a
    // folder named imageformats. If the list cannot be opened the answer is false, so the caller
    // first checks that it exists.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The menu bar's extension button reads its icon only when it is shown:
// start-up loads no image format plugin, and the button, once the window
// is too narrow for the menus, shows the style's own icon pixel for pixel.
TEST(StartUp, MenuBarExtensionIconIsReadWhenShown) {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
        GTEST_SKIP() << "no /proc here";
    }
    // A plugin mapped earlier is still in the list, so the check after start-up could not tell
    // whether this window had loaded it.
    if (ImagePluginLoaded()) {
        GTEST_SKIP() << "an earlier test in this process loaded the image plugins";  // CTest runs it alone
    }
    WindowRig rig;
    rig.Show();
    ASSERT_TRUE(DrainPostedEvents());  // the first paints and whatever they set off
    EXPECT_FALSE(ImagePluginLoaded());

    // This is the name Qt itself gives the button, not one set by the station. The ASSERT that
    // follows stops the test if a Qt version names it otherwise.
    auto* extension = rig.window->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_FALSE(extension->isVisible());
    rig.window->resize(60, rig.window->height());
    ASSERT_EVENTUALLY(extension->isVisible());
    // A plain common style made here supplies the icon to compare with, whatever style the window
    // uses. Two sizes are compared as pixels, and the list of sizes shows whether one was lost or
    // added.
    QCommonStyle plain;
    const QIcon expected = plain.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    for (const int side : {16, 32}) {
        EXPECT_EQ(extension->icon().pixmap(side).toImage(), expected.pixmap(side).toImage()) << side;
    }
    EXPECT_EQ(extension->icon().availableSizes(), expected.availableSizes());
}

// One rig is kept throughout, so the expected bytes grow by one 3 per send: from the window, from
// the edit, then from the menu item. No answer is delivered, so none of the sends gets past its
// opening byte.
TEST(Shortcuts, CtrlASendsParametersOnlyAfterOk) {
    WindowRig rig;
    rig.Show();
    auto* edit = rig.Find<QLineEdit>("Edit29");
    edit->setText(QStringLiteral("180"));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(rig.comm.written.empty());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("180"));  // the edit's own select-all

    rig.RevealSend();
    QTest::keyClick(rig.window.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(rig.comm.written, (Bytes{3}));
    edit->setFocus();
    edit->deselect();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(rig.comm.written, (Bytes{3, 3}));
    rig.Find<QAction>("PARAMETERSAVE1")->trigger();
    EXPECT_EQ(rig.comm.written, (Bytes{3, 3, 3}));
}

TEST(Shortcuts, CtrlXInsideAnEditEndsTheProgramWithoutCutting) {
    WindowRig rig;
    rig.Show();
    auto* edit = rig.Find<QLineEdit>("Edit30");
    edit->setText(QStringLiteral("90"));
    edit->setFocus();
    // With the whole text selected, a cut would leave the edit empty; the "90" still there at the
    // end shows that the key was not taken as a cut.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_FALSE(rig.comm.open);
    EXPECT_EQ(rig.comm.closes, 1);
    // The edit can still be read because closing only hides the window; the rig owns it and
    // deletes it at the end of the test.
    EXPECT_EQ(edit->text(), QStringLiteral("90"));
}

TEST(Exit, ButtonAndMenuCloseThePortAndTheWindow) {
    for (const char* control : {"Exit_Button", "N12"}) {
        // A new rig for either control, since the first exit has already closed the port and
        // hidden the window.
        WindowRig rig;
        rig.Show();
        if (auto* button = rig.Find<QToolButton>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            rig.Find<QAction>(control)->trigger();
        }
        EXPECT_FALSE(rig.window->isVisible()) << control;
        EXPECT_FALSE(rig.comm.open) << control;
    }
}

TEST(About, F1FromAnEditTheButtonAndTheMenuShowTheOneBox) {
    WindowRig rig;
    rig.Show();
    AboutBox* box = rig.window->About();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    {
        // The watcher has to exist before the first box opens: a modal box holds up the call that
        // opened it until it is closed. The count of 3 is therefore complete when the third call
        // returns.
        ModalWatcher watcher;
        auto* edit = rig.Find<QLineEdit>("Edit33");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F1);
        QTest::mouseClick(rig.Find<QToolButton>("SpeedButton3"), Qt::LeftButton);
        rig.Find<QAction>("N3")->trigger();
        ASSERT_EQ(watcher.count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(watcher.at(i).className, QStringLiteral("station::AboutBox"));
            EXPECT_EQ(watcher.at(i).title, QStringLiteral("About"));
        }
    }
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->size(), QSize(298, 213));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("ProductName"))->text(), QStringLiteral("Korvalen"));
    EXPECT_TRUE(box->findChild<QPushButton*>(QStringLiteral("OKButton"))->isDefault());
    EXPECT_EQ(rig.window->About(), box);  // shown again, not made anew
}

// A lowered bevel is dark at the top and left and light at the bottom and right; a raised one is
// the reverse. The outer line is the image's edge, the inner one lies one pixel further in.
TEST(About, PanelHasALoweredOuterAndARaisedInnerBevel) {
    WindowRig rig;
    auto* panel = rig.window->About()->findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 281, 161));
    const QImage image = panel->grab().toImage();
    const QRgb shadow = panel->palette().color(QPalette::Dark).rgb();
    const QRgb highlight = panel->palette().color(QPalette::Light).rgb();
    // If the palette gave both the same colour, the eight comparisons below would hold for a bevel
    // drawn either way round.
    ASSERT_NE(shadow, highlight);
    const int w = image.width();
    const int h = image.height();
    struct Probe {
        int x, y;
        QRgb want;
        const char* where;
    };
    // The points are the middles of the sides, away from the corners where two colours meet. For
    // an image of 281 by 161 the outer bottom is read at (140, 160) and the inner bottom at (140,
    // 159).
    for (const Probe& p : {Probe{w / 2, 0, shadow, "outer top"}, Probe{0, h / 2, shadow, "outer left"},
                           Probe{w / 2, h - 1, highlight, "outer bottom"}, Probe{w - 1, h / 2, highlight, "outer right"},
                           Probe{w / 2, 1, highlight, "inner top"}, Probe{1, h / 2, highlight, "inner left"},
                           Probe{w / 2, h - 2, shadow, "inner bottom"}, Probe{w - 2, h / 2, shadow, "inner right"}}) {
        EXPECT_EQ(image.pixel(p.x, p.y), p.want) << p.where;
    }
}

TEST(About, AltAOpensTheBoxAtOnce) {
    WindowRig rig;
    rig.Show();
    ModalWatcher watcher;
    QTest::keyClick(rig.window.get(), Qt::Key_A, Qt::AltModifier);
    // The count is awaited, as the box need not have come and gone by the time the key click
    // returns.
    ASSERT_EVENTUALLY_EQ(watcher.count(), 1);
    EXPECT_EQ(watcher.at(0).className, QStringLiteral("station::AboutBox"));
}

TEST(HintMirroring, ToolbarHintsReplaceTheStatusTextAndLeavingEmptiesIt) {
    WindowRig rig;
    rig.Show();
    QTest::mouseMove(rig.Find<QToolButton>("open_Button"));
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("Open History   Ctrl+O"));
    QTest::mouseMove(rig.Find<QToolButton>("STOP_Button"));
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("Stop       F9"));
    QTest::mouseMove(rig.Find<QWidget>("client"), QPoint(600, 200));
    EXPECT_EQ(rig.window->StatusText(), QString());

    // A program text stays until the hint under the pointer changes.
    rig.window->State().LinkAlive = 0;
    rig.window->State().SilentTicks = 3;
    rig.window->FirePollTick();
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("fault"));
    // Both points lie on the bare area, so the hint stays empty. An unchanged hint is not written
    // again, and "fault" survives the move.
    QTest::mouseMove(rig.Find<QWidget>("client"), QPoint(620, 190));
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("fault"));
}

TEST(HintMirroring, HighlightedMenuItemShowsItsHint) {
    WindowRig rig;
    rig.Show();
    QMenuBar* bar = rig.window->menuBar();
    auto* file = rig.Find<QMenu>("N1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    // The items are hit by their place in the open menu, so the menu has to be on screen before
    // the pointer moves into it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    auto* open = rig.Find<QAction>("N4");
    auto* save = rig.Find<QAction>("N5");
    QTest::mouseMove(file, file->actionGeometry(open).center());
    EXPECT_EQ(rig.window->StatusText(), QString::fromUtf8("打开历史纪录"));
    QTest::mouseMove(file, file->actionGeometry(save).center());
    // The second item has no hint. Coming from an item that has one, that is a change, so the
    // status text is emptied.
    EXPECT_EQ(rig.window->StatusText(), QString());
    file->close();
}

// Where the pointer rests while the program writes "Running...", and where
// it goes next: a widget, or an item of an open menu.
struct HintCase {
    const char* name;
    const char* from;  // a widget; "client" is a bare area
    const char* menu;  // nullptr: the pointer moves to a widget
    const char* to;    // a widget, or an item of the menu
    const char* status;
};

std::ostream& operator<<(std::ostream& os, const HintCase& c) { return os << c.name; }

class HintChange : public ::testing::TestWithParam<HintCase> {};

// The status text follows the hint only when the hint differs from the last one. Bare area to N9
// goes from no hint to no hint and keeps "Running..."; open_Button to the bare area goes from a
// hint to none and empties the text.
TEST_P(HintChange, OnlyAChangedHintReachesTheStatusText) {
    const HintCase& c = GetParam();
    WindowRig rig;
    rig.Show();
    auto pointAt = [&rig](const char* name) {
        // The bare area needs a point of its own: without one, mouseMove aims at the widget's
        // centre, where another control may lie.
        if (std::string(name) == "client") {
            QTest::mouseMove(rig.Find<QWidget>("client"), QPoint(600, 200));
        } else {
            QTest::mouseMove(rig.Find<QWidget>(name));
        }
    };
    // The pointer has to rest on its start before the message is written. In the other order the
    // first widget's hint could replace "Running..." and the case would begin from the wrong text.
    pointAt(c.from);
    rig.window->statusBar()->showMessage(QStringLiteral("Running..."));  // as the link writes it
    if (c.menu == nullptr) {
        pointAt(c.to);
    } else {
        QMenuBar* bar = rig.window->menuBar();
        auto* menu = rig.Find<QMenu>(c.menu);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(rig.Find<QAction>(c.to)).center());
        // Read while the menu is still open, because closing it can change the hint once more.
        EXPECT_EQ(rig.window->StatusText(), QString::fromUtf8(c.status));
        menu->close();
        return;
    }
    EXPECT_EQ(rig.window->StatusText(), QString::fromUtf8(c.status));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HintChange,
    ::testing::Values(HintCase{"BareAreaThenMenuItemWithoutHint", "client", "C1", "N9", "Running..."},
                      HintCase{"BareAreaThenBareArea", "client", nullptr, "client", "Running..."},
                      HintCase{"ToolbarButtonThenBareArea", "open_Button", nullptr, "client", ""},
                      HintCase{"BareAreaThenToolbarButton", "client", nullptr, "RUN_button", "Run      F5"},
                      HintCase{"BareAreaThenOpenHighlighted", "client", "N1", "N4", "打开历史纪录"}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// The hint "13 S  151" comes twice in a row and has to stay, and the empty one at the end has to
// clear the text.
TEST(HintMirroring, AChartHintThatChangesOnEveryMoveReachesTheStatusText) {
    WindowRig rig;
    rig.Show();
    QWidget* chart = rig.Find<QWidget>("Image1");
    for (const char* hint : {"12 S  150", "13 S  151", "13 S  151", ""}) {
        chart->setStatusTip(QString::fromUtf8(hint));
        QStatusTipEvent tip(chart->statusTip());
        // The event is sent by hand, so no pointer has to move. Qt passes a status tip event from
        // the chart up through its parents, which is how it can reach the window.
        QApplication::sendEvent(chart, &tip);
        EXPECT_EQ(rig.window->StatusText(), QString::fromUtf8(hint));
    }
}

TEST(Tooltips, WakeUpAfterHalfASecondAndStayTenSeconds) {
    WindowRig rig;
    for (const char* name : {"open_Button", "Exit_Button", "Image1"}) {
        QWidget* widget = rig.Find<QWidget>(name);
        // The delay, in milliseconds, is asked for each widget with the widget's own style, so a
        // style that misses one of them shows here.
        EXPECT_EQ(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500) << name;
    }
    EXPECT_EQ(rig.window->TooltipHidePause(), 10000);
}

TEST(Tooltips, ToolbarHintsShowAsTooltipsAlsoWithoutMirroring) {
    // With a failed open the window does not mirror hints into the status bar; the tooltips have
    // to appear in both cases.
    for (bool failOpen : {false, true}) {
        WindowRig rig(failOpen);
        rig.Show();
        auto* button = rig.Find<QToolButton>("save_button");
        // Sending the help event directly asks for the tooltip at once, without resting the
        // pointer for the wake-up delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &help);
        EXPECT_TRUE(QToolTip::isVisible()) << failOpen;
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Save     Ctrl+S")) << failOpen;
        // The tooltip belongs to the application and not to the rig, so it is taken down before
        // the next round looks for its own.
        QToolTip::hideText();
    }
}

TEST(FailedStartUp, ShowsTheErrorBoxBeforeTheWindowAndLeavesTheChartBlank) {
    FakeComm comm;
    comm.failOpen = true;
    // Made before the window, because the error box opens inside the window's constructor and
    // would otherwise find nobody to record it.
    ModalWatcher watcher;
    MainWindow window(comm);  // the application's own error box
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    ASSERT_EQ(watcher.count(), 1);
    EXPECT_EQ(watcher.at(0).text, QStringLiteral("Error opening serial port."));
    EXPECT_EQ(watcher.at(0).title, QStringLiteral("window_tests"));
    EXPECT_EQ(watcher.at(0).icon, QMessageBox::Critical);
    EXPECT_FALSE(watcher.at(0).mainWindowVisible);

    // A good start-up leaves black pixels of the frame and page 500; here a single pixel of
    // another colour fails the check.
    EXPECT_TRUE(AllWhite(window.ChartImage()));
    EXPECT_EQ(window.State().ChartPage, 0);
    EXPECT_EQ(window.State().LinkAlive, 0);
    EXPECT_FALSE(window.HintMirroring());
    EXPECT_EQ(window.StatusText(), QStringLiteral("Waitting For Command"));
}

TEST(FailedStartUp, FaultFromTheFourthTickAndNoHintMirroring) {
    WindowRig rig(true);
    // The callback gets the message without the full stop that the application's own box shows in
    // the test above.
    ASSERT_EQ(rig.errors, QStringList{QStringLiteral("Error opening serial port")});
    rig.Show();
    // Three silent ticks leave the first text alone; the fourth, below the loop, changes it to
    // "fault". Ticking once less or once more in the window would fail one of the two checks.
    for (int tick = 1; tick <= 3; ++tick) {
        rig.window->FirePollTick();
        EXPECT_EQ(rig.window->StatusText(), QStringLiteral("Waitting For Command")) << tick;
    }
    rig.window->FirePollTick();
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("fault"));

    QTest::mouseMove(rig.Find<QToolButton>("open_Button"));
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("fault"));
    QTest::mouseMove(rig.Find<QWidget>("client"), QPoint(600, 200));
    EXPECT_EQ(rig.window->StatusText(), QStringLiteral("fault"));

    // Commands send nothing; Exit works without a message.
    QTest::keyClick(rig.window.get(), Qt::Key_F5);
    EXPECT_TRUE(rig.comm.written.empty());
    // The command is remembered although no byte went out: LastCommand holds Run's 4 while the
    // written bytes stay empty.
    EXPECT_EQ(rig.window->State().LastCommand, 4);
    QTest::mouseClick(rig.Find<QToolButton>("Exit_Button"), Qt::LeftButton);
    EXPECT_FALSE(rig.window->isVisible());
    // The one error is still that of the start-up, so neither F5 nor Exit has added another.
    EXPECT_EQ(rig.errors.size(), 1);
}

// The read-back is a chain in which an answer brings out the next request. Had the two 9s counted
// as answers, more than byte 5 would have followed the 4.
TEST(Receive, OnlyTheFirstByteOfAnEventCounts) {
    WindowRig rig;
    rig.Show();
    QTest::keyClick(rig.window.get(), Qt::Key_R, Qt::ControlModifier);  // Parameter Load: 4
    rig.comm.Deliver({4, 9, 9});
    EXPECT_EQ(rig.comm.written, (Bytes{4, 5}));
    rig.comm.Deliver(QByteArray());  // an empty event changes nothing
    EXPECT_EQ(rig.comm.written, (Bytes{4, 5}));
    // Six values answer the requests 5 to 10. The first five bring out 6 to 10, and the sixth ends
    // the chain without a further byte.
    for (std::uint8_t answer : {150, 90, 45, 60, 30, 40}) {
        rig.comm.Deliver({answer});
    }
    EXPECT_EQ(rig.comm.written, (Bytes{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rig.Find<QLineEdit>("Edit29")->text(), QStringLiteral("150"));
    // The third answer, 45, is shown as 245 and the fifth, 30, as 230: these two fields stand 200
    // above the byte received, while the 150 and the 40 are shown as they came.
    EXPECT_EQ(rig.Find<QLineEdit>("Edit31")->text(), QStringLiteral("245"));
    EXPECT_EQ(rig.Find<QLineEdit>("Edit33")->text(), QStringLiteral("230"));
    EXPECT_EQ(rig.Find<QLineEdit>("Edit34")->text(), QStringLiteral("40"));
}

TEST(Receive, ParameterSendEndsWithTheFinishedMessage) {
    WindowRig rig;
    rig.Show();
    rig.Find<QLineEdit>("Edit29")->setText(QStringLiteral("180"));
    rig.RevealSend();
    rig.Find<QAction>("PARAMETERSAVE1")->trigger();
    // An answer of 3 lets the send go one step on. The first one answers the command byte and
    // brings out the value of Edit29, so 180 is the second byte written.
    for (int i = 0; i < 7; ++i) {
        rig.comm.Deliver({3});
    }
    ASSERT_GE(rig.comm.written.size(), 2U);
    EXPECT_EQ(rig.comm.written[1], 180);
    // Comparing the whole list also shows that the message came once, not after several of the
    // answers.
    EXPECT_EQ(rig.messages, QStringList{QStringLiteral("Finished!")});
}

}  // namespace
