#include "run_inputs.h"

#include <QLocale>

#include "analysis/load_profile.h"
#include "gbk_text.h"
#include "json_text.h"
#include "qt_clock.h"
#include "state/errors.h"

namespace qtshared {

core::analysis::ProcessWindow ReadProcessWindow(const std::string& nameOrFile) {
    using namespace core::analysis;
    if (std::optional<ProcessWindow> builtIn = BuiltInWindow(nameOrFile)) {
        return *builtIn;
    }
    const std::string text = ReadWindowFileText(nameOrFile);
    JsonValue tree;
    try {
        tree = ParseJson(text);
    } catch (const core::SystemError& error) {
        throw WindowFileError(nameOrFile + ": not JSON: " + error.what());
    }
    return WindowFromJson(tree, nameOrFile);
}

core::analysis::Profile ReadSavedRun(const std::string& path) {
    GbkFileText text;
    try {
        return core::analysis::LoadProfile(path, DateTimeFormatFor(QLocale::system()), text);
    } catch (const core::SystemError& error) {
        throw core::SystemError(path + ": " + error.what());
    }
}

}  // namespace qtshared
