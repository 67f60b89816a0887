// The station's texts that come as data (the core's status texts, labels,
// hints and error texts) in the user's language, and the error box that
// shows them: with the German and Chinese catalogues installed into this
// process, and with none.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <optional>

#include "app/error_box.h"
#include "app/station_texts.h"
#include "app/tests/modal_watcher.h"
#include "qtshared/translations.h"

using namespace station;
using namespace qtshared;

// QStrings in failure messages as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QString kCatalogues = QStringLiteral(KORVALEN_CATALOGUE_DIR);

struct FormCase {
    const char* form;
    const char* text;
    std::optional<QStringList> parts;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.text; }

class PartsOfTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(PartsOfTest, TakesThePartsOfATextOfTheForm) {
    EXPECT_EQ(PartsOf(QString::fromUtf8(GetParam().form), QString::fromUtf8(GetParam().text)), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PartsOfTest,
    ::testing::Values(
        FormCase{"'%1' is not a valid date", "'12.5.2008' is not a valid date", QStringList{"12.5.2008"}},
        FormCase{"'%1' is not a valid date", "'' is not a valid date", QStringList{""}},
        // A quote inside the part: the part reaches to the fixed end.
        FormCase{"'%1' is not a valid date", "'a' is' is not a valid date", QStringList{"a' is"}},
        FormCase{"'%1' is not a valid date", "'12.5.2008' is not a valid time", std::nullopt},
        FormCase{"'%1' is not a valid date", "12.5.2008' is not a valid date", std::nullopt},
        FormCase{"'%1' is not a valid date", "' is not a valid date", std::nullopt},  // the pieces overlap
        FormCase{"%1S       Temp:%2℃", "123S       Temp:245℃", QStringList{"123", "245"}},
        FormCase{"%1S       Temp:%2℃", "123S       Temp:245", std::nullopt},
        FormCase{"I/O error %1", "I/O error 5", QStringList{"5"}},
        FormCase{"%2 before %1", "b before a", QStringList{"a", "b"}},
        FormCase{"no placeholder", "no placeholder", std::nullopt},
        FormCase{"%1%2", "ab", std::nullopt}));  // two parts side by side cannot be told apart

struct TextCase {
    const char* written;  // as the core or the serial component writes it
    const char* german;
    const char* chinese;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.written; }

// Every kind: fixed, with a varying part, a reason inside, a name that
// looks like a text, and texts that are none of them.
const TextCase kTexts[] = {
    {"Waitting For Command", "Warte auf Befehl", "等待命令"},
    {"Waitting...", "Warte...", "等待中..."},
    {"Running...", "Läuft...", "运行中..."},
    {"Stop", "Gestoppt", "已停止"},  // the status: the recorder has stopped
    {"fault", "Störung", "故障"},
    {"Finished!", "Fertig!", "完成！"},
    {"Error opening serial port", "Fehler beim Öffnen der seriellen Schnittstelle", "打开串口出错"},
    {"File handle is not a comm handle ", "Dateihandle ist kein Schnittstellen-Handle ", "文件句柄不是串口句柄 "},
    {"Unexpected error", "Unerwarteter Fehler", "意外错误"},
    {"Printing in progress", "Druckvorgang läuft", "正在打印"},
    {"'x\\x1b' is not a valid integer value", "„x\\x1b“ ist kein gültiger Ganzzahlwert", "“x\\x1b”不是有效的整数值"},
    {"'%2' is not a valid date", "„%2“ ist kein gültiges Datum", "“%2”不是有效的日期"},
    {"'1000' is not a valid reading count", "„1000“ ist keine gültige Anzahl von Messwerten", "“1000”不是有效的读数个数"},
    {"I/O error 5", "E/A-Fehler 5", "I/O 错误 5"},
    {"Temp:  253 ℃", "Temp.:  253 ℃", "温度:  253 ℃"},
    {"171S       Temp:-5℃", "171S       Temp.:-5℃", "171S       温度:-5℃"},
    {"Not recorded: Read-only file system", "Nicht aufgezeichnet: Schreibgeschütztes Dateisystem", "未记录：只读文件系统"},
    {"Not recorded: something new", "Nicht aufgezeichnet: something new", "未记录：something new"},
    {"Record: 2026-12-16_09-41-07.txt", "Aufzeichnung: 2026-12-16_09-41-07.txt", "记录：2026-12-16_09-41-07.txt"},
    {"Record: Disk full", "Aufzeichnung: Disk full", "记录：Disk full"},  // a folder's name stays
    {"253 ℃", "253 ℃", "253 ℃"},
    {"12 S", "12 S", "12 S"},
    {"stop", "stop", "stop"},
    {"", "", ""},
};

class StationTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StationTextTest, InGermanAndChinese) {
    for (const auto& [languages, expected] :
         {std::pair{QStringList{QStringLiteral("de-DE")}, GetParam().german},
          std::pair{QStringList{QStringLiteral("zh-CN")}, GetParam().chinese}}) {
        qtshared::Translations texts(languages, kCatalogues);
        ASSERT_TRUE(texts.Loaded()) << languages.front().toStdString();
        texts.Install();
        EXPECT_EQ(StationText(std::string(GetParam().written)), QString::fromUtf8(expected)) << languages.front().toStdString();
    }
}

TEST_P(StationTextTest, AsWrittenWithoutACatalogue) {
    EXPECT_EQ(StationText(std::string(GetParam().written)), QString::fromUtf8(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Texts, StationTextTest, ::testing::ValuesIn(kTexts));

// The box shows the message in the user's language, with the language's
// full stop; the details as they were made.
TEST(ErrorBoxLanguage, TheMessageInTheUsersLanguageWithItsFullStop) {
    struct Case {
        const char* language;
        const char* message;
        const char* shown;
    };
    for (const Case& c : {Case{"zh-CN", "Error opening serial port", "打开串口出错。"},
                          Case{"zh-CN", "'x' is not a valid integer value", "“x”不是有效的整数值。"},
                          Case{"zh-CN", "File handle is not a comm handle ", "文件句柄不是串口句柄 "},
                          Case{"de-DE", "Error opening serial port", "Fehler beim Öffnen der seriellen Schnittstelle."},
                          Case{"de-DE", "no such text", "no such text."}}) {
        qtshared::Translations texts({QString::fromLatin1(c.language)}, kCatalogues);
        texts.Install();
        ModalWatcher watcher;
        ShowErrorBox(QString::fromUtf8(c.message), QStringLiteral("cannot open serial port /dev/ttyS0: x"));
        ASSERT_EQ(watcher.count(), 1);
        EXPECT_EQ(watcher.at(0).text, QString::fromUtf8(c.shown)) << c.message;
        EXPECT_EQ(watcher.at(0).details, QStringLiteral("cannot open serial port /dev/ttyS0: x"));
    }
}

}  // namespace
