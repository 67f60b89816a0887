// Whether a window can be shown at all, asked before the application object
// exists: Qt's desktop platforms abort the program when there is no display
// to connect to (over ssh without X forwarding, from a text console).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "qtshared/translations.h"

namespace station {

// An environment variable's value; empty when unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The environment of this process.
QString ProcessEnvironment(const char* name);

// True when the window would go to a desktop platform (xcb or wayland: the
// default, or all the candidates Qt is given) while neither DISPLAY nor
// WAYLAND_DISPLAY names a display. The platform is the last "-platform NAME"
// (or "--platform NAME") of the arguments, else QT_QPA_PLATFORM; other
// platforms (offscreen, vnc, eglfs, linuxfb, ...) need no session. Always
// false outside Linux and the other X11/Wayland systems.
bool LacksDesktopSession(const QStringList& arguments, const EnvironmentLookup& environment = ProcessEnvironment);

// The one line for standard error, naming the program (arguments[0]), in
// the user's language (`texts`: no application exists yet).
QString NoDesktopSessionLine(const QStringList& arguments, const qtshared::Translations& texts);

}  // namespace station
