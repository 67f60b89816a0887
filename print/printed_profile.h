// The printed profile: channel 1 on one landscape page, in the printer's
// device units, with its own scales (the screen chart's stay untouched).
#pragma once

#include <cstdint>

#include "print/printer.h"
#include "state/canvas.h"
#include "state/clock.h"
#include "state/recorder_state.h"

namespace core {

inline constexpr float kPrintXScale = 3450.0f / 500.0f;  // units per reading: 6.900000095...
inline constexpr float kPrintYScale = 3.7333333f;        // units per degree: 3.733333349...

inline constexpr int kPrintLeft = 400;      // reading 0, left end of the grid
inline constexpr int kPrintRight = 3850;    // right end of the horizontal lines
inline constexpr int kPrintTop = 1500;      // top line, 300 degrees
inline constexpr int kPrintBaseline = 2620; // 0 degrees
inline constexpr int kPrintGridStep = 70;   // 18.75 degrees between horizontal lines
inline constexpr int kVerticalLines = 51;   // one every 10 readings
inline constexpr int kHorizontalLines = 17;

inline constexpr const char* kNoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* kOrientationNotSupported = "Operation not supported on selected printer";
inline constexpr const char* kPrinterNotValid = "Printer selected is not valid";
inline constexpr const char* kPrintingInProgress = "Printing in progress";

struct PagePoint {
    int x{};
    int y{};
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

// x of vertical line i (reading 10 i): 400, then 401 + 69 i.
int GridLineX(int i);
// y of horizontal line j: 1500 + 70 j.
int GridLineY(int j);
// The curve's point of reading n at temperature t.
PagePoint ProfilePoint(std::int32_t n, std::int32_t t);

// Title, grid, labels and curve of the held profile on a begun page.
void DrawPrintedProfile(const RecorderState& state, Canvas& canvas, Pause& pause);

// The Print command. Errors are SystemError with the texts above; a
// cancelled dialog prints nothing and says nothing.
void PrintCommand(const RecorderState& state, PrintDialog& dialog, Printer& printer, Pause& pause);

}  // namespace core
