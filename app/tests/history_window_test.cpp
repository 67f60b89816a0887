// Open and Save through the window: the dialogs, the labels and edits, the
// chart, the page buttons, the error box; the GBK text of the files and
// the locale formats they are written in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/tests/fake_comm.h"
#include "app/tests/history_rig.h"
#include "app/tests/image_checks.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qt_clock.h"
#include "state/date_time_text.h"

using namespace station;
using namespace qtshared;

namespace {

using namespace historyrig;

TEST(HistoryWindow, OpenShowsTheProfileAndThePageButtonsPageThroughIt) {
    HistoryRig rig;
    WriteAll(rig.Path("long.txt"), HistoryFile(700));
    rig.Open(rig.Path("long.txt"));
    ASSERT_TRUE(rig.errors.isEmpty()) << rig.errors.join(u'|').toStdString();
    const core::RecorderState& st = rig.window->State();
    EXPECT_EQ(st.ProfileLength, 700);
    EXPECT_EQ(st.ReadingIndex, 699);
    EXPECT_EQ(st.ChartPage, 1000);
    EXPECT_EQ(st.Channel1[700], 20 + 700 % 200);  // the last reading is read too
    EXPECT_EQ(rig.Text("Label1"), QString::fromUtf8("231 ℃"));
    EXPECT_EQ(rig.Text("Label2"), QStringLiteral("700 S"));
    QtClock clock;
    EXPECT_EQ(rig.Text("Label3").toStdString(), clock.ShortDate(kMay12th2008));
    EXPECT_EQ(rig.Text("Label6").toStdString(), clock.LongTime(kNineFortyOneSeven));
    const char* edits[] = {"Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"};
    const char* values[] = {"150", "90", "183", "60", "235", "40"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rig.Text(edits[i]), QString::fromLatin1(values[i])) << edits[i];
    }
    EXPECT_TRUE(HasColor(rig.window->ChartImage(), qRgb(255, 0, 255)));
    EXPECT_TRUE(HasColor(rig.window->ChartImage(), qRgb(255, 0, 0)));

    const QImage second = rig.window->ChartImage().copy();
    rig.Click("up_peek");
    EXPECT_EQ(st.ChartPage, 500);
    EXPECT_EQ(st.ReadingIndex, 699);
    EXPECT_NE(rig.window->ChartImage(), second);
    rig.Click("down_peek");
    EXPECT_EQ(st.ChartPage, 1000);
    EXPECT_EQ(st.ReadingIndex, 699);
}

TEST(HistoryWindow, SaveAfterOpenGivesBackTheSameFile) {
    HistoryRig rig;
    const QByteArray file = HistoryFile(120);
    WriteAll(rig.Path("run.txt"), file);
    rig.Open(rig.Path("run.txt"));
    rig.saveAnswer = rig.Path("copy.txt");
    QTest::keyClick(rig.window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadAll(rig.Path("copy.txt")), file);
    EXPECT_TRUE(rig.errors.isEmpty());
}

TEST(HistoryWindow, CancelledDialogsChangeNothing) {
    HistoryRig rig;
    rig.window->State().Polling = 1;
    const QImage before = rig.window->ChartImage().copy();
    rig.Click("open_Button");
    rig.Click("save_button");
    EXPECT_EQ(rig.window->State().Polling, 1);
    EXPECT_EQ(rig.window->ChartImage(), before);
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_TRUE(QDir(rig.dir.path()).isEmpty());
}

TEST(HistoryWindow, FailuresShowTheErrorBoxAndLeaveTheChart) {
    HistoryRig rig;
    const QImage before = rig.window->ChartImage().copy();
    rig.Open(rig.Path("missing.txt"));
    QByteArray shortFile = HistoryFile(10);
    shortFile.chop(8);  // the last pair's lines, roughly
    WriteAll(rig.Path("short.txt"), shortFile);
    rig.Open(rig.Path("short.txt"));
    rig.saveAnswer = rig.Path("no-such-dir/run.txt");
    rig.Click("save_button");
    EXPECT_EQ(rig.errors, (QStringList{QStringLiteral("File not found"),
                                       QStringLiteral("'' is not a valid integer value"),
                                       QStringLiteral("Invalid filename")}));
    EXPECT_EQ(rig.window->ChartImage(), before);  // not redrawn after a failed Open
    EXPECT_EQ(rig.Text("Label2"), QStringLiteral("10 S"));  // the header was shown
}

// A control byte of a file reaches the error box escaped, and a NUL cuts
// nothing short.
TEST(HistoryWindow, ControlBytesOfAFileReachTheErrorBoxEscaped) {
    HistoryRig rig;
    QByteArray file = HistoryFile(3);
    file.replace("\r\n3\r\n", QByteArray("\r\n3\x1b[2J\0" "9\r\n", 11));
    WriteAll(rig.Path("escapes.txt"), file);
    rig.Open(rig.Path("escapes.txt"));
    EXPECT_EQ(rig.errors, QStringList{QStringLiteral("'3\\x1b[2J\\x009' is not a valid integer value")});
}

// A Run that never went out (the lost port would not open again) leaves
// the opened profile the one Save writes.
TEST(HistoryWindow, ARunRefusedByALostPortKeepsSavingTheOpenedFile) {
    HistoryRig rig;
    const QByteArray file = HistoryFile(40);
    WriteAll(rig.Path("run.txt"), file);
    rig.Open(rig.Path("run.txt"));
    rig.comm.Lose();
    rig.comm.failOpen = true;
    rig.Click("RUN_button");
    EXPECT_EQ(rig.errors, QStringList{QStringLiteral("Error opening serial port")});
    rig.saveAnswer = rig.Path("copy.txt");
    rig.Click("save_button");
    EXPECT_EQ(ReadAll(rig.Path("copy.txt")), file);
}

TEST(HistoryWindow, OpenWhilePollingEndsThePollingAndARunStartGoesBackToTheLiveCount) {
    HistoryRig rig;
    WriteAll(rig.Path("run.txt"), HistoryFile(30));
    core::RecorderState& st = rig.window->State();
    st.Polling = 1;
    st.PlottedCount = 4;
    int ticksDuringDialog = 0;
    rig.whileDialogOpen = [&] {
        rig.window->FirePollTick();  // a tick while the dialog is open
        ++ticksDuringDialog;
    };
    rig.Open(rig.Path("run.txt"));
    EXPECT_EQ(ticksDuringDialog, 1);
    EXPECT_EQ(st.Polling, 0);
    rig.whileDialogOpen = nullptr;

    rig.Click("RUN_button");
    rig.saveAnswer = rig.Path("after-run.txt");
    rig.Click("save_button");
    EXPECT_EQ(ReadAll(rig.Path("after-run.txt")), HistoryFile(30));  // no run has started yet
    for (std::uint8_t answer : {4, 150, 90, 183, 60, 235, 40}) {
        rig.comm.Deliver({answer});  // the read-back, then the start of the run
    }
    rig.saveAnswer = rig.Path("after-start.txt");
    rig.Click("save_button");
    const QList<QByteArray> lines = ReadAll(rig.Path("after-start.txt")).split('\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[2], QByteArray("0\r"));  // the live run's drawn readings, not the file's 30
}

TEST(GbkFileText, ChineseDesignatorsRoundTrip) {
    GbkFileText text;
    EXPECT_EQ(text.ToFile("下午 9:05:09"), "\xCF\xC2\xCE\xE7 9:05:09");
    EXPECT_EQ(text.FromFile("\xC9\xCF\xCE\xE7 9:05:09"), "上午 9:05:09");
    EXPECT_EQ(text.ToFile("28 ℃"), "28 \xA1\xE6");
    EXPECT_EQ(text.FromFile("-17"), "-17");

    core::DateTimeFormat zh = DateTimeFormatFor(QLocale(QStringLiteral("zh_CN")));
    zh.twelveHour = true;  // Qt's zh_CN clock runs to 24 hours; its designators are the ones a 12-hour clock shows
    zh.designatorFirst = true;
    const double evening = (21 * 3600 + 5 * 60 + 9) / 86400.0;
    const std::string line = text.ToFile(core::FormatLongTime(zh, evening));
    EXPECT_EQ(line, "\xCF\xC2\xCE\xE7 09:05:09");
    EXPECT_EQ(core::ParseLongTime(zh, text.FromFile(line)), evening);
}

}  // namespace
