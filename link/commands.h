// The poll timer and the operator commands that talk to the recorder.
#pragma once

#include "link/station.h"

namespace core {

void Timer1Timer(Station& s);
void RUN_buttonClick(Station& s);
void STOP_ButtonClick(Station& s);
void PARAMETERRECORD1Click(Station& s);
void PARAMETERSAVE1Click(Station& s);

// The port went away while open: the status says "fault", polling stops,
// and the next Run, Parameter Load or Parameter Send opens the port again.
void Comm1PortLost(Station& s);

}  // namespace core
