# the printer, its page canvas and the print dialog
target_sources(app_core PRIVATE printer_canvas.h printer_canvas.cpp)
