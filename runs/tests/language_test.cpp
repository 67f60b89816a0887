// The browser in the user's language: with the German or the Chinese
// catalogue its headings, tabs, hint, check box, title and status are
// translated; with the C locale, or a language without a catalogue, every
// text is as written. The table's CSV keeps its English headings whatever
// the language shown. The program's --help follows the locale of its
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "analysis/load_profile.h"
#include "qtshared/translations.h"
#include "qtshared/window_choice.h"
#include "qttestsupport/wait_until.h"
#include "runs/run_table_model.h"
#include "runs/runs_window.h"
#include "runs/tests/run_folder.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/table_file_text.h"

using namespace qtshared;
using namespace qttestsupport;

namespace {

namespace ca = core::analysis;
using runstest::Curve;
using runstest::RunText;

// Compared as a whole vector, so the number and order of the columns count as well as their words.
// It has to stay above `kEnglish`, which copies it: within one source file such objects are built
// in the order they are defined.
const std::vector<std::string> kEnglishHeadings{
    "File",           "Date",           "Time",          "Length (s)",       "Peak 1 (°C)",       "Peak 2 (°C)",
    "Above liquidus 1 (s)", "Above liquidus 2 (s)", "Preheat 1 (s)", "Preheat 2 (s)", "Max rise 1 (°C/s)",
    "Max rise 2 (°C/s)", "Max fall 1 (°C/s)", "Max fall 2 (°C/s)", "PWI (%)", "Verdict", "Warnings"};

// The texts expected under one locale. Each instance is filled by position, so a new field needs a
// value at the same place in every one. A `const char*` left out at the end would be null, and
// comparing a string with it is undefined.
struct Language {
    const char* locale;
    std::vector<std::string> headings;       // the list's, in the model's order
    std::vector<std::string> checkHeadings;  // the check table's
    std::vector<std::string> tabs;
    const char* hint;
    const char* failedOnly;
    const char* noWindow;
    const char* title;
    // It depends on `SetUp` writing two files: another number there changes this text in every
    // language, perhaps its plural form too.
    const char* status;  // two runs listed
};

const Language kEnglish{"C",
                        kEnglishHeadings,
                        {"Statistic", "Probe", "Value", "Window", "Share, in or out"},
                        {"Run", "Trend"},
                        "Select a run",
                        "Failed only",
                        "No window",
                        "Runs",
                        "2 runs"};

// Takes the base class, so that it serves both the run list's model and the check table's. Columns
// are read by their index in the model, whatever order a view shows them in.
std::vector<std::string> Headings(const QAbstractItemModel& model) {
    std::vector<std::string> texts;
    for (int c = 0; c < model.columnCount(); ++c) {
        texts.push_back(model.headerData(c, Qt::Horizontal).toString().toStdString());
    }
    return texts;
}

struct InALanguage : ::testing::Test {
    runstest::TempFolder folder;

    // The curves differ in their peak, 240 against 262, so that against sac305 one run passes and
    // the other fails. The test that chooses no window needs only their number.
    void SetUp() override {
        runstest::Write(folder.Path("good.txt"), RunText("2026-12-16", "09:00:00", Curve(240)));
        runstest::Write(folder.Path("fail.txt"), RunText("2026-12-17", "09:00:00", Curve(262)));
    }

    // The window opened with `locale`'s catalogue installed, as the program
    // installs the user's before its window exists.
    std::unique_ptr<runs::RunsWindow> Open() {
        // Two workers may call this at the same time, so it captures nothing and makes its own
        // `TableFileText` for each file.
        runs::RunsIo io{[](const std::string& path) {
                            testsupport::TableFileText text;
                            return ca::LoadProfile(path, testsupport::YearMonthDay24(), text);
                        },
                        [](const std::string& path, const std::string& bytes) { runstest::Write(path, bytes); }, 2};
        auto window = std::make_unique<runs::RunsWindow>(io, std::vector<std::string>{folder.Path()});
        window->show();
        return window;
    }
};

TEST_F(InALanguage, TheBrowserSpeaksTheLanguageOfItsCatalogueAndEnglishWithoutOne) {
    // "PWI (%)" and "Trend" read the same in English, so those two cannot show that the catalogue
    // was used; the other texts do.
    const Language german{
        "de_DE",
        {"Datei", "Datum", "Uhrzeit", "Dauer (s)", "Spitze 1 (°C)", "Spitze 2 (°C)", "Über Liquidus 1 (s)",
         "Über Liquidus 2 (s)", "Vorheizen 1 (s)", "Vorheizen 2 (s)", "Max. Anstieg 1 (°C/s)", "Max. Anstieg 2 (°C/s)",
         "Max. Abfall 1 (°C/s)", "Max. Abfall 2 (°C/s)", "PWI (%)", "Bewertung", "Warnungen"},
        {"Kennwert", "Fühler", "Wert", "Fenster", "Anteil, innen oder außen"},
        {"Lauf", "Trend"},
        "Einen Lauf auswählen",
        "Nur n. i. O.",
        "Kein Prozessfenster",
        "Läufe",
        "2 Läufe"};
    const Language chinese{
        "zh_CN",
        {"文件", "日期", "时间", "时长 (s)", "峰值 1 (°C)", "峰值 2 (°C)", "液相线以上 1 (s)", "液相线以上 2 (s)",
         "预热 1 (s)", "预热 2 (s)", "最大升温斜率 1 (°C/s)", "最大升温斜率 2 (°C/s)", "最大降温斜率 1 (°C/s)",
         "最大降温斜率 2 (°C/s)", "PWI (%)", "判定", "警告"},
        {"指标", "探头", "数值", "窗口", "占比，窗口内或外"},
        {"测温", "趋势"},
        "请选择测温记录",
        "仅不合格",
        "无工艺窗口",
        "测温记录",
        "2 次测温"};
    // Only the locale differs from `kEnglish`, so any text that is not as written fails.
    Language french = kEnglish;  // no catalogue: as written
    french.locale = "fr_FR";
    // The two locales without a catalogue come last: were a catalogue of an earlier pass still in
    // force, its German or Chinese would show up in them.
    for (const Language& l : {german, chinese, kEnglish, french}) {
        SCOPED_TRACE(l.locale);
        // Whether a catalogue was loaded is not asserted here, as two of the four locales have
        // none; the texts below decide. Declared before the window, it is destroyed after it in
        // each pass.
        qtshared::Translations translations(QLocale(QString::fromLatin1(l.locale)).uiLanguages(),
                                            QStringLiteral(KORVALEN_CATALOGUES));
        // A text is looked up when `tr()` is called, so what a window sets while it is built would
        // stay English if this came after `Open()`.
        translations.Install();
        const std::unique_ptr<runs::RunsWindow> window = Open();
        // The runs are read on worker threads, so the status can be compared only once both are
        // listed. A failure here ends the whole test, the languages still to come included.
        ASSERT_EVENTUALLY(!window->Loading() && window->Model()->rowCount() == 2);
        EXPECT_EQ(Headings(*window->Table()->model()), l.headings);
        EXPECT_EQ(Headings(*window->CheckTable()->model()), l.checkHeadings);
        std::vector<std::string> tabs;
        for (int i = 0; i < window->Tabs()->count(); ++i) {
            tabs.push_back(window->Tabs()->tabText(i).toStdString());
        }
        EXPECT_EQ(tabs, l.tabs);
        // The same label also tells why a run could not be drawn; it holds the invitation here
        // because nothing has been selected.
        EXPECT_EQ(window->ChartHint()->text().toStdString(), l.hint);
        EXPECT_EQ(window->FailedOnly()->text().toStdString(), l.failedOnly);
        EXPECT_EQ(window->WindowChoice()->itemText(0).toStdString(), l.noWindow);
        EXPECT_EQ(window->windowTitle().toStdString(), l.title);
        EXPECT_EQ(window->StatusText().toStdString(), l.status);
    }
}

// Data stays data: the CSV names its columns and verdicts in English while
// the list shows them in German.
TEST_F(InALanguage, TheTablesCsvKeepsItsEnglishHeadingsAndVerdictsInGerman) {
    qtshared::Translations translations(QLocale(QStringLiteral("de_DE")).uiLanguages(), QStringLiteral(KORVALEN_CATALOGUES));
    // Without the catalogue everything would be English, and an English CSV would prove nothing.
    ASSERT_TRUE(translations.Loaded());
    translations.Install();
    const std::unique_ptr<runs::RunsWindow> window = Open();
    ASSERT_EVENTUALLY(!window->Loading() && window->Model()->rowCount() == 2);
    // The PASS and FAIL looked for below are verdicts against this window. The runs are already
    // listed, so the rows must take it up after loading.
    window->ChooseWindow(ca::BuiltInWindow("sac305"));
    window->Table()->sortByColumn(runs::kDate, Qt::AscendingOrder);
    ASSERT_EQ(window->Table()->model()->headerData(runs::kFile, Qt::Horizontal).toString().toStdString(), "Datei");
    // A folder of its own: the window follows `folder`, and a file exported there would be found
    // among the runs.
    runstest::TempFolder out;
    ASSERT_EQ(window->ExportTable(out.Path("runs.csv")).toStdString(), "");
    std::ifstream in(out.Path("runs.csv"), std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The text is compared from its very first byte up to the first line break, so a byte order
    // mark or a carriage return would fail too.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "File,Date,Time,Length (s),Peak 1 (°C),Peak 2 (°C),Above liquidus 1 (s),Above liquidus 2 (s),"
              "Preheat 1 (s),Preheat 2 (s),Max rise 1 (°C/s),Max rise 2 (°C/s),Max fall 1 (°C/s),Max fall 2 (°C/s),"
              "PWI (%),Verdict,Warnings");
    // The CSV gives the file's full path, whereas the list shows its path below the folder given.
    const std::string good = folder.Path("good.txt") + ",2026-12-16,09:00:00,";
    const std::string fail = folder.Path("fail.txt") + ",2026-12-17,09:00:00,";
    ASSERT_NE(csv.find("\n" + good), std::string::npos) << csv;
    ASSERT_NE(csv.find("\n" + fail), std::string::npos) << csv;
    // Steps over the line break found to the line's first character. It relies on the two
    // assertions above: for a start not found, `npos + 1` is 0 and the heading line would come
    // back. A last line without a break is returned up to the end.
    const auto line = [&csv](const std::string& start) {
        const std::size_t at = csv.find("\n" + start) + 1;
        return csv.substr(at, csv.find('\n', at) - at);
    };
    // The 0 is the Warnings column after the verdict. Lines are found by their start, so the order
    // of the rows does not matter.
    EXPECT_NE(line(good).find(",PASS,0"), std::string::npos) << line(good);
    EXPECT_NE(line(fail).find(",FAIL,0"), std::string::npos) << line(fail);
}

// The program's help in the language its environment asks for: German, or
// exactly as written in the C locale and in a language without a catalogue
// (Qt's own texts included, so no help mixes two languages).
TEST(RunsProgram, HelpSpeaksTheLanguageOfItsEnvironment) {
    // Qt's usage line repeats the path the program was started by, so the expected text and the
    // start below must use the same string.
    const std::string program = KORVALEN_RUNS_PROGRAM;
    const std::string english = "Usage: " + program +
                                " [options] [FOLDER|RUN.txt …]\n"
                                "Browse the runs of folders of history files.\n"
                                "\n"
                                "Options:\n"
                                "  -h, --help        Displays help on commandline options.\n"
                                "  --help-all        Displays help including Qt specific options.\n"
                                "  -v, --version     Displays version information.\n"
                                "  --check <WINDOW>  Check every run against WINDOW (sac305, sn63pb37 or a\n"
                                "                    window file).\n"
                                "\n"
                                "Arguments:\n"
                                "  files             Folders and history files.\n";
    struct Case {
        std::vector<std::pair<const char*, const char*>> environment;
        std::vector<std::string> shown;  // all of it with `exactly`
        bool exactly;
    };
    // The language is asked for through LANGUAGE with LANG, through LC_ALL alone and through LANG
    // alone. Translated help is checked by fragments, English help in full, down to its line
    // breaks.
    for (const Case& c :
         {Case{{{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}},
               {"Die Läufe in Ordnern mit Verlaufsdateien durchsehen.\n",
                "--check <WINDOW>  Jeden Lauf gegen WINDOW prüfen (sac305, sn63pb37 oder eine\n",
                "Ordner und Verlaufsdateien.\n"},
               false},
          Case{{{"LC_ALL", "de_DE.UTF-8"}}, {"Die Läufe in Ordnern mit Verlaufsdateien durchsehen.\n"}, false},
          Case{{{"LANG", "zh_CN.UTF-8"}}, {"浏览文件夹中历史记录文件的测温记录。\n", "文件夹和历史记录文件。\n"}, false},
          Case{{{"LC_ALL", "C.UTF-8"}}, {english}, true},
          Case{{{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}}, {english}, true}}) {
        SCOPED_TRACE(c.environment.front().first + std::string("=") + c.environment.front().second);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Clears what the test run itself inherited: an LC_ALL of C, for one, would outrank the
        // LANG of the Chinese case.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const auto& [name, value] : c.environment) {
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        QProcess help;
        help.setProcessEnvironment(environment);
        help.start(QString::fromStdString(program), {QStringLiteral("--help")});
        ASSERT_TRUE(help.waitForFinished(kWaitDeadlineMs));
        EXPECT_EQ(help.exitCode(), 0);
        const std::string shown = help.readAllStandardOutput().toStdString();
        for (const std::string& text : c.shown) {
            if (c.exactly) {
                EXPECT_EQ(shown, text);
            } else {
                EXPECT_NE(shown.find(text), std::string::npos) << shown;
            }
        }
        // The English description must be absent just when the help is translated. In a German
        // case the search finds nothing, so both sides are true; in an English one both are false.
        // This catches help that adds the translation but keeps the English.
        EXPECT_EQ(shown.find("Browse the runs") == std::string::npos, !c.exactly) << shown;
    }
}

}  // namespace
