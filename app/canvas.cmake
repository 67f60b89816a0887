target_sources(app_core PRIVATE painter_canvas.h painter_canvas.cpp qimage_canvas.h qimage_canvas.cpp)
