# korvalen-history, the command-line companion for history files: no widgets,
# Qt Core only for the GBK date and time texts. The window uses the same
# GBK conversion for its history files.
add_library(gbk_text STATIC gbk_text.h gbk_text.cpp)
target_link_libraries(gbk_text PUBLIC history Qt6::Core)
target_include_directories(gbk_text PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(korvalen-history history_main.cpp)
target_link_libraries(korvalen-history PRIVATE analysis_loader gbk_text)
target_compile_definitions(korvalen-history PRIVATE KORVALEN_VERSION="${PROJECT_VERSION}")
