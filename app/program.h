// Program start, shared by both executables: the application, the serial
// component, the main window (which opens the port and creates the About
// box), then the event loop until the main window closes.
#pragma once

#include <QApplication>

#include "main_window.h"

template <typename Comm>
int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    Comm comm;                // outlives the window; released when the program ends
    MainWindow window(comm);  // a failed OpenPort shows its box before the window shows
    window.show();
    return QApplication::exec();
}
