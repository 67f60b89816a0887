// What the core may do to the main window: write a named label or edit,
// write the status text, show a modal message.
#pragma once

#include <string>

namespace core {

// The controls the core writes: the value labels above the chart and the
// parameter panel's six value edits. Texts are UTF-8.
enum class Field {
    PeakLabel,         // peak channel-1 temperature of the run
    RunTimeLabel,      // run time in seconds
    StartDateLabel,    // start date of the run
    StartTimeLabel,    // start time of the run
    CurrentTempLabel,  // current channel-1 temperature
    Temp1Edit,
    Time1Edit,
    Temp2Edit,
    Time2Edit,
    Temp3Edit,
    Time3Edit,
};

class Display {
public:
    virtual ~Display() = default;
    virtual void SetText(Field field, const std::string& text) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // Modal: timer ticks and receive events may run before it returns.
    virtual void ShowMessage(const std::string& text) = 0;
};

// A display that shows nothing, for callers without a window (the history
// companion, the fuzz targets) that run the station's own handlers.
class NoDisplay : public Display {
public:
    void SetText(Field /*field*/, const std::string& /*text*/) override {}
    void SetStatusText(const std::string& /*text*/) override {}
    void ShowMessage(const std::string& /*text*/) override {}
};

}  // namespace core
