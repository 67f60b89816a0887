# korvalen-history, the command-line companion for history files: no widgets.
# Qt Core for the GBK texts, the locale's formats, the command line and JSON
# text, Qt Gui for the PDF and PNG pictures. The window uses the same GBK
# conversion for its history files.
add_library(gbk_text STATIC gbk_text.h gbk_text.cpp)
target_link_libraries(gbk_text PUBLIC history Qt6::Core)
target_include_directories(gbk_text PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The command line (QCommandLineParser) and JSON text (Qt's JSON classes),
# handed to and from the analysis as plain values.
add_library(history_qt STATIC history_qt.h history_qt.cpp)
target_link_libraries(history_qt PUBLIC analysis Qt6::Core)
target_include_directories(history_qt PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The pictures, drawn by the station's chart and page code.
add_library(history_pictures STATIC history_pictures.h history_pictures.cpp)
target_link_libraries(history_pictures PUBLIC analysis chart print app_gui)

add_executable(korvalen-history history_main.cpp)
target_link_libraries(korvalen-history PRIVATE analysis history_qt history_pictures gbk_text)
target_compile_definitions(korvalen-history PRIVATE KORVALEN_VERSION="${PROJECT_VERSION}")
