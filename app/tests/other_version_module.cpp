// A run analysis module of another version of the station's contract than
// the station's own (analysis_plugin.h), for analysis_module_test.cpp: the
// station must refuse it from its metadata alone. Should any of its code
// run, it says so on standard error.
#include <QObject>
#include <QtPlugin>

#include <cstdio>

#include "app/analysis_plugin.h"

namespace {

struct SaysItRan {
    SaysItRan() { std::fputs("other-version module: its code ran\n", stderr); }
} saysItRan;

}  // namespace

class OtherVersionModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORVALEN_ANALYSIS_IID_STEM "0")
};

#include "other_version_module.moc"

using namespace station;
