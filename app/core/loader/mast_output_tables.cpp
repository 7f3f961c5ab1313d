// The mast analysis output's own geometry record (the loading-file library has a record of the same
// name and another layout).
#include "lattice_readers.h"

#include "selrix/g_structures.h"

#include <cstddef>

namespace loader {

namespace {

using Output = selrix::g_structures::MastGeometry;

constexpr Column kMastOutputGeometry[] = {
    Text(1, Cell::TextClean, offsetof(Output, label), sizeof(Output::label)),
    Int32(2, offsetof(Output, num)),
    Real(3, offsetof(Output, val2)),
    Real(4, offsetof(Output, val1)),
    Real(5, offsetof(Output, val3)),
    Real(6, offsetof(Output, val4)),
    Real(7, offsetof(Output, val5)),
};

}  // namespace

const TableDecl kMastOutputGeometryTable{.title = "MAST GEOMETRY", .recordSize = sizeof(Output), .hasComment = false,
                                         .columns = kMastOutputGeometry, .repType = 2, .trapsErrors = false};

}  // namespace loader
