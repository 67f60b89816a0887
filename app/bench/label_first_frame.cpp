// label_first_frame: the start-up baseline, a QMainWindow of the station's
// size showing one QLabel (Qt Widgets only), ended after its first painted
// frame; with --empty the same window without the label, the baseline of
// memory. Run by scripts/bench-startup beside station_first_frame.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/bench/first_frame.h"


int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (!QApplication::arguments().contains(QStringLiteral("--empty"))) {
        window.setCentralWidget(new QLabel(QStringLiteral("KORVALEN")));
    }
    window.resize(806, 605);  // the station's client area and menu bar
    const FirstFrameProbe probe(window);
    window.show();
    return QApplication::exec();
}
