// The poll timer and the operator commands that talk to the recorder.
#pragma once

#include "link/station.h"

namespace core {

void Timer1Timer(Station& s);
void RUN_buttonClick(Station& s);
void STOP_ButtonClick(Station& s);
void PARAMETERRECORD1Click(Station& s);
void PARAMETERSAVE1Click(Station& s);

}  // namespace core
