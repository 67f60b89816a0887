target_sources(app_core PRIVATE qimage_canvas.h qimage_canvas.cpp)
