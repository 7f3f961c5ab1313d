// A project with every table the TsTower export writes (lattice, materials, guys, ladders, lines,
// dishes, point loads and their projected areas, wind), metric and imperial, exported and imported
// again: each value the format carries comes back within the file's precision, 0.001 of its unit in
// the project's units, and the names as they were.
#include "tstower_export.h"
#include "file_test.h"
#include "tstower_import.h"

#include "build_paths.h"
#include "guyed_mast_project.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_sheets.h"
#include "table_definitions.h"
#include "tower_model.h"
#include "unit_conversion.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What a compared cell holds: a text, or a number of a unit kind whose tolerance is 0.001 of the
// project's unit, in metres, millimetres, newtons or square metres when the project is imperial.
// A section's size is written in hundredths of a millimetre: half of one is its precision.
enum class Kind { Text, Count, Length, Size, Section, Attachment, Angle, Weight, Force, Area, Speed };

double MetricPerUnit(Kind kind, bool imperial) {
  if (!imperial) return 1;
  switch (kind) {
    case Kind::Length: return 0.3048;
    case Kind::Size:
    case Kind::Section: return 25.4;
    case Kind::Attachment: return 304.8;
    case Kind::Weight: return 4.4482216;
    case Kind::Force: return 4.4482216;
    case Kind::Area: return 0.09290304;
    case Kind::Speed: return 0.44704;
    default: return 1;
  }
}

using Cells = std::vector<std::string>;

// The project's values in metric units; an imperial project holds them divided by the exact
// factors, so that both projects describe one mast.
struct Values {
  bool imperial;
  std::string operator()(double metric, Kind kind) const { return VB::CStr(metric / MetricPerUnit(kind, imperial)); }
};

// A guyed mast of five sections with every appurtenance table. Distances of lines and ladders are
// negative with a top of 0, 0: they follow the face from their bottom, the one position the
// format carries. The dish's shielding, the appurtenances' groups and the top ends are 0.
void FillEquippedMast(frmPelmora& win, bool imperial) {
  const Values v{imperial};
  using K = Kind;
  win.prjName = imperial ? "Mast I" : "Mast M";
  win.prjUnits = imperial ? "I" : "M";
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  Workbook& t = win.bvGenTbls;
  t.SetNumSheets(1);
  const auto section = [&](const char* code, double bottom, double top, double panel) {
    return Cells{code, "3", "0", v(bottom, K::Length), v(top, K::Length), v(1.2, K::Length), v(1.2, K::Length),
                 v(panel, K::Length)};
  };
  tstower_test::AddTable(t, "LATTICE PANEL GEOMETRY",
          {section("A", 0, 6, 1.5), section("V", 6, 12, 1.5), section("X", 12, 18, 2), section("S", 18, 21, 1.5),
           section("Z", 21, 24, 1.5)});
  tstower_test::AddTable(t, "LATTICE MAST MATERIALS",
          {{v(0, K::Length), v(12, K::Length), "1", "2", "3", "0", "0", "0", "0"},
           {v(12, K::Length), v(24, K::Length), "4", "5", "0", "0", "0", "0", "0"}});
  // Imperial sections: 1 3/4 in and 3/4 in rounds, a 2 x 2 x 3/16 in angle.
  const auto type = [&](const char* name, int id, double vertical, double horizontal, double thick) {
    return Cells{name, VB::CStr(id), "1", "0", v(vertical, K::Size), v(horizontal, K::Size), v(thick, K::Size),
                 "0", "0"};
  };
  tstower_test::AddTable(t, "MATERIAL TYPES",
          {type("Angle", 1, 50.8, 50.8, 4.7625), type("Angle", 2, 40, 40, 4), type("Tube", 3, 60.3, 60.3, 4),
           type("Solid Round", 4, 44.45, 44.45, 0), type("Solid Round", 5, 19.05, 19.05, 0)});
  tstower_test::AddTable(t, "MATERIAL PROPERTIES", {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  const auto guy = [&](double elevation, double azimuth, double diameter, double anchorHeight, double radius,
                       double attached, double tension) {
    return Cells{v(elevation, K::Length), VB::CStr(azimuth), "EHS", v(diameter, K::Size), v(anchorHeight, K::Length),
                 v(radius, K::Length), v(attached, K::Attachment), VB::CStr(azimuth), v(tension, K::Force)};
  };
  // The anchor 60.96 m out is 200 ft; the top guys are 5/8 in.
  tstower_test::AddTable(t, "GUY GEOMETRY",
          {guy(8, 0, 9.525, 0, 20, 300, 4.5), guy(8, 120, 9.525, 0, 20, 300, 4.5), guy(8, 240, 9.525, 0, 20, 300, 4.5),
           guy(16, 60, 12.7, 1, 30.48, 400, 6), guy(16, 180, 12.7, 1, 30.48, 400, 6),
           guy(24, 300, 15.875, -0.5, 60.96, 450, 8.25)});
  // Straight up the mast, whose faces keep their width: the one position the format carries.
  tstower_test::AddTable(t, "LADDER GEOMETRY",
          {{v(0, K::Length), v(24, K::Length), v(450, K::Size), v(300, K::Size), v(0.6, K::Length), "200",
            v(0.6, K::Length), "200", "40", "1", "5", "0"}});
  tstower_test::AddTable(t, "TRANSMISSION LINES",
          {{"CX0.875", v(0, K::Length), v(24, K::Length), "4", v(0.4, K::Length), "90", v(0.4, K::Length), "90", "300",
            v(50, K::Size)},
           {"EW59", v(2, K::Length), v(20, K::Length), "1", v(0.5, K::Length), "210", v(0.5, K::Length), "210", "15",
            v(0, K::Size)}});
  tstower_test::AddTable(t, "MICROWAVE PARABOLIC ANTENNAS",
          {{"HP", v(20, K::Length), "45", v(1.8, K::Length), v(0.6, K::Length), "120", "0"},
           {"STD+R", v(12, K::Length), "200", v(1.2, K::Length), v(0.5, K::Length), "300", "0"},
           {"GRID", v(16, K::Length), "330", v(2.4, K::Length), v(0.7, K::Length), "10", "0"}});
  // Front areas of 9.8 m2 make the seven-to-one plate of 7 m that the import gives them.
  tstower_test::AddTable(t, "DISCRETE APPURTENANCES",
          {{v(10, K::Length), "#PA1", v(7, K::Length), v(0.8, K::Length), "60", "150", "90", "0", "0"},
           {v(22, K::Length), "#PA2", v(7, K::Length), v(1.1, K::Length), "250", "320", "90", "0", "0"}});
  const auto area = [&](int id, double weight, double front, double side, double ice) {
    return Cells{VB::CStr(id), "F", v(7, K::Length), v(weight, K::Weight), v(front, K::Area), v(side, K::Area),
                 v(ice, K::Size)};
  };
  tstower_test::AddTable(t, "DISCRETE PROJECTED AREA",
          {area(1, 250, 9.8, 5, 0), area(1, 300, 12, 6, 12.7), area(2, 1112.0554, 9.8, 9.8, 0),
           area(2, 1334.4665, 11, 11, 12.7)});
  win.PrjNOfLC = 2;
  win.bvLCTbls.resize(2);
  win.LCTitles = {"Bare", "Iced"};
  for (Workbook& lc : win.bvLCTbls) lc.SetNumSheets(1);
  tstower_test::AddTable(win.bvLCTbls[0], "LOAD_C1*WIND LOADING", {{"0", v(40, K::Speed), "0", v(0, K::Size)}});
  tstower_test::AddTable(win.bvLCTbls[1], "LOAD_C2*WIND LOADING", {{"0", v(40, K::Speed), "0", v(12.5, K::Size)}});
}

// The values of a table's data rows as texts, column by column.
std::vector<Cells> TableCells(Workbook& book, const std::string& title) {
  std::vector<Cells> rows;
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    if (book.SheetName(s) != title) continue;
    book.SetSheet(s);
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      Cells& row = rows.emplace_back();
      for (std::int32_t c = 1; c <= 12; ++c) row.push_back(book.TextSRC(s, r, c));
    }
  }
  return rows;
}

struct Compared {
  int column;  // from 1
  Kind kind;
};

// Each imported row against the project's row of the same place, the project's in metric units:
// texts equal, numbers within 0.001 of the project's unit.
void ExpectRowsEqual(const std::vector<Cells>& project, const std::vector<Cells>& imported,
                     const std::vector<Compared>& columns, bool imperial, const std::string& table) {
  ASSERT_FALSE(project.empty()) << table;
  ASSERT_EQ(imported.size(), project.size()) << table;
  for (std::size_t r = 0; r < project.size(); ++r)
    for (const Compared& c : columns) {
      const std::string& want = project[r][c.column - 1];
      const std::string& got = imported[r][c.column - 1];
      if (c.kind == Kind::Text) {
        EXPECT_EQ(VB::Trim(got), VB::Trim(want)) << table << " row " << r + 1 << " column " << c.column;
      } else {
        const double tolerance = 0.001 * MetricPerUnit(c.kind, imperial) + 1e-9;
        EXPECT_NEAR(VB::Val(got), VB::Val(want), c.kind == Kind::Section ? std::max(tolerance, 0.005) : tolerance)
            << table << " row " << r + 1 << " column " << c.column;
      }
    }
}

// The model's rows in the columns of the project's tables.
template <class Collection, class Fill>
std::vector<Cells> ModelRows(const Collection& items, Fill fill) {
  std::vector<Cells> rows;
  for (const auto& item : items) rows.push_back(fill(*item));
  return rows;
}

std::string N(double value) { return VB::CStr(value); }

class TablesRoundTrip : public ::testing::TestWithParam<bool> {
protected:
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue{prompter, PROGRAM_DATA_DIR, 0};
  ladrix_test::TempDir workspace;

  // The project exported and the file imported; the metric copy of the project's tables.
  void RoundTrip(frmPelmora& win, TowerModel& model, Workbook& metric) {
    ScriptedWaitDialog wait;
    modExportToTsTower::TsTowerExportRun run{platform::FromPath(workspace.path()), prompter, wait, {},
                                             {PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}};
    modExportToTsTower::ExportToTsTower(win, win.bvLCTbls, run);
    const std::string file = modExportToTsTower::TsTowerFilePath(platform::FromPath(workspace.path()), win);
    model.userAppDir = PROGRAM_DATA_DIR;
    std::string errors;
    ASSERT_TRUE(modImportTsTowerFile::ReadTSTOWERFile(model, platform::FromPath(workspace.path()), file, errors));
    EXPECT_EQ(errors, "");
    for (const std::string& told : prompter.texts()) {
      EXPECT_EQ(told.find("Error"), std::string::npos) << told;
      EXPECT_EQ(told.find("limitation"), std::string::npos) << told;
    }
    metric = win.bvGenTbls.Copy();
    if (win.prjUnits == "I") ConvDataInWB(win, metric, "I", "M", true);
  }
};

TEST_P(TablesRoundTrip, EveryCarriedValueComesBack) {
  const bool imperial = GetParam();
  catalogue.SetUpInputTableInfo();
  frmPelmora win{prompter, catalogue};
  FillEquippedMast(win, imperial);
  GetTblInfoLst(win, "G", 1, win.prjUnits);
  TowerModel model(prompter);
  Workbook metric;
  RoundTrip(win, model, metric);
  if (HasFatalFailure()) return;
  using K = Kind;

  // The sections from the top down, as the import orders them.
  std::vector<Cells> sections = TableCells(metric, "LATTICE PANEL GEOMETRY");
  std::reverse(sections.begin(), sections.end());
  ExpectRowsEqual(sections, ModelRows(model.colMastGeometry, [](const clsMastGeometry& g) {
                    return Cells{g.panelType(), N(g.numoflegs), N(g.numofsubdivision), N(g.bottomelevation),
                                 N(g.topelevation), N(g.fwbottom), N(g.fwTop), N(g.panelheight)};
                  }),
                  {{1, K::Text}, {2, K::Count}, {3, K::Count}, {4, K::Length}, {5, K::Length}, {6, K::Length},
                   {7, K::Length}, {8, K::Length}},
                  imperial, "LATTICE PANEL GEOMETRY");

  // Every member's size: the type the import made for it has the project's dimensions.
  const std::vector<Cells> types = TableCells(metric, "MATERIAL TYPES");
  const auto typeOf = [&](int id) -> Cells {
    for (const Cells& row : types)
      if (VB::Val(row[1]) == id) return {row[4], row[5], row[6]};
    return {};
  };
  const auto importedTypeOf = [&](int id) -> Cells {
    for (const auto& type : model.colMaterialTypes)
      if (type->MatId == id) return {N(type->vertical), N(type->horizontal), N(type->thickness)};
    return {};
  };
  std::vector<Cells> materials = TableCells(metric, "LATTICE MAST MATERIALS");
  std::reverse(materials.begin(), materials.end());
  ASSERT_EQ(model.colMastMaterials.Count(), static_cast<std::int32_t>(materials.size()));
  for (std::size_t k = 0; k < materials.size(); ++k) {
    const clsMastMaterials& got = *model.colMastMaterials.item(static_cast<std::int32_t>(k + 1));
    const std::int16_t ids[] = {got.legmaterialID, got.diagmaterialID, got.horizmaterialID};
    for (int kind = 0; kind < 3; ++kind) {
      const int projectId = static_cast<int>(VB::Val(materials[k][2 + kind]));
      if (projectId == 0) {
        EXPECT_EQ(ids[kind], 0) << k << " " << kind;
        continue;
      }
      ExpectRowsEqual({typeOf(projectId)}, {importedTypeOf(ids[kind])},
                      {{1, K::Section}, {2, K::Section}, {3, K::Section}}, imperial, "MATERIAL TYPES " + N(projectId));
    }
  }

  ExpectRowsEqual(TableCells(metric, "GUY GEOMETRY"), ModelRows(model.colGuyGeometry, [](const clsGuyGeometry& g) {
                    return Cells{N(g.elevation), N(g.guyazimuth), g.guytype, N(g.diameter), N(g.Height),
                                 N(g.Radius), N(g.attachedradius), N(g.attachedazimuth), N(g.inittension)};
                  }),
                  {{1, K::Length}, {2, K::Angle}, {3, K::Text}, {4, K::Size}, {5, K::Length}, {6, K::Length},
                   {7, K::Attachment}, {8, K::Angle}, {9, K::Force}},
                  imperial, "GUY GEOMETRY");

  const std::vector<Cells> ladders = TableCells(metric, "LADDER GEOMETRY");
  ExpectRowsEqual(ladders, ModelRows(model.colLadders, [](const clsladderGeometry& l) {
                    return Cells{N(l.botelev), N(l.TopElev), N(l.rugwidth), N(l.stepdist), N(l.botdist),
                                 N(l.botazim), N(l.topdist), N(l.topazim), N(l.orient)};
                  }),
                  {{1, K::Length}, {2, K::Length}, {3, K::Size}, {4, K::Size}, {5, K::Length}, {6, K::Angle},
                   {7, K::Length}, {8, K::Angle}, {9, K::Angle}},
                  imperial, "LADDER GEOMETRY");
  ASSERT_EQ(model.colLadders.Count(), 1);
  ExpectRowsEqual({typeOf(1)}, {importedTypeOf(model.colLadders.item(1)->matrail)},
                  {{1, K::Section}, {2, K::Section}, {3, K::Section}}, imperial, "the ladder's rails");
  ExpectRowsEqual({typeOf(5)}, {importedTypeOf(model.colLadders.item(1)->matrung)},
                  {{1, K::Section}, {2, K::Section}, {3, K::Section}}, imperial, "the ladder's rungs");

  ExpectRowsEqual(TableCells(metric, "TRANSMISSION LINES"), ModelRows(model.colTxLines, [](const clsTxLines& l) {
                    return Cells{l.txtype, N(l.bottomelevation), N(l.topelevation), N(l.numoflines), N(l.botdist),
                                 N(l.botazim), N(l.topdist), N(l.topazim), N(l.txorientation), N(l.spacing)};
                  }),
                  {{1, K::Text}, {2, K::Length}, {3, K::Length}, {4, K::Count}, {5, K::Length}, {6, K::Angle},
                   {7, K::Length}, {8, K::Angle}, {9, K::Angle}, {10, K::Size}},
                  imperial, "TRANSMISSION LINES");

  ExpectRowsEqual(TableCells(metric, "MICROWAVE PARABOLIC ANTENNAS"),
                  ModelRows(model.colMicrowave, [](const clsMicrowave& d) {
                    return Cells{d.AntennaType, N(d.elevation), N(d.antennaazim), N(d.antennaSize), N(d.polarradius),
                                 N(d.polarazimuth), N(d.shielding)};
                  }),
                  {{1, K::Text}, {2, K::Length}, {3, K::Angle}, {4, K::Length}, {5, K::Length}, {6, K::Angle},
                   {7, K::Count}},
                  imperial, "MICROWAVE PARABOLIC ANTENNAS");

  ExpectRowsEqual(TableCells(metric, "DISCRETE APPURTENANCES"),
                  ModelRows(model.colDiscreteApp, [](const clsDiscreteApp& a) {
                    return Cells{N(a.elevation), a.MatId, N(a.Length), N(a.distance), N(a.azimuth),
                                 N(a.hororient()), N(a.vertorient), N(a.rollorient)};
                  }),
                  {{1, K::Length}, {2, K::Text}, {3, K::Length}, {4, K::Length}, {5, K::Angle}, {6, K::Angle},
                   {7, K::Angle}, {8, K::Angle}},
                  imperial, "DISCRETE APPURTENANCES");

  // The projected areas the table file holds, read from it as the project loads them.
  const auto tableFile = modImportTsTowerFile::TsTowerTableFile(platform::FromPath(workspace.path()),
                                                                modExportToTsTower::TsTowerFilePath(platform::FromPath(workspace.path()), win));
  ASSERT_TRUE(tableFile);
  std::ifstream in(*tableFile, std::ios::binary);
  std::vector<Cells> areas;
  bool inAreas = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "DISCRETE PROJECTED AREA") {
      inAreas = true;
      continue;
    }
    if (!inAreas) continue;
    if (line.find(',') == std::string::npos) break;
    Cells row;
    General::SplitString(line.substr(0, line.find(" //")), ",", row);
    areas.push_back(row);
  }
  ExpectRowsEqual(TableCells(metric, "DISCRETE PROJECTED AREA"), areas,
                  {{1, K::Count}, {2, K::Text}, {3, K::Length}, {4, K::Weight}, {5, K::Area}, {6, K::Area},
                   {7, K::Size}},
                  imperial, "DISCRETE PROJECTED AREA");

  // The bare wind of the first load case, then the ice of the second, from every direction.
  ASSERT_EQ(model.colWindLoading.Count(), 24);
  std::vector<Workbook> cases;
  for (const Workbook& lc : win.bvLCTbls) {
    cases.push_back(lc.Copy());
    if (imperial) ConvDataInWB(win, cases.back(), "I", "M", true);
  }
  EXPECT_NEAR(model.colWindLoading.item(1)->windspeed, VB::Val(TableCells(cases[0], "LOAD_C1*WIND LOADING")[0][1]),
              0.001 * MetricPerUnit(K::Speed, imperial));
  EXPECT_NEAR(model.colWindLoading.item(13)->iceradius, VB::Val(TableCells(cases[1], "LOAD_C2*WIND LOADING")[0][3]),
              0.001 * MetricPerUnit(K::Size, imperial));
}

INSTANTIATE_TEST_SUITE_P(MetricAndImperial, TablesRoundTrip, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Imperial" : "Metric"; });

}  // namespace
