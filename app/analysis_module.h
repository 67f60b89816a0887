// The run analysis window lives in a module of its own (a Qt plugin beside
// the program, or in the install's library folder), loaded only when an
// analysis option is given: the station without them loads none of the
// chart library the window draws with. Its contract is analysis_plugin.h.
#pragma once

#include <memory>

#include "app/analysis_plugin.h"
#include "app/command_line.h"

namespace station {

class MainWindow;

inline constexpr const char* kAnalysisModuleName = "korvalen-analysis";

// The module beside the program, else in the install's library folder,
// checked before any of its code runs (a Qt plugin of this station's
// contract version, read from the file's metadata), then loaded. Throws
// SystemError with the reason when it is missing, damaged, of another
// version or cannot be loaded. Once loaded it stays until the program ends.
AnalysisPlugin& LoadAnalysisModule();

// What the analysis of the window's runs starts with: the command line's
// request, the window's recorder state and, when it records (--record, set
// before), its folder and current file.
AnalysisStart AnalysisStartFor(const AnalysisRequest& request, MainWindow& window);

// Hands the follower to the window; when the window records, the record
// tells it of every run it wrote. The window owns it from then on.
AnalysisFollower& FollowAnalysis(MainWindow& window, std::unique_ptr<AnalysisFollower> follower);

}  // namespace station
