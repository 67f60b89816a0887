// korvalen: the station on the first serial port.
#include "program.h"
#include "serial_comm.h"

int main(int argc, char** argv) { return RunProgram<SerialComm>(argc, argv); }
