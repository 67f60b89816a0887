# main window, About box, parameter panel, the two executables
target_sources(app_core PRIVATE
  error_box.h error_box.cpp
  file_dialogs.h file_dialogs.cpp
  chart_view.h chart_view.cpp
  about_box.h about_box.cpp
  resource_images.h resource_images.cpp
  parameter_panel.h parameter_panel.cpp
  main_window.h main_window.cpp
  behind_paint.h run_recording.h run_recording.cpp
  end_signals.h end_signals.cpp
  station_follower.h analysis_plugin.h analysis_module.h analysis_module.cpp
  command_line.h command_line.cpp
  desktop_session.h desktop_session.cpp
  resources/korvalen.qrc)

# The station on the serial port, and the demo with a simulated recorder.
foreach(program IN ITEMS korvalen korvalen-demo)
  add_executable(${program})
  target_link_libraries(${program} PRIVATE app_core window_placement)
  add_dependencies(${program} translations)
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE TRUE)
endforeach()
target_sources(korvalen PRIVATE program.h main.cpp)
target_sources(korvalen-demo PRIVATE program.h demo_main.cpp)
