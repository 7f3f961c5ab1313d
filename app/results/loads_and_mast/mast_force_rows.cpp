/*
 * Turns one member-force record into two or three report rows. MastForceRows checks the member
 * kind and the bracing code, takes the places of the values from MastForceRun, and checks these
 * against the record before it builds a row. ForceCells then reads the record by those places, and
 * appendRun gives either values or as many blanks, so that a record's rows keep the same columns.
 * Paired members need a second pass over the run, shifted by one.
 */
#include "mast_force_rows.h"

#include "table_reader.h"

#include <string>
#include <variant>

namespace mast_report {

namespace {

using loader::TableReadError;

constexpr std::int32_t kMaxValueIndex = 8;
constexpr std::int32_t kBracingCodes = 5;
constexpr std::array<const char*, kBracingCodes> kBracingLetters{"S", "Z", "X", "A", "V"};

// Diagonals or horizontals beyond the legs' count come in pairs: two values a place.
bool mastForcePaired(std::int32_t k, std::int32_t d, std::int32_t e, std::int32_t g) {
  return (k == kDiagonals && d < e) || (k == kHorizontals && d < g);
}

CellValue blankCell() { return std::string(); }

// Index 0 is refused too: val[0] is no run value and is read directly as the leading value.
void checkValueIndex(std::int32_t j) {
  if (j < 1 || j > kMaxValueIndex)
    throw TableReadError("Subscript out of range: value index " + std::to_string(j));
}

// The cells of a record's values: v(j) is val(j + 1).
class ForceCells {
public:
  ForceCells(const MastForceRecord& rec, const ForceRun& run) : rec_(rec), run_(run) {}
  CellValue v(std::int32_t j) const { return ShownReal(rec_.val[static_cast<std::size_t>(j)]); }
  // v(from + shift ... to + shift), or as many blanks.
  void appendRun(std::vector<CellValue>& cells, std::int32_t shift, bool blanks) const {
    for (std::int32_t j = run_.from + shift; j <= run_.to + shift; j += run_.step)
      cells.push_back(blanks ? blankCell() : v(j));
  }

private:
  const MastForceRecord& rec_;
  const ForceRun& run_;
};

}  // namespace

double ShownReal(float value) {
  return std::get<double>(loader::CellOf(reinterpret_cast<const unsigned char*>(&value), loader::RealText(0, 0)));
}

// Example: three legs and six diagonals are paired, which gives first 1 and the run 3, 5; shifted
// by one, the other row shows 2, then 4, 6. Four legs with four diagonals give first 4 and the run
// 1, 2, 3.
ForceRun MastForceRun(std::int32_t k, std::int32_t d, std::int32_t e, std::int32_t g) {
  const bool paired = mastForcePaired(k, d, e, g);
  ForceRun run;
  run.to = 3;
  if (d == 3) {
    run.first = 1;
    run.from = (k == kDiagonals && e > 3) || (k == kHorizontals && g > 3) ? 3 : 2;
  } else {
    run.from = 1;
    run.first = paired ? 7 : 4;
  }
  if (paired) {
    run.to = 5;
    run.step = 2;
  }
  // Legs and horizontal bracing replace whatever was worked out above: with three legs, the legs
  // show 1, then 2, 3, and the bracing 3, then 1, 2.
  if (k == kLegs) run = {1, 2, d, 1};
  if (k == kHorizontalBracing) run = {d, 1, d - 1, 1};
  return run;
}

std::vector<ReportRow> MastForceRows(std::int32_t k, const MastForceRecord& rec) {
  if (k < kLegs || k > kHorizontalBracing) throw TableReadError("Invalid member kind " + std::to_string(k));
  if (rec.code1 < 1 || rec.code1 > kBracingCodes)
    throw TableReadError("Subscript out of range: bracing code " + std::to_string(rec.code1));
  const std::int32_t d = rec.code2, e = rec.code3, g = rec.code4;
  const ForceRun run = MastForceRun(k, d, e, g);
  const bool shifted = mastForcePaired(k, d, e, g);
  // The steps between from and to need no test of their own, as both ends are tested; for pairs
  // the ends shifted by one are tested as well.
  for (const std::int32_t j : {run.first, run.from, run.to}) {
    checkValueIndex(j);
    if (shifted) checkValueIndex(j + 1);
  }
  const CellValue bracing = std::string(kBracingLetters[static_cast<std::size_t>(rec.code1 - 1)]);
  const ForceCells values(rec, run);
  const CellValue elev = ShownReal(rec.elev), val1 = ShownReal(rec.val[0]);

  std::vector<ReportRow> rows;
  rows.reserve(3);
  auto& first = rows.emplace_back();
  first.kind = 1;
  if (k == kLegs || k == kDiagonals) {
    first.cells = {blankCell(), elev, blankCell()};
    values.appendRun(first.cells, 0, true);
  } else {
    first.cells = {val1, elev, values.v(run.first)};
    values.appendRun(first.cells, 0, false);
  }

  auto& second = rows.emplace_back();
  if (k == kLegs || k == kDiagonals) {
    second = {2, {val1, bracing, values.v(run.first)}};
    values.appendRun(second.cells, 0, false);
  } else if (k == kHorizontals && shifted) {
    second = {3, {blankCell(), bracing, values.v(run.first + 1)}};
    values.appendRun(second.cells, 1, false);
  } else if (k == kHorizontals) {
    second = {2, {blankCell(), bracing, blankCell()}};
    values.appendRun(second.cells, 1, true);
  } else if (d == 4 && g > 4) {
    second = {3, {values.v(8), bracing, values.v(5), values.v(6), blankCell(), blankCell()}};
  } else {
    second = {2, {blankCell(), bracing}};
    // d is 2 to 8 here, as bracing has first = d and to = d - 1 and both have passed the check;
    // the row gets d + 2 cells like the first.
    second.cells.resize(second.cells.size() + static_cast<std::size_t>(d), blankCell());
  }

  if (k == kDiagonals && shifted) {
    ReportRow third{3, {blankCell(), blankCell(), values.v(run.first + 1)}};
    values.appendRun(third.cells, 1, false);
    rows.push_back(std::move(third));
  }
  return rows;
}

}  // namespace mast_report
