# project_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every TEST in it becomes a CTest case.
function(project_test name)
  cmake_parse_arguments(PT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${PT_SOURCES})
  target_link_libraries(${name} PRIVATE ${PT_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  _test_program(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# project_gui_test(<name> SOURCES <files...> LIBS <targets...> [MAIN qt|gtest|own])
# As project_test for Qt windows, run with the offscreen platform. MAIN qt (the default) starts the
# cases inside one QApplication (GuiTestMain), gtest leaves the application to the cases' fixtures, own
# is a main in the test sources.
function(project_gui_test name)
  cmake_parse_arguments(PT "" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(NOT PT_MAIN)
    set(PT_MAIN qt)
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  add_executable(${name} ${PT_SOURCES})
  # QtTest hands every user the folders of its target for QFINDTESTDATA, which no test uses; with them
  # the tests' compile commands would differ from clone to clone.
  set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
  target_link_libraries(${name} PRIVATE ${PT_LIBS} Qt6::Test GTest::gtest)
  if(PT_MAIN STREQUAL "qt")
    if(NOT TARGET GuiTestMain)
      add_library(GuiTestMain OBJECT ${PROJECT_SOURCE_DIR}/app/widgets/gui/tests/gui_test_main.cpp)
      target_link_libraries(GuiTestMain PRIVATE Qt6::Widgets GTest::gtest)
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.txt")
endfunction()

# The test programs' own code is compiled with -Og: most of its compile time is the optimiser's, and it
# only drives the libraries, which keep the build's optimisation. An object library of test code is
# compiled as the programs it goes into (-fPIE), so that it shares their precompiled headers.
function(_test_program target)
  target_compile_options(${target} PRIVATE -Og)
  set_target_properties(${target} PROPERTIES PROJECT_TEST_CODE ON)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "OBJECT_LIBRARY")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
endfunction()
