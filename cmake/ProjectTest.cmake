# project_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every TEST in it becomes a CTest case.
function(project_test name)
  cmake_parse_arguments(PT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${PT_SOURCES})
  target_link_libraries(${name} PRIVATE ${PT_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  _test_program(${name})
  _test_cases(${name} OFF)
  _tests_under_test_root(${name})
endfunction()

# Under the sanitizers a process takes 50 to 120 ms to start and to check for leaks at its end, more
# than most cases take: there the cases of a suite run in one process, a CTest case per suite
# (<program>:<suite>, cmake/TestSuites.cmake), except for the programs whose cases take seconds each.
option(TESTS_BY_SUITE "A CTest case per GoogleTest suite rather than per case" ${SANITIZE})

# _test_cases(<program> <each case apart: ON|OFF> [property value...])
function(_test_cases name apart)
  set(properties TIMEOUT 600 ${ARGN})
  if(apart OR NOT TESTS_BY_SUITE)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    return()
  endif()
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "TEST_TARGET=${name}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "TEST_PROPERTIES=${properties}"
            -D "TEST_LIST=${name}_TESTS" -D "CTEST_FILE=${ctest_file}" -P "${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake"
    BYPRODUCTS "${ctest_file}" VERBATIM)
  # Read by CTest; a program not built yet shows as a case that fails.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${include_file}"
       "if(EXISTS \"${ctest_file}\")\n  include(\"${ctest_file}\")\nelse()\n"
       "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Qt Test for the current directory. It hands every user the folders of its target for QFINDTESTDATA,
# which no test uses; with them the tests' compile commands would differ from clone to clone, and the
# window tests' precompiled header would serve none of them.
macro(project_find_qt_test)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
endmacro()

# project_gui_test(<name> SOURCES <files...> LIBS <targets...> [MAIN qt|gtest|own] [EACH_CASE_APART])
# As project_test for Qt windows, run with the offscreen platform. MAIN qt (the default) starts the
# cases inside one QApplication (GuiTestMain), gtest leaves the application to the cases' fixtures, own
# is a main in the test sources. EACH_CASE_APART keeps every case a CTest case of its own in all builds.
function(project_gui_test name)
  cmake_parse_arguments(PT "EACH_CASE_APART" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(NOT PT_MAIN)
    set(PT_MAIN qt)
  endif()
  project_find_qt_test()
  add_executable(${name} ${PT_SOURCES})
  target_link_libraries(${name} PRIVATE ${PT_LIBS} Qt6::Test GTest::gtest)
  if(PT_MAIN STREQUAL "qt")
    if(NOT TARGET GuiTestMain)
      add_library(GuiTestMain OBJECT ${PROJECT_SOURCE_DIR}/app/widgets/gui/tests/gui_test_main.cpp)
      # Qt Test as well, so that it shares the window tests' precompiled header.
      target_link_libraries(GuiTestMain PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
      _test_program(GuiTestMain)
    endif()
    target_link_libraries(${name} PRIVATE GuiTestMain)
  elseif(PT_MAIN STREQUAL "gtest")
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  elseif(NOT PT_MAIN STREQUAL "own")
    message(FATAL_ERROR "project_gui_test(${name}): MAIN is qt, gtest or own, not ${PT_MAIN}")
  endif()
  _test_program(${name})
  # Under the sanitizers, the leak check passes over what the system's font library keeps.
  _test_cases(${name} ${PT_EACH_CASE_APART} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  _tests_under_test_root(${name} "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.txt")
endfunction()

# Every test makes its folders under one root whose name holds letters beyond ASCII, with the
# temporary folder, HOME and TORVALEER_USER_DIR below it: the names the program takes from the
# environment and the folders it makes all cross the file system in UTF-8. A setup test makes the
# root before any test that needs it.
set(PROJECT_TEST_ROOT "${CMAKE_BINARY_DIR}/Prüfung ø")
set(PROJECT_TEST_ENVIRONMENT "TMPDIR=set:${PROJECT_TEST_ROOT}/tmp" "HOME=set:${PROJECT_TEST_ROOT}/hömé"
    "TORVALEER_USER_DIR=set:${PROJECT_TEST_ROOT}/hömé/torvaleer" "XDG_DATA_HOME=unset:" "XDG_CONFIG_HOME=unset:")
# Where only the test code is instrumented (SANITIZED_TEST_CODE without SANITIZE), the processes carry
# the sanitizers' runtime only because their test code is the sanitizer build's. That suite runs the
# libraries as built, with none of the runtime's own checks (the sanitizer build runs the same test
# code with all of them): no leak check, quarantine, allocation stacks, heap poisoning or checked
# string functions, which took the suite's processes twice as long as without the runtime.
if(SANITIZED_TEST_CODE AND NOT SANITIZE)
  list(APPEND PROJECT_TEST_ENVIRONMENT
       "ASAN_OPTIONS=set:detect_leaks=0:malloc_context_size=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0:max_malloc_fill_size=0:poison_heap=0:replace_str=0:replace_intrin=0:intercept_memcmp=0:intercept_intrin=0")
endif()
add_test(NAME TestRoot.Made COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_TEST_ROOT}/tmp"
                                    "${PROJECT_TEST_ROOT}/hömé/torvaleer")
set_tests_properties(TestRoot.Made PROPERTIES FIXTURES_SETUP project_test_root)

# The discovered cases of a test program get the root's environment (and the extra modifications
# given): gtest_discover_tests takes one value a property, so they are set once the cases are known.
function(_tests_under_test_root name)
  set(root_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_test_root.cmake")
  set(environment ${PROJECT_TEST_ENVIRONMENT} ${ARGN})
  file(WRITE "${root_file}"
       "if(${name}_TESTS AND NOT \"${environment}\" STREQUAL \"\")\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES FIXTURES_REQUIRED project_test_root\n"
       "                       ENVIRONMENT_MODIFICATION \"${environment}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${root_file}")
endfunction()

# The same for a test added by name.
function(test_under_test_root name)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED project_test_root
                       ENVIRONMENT_MODIFICATION "${PROJECT_TEST_ENVIRONMENT}")
endfunction()

# The test programs' own code is compiled with -Og (-O0 under the sanitizers, CMakeLists.txt): most of
# its compile time is the optimiser's, and it only drives the libraries, which keep the build's
# optimisation. An object library of test code is compiled as the programs it goes into (-fPIE), so
# that it shares their precompiled headers.
# A program that links PeakBytes measures resident memory (PROJECT_MEASURES_MEMORY): with SANITIZED_TEST_CODE
# it is compiled without the sanitizers, so its test code is compiled twice; such cases go in a program
# of their own.
function(_test_program target)
  set_target_properties(${target} PROPERTIES PROJECT_TEST_CODE ON)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if("PeakBytes" IN_LIST libs)
    set_target_properties(${target} PROPERTIES PROJECT_MEASURES_MEMORY ON)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "OBJECT_LIBRARY")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
endfunction()
