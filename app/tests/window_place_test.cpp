// The windows as they open on the screens ctest gives the offscreen
// platform (QT_QPA_PLATFORM=offscreen:configfile=screens/*.json: one
// 1280 x 1024 screen; a 1920 x 1080 one with a 1280 x 1024 one to its
// right): the run analysis window beside the real station, and a window of
// the run browser's size, wholly on the station's screen, never larger
// than it; where the user left them at the next start, unless that place is
// on no screen now. The settings go to the test's own folder.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/analysis_window.h"
#include "app/tests/history_rig.h"
#include "qtshared/window_placement.h"

using namespace station;
using namespace qtshared;

namespace {

using historyrig::HistoryRig;

const QString kKey = QStringLiteral("AnalysisWindow");

// The station as a window manager shows it, the analysis window not yet shown.
struct PlaceRig {
    QTemporaryDir settings;
    HistoryRig station;
    AnalysisWindow analysis{AnalysisDialogs{}};

    PlaceRig() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    }
    QWidget* Station() const { return station.window.get(); }
    // The station's frame moved to a place on a screen.
    void MoveStation(const QPoint& frameTopLeft) {
        Station()->move(frameTopLeft);
        ASSERT_TRUE(WaitFor([&] { return Station()->frameGeometry().topLeft() == frameTopLeft; }));
    }
    void ShowAnalysis() {
        qtshared::KeepWindowPlace(&analysis, kKey, Station());
        analysis.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&analysis));
    }
    template <typename Condition>
    static bool WaitFor(Condition condition) {
        return QTest::qWaitFor(condition, 15000);
    }
    static QRect Area(const QScreen* screen) { return screen->availableGeometry(); }
};

QScreen* Primary() { return QGuiApplication::primaryScreen(); }

std::string Text(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ")";
}

// Centred on the primary screen, as the window manager shows it.
TEST(WindowPlace, BesideTheCentredStationWhollyOnItsScreen) {
    PlaceRig rig;
    const QRect area = PlaceRig::Area(Primary());
    QRect centred(QPoint(), rig.Station()->frameGeometry().size());
    centred.moveCenter(area.center());
    ASSERT_NO_FATAL_FAILURE(rig.MoveStation(centred.topLeft()));
    ASSERT_NO_FATAL_FAILURE(rig.ShowAnalysis());
    const QRect frame = rig.analysis.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " off " << Text(area);
    // Its own 1100 x 560 (and a frame of 2 pixels a side) where the screen holds it.
    EXPECT_EQ(frame.width(), std::min(1104, area.width()));
    EXPECT_EQ(frame.height(), std::min(564, area.height()));
}

// At the screen's right edge: on the station's left where there is room
// (1920 wide), else overlapping it, but on the screen (1280 wide).
TEST(WindowPlace, BesideTheStationAtTheRightEdge) {
    PlaceRig rig;
    const QRect area = PlaceRig::Area(Primary());
    const QRect station = rig.Station()->frameGeometry();
    ASSERT_NO_FATAL_FAILURE(rig.MoveStation(QPoint(area.right() + 1 - station.width(), area.top() + 100)));
    ASSERT_NO_FATAL_FAILURE(rig.ShowAnalysis());
    const QRect frame = rig.analysis.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " off " << Text(area);
    if (area.width() >= station.width() + 1104) {
        EXPECT_EQ(frame.topRight(), rig.Station()->frameGeometry().topLeft() - QPoint(1, 0)) << Text(frame);
    }
}

// The user's place and size come back at the next start; a place on a
// screen that is no longer there does not.
TEST(WindowPlace, KeepsThePlaceTheUserGaveIt) {
    const QRect area = PlaceRig::Area(Primary());
    const QRect chosen(area.left() + 40, area.top() + 30, 900, 500);
    {
        PlaceRig rig;
        ASSERT_NO_FATAL_FAILURE(rig.ShowAnalysis());
        rig.analysis.move(chosen.topLeft());
        rig.analysis.resize(chosen.size() - QSize(4, 4));  // the frame's 2 pixels a side
        ASSERT_TRUE(PlaceRig::WaitFor([&] { return rig.analysis.frameGeometry() == chosen; }))
            << Text(rig.analysis.frameGeometry());
        rig.analysis.close();
        EXPECT_EQ(QSettings(QStringLiteral("korvalen"), QStringLiteral("korvalen")).value(kKey + "/frame").toRect(),
                  chosen);
        // The next start, with the same settings.
        AnalysisWindow next{AnalysisDialogs{}};
        qtshared::KeepWindowPlace(&next, kKey, rig.Station());
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        EXPECT_EQ(next.frameGeometry(), chosen) << Text(next.frameGeometry());

        // Left on a screen beyond every screen there is now.
        QRect beyond(QPoint(), chosen.size());
        for (const QScreen* screen : QGuiApplication::screens()) {
            beyond.moveLeft(std::max(beyond.left(), screen->geometry().right() + 200));
        }
        QSettings(QStringLiteral("korvalen"), QStringLiteral("korvalen")).setValue(kKey + "/frame", beyond);
        AnalysisWindow gone{AnalysisDialogs{}};
        qtshared::KeepWindowPlace(&gone, kKey, rig.Station());
        gone.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gone));
        const QRect screen = PlaceRig::Area(rig.Station()->screen());
        EXPECT_TRUE(screen.contains(gone.frameGeometry())) << Text(gone.frameGeometry()) << " off " << Text(screen);
    }
}

// The run browser's 1400 x 850 on its own: on the primary screen, cut to it.
TEST(WindowPlace, TheBrowsersSizeFitsTheScreen) {
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QWidget browser;
    browser.resize(1400, 850);
    qtshared::KeepWindowPlace(&browser, QStringLiteral("RunBrowser"));
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    const QRect area = PlaceRig::Area(Primary());
    EXPECT_TRUE(area.contains(browser.frameGeometry())) << Text(browser.frameGeometry()) << " off " << Text(area);
    EXPECT_EQ(browser.frameGeometry().width(), std::min(1404, area.width()));
}

// With the station on the second screen, the analysis window opens there.
TEST(WindowPlace, OnTheScreenThatHoldsTheStation) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) {
        GTEST_SKIP() << "one screen";
    }
    PlaceRig rig;
    const QRect second = PlaceRig::Area(screens[1]);
    ASSERT_NO_FATAL_FAILURE(rig.MoveStation(second.topLeft() + QPoint(20, 20)));
    ASSERT_NO_FATAL_FAILURE(rig.ShowAnalysis());
    EXPECT_TRUE(second.contains(rig.analysis.frameGeometry())) << Text(rig.analysis.frameGeometry());
}

}  // namespace
