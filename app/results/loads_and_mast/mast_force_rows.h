// The rows that one record of a self-supporting mast's member forces gives in its report table. How
// many values a row shows, and which, follows from the member kind and the panel's codes: the
// number of legs, of diagonals and of horizontals decide where a record's eight values go.
#pragma once

#include "reader_engine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mast_report {

// Member kinds of the force tables.
inline constexpr std::int32_t kLegs = 1, kDiagonals = 2, kHorizontals = 3, kHorizontalBracing = 4;

// One member-force record as the mast output gives it: val[0] is val1 ... val[8] val9; code1 is the
// bracing, code2 the panel's legs, code3 its diagonals, code4 its horizontals. A row shows only
// some of the values, each turned into a cell when it is placed.
struct MastForceRecord {
  float elev = 0.0f;
  std::array<float, 9> val{};
  std::int32_t code1 = 0, code2 = 0, code3 = 0, code4 = 0;
};

// A real of the output as the report shows it: its text of 7 significant digits read back.
double ShownReal(float value);

using loads_report::ReportRow;

// Where a record's values v(1) ... v(8) (val2 ... val9) go: v(first) first, then the run from,
// from + step, ... up to to.
struct ForceRun {
  std::int32_t first = 0, from = 0, to = 0, step = 1;
};

ForceRun MastForceRun(std::int32_t k, std::int32_t d, std::int32_t e, std::int32_t g);

// The record's rows in order. Throws loader::TableReadError for a member kind outside 1 to 4, a
// bracing code outside 1 to 5 or a value index outside 1 to 8, before any value is read.
std::vector<ReportRow> MastForceRows(std::int32_t k, const MastForceRecord& rec);

}  // namespace mast_report
