// station_language_probe OUT_DIR [--no-catalogue]: the demo station as
// korvalen-demo starts it in the language of this process's locale (the
// catalogues of KORVALEN_CATALOGUE_DIR), for language_test.cpp, which starts
// it once per locale: QLocale::system() is read once per process.
// --no-catalogue starts it without any, the window as it was before it
// spoke other languages. Writes, offscreen:
//   OUT_DIR/start.png  the window grabbed after start-up
//   OUT_DIR/texts.tsv  one line per text: where, text, the pixels it takes
//                      and the pixels its widget gives it (0 0 where no
//                      fixed size holds it)
// The "where" is the widget's object name; "@tip", "@status" and
// "@title" name a tooltip, a status tip and a title; "@run" a text after
// the start of a short simulated run.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/parameter_panel.h"
#include "app/sim_comm.h"
#include "qtshared/translations.h"

using namespace station;
using namespace qtshared;

namespace {

constexpr int kWaitMs = 10000;

int Fail(const char* what) {
    std::fprintf(stderr, "station_language_probe: %s\n", what);
    return 1;
}

// The pixels a text takes in a widget's font, from where it starts to the
// right edge of its ink, and those the widget gives it.
struct Fit {
    int needed = 0;
    int available = 0;
};

int Ink(const QFontMetrics& metrics, const QString& text) {
    return text.trimmed().isEmpty() ? 0 : metrics.tightBoundingRect(text).right() + 1;
}

Fit LabelFit(const QLabel& label) { return {Ink(label.fontMetrics(), label.text()), label.contentsRect().width()}; }

// A line edit draws its text 2 pixels inside its contents on either side.
Fit EditFit(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return {Ink(edit.fontMetrics(), edit.text()), contents.width() - 4};
}

Fit ButtonFit(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {Ink(button.fontMetrics(), button.text()), contents.width()};
}

class Texts {
public:
    void Add(const QString& where, const QString& text, Fit fit = {}) {
        QString shown = text;
        shown.replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
        lines_ << where + u'\t' + shown + u'\t' + QString::number(fit.needed) + u'\t' + QString::number(fit.available);
    }
    bool Write(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return false;
        }
        QTextStream(&file) << lines_.join(u'\n') << u'\n';
        return true;
    }

private:
    QStringList lines_;
};

void AddWindowTexts(Texts& texts, MainWindow& window, const QString& suffix) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty() && label->objectName().startsWith(QStringLiteral("Label"))) {
            texts.Add(label->objectName() + suffix, label->text(), LabelFit(*label));
        }
    }
    texts.Add(QStringLiteral("StatusBar1") + suffix, window.StatusText());
}

}  // namespace

int main(int argc, char** argv) {
    const bool withCatalogue = !(argc == 3 && qstrcmp(argv[2], "--no-catalogue") == 0);
    if (argc < 2 || argc > 3 || (argc == 3 && withCatalogue)) {
        std::fprintf(stderr, "usage: station_language_probe OUT_DIR [--no-catalogue]\n");
        return 2;
    }
    // As the programs do it: the user's language before the application.
    std::unique_ptr<qtshared::Translations> translations;
    if (withCatalogue) {
        translations = std::make_unique<qtshared::Translations>(QStringLiteral(KORVALEN_CATALOGUE_DIR));
    }
    QApplication app(argc, argv);
    if (translations) {
        translations->Install();
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    SimComm comm;
    QStringList errors;
    MainWindow window(comm, ModalBoxes{[&errors](const QString& m) { errors << m; }, [](const QString&) {}});
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return Fail("the window was not shown");
    }
    QTest::qWait(50);  // the first paint of every widget
    if (!window.grab().toImage().save(out + QStringLiteral("/start.png"), "PNG")) {
        return Fail("cannot write the picture");
    }

    Texts texts;
    texts.Add(QStringLiteral("Form1@title"), window.windowTitle());
    AddWindowTexts(texts, window, QString());
    for (const QLineEdit* edit : window.Panel()->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly()) {
            texts.Add(edit->objectName(), edit->text(), EditFit(*edit));
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        texts.Add(button->objectName(), button->text(), ButtonFit(*button));
    }
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
        if (!button->objectName().isEmpty()) {
            texts.Add(button->objectName() + QStringLiteral("@tip"), button->toolTip());
            texts.Add(button->objectName() + QStringLiteral("@status"), button->statusTip());
        }
    }
    QMenuBar* bar = window.menuBar();
    texts.Add(bar->objectName(), QString(), {bar->sizeHint().width(), bar->width()});
    for (const QAction* action : bar->actions()) {
        const QString name = action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
        texts.Add(name, action->text());
        if (action->menu() != nullptr) {
            for (const QAction* item : action->menu()->actions()) {
                if (!item->isSeparator()) {
                    texts.Add(item->objectName(), item->text());
                }
            }
        }
    }
    texts.Add(QStringLiteral("N4@status"), window.findChild<QAction*>(QStringLiteral("N4"))->statusTip());
    texts.Add(QStringLiteral("AboutBox@title"), window.About()->windowTitle());
    const auto* ok = window.About()->findChild<QPushButton*>(QStringLiteral("OKButton"));
    texts.Add(QStringLiteral("OKButton"), ok->text(), ButtonFit(*ok));

    // A few readings of a run on the simulated recorder: the running status
    // and the current temperature's label.
    QMetaObject::invokeMethod(&window, "RunCommand");
    const core::RecorderState& st = window.State();
    if (!QTest::qWaitFor([&st] { return st.Polling == 1; }, kWaitMs)) {  // the recorder runs
        return Fail("the run did not start");
    }
    for (int reading = 1; reading <= 3; ++reading) {
        window.FirePollTick();
        if (!QTest::qWaitFor(
                [&st, reading] {
                    return st.ReadingIndex == reading && st.LastCommand == 36 && st.PlottedCount == reading - 1;
                },
                kWaitMs)) {
            return Fail("a reading did not arrive");
        }
    }
    AddWindowTexts(texts, window, QStringLiteral("@run"));
    if (!errors.isEmpty()) {
        return Fail("the station showed an error");
    }
    if (!texts.Write(out + QStringLiteral("/texts.tsv"))) {
        return Fail("cannot write the texts");
    }
    return 0;
}
