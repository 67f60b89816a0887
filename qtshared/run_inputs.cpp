/*
 * Passes a window's name straight to the core's reader, and gives the saved-run reader the text
 * encoding and locale formats it needs.
 */
#include "qtshared/run_inputs.h"

#include <QLocale>

#include "analysis/load_profile.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qt_clock.h"
#include "state/errors.h"

namespace qtshared {

core::analysis::ProcessWindow ReadProcessWindow(const std::string& nameOrFile) {
    return core::analysis::ReadWindow(nameOrFile);
}

core::analysis::Profile ReadSavedRun(const std::string& path) {
    GbkFileText text;
    try {
        return core::analysis::LoadProfile(path, DateTimeFormatFor(QLocale::system()), text);
    } catch (const core::SystemError& error) {
        // Only SystemError gains the path; other exception types pass through unchanged.
        throw core::SystemError(path + ": " + error.what());
    }
}

}  // namespace qtshared
