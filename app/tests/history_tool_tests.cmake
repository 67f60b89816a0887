# The GBK texts the window and korvalen-history share. No widgets, no platform plugin.
add_executable(gbk_text_test gbk_text_test.cpp)
target_link_libraries(gbk_text_test PRIVATE gbk_text GTest::gtest GTest::gtest_main)
gtest_discover_tests(gbk_text_test)

# The program run as it is, checked against the window and the printer.
add_qt_test(history_tool_tests history_rig.h pdf_checks.h image_checks.h history_tool_test.cpp)
target_compile_definitions(history_tool_tests PRIVATE KORVALEN_HISTORY="$<TARGET_FILE:korvalen-history>")
add_dependencies(history_tool_tests korvalen-history)
