# Run after a test program is linked: writes CTEST_FILE with a CTest case per GoogleTest suite of
# TEST_EXECUTABLE, named <program>:<suite>, which runs the suite's cases in one process, and sets
# TEST_LIST to those names for the include files read after it.
#   cmake -D TEST_TARGET=... -D TEST_EXECUTABLE=... -D TEST_WORKING_DIR=... -D TEST_PROPERTIES=...
#         -D TEST_LIST=... -D CTEST_FILE=... -P TestSuites.cmake
# The listing skips the sanitizer's leak check at exit: every run of the program in the suite makes it.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}" TIMEOUT 60
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the cases of ${TEST_EXECUTABLE} failed (${result}):\n${output}${errors}")
endif()

# The listing: a line "Suite." (a typed suite's with "  # TypeParam = ..." after it), then a line
# "  Case" for each of its cases. Disabled suites are left out, as the filter would run none of them.
string(REPLACE "\n" ";" lines "${output}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "^DISABLED_")
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)

set(script "")
set(names "")
foreach(suite IN LISTS suites)
  set(name "${TEST_TARGET}:${suite}")
  list(APPEND names "${name}")
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
  foreach(property IN LISTS TEST_PROPERTIES)
    string(APPEND script " [==[${property}]==]")
  endforeach()
  string(APPEND script ")\n")
endforeach()
string(APPEND script "set(${TEST_LIST} [==[${names}]==])\n")
file(WRITE "${CTEST_FILE}" "${script}")
