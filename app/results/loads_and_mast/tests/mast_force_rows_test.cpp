/*
 * Checks how one mast force record becomes report rows, by comparing whole rows cell by cell with
 * expected ones. A numbered record is built first, so that a value in the wrong column or row
 * shows up as the wrong number. The same record builder then serves the check of how values are
 * rounded and the check that bad codes are refused. One further test looks at the index run that
 * picks values for the leg columns.
 */
#include "mast_force_rows.h"

#include "table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mast_report::MastForceRecord;
using mast_report::ReportRow;
using mast_report::MastForceRows;

// Exact in single precision, as are the whole numbers in the values, so the cells can be compared
// for equality after the float fields are widened.
constexpr double kElev = 55.0;
// valN of the fixture record holds 100 + N, so a cell tells which field it shows.
CellValue V(int n) { return 100.0 + n; }
// A cell without a value is expected to hold empty text, not zero.
CellValue Blank() { return std::string(); }
CellValue Text(const char* t) { return std::string(t); }
const CellValue E = kElev;

// d, e and g land in code2, code3 and code4: the numbers of legs, diagonals and horizontals in the
// cases below. val counts from zero, so V(1) is val[0].
MastForceRecord record(std::int32_t code1, std::int32_t d, std::int32_t e, std::int32_t g) {
  MastForceRecord rec;
  rec.elev = static_cast<float>(kElev);
  for (std::size_t i = 0; i < rec.val.size(); ++i) rec.val[i] = 100.0f + static_cast<float>(i + 1);
  rec.code1 = code1;
  rec.code2 = d;
  rec.code3 = e;
  rec.code4 = g;
  return rec;
}

struct RowsCase {
  const char* name;
  std::int32_t k, code1, d, e, g;
  std::vector<ReportRow> rows;
};

// A row has d + 2 cells: two leading ones, then one for each leg. With four legs the last value of
// a run comes first: eight diagonals give V(8), V(2), V(4), V(6) and, one index further, V(9),
// V(3), V(5), V(7). Six diagonals of three legs keep their order: V(2), V(4), V(6).
TEST(MastForceRows, PanelCodesPlaceTheValues) {
  const CellValue S = Text("S"), Z = Text("Z"), _ = Blank();
  const std::vector<RowsCase> cases{
      {"eight diagonals of four legs", 2, 1, 4, 8, 0,
       {{1, {_, E, _, _, _, _}}, {2, {V(1), S, V(8), V(2), V(4), V(6)}}, {3, {_, _, V(9), V(3), V(5), V(7)}}}},
      {"four diagonals of four legs", 2, 1, 4, 4, 0,
       {{1, {_, E, _, _, _, _}}, {2, {V(1), S, V(5), V(2), V(3), V(4)}}}},
      {"six diagonals of three legs", 2, 1, 3, 6, 0,
       {{1, {_, E, _, _, _}}, {2, {V(1), S, V(2), V(4), V(6)}}, {3, {_, _, V(3), V(5), V(7)}}}},
      {"legs of a three-legged panel", 1, 1, 3, 0, 0, {{1, {_, E, _, _, _}}, {2, {V(1), S, V(2), V(3), V(4)}}}},
      {"more horizontals than legs", 3, 1, 4, 0, 8,
       {{1, {V(1), E, V(8), V(2), V(4), V(6)}}, {3, {_, S, V(9), V(3), V(5), V(7)}}}},
      {"as many horizontals as legs, Z bracing", 3, 2, 4, 0, 4,
       {{1, {V(1), E, V(5), V(2), V(3), V(4)}}, {2, {_, Z, _, _, _, _}}}},
      {"three-legged horizontals", 3, 1, 3, 0, 3, {{1, {V(1), E, V(2), V(3), V(4)}}, {2, {_, S, _, _, _}}}},
      {"bracing of four legs, more horizontals", 4, 1, 4, 0, 8,
       {{1, {V(1), E, V(5), V(2), V(3), V(4)}}, {3, {V(9), S, V(6), V(7), _, _}}}},
      {"bracing of four legs, four horizontals", 4, 1, 4, 0, 4,
       {{1, {V(1), E, V(5), V(2), V(3), V(4)}}, {2, {_, S, _, _, _, _}}}},
      {"bracing of three legs", 4, 1, 3, 0, 3, {{1, {V(1), E, V(4), V(2), V(3)}}, {2, {_, S, _, _, _}}}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ReportRow> rows = MastForceRows(c.k, record(c.code1, c.d, c.e, c.g));
    // Must be an ASSERT: the loop below indexes the expected rows by the actual count.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].kind, c.rows[r].kind) << "row " << r + 1;
      EXPECT_EQ(rows[r].cells, c.rows[r].cells) << "row " << r + 1;
    }
  }
}

// A value shows its text of 7 significant digits read back, not the single's exact value: 12.3f is
// 12.30000019073486328125 and shows 12.3; 0.1f shows 0.1, 1.1f 1.1, 2.675f 2.675; 1234.5678f is
// 1234.5677490234375 and shows 1234.568. Legs of a three-legged panel (run v(2) to v(3) after v(1)).
TEST(MastForceRows, ValuesShowTheirSevenDigitText) {
  MastForceRecord rec = record(1, 3, 0, 0);
  rec.elev = 12.3f;
  rec.val[0] = 0.1f;
  rec.val[1] = 1.1f;
  rec.val[2] = 2.675f;
  rec.val[3] = 1234.5678f;
  const std::vector<ReportRow> rows = MastForceRows(1, rec);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells, (std::vector<CellValue>{Blank(), 12.3, Blank(), Blank(), Blank()}));
  EXPECT_EQ(rows[1].cells, (std::vector<CellValue>{0.1, Text("S"), 1.1, 2.675, 1234.568}));
}

// The run holds indexes into val from zero: 7, then 1, 3, 5, which are V(8), V(2), V(4), V(6) of
// the eight-diagonal case above.
TEST(MastForceRun, DiagonalsOfTheExample) {
  const mast_report::ForceRun run = mast_report::MastForceRun(2, 4, 8, 0);
  EXPECT_EQ(run.first, 7);
  EXPECT_EQ(run.from, 1);
  EXPECT_EQ(run.to, 5);
  EXPECT_EQ(run.step, 2);
}

TEST(MastForceRows, CodesOutsideTheirRangeAreErrors) {
  struct Bad {
    const char* name;
    std::int32_t k, code1, d, e, g;
  };
  // The first three cases each differ in a single code from a case that gives rows above, so that
  // code alone must cause the error.
  const std::vector<Bad> cases{
      {"bracing code 0", 2, 0, 4, 8, 0}, {"bracing code 6", 1, 6, 3, 0, 0},  {"nine legs", 1, 1, 9, 0, 0},
      {"bracing of no legs", 4, 1, 0, 0, 0}, {"bracing of nine legs", 4, 1, 9, 0, 9}, {"member kind 5", 5, 1, 4, 4, 4},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    // Another exception type fails the test too, as does returning rows.
    EXPECT_THROW(MastForceRows(c.k, record(c.code1, c.d, c.e, c.g)), loader::TableReadError);
  }
}

}  // namespace
