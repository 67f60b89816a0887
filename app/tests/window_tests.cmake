# main window, About box, parameter panel, error box, clock
add_qt_test(window_tests
  fake_comm.h modal_watcher.h image_checks.h
  error_box_test.cpp
  qt_clock_test.cpp
  parameter_panel_test.cpp
  main_window_test.cpp
  history_window_test.cpp)
add_qt_test(window_live_tests live_run_test.cpp)

# Start-up time and peak memory of the demo station; built, not run by ctest.
add_executable(startup_probe startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE app_core Qt6::Test)
