# the printer into PDF files, and Print and the hover readout in the window
add_qt_test(printer_tests pdf_checks.h printer_test.cpp print_hover_window_test.cpp)
