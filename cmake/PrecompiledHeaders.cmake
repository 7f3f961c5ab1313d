# Precompiled headers for every library, test program and benchmark, included after all directories
# are added. The heavy headers that hardly change (the standard library, GoogleTest, Google Benchmark,
# Qt Widgets) are compiled once per kind of target in a host of their own and reused by every target
# of that kind (by gcc, and by clang in the fuzz build). A precompiled header serves only the flags it
# was made with, so there is a host per kind: libraries (-fPIC), test code (its own optimisation,
# -fPIE) and benchmarks (-fPIE, the build's own optimisation), each without and with Qt Widgets.
# -Winvalid-pch names a target whose flags drift from its host's (it then compiles without the header,
# correct but slow).

option(PRECOMPILED_HEADERS "Precompile the standard library, GoogleTest and Qt headers (GCC, clang)" ON)
if(NOT PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  return()
endif()

set(PCH_STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <exception> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view>
  <system_error> <utility> <vector>)
set(PCH_TEST_HEADERS <gtest/gtest.h>)
# The window tests': nearly all of them drive their windows through Qt Test.
set(PCH_TEST_QT_HEADERS <QTest>)
set(PCH_BENCH_HEADERS <benchmark/benchmark.h>)
set(PCH_QT_HEADERS
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPushButton> <QRadioButton>
  <QTimer> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)

find_package(Qt6 REQUIRED COMPONENTS Widgets Network)

# _pch_host(<name> <kind: library|test|measuring|bench> <qt: OFF|WIDGETS|NETWORK>): an object library of
# one empty source that makes the precompiled header of its kind. A test host on Qt Widgets holds Qt Test
# as well, which reads QT_NETWORK_LIB: NETWORK makes one for the tests that also see Qt Network.
# measuring is test code that measures memory, where its flags are not the other tests' (CMakeLists.txt).
function(_pch_host name kind qt)
  set(source "${CMAKE_BINARY_DIR}/pch/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Host of the precompiled header ${name}.\n")
  add_library(${name} OBJECT "${source}")
  set(headers ${PCH_STANDARD_HEADERS})
  if(kind MATCHES "^(test|measuring)$")
    list(APPEND headers ${PCH_TEST_HEADERS})
    target_link_libraries(${name} PRIVATE GTest::gtest)
    set_target_properties(${name} PROPERTIES PROJECT_TEST_CODE ON)
    if(kind STREQUAL "measuring")
      set_target_properties(${name} PROPERTIES PROJECT_MEASURES_MEMORY ON)
    endif()
  elseif(kind STREQUAL "bench")
    list(APPEND headers ${PCH_BENCH_HEADERS})
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
  endif()
  if(NOT kind STREQUAL "library")
    # Compiled as the executables that use it.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE)
  endif()
  if(qt)
    list(APPEND headers ${PCH_QT_HEADERS})
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    if(kind MATCHES "^(test|measuring)$")
      project_find_qt_test()
      list(APPEND headers ${PCH_TEST_QT_HEADERS})
      target_link_libraries(${name} PRIVATE Qt6::Test)
    endif()
    if(qt STREQUAL "NETWORK")
      target_link_libraries(${name} PRIVATE Qt6::Network)
    endif()
  endif()
  target_compile_options(${name} PRIVATE -Winvalid-pch)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Made without the time and found through its own folder (below), it is the same header in every
    # build folder.
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir")
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

_pch_host(pch_library library OFF)
_pch_host(pch_library_qt library WIDGETS)
_pch_host(pch_test test OFF)
_pch_host(pch_test_qt test WIDGETS)

# Every target of the build below the top folder.
function(_all_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _all_targets("${sub}" found)
    list(APPEND targets ${found})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Which of Qt a target's code is compiled against, from what it links and what the libraries it links
# pass on to their users: a list of WIDGETS (Qt6::Widgets), NETWORK (Qt6::Network) and QT (another Qt
# module), or NONE. Answers are kept, as the graph is walked often.
function(_qt_seen target property out)
  get_property(known GLOBAL PROPERTY _pch_qt_${target}_${property} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY _pch_qt_${target}_${property})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  set(answer NONE)
  set_property(GLOBAL PROPERTY _pch_qt_${target}_${property} NONE)  # libraries may link in a ring
  get_target_property(links ${target} ${property})
  foreach(lib IN LISTS links)
    if(lib STREQUAL "Qt6::Widgets")
      set(seen WIDGETS)
    elseif(lib STREQUAL "Qt6::Network")
      set(seen NETWORK)
    elseif(lib MATCHES "^Qt6::")
      set(seen QT)
    elseif(lib MATCHES "^\\$<|^::@" OR NOT TARGET "${lib}")
      continue()  # a private link of a static library ($<LINK_ONLY:...>) gives its users nothing to compile with
    else()
      get_target_property(imported "${lib}" IMPORTED)
      if(imported)
        continue()
      endif()
      _qt_seen("${lib}" INTERFACE_LINK_LIBRARIES seen)
    endif()
    list(APPEND answer ${seen})
  endforeach()
  list(REMOVE_DUPLICATES answer)
  if(NOT answer STREQUAL "NONE")
    list(REMOVE_ITEM answer NONE)
  endif()
  set_property(GLOBAL PROPERTY _pch_qt_${target}_${property} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

_all_targets("${PROJECT_SOURCE_DIR}" targets)
foreach(target IN LISTS targets)
  if(target MATCHES "^pch_")
    continue()
  endif()
  get_target_property(type ${target} TYPE)
  get_target_property(test ${target} PROJECT_TEST_CODE)
  get_target_property(measures ${target} PROJECT_MEASURES_MEMORY)
  get_target_property(bench ${target} PROJECT_BENCHMARK)
  if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$" AND NOT test)
    set(kind library)
  elseif(test AND measures AND NOT _measuring_test_flags STREQUAL _test_flags)
    set(kind measuring)
  elseif(test)
    set(kind test)
  elseif(bench)
    set(kind bench)
  else()
    continue()  # the program and the build's tools: few files each
  endif()
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(visibility AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    continue()  # clang's precompiled header serves only the symbol visibility it was made with
  endif()
  _qt_seen(${target} LINK_LIBRARIES qt)
  set(widgets OFF)
  set(host pch_${kind})
  if("WIDGETS" IN_LIST qt)
    set(host ${host}_qt)
    set(widgets WIDGETS)
    if(kind MATCHES "^(test|measuring)$" AND "NETWORK" IN_LIST qt)
      set(host ${host}_network)
      set(widgets NETWORK)
    endif()
  elseif(NOT qt STREQUAL "NONE")
    continue()  # the few targets on Qt Gui, Core or Network alone
  endif()
  if(NOT TARGET ${host})  # the hosts that only some builds need
    if(kind STREQUAL "bench")
      find_package(benchmark REQUIRED)
    endif()
    _pch_host(${host} ${kind} ${widgets})
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  target_precompile_headers(${target} REUSE_FROM ${host})
endforeach()
