// Whether the programs stop before the application object for want of a
// display: the platform from the command line or the environment, and the
// two display variables.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/desktop_session.h"

using namespace station;

namespace {

struct SessionCase {
    const char* name;
    std::map<std::string, QString> environment;
    QStringList arguments;  // after the program's name
    bool lacks;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a row fails; without
// it the message would show the struct's raw bytes.
void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class DesktopSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(DesktopSession, OnlyADesktopPlatformWithoutADisplayLacksOne) {
    const SessionCase& c = GetParam();
    // A name missing from the map gives a null QString, the same as the DISPLAY entry of
    // EmptyDisplay, so a variable set to nothing and one not set look alike here.
    const EnvironmentLookup environment = [&c](const char* name) {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? QString() : found->second;
    };
    // The program's path goes first, as in a real command line. LastPlatformOptionCounts thus
    // passes five strings: the path, -platform, offscreen, -platform, xcb. The last pair decides,
    // so the result is true.
    EXPECT_EQ(LacksDesktopSession(QStringList{QStringLiteral("/usr/bin/korvalen")} + c.arguments, environment),
              c.lacks);
}

const QString kXcb = QStringLiteral("xcb");
const QString kOffscreen = QStringLiteral("offscreen");

// In a list of platforms, one that needs no display is enough: "wayland;xcb" lacks a session,
// "xcb;offscreen" does not. Text after a colon leaves the platform as it is, so "xcb:nomitshm"
// counts as xcb. A -platform without a value leaves the environment's offscreen in force, and xcb
// after --port is not taken for a platform. The row names become test names, so they must be
// unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DesktopSession,
    ::testing::Values(
        SessionCase{"NothingSet", {}, {}, true},
        SessionCase{"Xcb", {{"QT_QPA_PLATFORM", kXcb}}, {}, true},
        SessionCase{"XcbWithOptions", {{"QT_QPA_PLATFORM", QStringLiteral("xcb:nomitshm")}}, {}, true},
        SessionCase{"Wayland", {{"QT_QPA_PLATFORM", QStringLiteral("wayland-egl")}}, {}, true},
        SessionCase{"WaylandThenXcb", {{"QT_QPA_PLATFORM", QStringLiteral("wayland;xcb")}}, {}, true},
        SessionCase{"XDisplay", {{"QT_QPA_PLATFORM", kXcb}, {"DISPLAY", QStringLiteral(":0")}}, {}, false},
        SessionCase{"WaylandDisplay", {{"WAYLAND_DISPLAY", QStringLiteral("wayland-0")}}, {}, false},
        SessionCase{"EmptyDisplay", {{"DISPLAY", QString()}}, {}, true},
        SessionCase{"OffscreenFromTheEnvironment", {{"QT_QPA_PLATFORM", kOffscreen}}, {}, false},
        SessionCase{"FramebufferNeedsNoSession", {{"QT_QPA_PLATFORM", QStringLiteral("linuxfb")}}, {}, false},
        SessionCase{"AListEndingOffscreen", {{"QT_QPA_PLATFORM", QStringLiteral("xcb;offscreen")}}, {}, false},
        SessionCase{"OffscreenOnTheCommandLine", {}, {QStringLiteral("-platform"), kOffscreen}, false},
        SessionCase{"DoubleDashPlatform", {}, {QStringLiteral("--platform"), kOffscreen}, false},
        SessionCase{"CommandLineBeatsTheEnvironment",
                    {{"QT_QPA_PLATFORM", kOffscreen}},
                    {QStringLiteral("-platform"), kXcb},
                    true},
        SessionCase{"LastPlatformOptionCounts",
                    {},
                    {QStringLiteral("-platform"), kOffscreen, QStringLiteral("-platform"), kXcb},
                    true},
        SessionCase{"PlatformWithoutAValue", {{"QT_QPA_PLATFORM", kOffscreen}}, {QStringLiteral("-platform")}, false},
        SessionCase{"OtherArguments", {{"QT_QPA_PLATFORM", kOffscreen}}, {QStringLiteral("--port"), kXcb}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's tests are registered as Platforms/DesktopSession, so this plain TEST can share the
// name without clashing with their fixture.
TEST(DesktopSession, TheLineNamesTheProgramAndTheCompanionOnOneLine) {
    const qtshared::Translations english{QStringList(), QString()};
    const QString line =
        NoDesktopSessionLine({QStringLiteral("/usr/bin/korvalen-demo"), QStringLiteral("--x")}, english);
    // The path is cut down to its file name, with "-demo" kept.
    EXPECT_TRUE(line.startsWith(QStringLiteral("korvalen-demo: the station needs a desktop session"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("korvalen-history works without one")));
    EXPECT_FALSE(line.contains(u'\n'));
}

}  // namespace
