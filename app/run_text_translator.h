// SEAM (run texts): the user's language for the analysis core's texts about
// a run. The core's text module (analysis/run_texts, not yet in) composes
// every verdict, statistic's name, figure and warning from templates marked
// KORVALEN_TEXT("RunTexts", …) through a translator it is handed. This one
// asks Qt's translation system, that is the catalogue the program
// installed. Once the module is in, this class derives from
// core::analysis::Translator, and the run analysis window and its follower
// compose with a RunTexts built on it (see AnalysisWindow::Show).
#pragma once

#include <QCoreApplication>

#include <string>
#include <string_view>

class RunTextTranslator {
public:
    // The marked template `text` in the user's language, with the same
    // placeholders; the template itself without a catalogue.
    std::string Translate(std::string_view context, const char* text) const {
        return QCoreApplication::translate(std::string(context).c_str(), text).toStdString();
    }
};
