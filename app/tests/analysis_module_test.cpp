// The run analysis module as the real program finds it: a copy of
// korvalen-demo in a folder of the test's own, with --check (so it needs
// the module) and --record, beside no module, a truncated copy of the
// module, a module of another version of the contract, and another Qt
// plugin. Each ends the program before any window with status 1 and its
// reason in one line on standard error; nothing is recorded, and none of
// the module's code runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace {

struct ModuleCase {
    const char* name;
    const char* module;  // the file put in the module's place, or null
    qint64 keep;         // its first bytes only, or all (0)
    const char* reason;  // what standard error says after "korvalen-demo: "
};

void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.name; }

class BrokenModule : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(BrokenModule, EndsTheProgramWithItsReasonBeforeAnyWindow) {
    const ModuleCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString program = bin + QStringLiteral("/korvalen-demo");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVALEN_DEMO_PATH), program));
    const QString module = bin + QStringLiteral("/korvalen-analysis.so");
    if (c.module != nullptr) {
        QFile from(QString::fromUtf8(c.module));
        ASSERT_TRUE(from.open(QIODevice::ReadOnly));
        QFile to(module);
        ASSERT_TRUE(to.open(QIODevice::WriteOnly));
        to.write(c.keep > 0 ? from.read(c.keep) : from.readAll());
    }

    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    demo.setProcessEnvironment(environment);
    const QString runs = dir.filePath(QStringLiteral("runs"));
    demo.start(program, {QStringLiteral("--check"), QStringLiteral("sac305"), QStringLiteral("--record"), runs});
    ASSERT_TRUE(demo.waitForFinished(60000)) << "still running: it opened its windows";
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(demo.readAllStandardError());
    const QString expected =
        QStringLiteral("korvalen-demo: ") +
        QString::fromUtf8(c.reason).replace(QStringLiteral("DIR"), QDir(dir.path()).canonicalPath());
    EXPECT_TRUE(errors.contains(expected)) << errors.toStdString() << "\nwithout\n" << expected.toStdString();
    EXPECT_EQ(errors.count(QStringLiteral("korvalen-demo: ")), 1) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("its code ran"))) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(runs));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BrokenModule,
    ::testing::Values(
        ModuleCase{"Missing", nullptr, 0,
                   "the run analysis module is missing: neither DIR/bin/korvalen-analysis.so nor "
                   "DIR/lib/korvalen/modules/korvalen-analysis.so exists"},
        ModuleCase{"Truncated", ANALYSIS_MODULE_PATH, 100 * 1000,
                   "the run analysis module DIR/bin/korvalen-analysis.so is damaged ("},
        ModuleCase{"AnotherVersion", OTHER_VERSION_MODULE_PATH, 0,
                   "the run analysis module DIR/bin/korvalen-analysis.so is of version 0, this program takes "
                   "version 2"},
        ModuleCase{"AnotherPlugin", RUN_STARTER_MODULE_PATH, 0,
                   "DIR/bin/korvalen-analysis.so is no run analysis module"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
