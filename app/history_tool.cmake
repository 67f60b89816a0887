# korvalen-history, the command-line companion for history files: no widgets.
# Qt Core for the GBK texts and the locale's formats, Qt Gui for the PDF and
# PNG pictures. The window uses the same GBK conversion for its history files.
add_library(gbk_text STATIC gbk_text.h gbk_text.cpp)
target_link_libraries(gbk_text PUBLIC history Qt6::Core)
target_include_directories(gbk_text PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The pictures, drawn by the station's chart and page code.
add_library(history_pictures STATIC history_pictures.h history_pictures.cpp)
target_link_libraries(history_pictures PUBLIC analysis chart print app_gui)

add_executable(korvalen-history history_main.cpp)
target_link_libraries(korvalen-history PRIVATE analysis history_pictures gbk_text)
target_compile_definitions(korvalen-history PRIVATE KORVALEN_VERSION="${PROJECT_VERSION}")
