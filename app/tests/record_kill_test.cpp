// The record of every run survives the program's end: the real
// korvalen-demo, offscreen, with --record, a run started in it by the
// run_starter plugin, killed with SIGKILL mid-run (the file left behind is
// a complete history file that the station opens), or asked to end by
// SIGTERM or SIGHUP (the window closes and the record is completed; with a
// window to check against, the run's report is written beside it).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ostream>
#include <string>

#include <signal.h>

#include "app/tests/record_checks.h"
#include "history/open_save.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qt_clock.h"
#include "testsupport/fake_display.h"

using namespace qtshared;

namespace {

// The demo, offscreen, with a run started in it, polling every 100 ms, its
// settings in the test's folder; with ticks, the polling stops after that
// many (run_starter_plugin.cpp).
void StartDemo(QProcess& demo, const QTemporaryDir& dir, const QStringList& arguments, int ticks = 0) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(RUN_STARTER_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("run_starter"));
    environment.insert(QStringLiteral("RUN_STARTER_TICK_MS"), QStringLiteral("100"));
    if (ticks > 0) {
        environment.insert(QStringLiteral("RUN_STARTER_TICKS"), QString::number(ticks));
    }
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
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
    StartDemo(demo, dir, {QStringLiteral("--record"), folder});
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
    bool checked;  // --check sac305: the run's report too
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class RecordEnd : public ::testing::TestWithParam<EndCase> {};

// Twenty-five ticks after Run: the run holds at 22 or 23 drawn readings (the
// first ticks go to the start of the run, the first reading is stored
// only), after the periodic write of 20 and well before that of 30.
constexpr int kHeldTicks = 25;

// A shutdown, a logout, `systemctl stop`: the window closes as the user
// would close it, so the record holds the readings drawn since its last
// write, with a window the run's report is beside it, and the program ends
// with status 0, recording or not. The signal comes once the run holds
// (the demo says so) and its last periodic write is on disk, so it meets
// no write on the way.
TEST_P(RecordEnd, TheSystemsRequestToEndClosesTheWindow) {
    const EndCase& c = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("runs"));
    QStringList arguments;
    if (c.recording) {
        arguments << QStringLiteral("--record") << folder;
    }
    if (c.checked) {
        arguments << QStringLiteral("--check") << QStringLiteral("sac305");
    }
    QProcess demo;
    StartDemo(demo, dir, arguments, kHeldTicks);
    ASSERT_TRUE(demo.waitForStarted(30000));

    QByteArray said;
    const QDeadlineTimer deadline(120000);
    const auto held = [&] {
        said += demo.readAllStandardOutput();
        return said.contains("run_starter: held after");
    };
    while (!deadline.hasExpired() && demo.state() == QProcess::Running && !held()) {
        demo.waitForReadyRead(100);
    }
    ASSERT_EQ(demo.state(), QProcess::Running) << "the demo ended by itself";
    ASSERT_TRUE(held()) << "the run did not hold in time: " << said.toStdString();
    const auto written = [&] {
        const QStringList records = RecordsIn(folder);
        return records.isEmpty() ? -1 : CountOnDisk(QDir(folder).filePath(records.front()));
    };
    if (c.recording) {
        while (!deadline.hasExpired() && written() != 20) {
            QTest::qWait(20);
        }
        ASSERT_EQ(written(), 20) << "no periodic write of 20 readings in time";
    }
    ::kill(static_cast<pid_t>(demo.processId()), c.signal);
    ASSERT_TRUE(demo.waitForFinished(30000));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0);
    if (!c.recording) {
        EXPECT_FALSE(QFileInfo::exists(folder));
        return;
    }

    const QStringList records = RecordsIn(folder);
    ASSERT_EQ(records.size(), 1);
    const QString path = QDir(folder).filePath(records.front());
    core::RecorderState st;
    ASSERT_NO_THROW(st = Opened(path));
    // More than the last periodic write: the readings drawn since.
    EXPECT_GE(st.ProfileLength, 21);
    EXPECT_LE(st.ProfileLength, 24);
    const QStringList reports = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (!c.checked) {
        EXPECT_TRUE(reports.isEmpty());
        return;
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(QFileInfo(reports.front()).completeBaseName(), QFileInfo(records.front()).completeBaseName());
    QFile report(QDir(folder).filePath(reports.front()));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().startsWith("%PDF"));
}

INSTANTIATE_TEST_SUITE_P(Signals, RecordEnd,
                         ::testing::Values(EndCase{"Term", SIGTERM, true, false},
                                           EndCase{"Hangup", SIGHUP, true, false},
                                           EndCase{"TermNotRecording", SIGTERM, false, false},
                                           EndCase{"TermWithReport", SIGTERM, true, true},
                                           EndCase{"HangupWithReport", SIGHUP, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
