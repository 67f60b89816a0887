// The station in the user's language. The window and the command line are
// started as programs of their own, one per locale, since a process reads
// its locale once: in C, en_US and a language without a catalogue they are
// exactly as without any catalogue, pixel for pixel; in German and Chinese
// their texts are translated and each fits its fixed-size widget. The
// catalogues' choice and the run analysis window's texts are checked in
// this process, the catalogue installed as a test chooses it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QFile>

#include <algorithm>
#include <map>

#include "app/analysis_follower.h"
#include "app/analysis_module.h"
#include "app/analysis_window.h"
#include "app/command_line.h"
#include "app/tests/history_rig.h"
#include "qtshared/translations.h"
#include "qttestsupport/wait_until.h"

using namespace station;
using namespace qtshared;
using namespace qttestsupport;

// QStrings in failure messages as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QString kCatalogues = QStringLiteral(KORVALEN_CATALOGUE_DIR);
constexpr int kProgramMs = 120000;  // a program's start and end on a loaded machine

// A locale as a user sets it; the variables not given are unset.
struct Locale {
    const char* name;
    const char* language;  // LANGUAGE
    const char* lang;      // LANG
};

const Locale kC{"C", nullptr, "C"};
const Locale kEnglish{"en_US", nullptr, "en_US.UTF-8"};
const Locale kUnknown{"xx", "xx", "xx_XX"};
const Locale kGerman{"de", nullptr, "de_DE.UTF-8"};
const Locale kChinese{"zh_CN", "zh_CN", "C.UTF-8"};  // through LANGUAGE alone

QProcessEnvironment EnvironmentOf(const Locale& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (locale.language != nullptr) {
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.language));
    }
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale.lang));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

struct Ran {
    int status = -1;
    QString out;
    QString err;
};

Ran RunIn(const QString& program, const QStringList& arguments, const Locale& locale) {
    QProcess process;
    process.setProcessEnvironment(EnvironmentOf(locale));
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForFinished(kProgramMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        ran.err = QStringLiteral("did not end by itself");
        return ran;
    }
    ran.status = process.exitCode();
    ran.out = QString::fromUtf8(process.readAllStandardOutput());
    ran.err = QString::fromUtf8(process.readAllStandardError());
    return ran;
}

// What station_language_probe saw: the window after start-up, and its
// texts by where they stand.
struct Seen {
    QString failure;  // empty when the probe ran
    QImage start;
    struct Text {
        QString text;
        int needed = 0;
        int available = 0;
    };
    std::map<QString, Text> texts;
    QString Text(const char* where) const {
        const auto found = texts.find(QString::fromLatin1(where));
        return found == texts.end() ? QStringLiteral("(none)") : found->second.text;
    }
};

Seen Probe(const Locale& locale, bool withCatalogue = true) {
    Seen seen;
    QTemporaryDir out;
    QStringList arguments{out.path()};
    if (!withCatalogue) {
        arguments << QStringLiteral("--no-catalogue");
    }
    const Ran ran = RunIn(QStringLiteral(STATION_LANGUAGE_PROBE), arguments, locale);
    if (ran.status != 0) {
        seen.failure = QStringLiteral("the probe in %1: status %2: %3")
                           .arg(QString::fromLatin1(locale.name))
                           .arg(ran.status)
                           .arg(ran.err);
        return seen;
    }
    seen.start = QImage(out.filePath(QStringLiteral("start.png")));
    QFile file(out.filePath(QStringLiteral("texts.tsv")));
    if (!file.open(QIODevice::ReadOnly)) {
        seen.failure = QStringLiteral("no texts");
        return seen;
    }
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().split(u'\t');
        if (fields.size() == 4) {
            seen.texts[fields[0]] = {fields[1], fields[2].toInt(), fields[3].toInt()};
        }
    }
    return seen;
}

// Every text the window holds in a fixed-size place fits it, or is no
// wider than the English one there: the panel's boxes are as tight as the
// station always had them, a colon on the edge ("Temp1:").
void ExpectEveryTextFits(const Seen& seen, const Seen& english, const char* locale) {
    for (const auto& [where, text] : seen.texts) {
        if (text.available > 0) {
            const auto original = english.texts.find(where);
            const int room = std::max(text.available, original == english.texts.end() ? 0 : original->second.needed);
            EXPECT_LE(text.needed, room) << locale << ": " << where.toStdString() << " \"" << text.text.toStdString()
                                         << "\" in " << text.available << " pixels";
        }
    }
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return different;
}

// In C, en_US and a language without a catalogue the window is the window
// without any: the same picture, the same texts (those after a run's start
// aside, which hold the time).
TEST(StationLanguage, EnglishAndUnknownLocalesShowTheWindowAsWithoutACatalogue) {
    const Seen plain = Probe(kC, false);
    ASSERT_TRUE(plain.failure.isEmpty()) << plain.failure.toStdString();
    ASSERT_FALSE(plain.start.isNull());
    EXPECT_EQ(plain.Text("StatusBar1"), QStringLiteral("Waitting For Command"));
    EXPECT_EQ(plain.Text("N9"), QStringLiteral("Run"));
    for (const Locale& locale : {kC, kEnglish, kUnknown}) {
        const Seen seen = Probe(locale);
        ASSERT_TRUE(seen.failure.isEmpty()) << seen.failure.toStdString();
        EXPECT_EQ(seen.start.format(), plain.start.format()) << locale.name;
        EXPECT_EQ(DifferentPixels(seen.start, plain.start), 0) << locale.name;
        for (const auto& [where, text] : plain.texts) {
            if (!where.endsWith(QStringLiteral("@run")) || where.startsWith(QStringLiteral("StatusBar1"))) {
                EXPECT_EQ(seen.Text(where.toLatin1().constData()), text.text) << locale.name << ": " << where.toStdString();
            }
        }
    }
}

struct Translated {
    const char* where;
    const char* german;
    const char* chinese;
};

// Written by hand from the glossary's terms.
const Translated kWindowTexts[] = {
    {"N1", "&Datei", "文件(&F)"},
    {"N4", "Öffnen", "打开"},
    {"N4@status", "Verlaufsdatei öffnen", "打开历史记录"},
    {"N12", "Beenden", "退出"},
    {"C1", "&Steuerung", "控制(&C)"},
    {"N9", "Starten", "运行"},  // the command, not a run
    {"D1", "Stopp", "停止"},
    {"N2", "&Einstellungen", "设置(&S)"},
    {"PARAMETERRECORD1", "Parameter   laden", "参数   读取"},
    {"PARAMETERSAVE1", "Parameter   senden", "参数   发送"},
    {"N3", "Ü&ber", "关于(&A)"},
    {"open_Button@tip", "Verlaufsdatei öffnen   Strg+O", "打开历史记录   Ctrl+O"},
    {"RUN_button@status", "Starten      F5", "运行      F5"},
    {"SpeedButton1@tip", "Drucken", "打印"},
    {"StatusBar1", "Warte auf Befehl", "等待命令"},
    {"StatusBar1@run", "Läuft...", "运行中..."},
    {"Label4", "Laufzeit:", "测温时间:"},
    {"Label5", "Max. Temp.:", "最高温度:"},
    {"Label8", "Dat.:", "日期:"},  // "Datum:" takes 43 of its 41 pixels
    {"Label9", "Zeit:", "时间:"},
    {"Edit17", "    Para A:", "    参数 A:"},
    {"Edit25", "Zeit 1:", "时间 1:"},
    {"Edit6", "Temp1:", "温度1:"},
    {"Edit13", " ℃", " ℃"},  // units stay
    {"yes", "O   K", "确   定"},
    {"cancel", "Abbrechen", "取消"},
    {"AboutBox@title", "Über", "关于"},
    {"OKButton", "OK", "确定"},
    {"Form1@title", "KORVALEN ", "KORVALEN "},  // the product's name
};

// German and Chinese: the menus, hints, labels, panel, status texts and the
// About box translated, and nothing cut: each text fits its widget.
TEST(StationLanguage, GermanAndChineseWindowsAreTranslatedAndNothingIsCut) {
    const Seen english = Probe(kC, false);
    ASSERT_TRUE(english.failure.isEmpty()) << english.failure.toStdString();
    for (const bool chinese : {false, true}) {
        const Locale& locale = chinese ? kChinese : kGerman;
        const Seen seen = Probe(locale);
        ASSERT_TRUE(seen.failure.isEmpty()) << seen.failure.toStdString();
        for (const Translated& t : kWindowTexts) {
            EXPECT_EQ(seen.Text(t.where), QString::fromUtf8(chinese ? t.chinese : t.german))
                << locale.name << ": " << t.where;
        }
        // The current temperature, as the core writes it, in the language's words.
        const QString current = seen.Text("Label7@run");
        EXPECT_TRUE(current.startsWith(QString::fromUtf8(chinese ? "温度:  " : "Temp.:  ")) &&
                    current.endsWith(QString::fromUtf8(" ℃")))
            << locale.name << ": " << current.toStdString();
        ExpectEveryTextFits(seen, english, locale.name);
    }
}

// The help and the errors of the command line, printed before any window:
// translated in German and Chinese, each line within 79 terminal columns;
// in C exactly as without a catalogue.
int Columns(const QString& line) {
    int columns = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        columns += (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFF60) ? 2 : 1;
    }
    return columns;
}

TEST(StationLanguage, TheCommandLineSpeaksTheUsersLanguage) {
    const QString korvalen = QStringLiteral(KORVALEN_PATH);
    const qtshared::Translations english{QStringList(), QString()};
    const Ran c = RunIn(korvalen, {QStringLiteral("--help")}, kC);
    EXPECT_EQ(c.status, 0) << c.err.toStdString();
    EXPECT_EQ(c.out, ReadCommandLine({QStringLiteral("korvalen"), QStringLiteral("--help")}, Program::Station, english).out);
    EXPECT_TRUE(c.out.startsWith(QStringLiteral("Usage: korvalen [options]\nThe reflow profiler station on a serial port")))
        << c.out.toStdString();
    EXPECT_TRUE(c.out.contains(QStringLiteral("\nOptions:\n  -h, --help          Displays help on commandline options.\n"
                                              "  -v, --version       Displays version information.\n")));

    const Ran de = RunIn(korvalen, {QStringLiteral("--help")}, kGerman);
    EXPECT_EQ(de.status, 0) << de.err.toStdString();
    for (const char* line : {"Aufruf: korvalen [Optionen]\n", "\nOptionen:\n",
                             "\n  -v, --version       Zeigt Versionsinformationen an.\n",
                             "\n  --port <NAME>       Die serielle Schnittstelle NAME (/dev/ttyUSB0, COM3)\n"}) {
        EXPECT_TRUE(de.out.contains(QString::fromUtf8(line))) << line << "\n" << de.out.toStdString();
    }
    const Ran zh = RunIn(korvalen, {QStringLiteral("--help")}, kChinese);
    EXPECT_EQ(zh.status, 0) << zh.err.toStdString();
    for (const char* line : {"用法：korvalen [选项]\n", "\n选项：\n", "\n  --list-ports        列出串口：名称、描述、制造商。\n",
                             "\n  --analysis          在工作站旁显示测温分析窗口（使用下面四个选项时自动启\n"
                             "                      用）。\n"}) {
        EXPECT_TRUE(zh.out.contains(QString::fromUtf8(line))) << line << "\n" << zh.out.toStdString();
    }
    for (const Ran* help : {&de, &zh}) {
        for (const QString& line : help->out.split(u'\n')) {
            if (!line.startsWith(QStringLiteral("Die Reflow"))) {  // the description stands on one line, as in English
                EXPECT_LE(Columns(line), 79) << line.toStdString();
            }
        }
    }

    const Ran wrongDe = RunIn(korvalen, {QStringLiteral("--bogus")}, kGerman);
    EXPECT_EQ(wrongDe.status, 2);
    EXPECT_TRUE(wrongDe.err.startsWith(QString::fromUtf8("korvalen: Unbekannte Option „bogus“.\nAufruf: korvalen [Optionen]\n")))
        << wrongDe.err.toStdString();
    const Ran wrongZh = RunIn(korvalen, {QStringLiteral("--port")}, kChinese);
    EXPECT_EQ(wrongZh.status, 2);
    EXPECT_TRUE(wrongZh.err.startsWith(QString::fromUtf8("korvalen: “--port”后缺少值。\n用法：korvalen [选项]\n")))
        << wrongZh.err.toStdString();
    const Ran tolerance = RunIn(korvalen, {QStringLiteral("--tolerance"), QStringLiteral("0")}, kChinese);
    EXPECT_TRUE(tolerance.err.startsWith(QString::fromUtf8("korvalen: --tolerance 需要 1 至 500 °C 的温度，而不是“0”。\n")))
        << tolerance.err.toStdString();
}

// The catalogue of the first language of the list that has one; English,
// the texts' own language, ends the search.
TEST(StationLanguage, TheCatalogueOfTheFirstLanguageThatHasOne) {
    struct Case {
        QStringList languages;
        const char* options;  // "Options:" in the language found
    };
    for (const Case& c : {Case{{}, "Options:"},
                          Case{{QStringLiteral("C")}, "Options:"},
                          Case{{QStringLiteral("xx")}, "Options:"},
                          Case{{QStringLiteral("en-US"), QStringLiteral("de-DE")}, "Options:"},
                          Case{{QStringLiteral("zh-TW")}, "Options:"},  // no Simplified Chinese for Traditional
                          Case{{QStringLiteral("fr-FR"), QStringLiteral("de-AT")}, "Optionen:"},
                          Case{{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"), QStringLiteral("zh")}, "选项："},
                          Case{{QStringLiteral("de"), QStringLiteral("zh-CN")}, "Optionen:"}}) {
        const qtshared::Translations texts(c.languages, kCatalogues);
        const QString options = QString::fromUtf8(c.options);
        EXPECT_EQ(texts.Loaded(), options != QStringLiteral("Options:")) << c.languages.join(u',').toStdString();
        EXPECT_EQ(texts.Translate("CommandLine", "Options:"), options) << c.languages.join(u',').toStdString();
    }
}

// The run analysis window's own texts in Chinese, the verdict before the
// first run among them.
TEST(AnalysisWindowLanguage, ItsOwnTextsAndTheWaitingVerdictInChinese) {
    qtshared::Translations chinese({QStringLiteral("zh-CN")}, kCatalogues);
    ASSERT_TRUE(chinese.Loaded());
    chinese.Install();
    const auto none = [](QWidget*, const QString&) { return std::optional<QString>(); };
    AnalysisWindow window(AnalysisDialogs{none, none});
    AnalysedRun waiting;
    waiting.waiting = true;
    window.Show(core::analysis::LiveSnapshot{}, waiting);

    const auto* verdict = window.findChild<QLabel*>(QStringLiteral("Verdict"));
    EXPECT_EQ(verdict->text(), QString::fromUtf8("等待测温"));
    EXPECT_EQ(verdict->accessibleName(), QString::fromUtf8("等待测温"));
    EXPECT_EQ(verdict->accessibleDescription(), QString::fromUtf8("判定"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("测温分析"));
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("Statistics"));
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c) {
        headings << table->horizontalHeaderItem(c)->text();
    }
    EXPECT_EQ(headings.join(u'|'), QString::fromUtf8("指标|通道|当前值|预期值|窗口|占比|窗口内/外"));
    const auto* box = window.findChild<QComboBox*>(QStringLiteral("WindowChoice"));
    EXPECT_EQ(box->itemText(0), QString::fromUtf8("无工艺窗口"));
    EXPECT_EQ(box->itemText(box->count() - 1), QString::fromUtf8("窗口文件…"));
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8("工艺窗口"));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("ReferenceButton"))->text(), QString::fromUtf8("参考曲线…"));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("NoReferenceButton"))->text(), QString::fromUtf8("无"));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("ReportButton"))->text(), QString::fromUtf8("报告…"));
}

// Choosing "Window file…" asks for a file in any language: the entry is
// known by its place, not by its text.
TEST(AnalysisWindowLanguage, WindowFileIsChosenInGermanToo) {
    qtshared::Translations german({QStringLiteral("de-DE")}, kCatalogues);
    german.Install();
    QStringList asked;
    const auto ask = [&asked](QWidget*, const QString& title) {
        asked << title;
        return std::optional<QString>();
    };
    AnalysisWindow window(AnalysisDialogs{ask, ask});
    auto* box = window.findChild<QComboBox*>(QStringLiteral("WindowChoice"));
    ASSERT_EQ(box->itemText(box->count() - 1), QString::fromUtf8("Fensterdatei…"));
    emit box->activated(box->count() - 1);
    EXPECT_EQ(asked, QStringList{QString::fromUtf8("Fensterdatei")});
}

// A finished run's verdict in Chinese, composed by the run texts in the
// user's language.
TEST(AnalysisWindowLanguage, AFailVerdictInChinese) {
    qtshared::Translations chinese({QStringLiteral("zh-CN")}, kCatalogues);
    ASSERT_TRUE(chinese.Loaded());
    chinese.Install();
    historyrig::HistoryRig rig;
    AnalysisRequest request;
    request.wanted = true;
    request.windowName = QStringLiteral("sac305");
    request.window = core::analysis::BuiltInWindow("sac305");
    auto follower = std::make_unique<LiveAnalysisFollower>(
        AnalysisStartFor(request, *rig.window),
        AnalysisDialogs{[](QWidget*, const QString&) { return std::optional<QString>(); },
                        [](QWidget*, const QString&) { return std::optional<QString>(); }});
    LiveAnalysisFollower& analysis = *follower;
    FollowAnalysis(*rig.window, std::move(follower));
    historyrig::WriteAll(rig.Path("run.txt"), historyrig::HistoryFile(30));  // never at the liquidus
    rig.Open(rig.Path("run.txt"));
    const auto* verdict = analysis.View()->findChild<QLabel*>(QStringLiteral("Verdict"));
    EXPECT_EVENTUALLY(verdict->text() == QString::fromUtf8("不合格，PWI 无"));
}

}  // namespace
