// korvalen-history: statistics, process-window checks, CSV and pictures of
// saved runs, without a window. Qt Core turns the stored GBK texts into
// UTF-8, gives the locale's date and time formats, reads the command line
// and writes and reads JSON; Qt Gui draws the station's pictures and Qt
// Charts the report, overlay and trend, always on the offscreen platform (Qt
// Charts draws on graphics widgets, so the application is a QApplication;
// it needs no display).
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/load_profile.h"
#include "companion/command_line.h"
#include "companion/history_qt.h"
#include "plant/product.h"
#include "history/history_file.h"
#include "qtshared/gbk_text.h"
#include "qtshared/history_pictures.h"
#include "qtshared/json_text.h"
#include "qtshared/picture_files.h"
#include "qtshared/qt_clock.h"
#include "qtshared/translations.h"
#include "sqlitestore/sqlite_run_store.h"

namespace {

// A standard stream the program was started without gets /dev/null, opened
// for reading only: no file the program opens can take its number, and a
// write to a missing standard output still fails.
void HoldStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = open("/dev/null", O_RDONLY);
            if (held != fd && held != -1) {
                close(held);
            }
        }
    }
}

// Qt's messages as usual, except the one about the runtime folder, which the
// offscreen drawing never uses: a run that succeeds says nothing.
void QuietAboutTheRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: ")) && message.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A local date and time as the CFX messages write it, with the zone's
// offset then.
core::plant::LocalTime CfxTime(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return {date.year(),    date.month(),   date.day(),
            clock.hour(),   clock.minute(), clock.second(),
            clock.msec() * 10000, time.offsetFromUtc() / 60};
}

// What --cfx-json takes from the system.
companion::ToolIo::PlantIo PlantIo() {
    return {QSysInfo::machineHostName().toStdString(),
            core::plant::DefaultProductsFolder(qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                                               qEnvironmentVariable("HOME").toStdString()),
            [] { return CfxTime(QDateTime::currentDateTime()); },
            [](const core::plant::LocalTime& time) -> std::optional<std::int32_t> {
                const QDateTime local(QDate(time.Year, time.Month, time.Day),
                                      QTime(time.Hour, time.Minute, time.Second), Qt::LocalTime);
                if (!local.isValid()) {
                    return std::nullopt;
                }
                return local.offsetFromUtc() / 60;
            },
            {}};
}

}  // namespace

int main(int argc, char* argv[]) {
    HoldStandardStreams();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const core::DateTimeFormat format = qtshared::DateTimeFormatFor(QLocale::system());
    qtshared::GbkFileText fileText;

    // The pictures need fonts, so an application; made only for them. It
    // sees the program's name only: the tool's arguments are its own.
    int qtArgc = 1;
    qtshared::Translations translations;  // the user's language; outlives the application
    // The help, the messages, the tables and the pictures' texts in it,
    // before the application exists as after.
    const qtshared::CoreTranslator language(translations);
    std::optional<QApplication> gui;
    const auto withGui = [&] {
        if (!gui) {
            // Pictures need no display, whatever the environment names.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(QuietAboutTheRuntimeFolder);
            gui.emplace(qtArgc, argv);
            translations.Install();
        }
    };

    const companion::ToolIo io{
        [&](const std::string& path) { return core::analysis::LoadProfile(path, format, fileText); },
        core::ReplaceFile,
        [&](const core::analysis::Profile& profile) {
            withGui();
            return qtshared::PrintedPagePdf(core::analysis::OpenedState(profile));
        },
        [&](const core::analysis::Profile& profile) {
            withGui();
            return qtshared::PngBytes(qtshared::StoredProfileChart(core::analysis::OpenedState(profile)));
        },
        qtshared::JsonLine,
        std::cout,
        std::cerr,
        KORVALEN_VERSION,
        {[&](std::span<const core::analysis::NamedRun> runs) {
             withGui();
             return qtshared::ReportFile(runs);
         },
         [&](std::span<const core::analysis::NamedRun> runs, const core::analysis::NamedRun* reference,
             core::analysis::ChannelChoice channels, core::analysis::PictureFormat format) {
             withGui();
             return qtshared::OverlayFile(runs, reference, channels, format);
         },
         [&](const core::analysis::TrendTable& table) {
             withGui();
             return qtshared::TrendFile(table);
         }},
        &language,
        [&](const std::string& path, bool create) -> std::unique_ptr<core::store::RunStore> {
            return core::store::SqliteRunStore::Open(path, create, core::analysis::RunTexts(language));
        },
        QSysInfo::machineHostName().toStdString(),
        PlantIo()};
    return companion::RunHistoryTool(companion::ReadHistoryCommandLine(args), io);
}
