// The poll timer and the operator commands that talk to the recorder.
#pragma once

#include "link/station.h"

namespace core {

void PollTick(Station& s);
void RunCommand(Station& s);
void StopCommand(Station& s);
void ParameterLoadCommand(Station& s);
void ParameterSendCommand(Station& s);

// The port went away while open: the status says "fault", polling stops,
// and the next Run, Parameter Load or Parameter Send opens the port again.
void PortLost(Station& s);

}  // namespace core
