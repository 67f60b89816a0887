# The run analysis window: a module (korvalen-analysis.so beside the
# programs; in the library folder once installed) that the station loads
# only with an analysis option, so that Qt Charts is not loaded at every
# start. Its code is also a static library the tests link directly.
file(RELATIVE_PATH module_dir_from_programs /${CMAKE_INSTALL_BINDIR} /${KORVALEN_MODULE_INSTALL_DIR})
target_compile_definitions(app_core PRIVATE KORVALEN_MODULE_DIR="${module_dir_from_programs}")

add_library(analysis_window STATIC
  analysis_window.h analysis_window.cpp
  analysis_plugin.h analysis_follower.h analysis_follower.cpp)
target_link_libraries(analysis_window PUBLIC runsets plant history qtshared_charts qtshared_panels qtshared_inputs run_pictures
                                             station_texts core_interfaces Qt6::Widgets)
target_include_directories(analysis_window PUBLIC ${PROJECT_SOURCE_DIR})
set_target_properties(analysis_window PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_library(korvalen-analysis MODULE analysis_entry.cpp)
target_link_libraries(korvalen-analysis PRIVATE analysis_window)
set_target_properties(korvalen-analysis PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
# The programs ask for it when they start with an analysis option.
foreach(program IN ITEMS korvalen korvalen-demo)
  add_dependencies(${program} korvalen-analysis)
endforeach()
