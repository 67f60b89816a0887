// korvalen-history --store: runs and folders of runs into the run store,
// each once, through the engine the program has (ToolIo::OpenStore).
#pragma once

#include <optional>

#include "analysis/process_window.h"
#include "companion/command_line.h"

namespace companion {

// The tool speaks of the core's runs, windows, figures, texts and errors.
using namespace core;
using namespace core::analysis;

// Opens the store (made with --init), keeps each run the files and folders
// stand for with its facts, figures (checked with a window), verdict and
// number of warnings, and says on stdout how many were new and how many
// already there. 0, or 1 when the store could not be opened or a run not
// read or kept (named on stderr with the reason; the others are kept), or 2
// when the facts given cannot be kept (nothing is opened).
int StoreRuns(const Options& options, const std::optional<ProcessWindow>& window, const ToolIo& io);

}  // namespace companion
