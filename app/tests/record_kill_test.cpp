// The record of every run survives the program's end: the real
// korvalen-demo, offscreen, with --record, a run started in it by the
// run_starter plugin, killed with SIGKILL mid-run (the file left behind is
// a complete history file that the station opens), or asked to end by
// SIGTERM or SIGHUP (the window closes and the record is completed).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <string>

#include <signal.h>

#include "gbk_text.h"
#include "record_checks.h"
#include "history/open_save.h"
#include "qt_clock.h"
#include "testsupport/fake_display.h"

namespace {

// The demo, offscreen, with a run started in it, polling every 100 ms.
void StartDemo(QProcess& demo, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(RUN_STARTER_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("run_starter"));
    environment.insert(QStringLiteral("RUN_STARTER_TICK_MS"), QStringLiteral("100"));
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.start(QStringLiteral(KORVALEN_DEMO_PATH), arguments);
}

// The run's file as the station opens it.
core::RecorderState Opened(const QString& path) {
    core::RecorderState st;
    core::HeldProfile held;
    testsupport::FakeDisplay display;
    GbkFileText text;
    const QtClock clock;  // the child had the same locale
    core::OpenHistory(st, display, held, clock.Format(), text, QFile::encodeName(path).toStdString());
    return st;
}

TEST(RecordKill, ASuddenEndLeavesACompleteFileThatOpens) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("line 1/runs"));
    QProcess demo;
    StartDemo(demo, {QStringLiteral("--record"), folder});
    ASSERT_TRUE(demo.waitForStarted(30000));

    // Mid-run: the file has been rewritten at least twice.
    QString path;
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired() && demo.state() == QProcess::Running) {
        const QStringList records = RecordsIn(folder);
        if (!records.isEmpty()) {
            path = QDir(folder).filePath(records.front());
            if (CountOnDisk(path) >= 20) {
                break;
            }
        }
        QTest::qWait(20);
    }
    ASSERT_EQ(demo.state(), QProcess::Running) << "the demo ended by itself";
    ASSERT_GE(CountOnDisk(path), 20) << "no record of 20 readings in time";
    ::kill(static_cast<pid_t>(demo.processId()), SIGKILL);
    ASSERT_TRUE(demo.waitForFinished(30000));
    EXPECT_EQ(demo.exitStatus(), QProcess::CrashExit);

    ASSERT_EQ(RecordsIn(folder).size(), 1);
    core::RecorderState st;
    ASSERT_NO_THROW(st = Opened(path));
    EXPECT_GE(st.ProfileLength, 20);
    EXPECT_EQ(st.ProfileLength % 10, 0);
    // Whole: ten header lines and two for each reading, every one ended.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 10 + 2 * st.ProfileLength);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

struct EndCase {
    const char* name;
    int signal;
    bool recording;
};

class RecordEnd : public ::testing::TestWithParam<EndCase> {};

// A shutdown, a logout, `systemctl stop`: the window closes as the user
// would close it, so the record holds the readings drawn since its last
// write, and the program ends with status 0, recording or not.
TEST_P(RecordEnd, TheSystemsRequestToEndClosesTheWindow) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("runs"));
    QProcess demo;
    StartDemo(demo, GetParam().recording ? QStringList{QStringLiteral("--record"), folder} : QStringList{});
    ASSERT_TRUE(demo.waitForStarted(30000));

    int written = 0;
    if (GetParam().recording) {
        // A periodic write has just come (20, 30, ...), and readings came
        // after it: half a second at 100 ms, well before the next one.
        QString path;
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired() && demo.state() == QProcess::Running) {
            const QStringList records = RecordsIn(folder);
            path = records.isEmpty() ? QString() : QDir(folder).filePath(records.front());
            const int count = path.isEmpty() ? -1 : CountOnDisk(path);
            if (count >= 20 && count % 10 == 0) {
                QTest::qWait(500);
                if (CountOnDisk(path) == count) {
                    written = count;
                    break;
                }
            }
            QTest::qWait(20);
        }
        ASSERT_EQ(demo.state(), QProcess::Running) << "the demo ended by itself";
        ASSERT_GT(written, 0) << "no periodic write seen in time";
    } else {
        QTest::qWait(1000);
        ASSERT_EQ(demo.state(), QProcess::Running);
    }
    ::kill(static_cast<pid_t>(demo.processId()), GetParam().signal);
    ASSERT_TRUE(demo.waitForFinished(30000));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0);
    if (!GetParam().recording) {
        return;
    }

    const QStringList records = RecordsIn(folder);
    ASSERT_EQ(records.size(), 1);
    const QString path = QDir(folder).filePath(records.front());
    core::RecorderState st;
    ASSERT_NO_THROW(st = Opened(path));
    // More than the last periodic write: not cut at a multiple of ten.
    EXPECT_GT(st.ProfileLength, written);
    EXPECT_NE(st.ProfileLength % 10, 0) << st.ProfileLength;
}

INSTANTIATE_TEST_SUITE_P(Signals, RecordEnd,
                         ::testing::Values(EndCase{"Term", SIGTERM, true}, EndCase{"Hangup", SIGHUP, true},
                                           EndCase{"TermNotRecording", SIGTERM, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
