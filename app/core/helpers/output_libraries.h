// The analysis output readers' flat wrappers TorvixC (guyed-mast and pole analyses) and SelrixC
// (self-supporting mast analysis), bound by name when first used: their row functions share names
// with the loading-file flat interface (DeleteObj, PoleAssemblySize, MastGeometryAt...), so the
// program never links them. Every user of these two libraries goes through these bindings; a
// library is loaded once and its one reader object is shared by all of them.
#pragma once

#include "bound_library.h"

namespace OutputLibraries {

const BoundLibrary& TorvixC();
const BoundLibrary& SelrixC();

}  // namespace OutputLibraries
