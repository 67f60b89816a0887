# serial port component: comm_port.h, serial_comm, sim_comm
target_sources(app_core PRIVATE comm_port.h)
