// What the core may do to the main window: write a named label or edit,
// write the status text, show a modal message.
#pragma once

#include <string>

namespace core {

// The controls the core writes. Texts are UTF-8.
enum class Field {
    Label1,  // peak channel-1 temperature
    Label2,  // run time in seconds
    Label3,  // start date
    Label6,  // start time
    Label7,  // current channel-1 temperature
    Edit29,  // Temp1
    Edit30,  // Time1
    Edit31,  // Temp2
    Edit32,  // Time2
    Edit33,  // Temp3
    Edit34,  // Time3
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
