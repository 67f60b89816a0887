// The module's one entry: the station resolves it by name once loaded.
#include <QtGlobal>

#include "analysis_follower.h"

extern "C" Q_DECL_EXPORT AnalysisFollower* korvalen_make_analysis(const AnalysisStart& start) {
    return new LiveAnalysisFollower(start);
}
