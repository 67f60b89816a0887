# main window, About box, parameter panel, the two executables
target_sources(app_core PRIVATE
  error_box.h error_box.cpp
  qt_clock.h qt_clock.cpp
  chart_view.h chart_view.cpp
  about_box.h about_box.cpp
  parameter_panel.h parameter_panel.cpp
  main_window.h main_window.cpp
  resources/korvalen.qrc)
