// korvalen-demo: the same station with a simulated recorder at the far end
// of the line, for trying the program without the device.
#include "app/program.h"
#include "app/sim_comm.h"

using namespace station;

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Program::Demo, [](const CommandLine&) { return std::make_unique<SimComm>(); });
}
