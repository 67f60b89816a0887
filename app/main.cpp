// korvalen: the station on a serial port, the first one unless --port names one.
#include "app/program.h"
#include "app/serial_comm.h"

using namespace station;

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Program::Station,
                      [](const CommandLine& line) { return std::make_unique<SerialComm>(line.portName); });
}
