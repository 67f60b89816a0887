# main window, About box, parameter panel, error box, clock
add_qt_test(window_tests
  fake_comm.h modal_watcher.h image_checks.h
  error_box_test.cpp
  qt_clock_test.cpp
  parameter_panel_test.cpp
  main_window_test.cpp)
