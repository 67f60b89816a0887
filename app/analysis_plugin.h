// The contract between the station and its run analysis module
// (korvalen-analysis): a Qt plugin whose interface identifier carries the
// contract's version. The station reads the identifier from the file's
// metadata, without running any of the module's code, and loads only a
// module of its own version (analysis_module.h).
//
// Whatever changes in this header, the module's side or the station's,
// changes kAnalysisContractVersion: a module built against another version
// is then refused with its reason instead of being called wrongly.
#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/process_window.h"
#include "analysis/profile.h"
#include "app/station_follower.h"
#include "plant/run_facts.h"
#include "state/recorder_state.h"

namespace station {

// The identifier's stem and the version it ends in, as one literal for
// Q_PLUGIN_METADATA.
#define KORVALEN_ANALYSIS_IID_STEM "org.korvalen.station.RunAnalysis/"
#define KORVALEN_ANALYSIS_IID KORVALEN_ANALYSIS_IID_STEM "2"
inline constexpr int kAnalysisContractVersion = 2;

// What the analysis starts with.
struct AnalysisStart {
    std::optional<core::analysis::ProcessWindow> window;  // --check, read
    QString windowName;                                   // as given: a built-in name or the file's path
    std::optional<core::analysis::Profile> reference;     // --reference, read
    QString referenceName;                                // its path as given
    std::optional<int> alignAt{100};                      // --align T; none: --align off
    int tolerance{10};                                    // --tolerance T, in °C
    const core::RecorderState* state{};                   // the station's, read after each event
    // --record: the folder, and the history file the record writes for the
    // current run (empty before its first write); both empty without it.
    // The window's report is never written onto either.
    std::string recordFolder;
    std::function<std::string()> recordedFile;
    // Who made the runs and where (--product, --lot, --barcode, --oven,
    // --lane, --cfx-handle): with --record and a window each recorded run's
    // facts file goes beside it, its times the run's own.
    core::plant::RunIdentity identity;
};

// The follower and its window ("Run analysis", top-level).
class AnalysisFollower : public StationFollower {
public:
    virtual QWidget* Window() = 0;
    // The record has written the run it follows as far as it goes: the run
    // ended (Stop acknowledged, the port lost, its last reading) or was left
    // behind (Run pressed again, Open, the station closed). The state still
    // holds the run. With a window, the run's report goes beside the file.
    virtual void RunRecorded(const std::string& historyFile) = 0;
};

// The module's one object: it makes the follower.
class AnalysisPlugin {
public:
    virtual ~AnalysisPlugin() = default;
    virtual std::unique_ptr<AnalysisFollower> MakeFollower(const AnalysisStart& start) = 0;
};

}  // namespace station

Q_DECLARE_INTERFACE(station::AnalysisPlugin, KORVALEN_ANALYSIS_IID)
