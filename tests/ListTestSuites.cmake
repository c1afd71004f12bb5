# Run after a test program is linked: asks it for its test suites (--gtest_list_tests) and
# writes CTEST_FILE, which gives CTest one test per suite. A suite runs in one process, so
# the program starts once a suite instead of once a test case; the cases of a suite set up
# their own state. A suite whose cases all skip (a missing peer program) is shown as skipped.
#   cmake -DTEST_PROGRAM=<file> -DTEST_TARGET=<name> -DCTEST_FILE=<file> -P ListTestSuites.cmake
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${status}):\n${errors}")
endif()

set(script "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with a dot; its cases follow,
  # indented. Value-parameterised suites carry their instantiation's name ("Leaving/...").
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${TEST_TARGET}]==]\n"
      "  ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 600\n"
      "  SKIP_REGULAR_EXPRESSION [==[\\[  PASSED  \\] 0 tests\\.\n(\\[  SKIPPED \\][^\n]*\n)+$]==])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
