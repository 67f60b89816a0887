# serial port component: comm_port.h, serial_comm, sim_comm
target_sources(app_core PRIVATE comm_port.h serial_comm.h serial_comm.cpp sim_comm.h sim_comm.cpp)
target_link_libraries(app_core PUBLIC sim)
