/*
 * Describes the guy-loading record as a list of columns and leaves the copying to ReadLoadsTable,
 * which gets its rows from a source bound by name to the output's size and row calls.
 */
#include "guy_loading_reader.h"

#include "output_readers.h"
#include "reader_engine.h"

#include "torvix/g_structures.h"

#include <cstddef>

namespace {

using loader::Column;
using loader::Int32;
using loader::RealText;
using Guy = torvix::g_structures::GuyLoading;

// The two integers stand between val6 and val7 and shift the numbering: column 7 is val6, but
// column 10 is val7.
constexpr Column kGuyLoadingColumns[] = {
    RealText(1, offsetof(Guy, azim)),  RealText(2, offsetof(Guy, val1)),  RealText(3, offsetof(Guy, val2)),
    RealText(4, offsetof(Guy, val3)),  RealText(5, offsetof(Guy, val4)),  RealText(6, offsetof(Guy, val5)),
    RealText(7, offsetof(Guy, val6)),  Int32(8, offsetof(Guy, int1)),     Int32(9, offsetof(Guy, int2)),
    RealText(10, offsetof(Guy, val7)), RealText(11, offsetof(Guy, val8)), RealText(12, offsetof(Guy, val9)),
};

constexpr loads_report::LoadsTable kGuyLoading{.title = "GUY LOADING", .recordSize = sizeof(Guy),
                                               .columns = kGuyLoadingColumns,
                                               .shading = loads_report::SheetShading::Never};

}  // namespace

namespace loads_report {

bool ReadGuyLoadingTbl(frmPelmora& win, std::int32_t lc) {
  const loader::BoundLoadCaseRows rows(OutputLibraries::TorvixC(), "GuyLoadingSize", "GuyLoadingAt", lc);
  // No row shading is passed, in keeping with the table's SheetShading::Never.
  return ReadLoadsTable(win, kGuyLoading, rows, lc, {});
}

}  // namespace loads_report
