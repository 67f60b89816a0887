// The parameter panel's OK and Cancel: the six value edits taken into the
// recorder's parameters, which Parameter Send then writes to the recorder.
#pragma once

#include <array>
#include <string>

#include "state/display.h"
#include "state/recorder_state.h"

namespace core {

// The texts of the six value edits, in this order: Temp1, Time1, Temp2,
// Time2, Temp3, Time3.
using PanelTexts = std::array<std::string, 6>;

// OK, after the window has shown "Parameter   Send". All six edits are
// converted first; when one is not a number the SystemError of the first
// such edit leaves, and nothing is stored and no edit rewritten. Otherwise
// each non-empty edit is stored (an empty one keeps its parameter), the
// temperatures are brought within their limits (Temp1 140..200, above 200
// it becomes 199; Temp2 and Temp3 140..299) and the times within the one
// byte each travels in (0..255); an edit is rewritten only when its value
// was changed.
void PanelOk(RecorderState& st, Display& display, const PanelTexts& edits);

// Cancel: empties the six value edits; the parameters keep their values.
void PanelCancel(Display& display);

}  // namespace core
