# The Qt pieces the window and korvalen-history (companion/) share.
#
# The canvases on a QPainter (the chart's QImage, a printer's or a PDF
# writer's page) and the locale's clock: Qt Gui only.
add_library(app_gui STATIC painter_canvas.h painter_canvas.cpp held_calls.h held_calls.cpp qimage_canvas.h qimage_canvas.cpp qt_clock.h qt_clock.cpp)
target_link_libraries(app_gui PUBLIC state gbk_text Qt6::Gui)
target_include_directories(app_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The history file's GBK texts through Qt's converters: Qt Core only.
add_library(gbk_text STATIC gbk_text.h gbk_text.cpp)
target_link_libraries(gbk_text PUBLIC history Qt6::Core)
target_include_directories(gbk_text PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
