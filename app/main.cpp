// korvalen: the station on a serial port, the first one unless --port names one.
#include "program.h"
#include "serial_comm.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Program::Station,
                      [](const CommandLine& line) { return std::make_unique<SerialComm>(line.portName); });
}
