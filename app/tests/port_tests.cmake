# serial port component tests: pty fixture, SerialComm, SimComm; benchmark
add_qt_test(sim_comm_tests sim_comm_test.cpp port_station.h)

# The pseudo-terminal fixture needs a POSIX system.
if(UNIX)
  add_library(pty_recorder STATIC pty_recorder.h pty_recorder.cpp)
  target_link_libraries(pty_recorder PUBLIC sim)
  target_include_directories(pty_recorder PUBLIC ${PROJECT_SOURCE_DIR})

  add_qt_test(serial_comm_tests serial_comm_test.cpp)
  target_link_libraries(serial_comm_tests PRIVATE pty_recorder)

  add_qt_test(pty_link_tests pty_link_test.cpp port_station.h)
  target_link_libraries(pty_link_tests PRIVATE pty_recorder)

  add_qt_test(unplug_tests unplug_test.cpp)
  target_link_libraries(unplug_tests PRIVATE pty_recorder)

  # Built only; run by hand: port_bench [readings] [tick-ms]
  add_executable(port_bench port_bench.cpp port_station.h)
  target_link_libraries(port_bench PRIVATE app_core pty_recorder)
endif()

# The error box on a port the station may not open; the refusal by the
# device's permissions needs a user without privileges.
if(UNIX)
  add_qt_test(refused_port_tests refused_port_test.cpp modal_watcher.h)
  add_test(NAME RefusedPort.AsAnUnprivilegedUser
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/as_unprivileged_user.sh $<TARGET_FILE:refused_port_tests>)
  set_tests_properties(RefusedPort.AsAnUnprivilegedUser PROPERTIES
                       ENVIRONMENT QT_QPA_PLATFORM=offscreen SKIP_RETURN_CODE 77)
endif()
