/*
 * Each binding is a function-local static, constructed at the first call and returned by later
 * ones.
 */
#include "output_libraries.h"

#include "build_paths.h"

namespace OutputLibraries {

const BoundLibrary& TorvixC() {
  static const BoundLibrary library(TORVIXC_LIBRARY);
  return library;
}

const BoundLibrary& SelrixC() {
  static const BoundLibrary library(SELRIXC_LIBRARY);
  return library;
}

}  // namespace OutputLibraries
