# main window, About box, parameter panel, error box, clock
add_qt_test(window_tests
  fake_comm.h modal_watcher.h image_checks.h
  error_box_test.cpp
  command_line_test.cpp
  desktop_session_test.cpp
  qt_clock_test.cpp
  locale_files_test.cpp
  parameter_panel_test.cpp
  main_window_test.cpp
  history_rig.h history_window_test.cpp held_profile_window_test.cpp)
add_qt_test(window_live_tests live_run_test.cpp paint_counter.h)

# Start-up time and peak memory of the demo station; built, not run by ctest.
add_executable(startup_probe startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE app_core Qt6::Test)

# The executables' command line, run without a display.
if(UNIX)
  add_test(NAME CommandLine.AnswersWithoutADisplay
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/command_line_smoke.sh $<TARGET_FILE:korvalen> $<TARGET_FILE:korvalen-demo>)
endif()

# The record of every run (--record): on the window, and in the real demo
# program killed or asked to end mid-run, and the handling of those requests; run_starter is a Qt generic plugin the child loads
# to press Run and speed up its poll timer.
add_qt_test(record_tests record_checks.h record_window_test.cpp record_kill_test.cpp end_signals_test.cpp)
add_library(run_starter MODULE run_starter_plugin.cpp run_starter.json)
target_link_libraries(run_starter PRIVATE Qt6::Widgets)
set_target_properties(run_starter PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/plugins/generic)
add_dependencies(record_tests run_starter korvalen-demo)
target_compile_definitions(record_tests PRIVATE
  KORVALEN_DEMO_PATH="$<TARGET_FILE:korvalen-demo>"
  RUN_STARTER_PLUGIN_PATH="${CMAKE_CURRENT_BINARY_DIR}/plugins")

# The run analysis window (its module's code linked directly).
add_qt_test(analysis_window_tests analysis_window_test.cpp history_rig.h)
target_link_libraries(analysis_window_tests PRIVATE analysis_window)

# The analysis module as the real program finds it: missing, truncated, of
# another version of the contract (a tiny plugin of its own), another plugin.
add_library(other_version_module MODULE other_version_module.cpp)
target_link_libraries(other_version_module PRIVATE Qt6::Widgets)
target_include_directories(other_version_module PRIVATE ${PROJECT_SOURCE_DIR})
add_qt_test(analysis_module_tests analysis_module_test.cpp)
add_dependencies(analysis_module_tests korvalen-demo korvalen-analysis other_version_module run_starter)
target_compile_definitions(analysis_module_tests PRIVATE
  KORVALEN_DEMO_PATH="$<TARGET_FILE:korvalen-demo>"
  ANALYSIS_MODULE_PATH="$<TARGET_FILE:korvalen-analysis>"
  OTHER_VERSION_MODULE_PATH="$<TARGET_FILE:other_version_module>"
  RUN_STARTER_MODULE_PATH="$<TARGET_FILE:run_starter>")

# Where the run analysis window and the browser's window open, on the
# offscreen platform given screens of known sizes: one 1280 x 1024 screen,
# and a 1920 x 1080 one with a 1280 x 1024 one beside it.
add_executable(window_place_tests window_place_test.cpp)
target_link_libraries(window_place_tests PRIVATE qt_test_main app_core analysis_window window_placement)
foreach(screens IN ITEMS sxga two_screens)
  gtest_discover_tests(window_place_tests TEST_PREFIX "${screens}." DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screens/${screens}.json")
endforeach()
