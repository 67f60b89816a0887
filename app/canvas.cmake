# The canvases on a QPainter (the chart's QImage, a printer's or a PDF
# writer's page) and the locale's clock: Qt Gui only, shared by the window
# and korvalen-history.
add_library(app_gui STATIC painter_canvas.h painter_canvas.cpp held_calls.h held_calls.cpp qimage_canvas.h qimage_canvas.cpp qt_clock.h qt_clock.cpp)
target_link_libraries(app_gui PUBLIC state gbk_text Qt6::Gui)
target_include_directories(app_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
