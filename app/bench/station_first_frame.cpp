// station_first_frame: the demo station started as korvalen-demo starts it
// (application, simulated recorder, main window, event loop), ended after
// its first painted frame. Run by scripts/bench-startup.
#include <QApplication>

#include "first_frame.h"
#include "main_window.h"
#include "sim_comm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SimComm comm;
    MainWindow window(comm);
    const FirstFrameProbe probe(window);
    window.show();
    return QApplication::exec();
}
