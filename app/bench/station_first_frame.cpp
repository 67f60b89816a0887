// station_first_frame: the demo station started as korvalen-demo starts it
// (the user's language, application, simulated recorder, main window, event
// loop), ended after its first painted frame. Run by scripts/bench-startup;
// LANG=de_DE.UTF-8 or LANGUAGE=zh_CN measures a start with a catalogue.
#include <QApplication>

#include "app/bench/first_frame.h"
#include "app/main_window.h"
#include "app/sim_comm.h"
#include "qtshared/translations.h"

using namespace station;
using namespace qtshared;

int main(int argc, char** argv) {
    qtshared::Translations translations(QStringLiteral(KORVALEN_CATALOGUE_DIR));
    QApplication app(argc, argv);
    translations.Install();
    SimComm comm;
    MainWindow window(comm);
    const FirstFrameProbe probe(window);
    window.show();
    return QApplication::exec();
}
