# korvalen-history's Qt part: the GBK texts. No widgets, no platform plugin.
add_executable(gbk_text_test gbk_text_test.cpp)
target_link_libraries(gbk_text_test PRIVATE gbk_text GTest::gtest GTest::gtest_main)
gtest_discover_tests(gbk_text_test)

# The program run as it is, checked against the window and the printer.
add_qt_test(history_tool_tests history_rig.h pdf_checks.h image_checks.h history_tool_test.cpp)
target_compile_definitions(history_tool_tests PRIVATE KORVALEN_HISTORY="$<TARGET_FILE:korvalen-history>")
add_dependencies(history_tool_tests korvalen-history)

# korvalen-history links no Qt Widgets (nor PrintSupport, which needs them).
if(UNIX)
  add_test(NAME HistoryProgram.LinksNoWidgets
           COMMAND sh -c "! ldd \"$0\" | grep -i -e widgets -e printsupport" $<TARGET_FILE:korvalen-history>)
endif()

# korvalen-history's command line and JSON text (Qt Core only).
add_executable(history_qt_test history_qt_test.cpp)
target_link_libraries(history_qt_test PRIVATE history_qt GTest::gtest GTest::gtest_main)
gtest_discover_tests(history_qt_test)
