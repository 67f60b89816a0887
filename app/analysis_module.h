// The run analysis window lives in a module of its own (a shared library
// beside the program, or in the install's library folder), loaded only when
// an analysis option is given: the station without them loads none of the
// chart library the window draws with.
//
// The module exports one C function, kMakeAnalysisSymbol, of type
// MakeAnalysisFunction.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "command_line.h"
#include "state/recorder_state.h"
#include "station_follower.h"

// What the analysis starts with.
struct AnalysisStart {
    AnalysisRequest request;
    const core::RecorderState* state{};  // the station's, read after each event
    // The history file the record of the current run writes (--record), or
    // empty: with a window, a recorded run's report goes beside it.
    std::function<std::string()> recordedFile;
};

// The follower and its window ("Run analysis", top-level).
class AnalysisFollower : public StationFollower {
public:
    virtual QWidget* Window() = 0;
};

using MakeAnalysisFunction = AnalysisFollower* (*)(const AnalysisStart& start);
inline constexpr const char* kMakeAnalysisSymbol = "korvalen_make_analysis";
inline constexpr const char* kAnalysisModuleName = "korvalen-analysis";

// Loads the module from beside the program, else from the install's library
// folder, and makes the follower; throws SystemError with the reason when
// the module cannot be found or loaded.
std::unique_ptr<AnalysisFollower> LoadAnalysis(const AnalysisStart& start);

// Whether the module is loaded in this process.
bool AnalysisModuleLoaded();
