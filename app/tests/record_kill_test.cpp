// The record of every run survives the program's sudden end: the real
// korvalen-demo, offscreen, with --record, a run started in it by the
// run_starter plugin, killed with SIGKILL mid-run. The file left behind is
// a complete history file that the station opens.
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

TEST(RecordKill, ASuddenEndLeavesACompleteFileThatOpens) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("line 1/runs"));
    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(RUN_STARTER_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("run_starter"));
    environment.insert(QStringLiteral("RUN_STARTER_TICK_MS"), QStringLiteral("100"));
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.start(QStringLiteral(KORVALEN_DEMO_PATH), {QStringLiteral("--record"), folder});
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
    core::HeldProfile held;
    testsupport::FakeDisplay display;
    GbkFileText text;
    const QtClock clock;  // the child had the same locale
    ASSERT_NO_THROW(core::OpenHistory(st, display, held, clock.Format(), text, QFile::encodeName(path).toStdString()));
    EXPECT_GE(st.ProfileLength, 20);
    EXPECT_EQ(st.ProfileLength % 10, 0);
    // Whole: ten header lines and two for each reading, every one ended.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 10 + 2 * st.ProfileLength);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

}  // namespace
