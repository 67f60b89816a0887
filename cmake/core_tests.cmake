# add_core_tests(<target> [TIMEOUT <seconds>]): a core test program's cases
# under CTest. Natively each case is a test of its own. In a cross build the
# program runs once with all its cases, through the emulator (Wine), where
# starting a process takes seconds; a failing case shows in its output.
# The cases are listed when CTest runs, not at build time: a build never runs
# a test program (on a loaded machine the listing could overrun its timeout
# and fail the build).
include(GoogleTest)

function(add_core_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  elseif(arg_TIMEOUT)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${arg_TIMEOUT})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
