/*
 * Decides from the program's arguments and an environment lookup whether Qt would end up on a
 * platform that needs a display, and words the message for that case. The display variables are
 * asked first, then the platform argument, and QT_QPA_PLATFORM only when the arguments name none.
 * The lookup is passed in, so the decision can also run on values other than the process's own.
 */
#include "app/desktop_session.h"

#include <QFileInfo>

#include <algorithm>

namespace station {

namespace {

// Qt reads "--platform" like "-platform", and the value is the next argument.
QString PlatformOption(const QStringList& arguments) {
    QString platform;
    // Starts after the program name and stops one short of the end, so a trailing "-platform"
    // without a value is ignored; a later pair overwrites an earlier one.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("-platform") || arguments[i] == QStringLiteral("--platform")) {
            platform = arguments[i + 1];
        }
    }
    return platform;
}

// "xcb", "wayland", "wayland-egl", with or without ":options".
bool IsDesktopPlatform(const QString& candidate) {
    const QString name = candidate.section(u':', 0, 0).trimmed();
    return name == QStringLiteral("xcb") || name.startsWith(QStringLiteral("wayland"));
}

}  // namespace

QString ProcessEnvironment(const char* name) { return qEnvironmentVariable(name); }

bool LacksDesktopSession(const QStringList& arguments, const EnvironmentLookup& environment) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (!environment("DISPLAY").isEmpty() || !environment("WAYLAND_DISPLAY").isEmpty()) {
        return false;
    }
    QString platform = PlatformOption(arguments);
    if (platform.isEmpty()) {
        platform = environment("QT_QPA_PLATFORM");
    }
    // Qt tries a list "wayland;xcb" in order; one platform without a
    // display is enough.
    const QStringList candidates = platform.split(u';', Qt::SkipEmptyParts);
    // An empty list gives true, so no platform named anywhere counts as the desktop default;
    // "wayland;offscreen" gives false.
    return std::all_of(candidates.begin(), candidates.end(), IsDesktopPlatform);
#else
    (void)arguments;
    (void)environment;
    return false;
#endif
}

QString NoDesktopSessionLine(const QStringList& arguments, const qtshared::Translations& texts) {
    const QString program =
        arguments.isEmpty() ? QStringLiteral("korvalen") : QFileInfo(arguments.front()).fileName();
    return texts
        .Translate("DesktopSession",
                   QT_TRANSLATE_NOOP("DesktopSession", "%1: the station needs a desktop session, and neither DISPLAY "
                                                       "nor WAYLAND_DISPLAY is set (korvalen-history works without one)"))
        .arg(program);
}

}  // namespace station
