# korvalen-history's Qt part: the GBK texts. No widgets, no platform plugin.
add_executable(gbk_text_test gbk_text_test.cpp)
target_link_libraries(gbk_text_test PRIVATE gbk_text GTest::gtest GTest::gtest_main)
gtest_discover_tests(gbk_text_test)
