// The module's one object, a Qt plugin of the station's analysis contract
// (analysis_plugin.h): the station reads its identifier, and so its
// version, from the file before it loads it.
#include <QObject>
#include <QtPlugin>

#include "app/analysis_follower.h"
#include "app/analysis_plugin.h"

namespace station {

class RunAnalysisModule : public QObject, public AnalysisPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORVALEN_ANALYSIS_IID)
    Q_INTERFACES(station::AnalysisPlugin)
public:
    std::unique_ptr<AnalysisFollower> MakeFollower(const AnalysisStart& start) override {
        return std::make_unique<LiveAnalysisFollower>(start);
    }
};
}  // namespace station

#include "analysis_entry.moc"
