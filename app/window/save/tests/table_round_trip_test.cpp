// Lattice projects of the standards G, C12 and U with every appurtenance, geometry, material and
// connection table filled: saved by the driver and read back by the loader, the tables come back.
#include "save_fixture.h"

#include "antenna_readers.h"
#include "area_and_ladder_readers.h"
#include "lattice_readers.h"
#include "line_and_mount_readers.h"
#include "material_readers.h"
#include "resistance_readers.h"
#include "save_driver.h"
#include "table_sections.h"
#include "vb_rules.h"

#include <cmath>
#include <functional>

namespace save_test {
namespace {

// The driver's other families: this folder's sections, nothing for the load cases.
struct SectionSteps : save::SaveSteps {
  // The three table steps hand the driver's run and state straight to this folder's section
  // writers, so the round trip covers the real writers and only the load case, inspection and
  // cable steps are stubbed.
  void AntennaTables(const save::SaveRun& run, save::SaveState& state) override {
    save::WriteAntennaSection(run, state);
  }
  void StructureTables(const save::SaveRun& run, save::SaveState& state, bool location) override {
    save::WriteStructureSection(run, state, location);
  }
  void AppurtenanceTables(const save::SaveRun& run, save::SaveState& state) override {
    save::WriteAppurtenanceSection(run, state);
  }
  void FillEmptyLCTblsFromGen(frmPelmora&) override {}
  void LoadCaseTables(const save::SaveRun&, save::SaveState&, std::int32_t, Workbook&) override {}
  void GenerateInspectionResults(frmPelmora&) override {}
  std::int16_t CableNetworkSave(frmPelmora&, const save::SaveEnvironment&, const std::string&, bool, bool, bool, bool,
                                bool, std::string&, std::int16_t) override {
    return -1;
  }
};

using Row = std::vector<Given>;
using Reader = std::function<bool(frmPelmora&)>;

// One sheet of the round trip: its rows are put in the window before the save and are also the
// expected values after it. A table with compared = false is still saved but never read back. One
// with newerOnly is filled under U too, and must then come back with no rows.
struct Table {
  const char* title;
  std::vector<std::int16_t> kinds;
  std::vector<Row> rows;
  Reader read;
  bool newerOnly = false;  // the G group's tables
  bool compared = true;    // false: there for the other tables only (materials, another family's)
};

// Wraps the literal so that the cell surely holds the std::string alternative, which KindsOf and
// SameCell test for.
Given T(const char* s) { return std::string(s); }

// Derives the column kinds from one row: text where the cell holds a string, real elsewhere, and
// real for columns beyond the row's end. The row must not be longer than cols, because k is
// indexed by the row's position. A number given as text, such as "12", makes a text column.
std::vector<std::int16_t> KindsOf(const Row& row, std::size_t cols) {
  std::vector<std::int16_t> k(cols, kRealCol);
  for (std::size_t i = 0; i < row.size(); ++i)
    if (std::holds_alternative<std::string>(row[i])) k[i] = kTextCol;
  return k;
}

// Builds the sheets in the order in which the test fills them and later reads them. The lambdas
// capture s by value because the readers run after this call has returned and the caller's
// temporary string is gone.
std::vector<Table> Tables(const std::string& s) {
  // The old standards' lines have an eleventh column.
  const auto line = [old = s == "U"](Row r) {
    // Under U a line row of ten cells grows to eleven, with 4.0 last; under G and C12 it stays at
    // ten. The test takes column count and expected cells from the row itself, so both follow.
    if (old) r.push_back(4.0);
    return r;
  };
  // Number 12 of the two material sheets recurs as the text "12" in the mast materials and
  // discrete appurtenance rows. Sheets with two rows, at 10 and 60, also check that row order is
  // kept.
  return {
      {"MATERIAL TYPES", {}, {{T("PIPE"), 12.0, 1.0, 0.0, 2.0, 2.0, 0.1, 0.1, 0.0, 0.0, 0.0}},
       [](frmPelmora& w) { return ReadMatTypesGTbl(w, true); }, false, false},
      {"MATERIAL PROPERTIES", {}, {{12.0, 29000.0, 0.49, 58.0, 36.0, 6.5e-6}},
       [](frmPelmora& w) { return ReadMatPropertTbl(w, true); }, false, false},
      {"LATTICE PANEL GEOMETRY", {}, {{T("X"), 3.0, 2.0, 0.0, 20.0, 5.0, 4.0, 5.0}},
       [](frmPelmora& w) { return ReadMastGeometryTbl(w, true); }},
      {"PLAN BRACING", {}, {{T("MW"), 10.0, 1.0, 2.0, 11.0, 12.0, 13.0, 14.0, 15.0, 1.0}}, ReadPlanBracingTbl},
      {"LATTICE ELEMENTS", {}, {{5.0, T("XA"), 3.0, 0.0, 5.0, 4.0, 1.0, 2.0, 3.0}}, ReadTrussLegTbl},
      {"LATTICE MAST MATERIALS", {}, {{0.0, 20.0, T("12"), T("TC3"), T("12"), T("0"), T("0"), T("0"), T("0")}},
       [](frmPelmora& w) { return ReadPanelPropTbl(w, "LATTICE MAST MATERIALS"); }},
      {"BOLT LINES", {}, {{1.0, 2.0, 0.5, 0.75, 1.0, 1.5}}, ReadBoltLinesTbl},
      {"BOLT GROUPS", {}, {{1.0, 1.0, 2.0, 3.0, 4.0, 5.0}}, ReadBoltGroupsTbl},
      {"LAP SPLICE", {}, {{1.0, 3.0, 1.5, T("B1"), T("B2")}}, ReadLapSpliceTbl},
      {"TOWER COMPONENTS", {}, {{3.0, 12.0, 0.0, 10.0, T("Y"), T("B1"), T("B1"), T("B1"), 1.5, T("L1"), T("L1")}},
       ReadTowerComponentsTbl},
      {"LINEAR PROJECTED AREA", {}, {{1.0, T("R"), 1.0, 2.0, 3.0, 4.0, 5.0, 0.0}}, ReadLinearByCaAaTbl},
      {"DISCRETE PROJECTED AREA", {}, {{2.0, T("F"), 1.0, 2.0, 3.0, 4.0, 0.0, 7.0}}, ReadAntennaByCaAaTbl},
      {"LADDER GEOMETRY OFFSET", {},
       {{1.0, 10.0, 1.5, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 3.0, 4.0, 5.0},
        {1.0, 60.0, 1.5, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 3.0, 4.0, 5.0}},
       ReadLadderOffsetTbl},
      {"LADDER GEOMETRY", {}, {{5.0, 60.0, 1.5, 1.0, 2.0, 45.0, 2.0, 45.0, 90.0, 3.0, 4.0, 5.0}},
       [s](frmPelmora& w) { return ReadLadderTbl(w, s); }},
      {"TRANSMISSION LINE CLUSTERS", {}, {{1.0, T("LDF4"), 3.0, 0.5, 0.0, 0.0, 0.0, 0.0}}, ReadTXLineClusterTbl,
       true},
      {"TRANSMISSION LINES OFFSET", {}, {line({1.0, T("LDF4"), 10.0, 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5}),
        line({1.0, T("LDF4"), 60.0, 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5})},
       [s](frmPelmora& w) { return ReadTXLineOffsetTbl(w, s); }},
      {"TRANSMISSION LINES", {}, {line({T("LDF4"), 0.0, 40.0, 2.0, 2.5, 30.0, 2.5, 30.0, 0.0, 0.5})}, [s](frmPelmora& w) { return ReadTXLineTbl(w, s); }},
      {"DISCRETE APPURTENANCES OFFSET", {}, {{10.0, T("12"), 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 3.0}},
       [](frmPelmora& w) { return ReadOtherMountOffsetTbl(w, "DISCRETE APPURTENANCES OFFSET"); }},
      {"DISCRETE APPURTENANCES", {}, {{12.0, T("12"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 7.0}},
       [](frmPelmora& w) { return ReadOtherMountTbl(w, "DISCRETE APPURTENANCES"); }},
      {"SHROUDS", {}, {{10.0, 20.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}}, ReadShroudsTbl, true},
      {"MICROWAVE PARABOLIC ANTENNAS OFFSET", {}, {{T("HP6"), 50.0, 45.0, 6.0, 0.0, 1.0, 0.0, 0.0, 0.5}},
       ReadAntennasOffsetTbl},
      {"MICROWAVE PARABOLIC ANTENNAS", {}, {{T("HP6"), 50.0, 45.0, 6.0, 2.0, 90.0, 0.5}}, ReadAntennasTbl},
      {"PASSIVE REFLECTORS OFFSET", {}, {{20.0, T("A"), 1.0, 2.0, 0.0, 1.0, 0.0, 0.0, 7.0, 8.0, 9.0}},
       ReadReflectorsOffsetTbl},
      {"PASSIVE REFLECTORS", {}, {{20.0, T("A"), 1.0, 2.0, 3.0, 130.0, 10.0, 8.0, 9.0}}, ReadReflectorsTbl},
      {"ANTENNAS OFFSET", {}, {{7.0, 30.0, T("PANEL A"), 4.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0}},
       ReadPanelAntennasOffTbl, true},
      {"ANTENNAS", {}, {{7.0, 30.0, T("PANEL A"), 4.0, 30.0, 5.0, 6.0, 7.0, 1.0, 2.0}}, ReadPanelAntennasTbl, true},
      {"ANTENNA MOUNTS OFFSET", {}, {{9.0, 30.0, T("MOUNT"), 4.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 3.0}},
       ReadAntennaMountOffTbl, true},
      {"ANTENNA MOUNTS", {}, {{9.0, 30.0, T("MOUNT"), 4.0, 30.0, 5.0, 6.0, 7.0, 2.0}}, ReadAntennaMountTbl, true},
  };
}

// Compares with a tolerance of 1e-4, relative above 1 and absolute below: 60 may be off by less
// than 0.006, 0.5 by less than 0.0001. An expected number never matches a cell that came back as
// text.
bool SameCell(const Given& want, const CellValue& got) {
  if (const auto* d = std::get_if<double>(&want)) {
    const auto* g = std::get_if<double>(&got);
    return g && std::fabs(*g - *d) < 1e-4 * std::max(1.0, std::fabs(*d));
  }
  // std::get throws if the expected cell is empty, so rows in Tables must hold a number or a text
  // in each cell.
  const std::string text = std::get<std::string>(want);
  if (const auto* g = std::get_if<std::string>(&got)) return *g == text;
  const auto* g = std::get_if<double>(&got);
  // A text such as "12" may come back as the number 12 and still match, here without tolerance.
  // IsNumeric stands first so that CDbl is not asked to convert something like "XA".
  return g && VB::IsNumeric(text) && *g == VB::CDbl(text);
}

struct RoundTrip : SaveWindow, ::testing::WithParamInterface<std::pair<const char*, std::int32_t>> {
  // Held by the fixture because the save environment keeps just a pointer to it.
  SectionSteps steps;
};

TEST_P(RoundTrip, EveryTableComesBack) {
  const auto [standard, number] = GetParam();
  win.prjStandard = standard;
  win.PrjTowerType = 1;
  const bool newer = std::string(standard) != "U";
  auto tables = Tables(standard);
  // All sheets are filled before one single save, so the tables are written side by side into the
  // same file and a writer that disturbs another's rows shows up.
  for (auto& t : tables) {
    const std::size_t cols = t.rows.front().size();
    AddTable(t.title, KindsOf(t.rows.front(), cols));
    for (std::size_t r = 0; r < t.rows.size(); ++r)
      PutRow(t.title, static_cast<std::int32_t>(r + 1), t.rows[r], "row " + std::to_string(r + 1));
  }
  const std::string target = InDir("project.krx");
  save::SaveEnvironment env{.UserAppDir = refsText, .ProgramFolder = refsText, .wait = &wait, .steps = &steps};
  std::string message;
  // The last prompt text is added to the failure message; back() on an empty list would be
  // undefined, hence the check.
  ASSERT_EQ(CreatePLMF(win, env, target, false, true, true, false, false, message, 0), 0)
      << (prompter.texts().empty() ? "" : prompter.texts().back());
  // Reopen takes no name, so path must point at the driver's file first.
  path = target;
  Reopen();
  for (auto& t : tables) {
    if (!t.compared) continue;
    SCOPED_TRACE(t.title);
    // Without this the rows put in before the save would still be there, and the comparison would
    // pass even if the reader did nothing.
    ClearRows(t.title);
    // A failed reader ends the whole test, so the tables after it go unchecked in that run.
    ASSERT_TRUE(t.read(win));
    if (t.newerOnly && !newer) {
      EXPECT_EQ(Rows(t.title), 0);
      continue;
    }
    EXPECT_EQ(Rows(t.title), static_cast<std::int32_t>(t.rows.size()));
    // The count was already reported as wrong; going on would compare cells of rows that may not
    // exist.
    if (Rows(t.title) != static_cast<std::int32_t>(t.rows.size())) continue;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      const auto got = RowCells(t.title, static_cast<std::int32_t>(r + 1),
                                static_cast<std::int32_t>(t.rows[r].size()));
      for (std::size_t c = 0; c < t.rows[r].size(); ++c)
        EXPECT_TRUE(SameCell(t.rows[r][c], got[c])) << "row " << r + 1 << " column " << c + 1;
      // The comment carries the row's number, so swapped rows are caught even where their cells
      // are alike.
      EXPECT_EQ(CommentOf(t.title, static_cast<std::int32_t>(r + 1)), "row " + std::to_string(r + 1));
    }
  }
  // The streamed text is evaluated only when the expectation fails, so front() is not called on a
  // quiet run.
  EXPECT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
}

INSTANTIATE_TEST_SUITE_P(Standards, RoundTrip,
                         ::testing::Values(std::pair{"G", 2}, std::pair{"C12", 6}, std::pair{"U", 1}));

}  // namespace
}  // namespace save_test
