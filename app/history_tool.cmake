# korvalen-history, the command-line companion for history files: no widgets,
# Qt Core only for the GBK date and time texts.
add_executable(korvalen-history history_main.cpp)
target_link_libraries(korvalen-history PRIVATE analysis_loader Qt6::Core)
target_compile_definitions(korvalen-history PRIVATE KORVALEN_VERSION="${PROJECT_VERSION}")
