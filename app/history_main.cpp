// korvalen-history: statistics, CSV and pictures of saved runs, without a
// window. Qt Core turns the stored GBK texts into UTF-8 and gives the
// locale's date and time formats; Qt Gui draws the pictures, on the
// offscreen platform unless told otherwise.
#include <QGuiApplication>
#include <QLocale>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/command_line.h"
#include "analysis/load_profile.h"
#include "gbk_text.h"
#include "history/history_file.h"
#include "history_pictures.h"
#include "qt_clock.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const core::DateTimeFormat format = DateTimeFormatFor(QLocale::system());
    GbkFileText fileText;

    // The pictures need fonts, so an application; made only for them. It
    // sees the program's name only: the tool's arguments are its own.
    int qtArgc = 1;
    std::optional<QGuiApplication> gui;
    const auto withGui = [&] {
        if (!gui) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            gui.emplace(qtArgc, argv);
        }
    };

    const core::analysis::ToolIo io{
        [&](const std::string& path) { return core::analysis::LoadProfile(path, format, fileText); },
        core::ReplaceFile,
        [&](const core::analysis::Profile& profile) {
            withGui();
            return app::PrintedPagePdf(core::analysis::OpenedState(profile));
        },
        [&](const core::analysis::Profile& profile) {
            withGui();
            return app::PngBytes(app::StoredProfileChart(core::analysis::OpenedState(profile)));
        },
        std::cout,
        std::cerr,
        KORVALEN_VERSION};
    return core::analysis::RunHistoryTool(args, io);
}
