// A Qt generic plugin for tests that run the real programs as child
// processes: loaded into the child with QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS=run_starter, it waits for the main window, sets
// its poll timer to RUN_STARTER_TICK_MS (default 100 ms, so a run takes
// seconds, not minutes) and presses Run. With RUN_STARTER_TICKS=N it stops
// the poll timer after its Nth tick, so the run holds at about N readings,
// and says so on standard output ("run_starter: held after N ticks"); a
// test then knows that no further reading, and no periodic write, comes.
// Nothing of it is in the programs.
#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>

namespace {

class RunStarter : public QObject {
public:
    RunStarter() {
        poll_.setInterval(50);
        connect(&poll_, &QTimer::timeout, this, &RunStarter::TryToStart);
        poll_.start();
    }

private:
    void TryToStart() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QStringLiteral("Form1") || !top->isVisible()) {
                continue;
            }
            auto* run = top->findChild<QToolButton*>(QStringLiteral("RUN_button"));
            auto* pollTimer = top->findChild<QTimer*>(QStringLiteral("Timer1"));
            if (run == nullptr || pollTimer == nullptr) {
                continue;
            }
            bool ok = false;
            const int tick = qEnvironmentVariableIntValue("RUN_STARTER_TICK_MS", &ok);
            pollTimer->setInterval(ok && tick > 0 ? tick : 100);
            const int ticks = qEnvironmentVariableIntValue("RUN_STARTER_TICKS", &ok);
            if (ok && ticks > 0) {
                HoldAfter(pollTimer, ticks);
            }
            run->click();
            poll_.stop();
            return;
        }
    }

    // Connected after the window's own handler: the Nth tick has sent its
    // request when the timer stops.
    void HoldAfter(QTimer* pollTimer, int ticks) {
        connect(pollTimer, &QTimer::timeout, this, [this, pollTimer, ticks] {
            if (++ticked_ == ticks) {
                pollTimer->stop();
                std::printf("run_starter: held after %d ticks\n", ticks);
                std::fflush(stdout);
            }
        });
    }

    QTimer poll_;
    int ticked_{0};
};

}  // namespace

class RunStarterPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "run_starter.json")
public:
    // The text after the plugin's name on -plugin carries nothing here.
    QObject* create(const QString& name, const QString& /*parameters*/) override {
        return name.compare(QStringLiteral("run_starter"), Qt::CaseInsensitive) == 0 ? new RunStarter : nullptr;
    }
};

#include "run_starter_plugin.moc"
