# Each target's sources compiled in batches of sixteen, one file including them all, included after all
# directories are added: the headers they share (GoogleTest, Qt, the project window's state) are
# parsed once a batch and not once a file. A file's helpers in an anonymous namespace must not share a
# name with another file's of its target.
#
# CMake's own unity build includes each source by its absolute path, so a batch compiled in one clone
# misses the compiler cache in every other. These batches include their sources by paths relative to
# the batch file, which lies in the build folder, and are the same in every clone built the same way.

option(UNITY_BUILDS "Compile each target's sources in batches" ON)
set(UNITY_BATCH_SIZE 16 CACHE STRING "Sources of a target compiled together in one batch")
if(NOT UNITY_BUILDS)
  return()
endif()

function(_unity_write target index sources)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch "${binary_dir}/unity/${target}_${index}.cpp")
  # GCC takes the included sources for headers and would warn of every test fixture in an anonymous
  # namespace that a test's class derives from.
  set(content "// Batch ${index} of ${target}'s sources.\n#if defined(__GNUC__) && !defined(__clang__)\n")
  string(APPEND content "#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"\n#endif\n")
  foreach(source IN LISTS sources)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${binary_dir}/unity" OUTPUT_VARIABLE relative)
    string(APPEND content "#include \"${relative}\"\n")
  endforeach()
  # Written only when it changes, so a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}" @ONLY)
  target_sources(${target} PRIVATE "${batch}")
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

function(_unity_batches target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch "")
  set(index 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
      continue()  # another target's objects, headers, resources
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE path)
    get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_tree)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE generated)
    if(skip OR NOT in_tree OR generated)
      continue()
    endif()
    list(APPEND batch "${path}")
    list(LENGTH batch size)
    if(size EQUAL UNITY_BATCH_SIZE)
      _unity_write(${target} ${index} "${batch}")
      math(EXPR index "${index} + 1")
      set(batch "")
    endif()
  endforeach()
  if(batch)
    _unity_write(${target} ${index} "${batch}")
  endif()
endfunction()

function(_unity_all_targets dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    _unity_batches(${target})
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _unity_all_targets("${sub}")
  endforeach()
endfunction()

_unity_all_targets("${PROJECT_SOURCE_DIR}")
