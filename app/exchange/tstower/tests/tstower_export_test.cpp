#include "build_paths.h"
#include "file_test.h"
#include "fixed_catalogue.h"
#include "panel_walk.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "sections_table.h"
#include "shape_designation.h"
#include "table_sheets.h"
#include "ladrix_test/temp_dir.h"
#include "tstower_export.h"
#include "tstower_writers.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace {

using namespace modExportToTsTower;
using tstower_test::AddTable;
using tstower_test::Row;

std::vector<std::vector<std::string>> Records(const std::string& text, std::string_view head) {
  std::vector<std::vector<std::string>> records;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '*') {
      inside = line == head;
      continue;
    }
    if (!inside) continue;
    std::vector<std::string> fields;
    std::string field;
    for (std::istringstream f(line); std::getline(f, field, '`');) fields.push_back(field);
    if (!line.empty() && line.back() == '`') fields.emplace_back();
    records.push_back(fields);
  }
  return records;
}

struct Project : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  void SetUp() override {
    win.prjName = "Mast A";
    win.prjUnits = "M";
    win.PrjTowerType = 1;
    win.bvGenTbls.SetNumSheets(1);
  }
  // The sections table built from these geometry rows.
  void Geometry(std::initializer_list<Row> rows) {
    AddTable(win.bvGenTbls, "LATTICE PANEL GEOMETRY", rows);
    ASSERT_EQ(CreateMastGeomSect(win.bvGenTbls, prompter), 0);
    BreakMastGeomToSect(win.bvGenTbls, prompter);
  }
  std::vector<std::vector<double>> SectionRows() {
    Workbook& b = win.bvGenTbls;
    const std::int32_t s = b.NumSheets();
    std::vector<std::vector<double>> rows;
    b.SetSheet(s);
    for (std::int32_t r = 1; r <= b.MaxRow(); ++r) rows.push_back({b.NumberSRC(s, r, 4), b.NumberSRC(s, r, 5)});
    return rows;
  }
  TsTowerText Write(void (*writer)(const TsTowerSource&, TsTowerText&)) {
    TsTowerText out;
    writer(TsTowerSource{win, win.bvGenTbls, {}, {PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}}, out);
    return out;
  }
};

TEST(TsRecord, ValuesTakeTheirFileForms) {
  TsTowerText out;
  TsRecord r;
  r.Double(static_cast<float>(30.48)).Single(30.48f).Single(0.00001f).Whole(-3).Flag(true).Text("a`b\r\nc", out);
  EXPECT_EQ(r.Joined(), "30.4799995422363`30.48`1E-05`-3`True`a b  c");
  EXPECT_EQ(out.warnings.size(), 1u);
  // Whole numbers at the ends of their range; another record's fields follow with one backquote.
  TsRecord tail, none;
  tail.Fixed("x").Fixed("");
  TsRecord w;
  w.Fields(none).Whole(-32768).Whole(32767).Whole(0).Fields(none).Fields(tail).Fixed("y");
  EXPECT_EQ(w.Joined(), "-32768`32767`0`x``y");
  TsRecord first;
  first.Fields(tail).Fixed("z");
  EXPECT_EQ(first.Joined(), "x``z");
}

TEST_F(Project, SectionsTableSplitsLongRowsAndKeepsNearSectionHeightOnesWhole) {
  struct Case {
    const char *bottom, *top, *panel;
    std::vector<std::vector<double>> sections;
  } cases[] = {
      {"0", "30", "1.5", {{0, 9}, {9, 18}, {18, 27}, {27, 30}}},
      {"0", "5.2", "1.5", {{0, static_cast<float>(5.2)}}},
      {"0", "5", "1.5", {{0, 4.5}}},  // split: one section of three panels
      {"0", "12", "3", {{0, 12}}},
      {"0", "1", "3", {{0, 1}}},  // no whole panel: the row stays one section
  };
  for (const Case& c : cases) {
    SetUp();
    win.bvGenTbls.SetNumSheets(1);
    Geometry({{"A", "3", "0", c.bottom, c.top, "2", "1", c.panel}});
    EXPECT_EQ(SectionRows(), c.sections) << c.top << "/" << c.panel;
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Project, SectionsTableSkipsCommentRowsAndStopsAtAZeroPanelHeight) {
  AddTable(win.bvGenTbls, "LATTICE PANEL GEOMETRY",
           {{"A", "3", "0", "0", "6", "2", "1", "1.5"}, {"A", "3", "0", "6", "12", "2", "1", "1.5"},
            {"A", "3", "0", "12", "18", "2", "1", "0"}, {"A", "3", "0", "18", "24", "2", "1", "1.5"}});
  win.bvGenTbls.SetSelection(3, 1, 3, 1);
  win.bvGenTbls.SetFont({.Color = WorkbookColor::Comment});
  ASSERT_EQ(CreateMastGeomSect(win.bvGenTbls, prompter), 0);
  BreakMastGeomToSect(win.bvGenTbls, prompter);
  EXPECT_EQ(SectionRows(), (std::vector<std::vector<double>>{{0, 6}, {0, 0}}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find("BreakMastGeomToSect"), std::string::npos);
  DeleteMastGeomSect(win.bvGenTbls);
  EXPECT_EQ(win.bvGenTbls.NumSheets(), 2);
}

// The blank row the grid appends below the last one typed (Enter on the last row) is no geometry:
// it is passed over as a comment row is, and the rows after it are split as usual.
TEST_F(Project, SectionsTablePassesOverBlankRows) {
  Geometry({{"A", "3", "0", "0", "6", "2", "1", "1.5"},
            {"", "", "", "", "", "", "", ""},
            {"A", "3", "0", "6", "12", "2", "1", "1.5"},
            {"", "", "", "", "", "", "", ""}});
  EXPECT_EQ(SectionRows(), (std::vector<std::vector<double>>{{0, 6}, {6, 12}}));
  EXPECT_TRUE(prompter.prompts().empty()) << prompter.prompts()[0].text;
}

TEST_F(Project, SectionsDataCountsPanelsRoundingHalvesUp) {
  Geometry({{"A", "3", "0", "0", "6", "2", "1", "1.5"},     {"A", "3", "0", "6", "12", "2", "1", "1.6"},
            {"A", "3", "0", "12", "18", "2", "1", "1.7"},   {"A", "3", "0", "18", "24", "2", "1", "1.2"},
            {"A", "3", "0", "30.48", "36.576", "2", "1", "1.5"}, {"A", "3", "0", "40", "42.25", "1", "1", "1.5"}});
  const auto records = Records(Write(&ExportSectionData).text, "*SECTIONS DATA");
  ASSERT_EQ(records.size(), 6u);
  const char* panels[] = {"4", "4", "4", "5", "4", "2"};
  for (std::size_t k = 0; k < records.size(); ++k) {
    ASSERT_EQ(records[k].size(), 34u);
    EXPECT_EQ(records[k][0], VB::CStr(static_cast<int>(k + 1)));
    EXPECT_EQ(records[k][11], panels[k]) << k;
    EXPECT_EQ(records[k][33], "True");
  }
  EXPECT_EQ(records[4][2], "6.09600067138672");
  EXPECT_EQ(records[4][3], "30.4799995422363");
  EXPECT_EQ(records[0][4], "6");
}

TEST_F(Project, TowerDataAndProjectData) {
  Geometry({{"A", "4", "0", "20", "40", "1", "0.8", "2"}, {"A", "4", "0", "0", "20", "2", "1", "2.5"}});
  AddTable(win.bvGenTbls, "GUY GEOMETRY", {{"30"}, {"30.008"}, {"30.016"}, {""}, {"45"}, {"60"}});
  win.bvGenTbls.SetSelection(6, 1, 6, 1);
  win.bvGenTbls.SetFont({.Color = WorkbookColor::Comment});
  const std::string text = Write(&ExportTowerData).text;
  const auto records = Records(text, "*TOWER DATA");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(text, "*TOWER DATA\r\n40`40`2.5`2`0.8`4`Square`4`3`0\r\n");
  // 30.016 begins a level of its own; the empty row and the comment row are no guys.

  win.PrjInstaller = "";
  win.PrjLocation = "North`Hill";
  const std::string proj = Write(&ExportProjData).text;
  EXPECT_EQ(proj, "*PROJECT DATA\r\nMast A\r\n\r\n\r\nNorth Hill\r\n 0 \r\nTORVALEER\r\n\r\n");
}

TEST_F(Project, GuyLevelsCountTheirGuysAndSkipCommentAndEmptyRows) {
  // Type, diameter (mm) and anchor radius: three guys at 30 m, a comment row, an empty row, three at
  // 60 m, a lone top guy of a type the database does not hold.
  AddTable(win.bvGenTbls, "GUY GEOMETRY",
           {{"30", "0", "EHS", "12.7", "0", "25"}, {"30", "120", "EHS", "12.7", "0", "25"},
            {"30.008", "240", "EHS", "12.7", "0", "25"}, {"45", "0", "EHS", "9.5", "0", "40"}, {""},
            {"60", "0", "EHS", "28.575", "0", "50"}, {"60", "120", "EHS", "28.575", "0", "50"},
            {"60", "240", "EHS", "28.575", "0", "50"}, {"75", "0", "X", "12.7", "0", "60"}});
  win.bvGenTbls.SetSelection(5, 1, 5, 1);
  win.bvGenTbls.SetFont({.Color = WorkbookColor::Comment});
  const auto levels = Records(Write(&ExportGuyData).text, "*GUY DATA");
  ASSERT_EQ(levels.size(), 3u);
  General::GuyInfo half;
  ASSERT_EQ(General::GetGuyInfo({PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}, "EHS", 12.7f, "M", half), 0);
  ASSERT_GT(half.strength, 0);
  TsRecord strength;
  strength.Single(half.strength);
  EXPECT_EQ(levels[0], (std::vector<std::string>{"1", "30", "EH 1/2", strength.Joined(), "25", "3", "100", "0", "0"}));
  EXPECT_EQ(levels[1][2], "EH 1 1/8");
  EXPECT_EQ(levels[1][5], "3");
  EXPECT_EQ(levels[2], (std::vector<std::string>{"3", "75", "X 1/2", "0", "60", "1", "100", "0", "0"}));

  const auto details = Records(Write(&ExportGuyDetailsData).text, "*GUY DETAILS DATA");
  ASSERT_EQ(details.size(), 7u);  // the guys themselves, the comment and empty rows left out
  EXPECT_EQ(details[0][4], strength.Joined());
  EXPECT_EQ(details[6][0], "X 1/2");
  EXPECT_EQ(details[6][4], "0");

  win.PrjTowerType = 2;
  for (auto* writer : {&ExportGuyData, &ExportGuyDetailsData, &ExportMastRestraintsData, &ExportTorsionResistorData})
    EXPECT_EQ(Write(writer).text, "");
}

// A 5/8 in guy of a project is 15.875 mm; the metric database holds it at 0.625 x 25.3807 =
// 15.8629 mm, more than 0.01 away, and is asked at that size: strength 42.4 kip x 4.4482 = 188.6 kN,
// weight 0.813 lb/ft x 1.4882 = 1.21 kg/m, area 0.2356 in2 x 645.16 = 152 mm2.
TEST_F(Project, AGuyOfWhole64thsOfAnInchHasItsDatabaseValues) {
  AddTable(win.bvGenTbls, "GUY GEOMETRY", {{"60", "120", "EHS", "15.875", "0", "40", "300", "115", "5.5"}});
  const auto details = Records(Write(&ExportGuyDetailsData).text, "*GUY DETAILS DATA");
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0][0], "EH 5/8");
  EXPECT_NEAR(VB::Val(details[0][4]), 42.4 * 4.4482, 0.1);
  EXPECT_NEAR(VB::Val(details[0][3]), 0.813 * 1.4882, 0.01);
  EXPECT_NEAR(VB::Val(details[0][2]), 0.2356 * 645.1605, 0.5);
  EXPECT_GT(VB::Val(details[0][6]), 0);
  const auto levels = Records(Write(&ExportGuyData).text, "*GUY DATA");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_NEAR(VB::Val(levels[0][3]), 42.4 * 4.4482, 0.1);
}

TEST_F(Project, GuyDetailsPositionsAndTheFixedSections) {
  // Elevation, azimuth, type, diameter, anchor height, anchor radius, attachment radius (mm) and
  // azimuth, initial tension.
  AddTable(win.bvGenTbls, "GUY GEOMETRY", {{"60", "120", "EHS", "9.525", "2", "40", "300", "115", "5.5"}});
  const auto details = Records(Write(&ExportGuyDetailsData).text, "*GUY DETAILS DATA");
  ASSERT_EQ(details.size(), 1u);
  ASSERT_EQ(details[0].size(), 15u);
  EXPECT_EQ(details[0][0], "EH 3/8");
  EXPECT_EQ(details[0][1], "9.525");
  EXPECT_EQ(details[0][5], "5.5");
  EXPECT_EQ(details[0][7], "40");
  EXPECT_EQ(details[0][8], "120");
  EXPECT_EQ(details[0][9], "0.3");
  EXPECT_EQ(details[0][10], "115");
  EXPECT_EQ(details[0][11], "58");
  EXPECT_EQ(details[0][13], "0");
}

TEST_F(Project, AGuyedMastWithoutGuysHasTheHeadsAlone) {
  TsTowerText out;
  for (auto* writer : {&ExportGuyData, &ExportGuyDetailsData, &ExportMastRestraintsData, &ExportTorsionResistorData})
    writer(TsTowerSource{win, win.bvGenTbls, {}, {}}, out);
  EXPECT_EQ(out.text, "*GUY DATA\r\n*GUY DETAILS DATA\r\n*MAST RESTRAINTS AT BASE\r\n1`1`1`0`0`1\r\n"
                      "*TORSION RESISTORS DATA\r\n");
}

TEST_F(Project, ControlDataByStandardUnitsAndTowerType) {
  win.prjStandard = "G";
  EXPECT_EQ(Write(&ExportProjectControlData).text,
            "*PROJECT CONTROL DATA\r\n44`0`11`GUYED MAST`0`330`30`12`6`1`1`1`0`0`7850`200000000`0.3`0`1`0`0`10`False`0`900\r\n");
  struct Case {
    const char *standard, *units;
    std::int16_t type;
    const char* head;  // the first three fields and the kind
  };
  const Case cases[] = {{"H", "M", 1, "44`0`11`GUYED MAST`"}, {"C18", "M", 1, "47`0`11`GUYED MAST`"},
                        {"C12", "I", 2, "47`0`12`LATTICE`"},  {"C", "", 1, "42`43`12`GUYED MAST`"},
                        {"U", "I", 1, "41`0`12`GUYED MAST`"}, {"A1170", "M", 2, "44`0`11`LATTICE`"},
                        {"c18", "M", 1, "44`0`11`GUYED MAST`"}};
  for (const Case& c : cases) {
    win.prjStandard = c.standard;
    win.prjUnits = c.units;
    win.PrjTowerType = c.type;
    const auto records = Records(Write(&ExportProjectControlData).text, "*PROJECT CONTROL DATA");
    ASSERT_EQ(records.size(), 1u) << c.standard;
    std::string head;
    for (int f = 0; f < 4; ++f) head += records[0][f] + "`";
    EXPECT_EQ(head, c.head) << c.standard;
    EXPECT_EQ(records[0].size(), c.type == 2 ? 23u : 25u) << c.standard;
    EXPECT_EQ(records[0][c.type == 2 ? 20 : 22], "False") << c.standard;
  }
  win.PrjTowerType = 3;
  win.prjStandard = "G";
  const std::string unknown = Write(&ExportProjectControlData).text;
  EXPECT_EQ(unknown.substr(0, unknown.find("`0`330")), "Unknown Tower Type\r\n*PROJECT CONTROL DATA\r\n44`0`11`");
}

TEST_F(Project, UserDefinedFactorsOfTheStandard) {
  const std::pair<const char*, const char*> cases[] = {
      {"G", "1.2`0.9`1.6`1`1`1`0`0.85`0.85`1`0"},       {"H", "1.2`0.9`1.6`1`1`1`0`0.85`0.85`1`0"},
      {"A1170", "1.2`0.9`1.6`1`1`1`0`0.85`0.85`1`0"},   {"U", "1`1`1`1`1`1`0`0.85`0.85`1`0"},
      {"C12", "1.25`0.85`1.4`1.45`0.82`1`0`0.85`0.85`1`0"}, {"C18", "1.25`0.85`1.4`1.45`0.82`1`0`0.85`0.85`1`0"},
      {"C", "1.25`0.85`1.5`1.5`0.85`1`0`0.85`0.85`1`0"}};
  for (const auto& [standard, line] : cases) {
    win.prjStandard = standard;
    EXPECT_EQ(Write(&ExportUserDefinedData).text, "*USER DEFINED FACTORS\r\n" + std::string(line) + "\r\n") << standard;
  }
}

struct DesignStandard : Project {
  std::vector<Workbook> cases;
  // Each load case's wind loading row: title, speed, pressure, ice thickness and column 6.
  void LoadCases(std::initializer_list<std::array<const char*, 5>> rows) {
    win.LCTitles.clear();
    cases.clear();
    for (const auto& row : rows) {
      cases.emplace_back();
      const std::string n = std::to_string(cases.size());
      AddTable(cases.back(), "LOAD_C" + n + "*WIND LOADING", {{"0", row[1], row[2], row[3], "0", row[4]}});
      win.LCTitles.push_back(row[0]);
    }
    win.PrjNOfLC = static_cast<std::int16_t>(cases.size());
  }
  std::vector<std::string> Record() {
    TsTowerText out;
    ExportDesignStandardData(TsTowerSource{win, win.bvGenTbls, cases, {}}, out);
    const auto records = Records(out.text, "*DESIGN STANDARD DATA");
    EXPECT_EQ(out.text.rfind("*DESIGN STANDARD DATA\r\n", 0), 0u);
    return records.empty() ? std::vector<std::string>{} : records[0];
  }
};

TEST_F(DesignStandard, BareValuesBeforeTheFirstIcedLoadCase) {
  win.prjStandard = "G";
  win.PrjExpCateg = "D";
  win.PrjTopogCateg = 2;
  win.PrjStructureClass = 3;
  LoadCases({{{"bare 1", "40", "900", "0", ""}},
             {{"bare 2", "45", "1200", "0", ""}},
             {{"iced", "30", "500", "25", ""}},
             {{"bare 3", "50", "1500", "0", ""}}});
  EXPECT_EQ(Record(), (std::vector<std::string>{"45", "0.025", "30", "45", "4", "2", "3", "0", "1", "0", "0", "0", "0",
                                                "4", "1", "0", "0"}));
  win.prjStandard = "C";
  EXPECT_EQ(Record(), (std::vector<std::string>{"1.2", "0.025", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                "0", "0", "0", "0", "0", "0", "0.025", "900"}));
  win.prjStandard = "I";
  EXPECT_TRUE(Record().empty());  // the head alone

  win.prjStandard = "U";
  LoadCases({{{"&STATIC&", "40", "900", "10", ""}}, {{"&STATIC&", "45", "1200", "0", ""}}});
  EXPECT_EQ(Record(), (std::vector<std::string>{"0", "0", "0", "1", "0.75"}));
  // A load case without its wind loading adds nothing.
  cases.emplace_back();
  win.LCTitles.push_back("no wind");
  win.PrjNOfLC = 3;
  EXPECT_EQ(Record(), (std::vector<std::string>{"0", "0", "0", "1", "0.75"}));
}

TEST_F(DesignStandard, ColumnSixOfTheCanadianStandards) {
  win.prjStandard = "C18";
  const std::array<std::array<const char*, 3>, 4> cases6 = {
      {{"12", "1", "0"}, {"B2", "2", "0"}, {"ZZ15", "2", "15"}, {"AB2.5", "2", "2"}}};
  for (const auto& [text, code, value] : cases6) {
    LoadCases({{{"bare", "40", "800", "0", text}}});
    const std::vector<std::string> r = Record();
    ASSERT_EQ(r.size(), 24u) << text;
    EXPECT_EQ(r[0], "0.8");
    EXPECT_EQ(r[19], "0.8");
    EXPECT_EQ(r[20], code) << text;
    EXPECT_EQ(r[21], value) << text;
    EXPECT_EQ(r[23], "900");
  }
}

TEST(OrientationText, TurnsAQuarterAndWrapsPastAFullTurn) {
  const std::array<std::pair<double, float>, 5> cases = {{{275, 5}, {270, 360}, {300, 30}, {-10, 100}, {0, 90}}};
  for (const auto& [given, turned] : cases) EXPECT_EQ(OrientationText(given), turned) << given;
}

// Name, bottom and top elevation, count, distance, azimuth, orientation (column 9) and spacing
// (column 10, mm) of transmission lines.
TEST_F(Project, TxLinesWithTheSizesOfTheCatalogueOfTheProjectsUnitsInMetres) {
  EXPECT_EQ(Write(&ExportTxLineData).text, "*TX LINE DATA\r\n 0 \r\n");  // no table: none
  AddTable(win.bvGenTbls, "TRANSMISSION LINES",
           {{" EW59 ", "10", "40", "2", "-0.3", "-120", "", "", "275", "-25"},
            {"EW59", "1", "2", "1", "0", "0", "", "", "0", "0"},
            {""},
            {"UNKNOWN", "5", "6", "1", "1", "0", "", "", "270", "0"}});
  win.bvGenTbls.SetMaxCol(10);
  win.bvGenTbls.SetSelection(3, 1, 3, 1);
  win.bvGenTbls.SetFont({.Color = WorkbookColor::Comment});
  // EW59 in the delivered catalogues: DV 1.05 in, DH 1.59 in, 0.39 lb/ft; the metric one holds
  // them at 25.3807 mm to the inch and 1.4882 kg/m to the lb/ft: DH 40.3553 mm, DV 26.6497 mm,
  // 0.580398 kg/m. A metric project's line is the metric catalogue's, an imperial one's the
  // imperial catalogue's at 25.4 mm and 1.488: DH 0.040386 m, DV 0.02667 m, 0.58032 kg/m.
  using Fields = std::vector<std::string>;
  struct Case {
    const char* units;
    Fields sizes;
  };
  for (const Case& c : {Case{"M", {"0.04035531", "0.02664973", "0.580398"}}, Case{"I", {"0.040386", "0.02667", "0.58032"}}}) {
    win.prjUnits = c.units;
    Fields ew59{"", "EW59", "5", "0.3", "120", "0.025", "0.025", "0", "2", "2", "1", "10", "40", "No", "Yes", "No",
                "False", "0"};
    ew59.insert(ew59.end(), c.sizes.begin(), c.sizes.end());
    ew59.insert(ew59.end(), {"0", "False", "0.6", "No", "0"});
    EXPECT_EQ(Records(Write(&ExportTxLineData).text, "*TX LINE DATA"),
              (std::vector<Fields>{{" 2 "},
                                   ew59,
                                   {"", "UNKNOWN", "360", "1", "0", "0", "0", "0", "5", "1", "1", "5", "6", "No", "Yes",
                                    "No", "False", "0", "0", "0", "0", "0", "False", "0.6", "No", "0"}}))
        << c.units;
  }
}

// Bottom and top elevation, rung width and step (mm), distance, azimuth, orientation (column 9) and
// the rail (column 10) and rung (column 11) materials of ladders.
TEST_F(Project, LaddersWithTheirRungAndRailShapes) {
  EXPECT_EQ(Write(&ExportLadderData).text, "*LADDER DATA\r\n 0 \r\n");  // no table: none
  AddTable(win.bvGenTbls, "LADDER GEOMETRY",
           {{"0", "30", "400", "300", "0.5", "-90", "", "", "300", "1", "4"},
            {"1", "2", "1", "1", "0", "0", "", "", "0", "1", "1"},
            {"5", "10", "450", "350", "-1", "45", "", "", "0", "0", "9"}});
  win.bvGenTbls.SetMaxCol(11);
  win.bvGenTbls.SetSelection(3, 1, 3, 1);
  win.bvGenTbls.SetFont({.Color = WorkbookColor::Comment});
  // Name, number, vertical and horizontal dimension and thickness (mm) of the materials.
  AddTable(win.bvGenTbls, "MATERIAL TYPES",
           {{"L2X2X3/16", "1", "1", "0", "50", "50", "5"}, {"SR1", "4", "1", "0", "0", "20", "0"}});
  const TsTowerText out = Write(&ExportLadderData);
  using Fields = std::vector<std::string>;
  EXPECT_EQ(Records(out.text, "*LADDER DATA"),
            (std::vector<Fields>{{" 2 "},
                                 {"0.4", "0.3", "30", "0.5", "90", "0", "No", "Yes", "1", "0", "30", "SOLID ROUND",
                                  "ANGLE", "SR 20", "L50x50x5", "SR 25/32", "L1 31/32x1 31/32x13/64", "0.02", "0",
                                  "0", "0.05", "0.05", "0", "No", "0"},
                                 // No rail material and a rung material the table lacks.
                                 {"0.45", "0.35", "90", "1", "45", "0", "No", "Yes", "2", "5", "10", "", "",
                                  "(None)", "(None)", "(None)", "(None)", "0", "0", "0", "0", "0", "0", "No", "0"}}));
  EXPECT_EQ(out.warnings, (Fields{"Material 9 of a ladder was not found; the ladder part has no shape."}));
}

// Elevation, reference, distance, azimuth and orientation of discrete appurtenances.
TEST_F(Project, PointLoadsAreTheAppurtenancesGivenByProjectedArea) {
  EXPECT_EQ(Write(&ExportAntennaData).text, "*ANTENNA DATA\r\n 0 \r\n");
  EXPECT_EQ(Write(&ExportPointLoadData).text, "*POINT LOAD DATA\r\n 0 \r\n");  // no table: none

  AddTable(win.bvGenTbls, "DISCRETE APPURTENANCES",
           {{"20", "#PA7", "", "1.5", "-30", "300"},
            {"22", "#PA7", "", "1", "0", "0"},
            {"25", "DISH 6", "", "1", "0", "0"},
            {""},
            {"30", "#PA9", "", "2", "45", "-10"}});
  win.bvGenTbls.SetSelection(3, 1, 3, 1);
  win.bvGenTbls.SetFont({.Color = WorkbookColor::Comment});
  // Id, weight (N, the file's kN times 1000), front and side areas and ice: for 7 a row without ice
  // and one with, before them rows the later ones replace, and a row of another id.
  AddTable(win.bvGenTbls, "DISCRETE PROJECTED AREA",
           {{"7", "", "", "50", "9", "9", "0"},
            {"7", "", "", "1000", "0.5", "0.4", "0"},
            {"7", "", "", "50", "9", "9", "6"},
            {"7", "", "", "2000", "0.9", "0.7", "12.7"},
            {"8", "", "", "1", "3", "3", "0"}});
  const TsTowerText out = Write(&ExportPointLoadData);
  EXPECT_EQ(out.text.rfind("*POINT LOAD DATA\r\n 2 \r\n", 0), 0u) << out.text;
  using Fields = std::vector<std::string>;
  EXPECT_EQ(Records(out.text, "*POINT LOAD DATA"),
            (std::vector<Fields>{
                {" 2 "},
                {"1.5", "30", "0.5", "0.9", "1", "20", "ptLoad", "1", "2", "", "2", "0.4", "0.7", "30", "0", "0", "0"},
                {"2", "100", "0", "0", "2", "30", "ptLoad", "0", "0", "", "2", "0", "0", "45", "0", "0", "0"}}));
  EXPECT_EQ(out.warnings, (Fields{"Due to the limitation in TsTower program only Discrete Appurtenances defined by "
                                  "projected area could be exported"}));
}

// More rows than TsTower takes: the count line and the records stop at its limit.
TEST_F(Project, TxLinesLaddersAndPointLoadsStopAtTheirLimits) {
  struct Case {
    const char* table;
    void (*writer)(const TsTowerSource&, TsTowerText&);
    const char* head;
    std::int32_t rows;
    std::size_t limit, numberField;  // the field of the last record with its number
    std::string lastNumber;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases = {
      {"TRANSMISSION LINES", &ExportTxLineData, "*TX LINE DATA", 120, 100, 8, "101", {}},
      {"LADDER GEOMETRY", &ExportLadderData, "*LADDER DATA", 12, 10, 8, "10",
       {"Due to the limitation in TsTower program only 10 Ladders could be exported"}},
      {"DISCRETE APPURTENANCES", &ExportPointLoadData, "*POINT LOAD DATA", 205, 200, 4, "200",
       {"Due to the limitation in TsTower program only 200 Discrete Appurtenances could be exported"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    win.bvGenTbls.SetNumSheets(1);
    AddTable(win.bvGenTbls, c.table, {});
    Workbook& book = win.bvGenTbls;
    for (std::int32_t r = 2; r <= c.rows + 1; ++r) {
      book.SetEntryRC(r, 1, std::to_string(r));
      book.SetEntryRC(r, 2, "#PA1");
    }
    book.SetMaxRow(c.rows + 1);
    const TsTowerText out = Write(c.writer);
    const auto records = Records(out.text, c.head);
    ASSERT_EQ(records.size(), c.limit + 1);
    EXPECT_EQ(records[0], std::vector<std::string>{" " + std::to_string(c.limit) + " "});
    EXPECT_EQ(records[c.limit][c.numberField], c.lastNumber);
    EXPECT_EQ(out.warnings, c.warnings);
  }
}

TEST_F(Project, TowerDataWithoutSectionsIsTriangularZeros) {
  EXPECT_EQ(Write(&ExportTowerData).text, "0`0`0`0`0`0`Triangular`0`0`0\r\n");
}

// A three-legged K-braced section with one subdivision, materials leg 1, diagonal 2, horizontal 3
// and secondary horizontal 4.
struct Panels : Project {
  void Materials(const char* secDiag) {
    AddTable(win.bvGenTbls, "LATTICE MAST MATERIALS", {{"0", "100", "1", "2", "3", "0", secDiag, "4", "0"}});
    AddTable(win.bvGenTbls, "MATERIAL TYPES", {{"Angle", "1", "1", "0", "50", "50", "5", "0", "0"},
                                               {"Angle", "2", "1", "0", "60", "60", "6", "0", "0"},
                                               {"Tube", "3", "1", "0", "60.3", "60.3", "4", "0", "0"},
                                               {"Solid", "4", "1", "0", "0", "20", "0", "0", "0"}});
    AddTable(win.bvGenTbls, "MATERIAL PROPERTIES", {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  }
};

TEST_F(Panels, WorkedExample) {
  Geometry({{"A", "3", "1", "0", "6", "1.8", "1.2", "1.5"}});
  Materials("0");
  const auto panels = Records(Write(&ExportPanelData).text, "*PANELS DATA");
  ASSERT_EQ(panels.size(), 4u);
  const std::vector<std::string> first{"1", "1", "K", "2-Subdiv.", "True", "0", "0", "1.5", "1.5", "0", "1.65", "1.8",
                                       "False", "(None)", "(None)", "24", "0", "0", "False", "0", "0", "0", "0"};
  EXPECT_EQ(panels[0], first);

  const auto members = Records(Write(&ExportMemberData).text, "*MEMBERS DATA");
  ASSERT_EQ(members.size(), 4u * 24u);
  for (std::size_t k = 0; k < 24; ++k) {
    ASSERT_EQ(members[k].size(), 28u);
    EXPECT_EQ(members[k][2], VB::CStr(static_cast<int>(k + 1)));
  }
  EXPECT_EQ(members[0][3], "Leg");
  EXPECT_EQ(members[0][9], "D. Shear");
  EXPECT_EQ(members[0][6], "V50x50x5");  // a three-legged tower's legs are bent angles
  EXPECT_EQ(members[3][3], "Diag");
  EXPECT_EQ(members[3][6], "L60x60x6");
  EXPECT_EQ(members[9][3], "Horiz");
  EXPECT_EQ(members[9][4], "AmericanPipes");
  for (std::size_t k = 18; k < 24; ++k) {
    EXPECT_EQ(members[k][3], "SecHoriz");
    EXPECT_EQ(members[k][5], "SecH1");
    EXPECT_EQ(members[k][6], "SR 20");
  }
  EXPECT_EQ(members[24][1], "2");  // the next panel starts again at member 1
  EXPECT_EQ(members[24][2], "1");
}

TEST_F(Panels, XBracingSubdivisionsAndSecondaryDiagonals) {
  struct Case {
    const char* subdivisions;
    const char* members;
    std::vector<std::string> secD;  // labels of one face
  } cases[] = {{"3", "42", {"SecD1", "SecD1", "SecD2", "SecD2"}}, {"1", "24", {}}};
  for (const Case& c : cases) {
    SetUp();
    Geometry({{"X", "3", c.subdivisions, "0", "6", "1.8", "1.2", "1.5"}});
    Materials("5");
    const auto panels = Records(Write(&ExportPanelData).text, "*PANELS DATA");
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels[0][15], c.members) << c.subdivisions;
    std::vector<std::string> labels;
    for (const auto& m : Records(Write(&ExportMemberData).text, "*MEMBERS DATA"))
      if (m[1] == "1" && m[3] == "SecBracing" && labels.size() < c.secD.size() + 1) labels.push_back(m[5]);
    if (!c.secD.empty()) labels.resize(c.secD.size());
    EXPECT_EQ(labels, c.secD) << c.subdivisions;
  }
}

TEST_F(Panels, PanelsClipAtTheTopAndRunBottomUp) {
  win.PrjTowerType = 2;
  // Sections 20-25.5 (kept whole), then 0-9 and 9-14 (split).
  Geometry({{"Q", "3", "0", "20", "25.5", "1", "1", "1.5"}, {"Z", "3", "0", "0", "14", "1", "1", "1.5"}});
  Materials("0");
  const auto panels = Records(Write(&ExportPanelData).text, "*PANELS DATA");
  ASSERT_EQ(panels.size(), 13u);
  EXPECT_EQ(panels[0][2], "Single");
  EXPECT_EQ(panels[6][0], "2");
  EXPECT_EQ(panels[6][1], "1");
  EXPECT_EQ(panels[8][8], "13.5");  // 5 m of 1.5: three panels, the last 0.5 m none
  EXPECT_EQ(panels[9][0], "3");
  EXPECT_EQ(panels[9][2], "Q");  // an unknown code as it stands
  EXPECT_EQ(panels[12][8], "25.5");  // the fourth panel clipped
  EXPECT_EQ(panels[12][7], "1.5");
  for (const auto& p : panels) {
    ASSERT_EQ(p.size(), 25u);
    EXPECT_EQ(p[23], "0.375");
    EXPECT_EQ(p[24], "0.25");
  }
}

TEST_F(Panels, APanelTopWithoutMaterialsHasNoMembersAndAMissingMaterialNoShape) {
  Geometry({{"A", "3", "0", "0", "6", "1", "1", "1.5"}, {"A", "3", "0", "200", "206", "1", "1", "1.5"}});
  AddTable(win.bvGenTbls, "LATTICE MAST MATERIALS", {{"0", "100", "9", "0", "0", "0", "0", "0", "0"}});
  const TsTowerText out = Write(&ExportMemberData);
  const auto members = Records(out.text, "*MEMBERS DATA");
  ASSERT_EQ(members.size(), 4u * 3u);  // legs of the lower section only
  EXPECT_EQ(members[0][4], "");
  EXPECT_EQ(members[0][6], "");
  EXPECT_EQ(out.warnings.size(), 1u);  // once, not for every member
}

// The export walks the panels once for the panel data and again, from what it kept, for the member
// data: the text must be the text of each writer walking the table itself. Here two sections of
// two bracings, one commented out between them, two materials rows (the upper without a
// horizontal), materials that are missing and a bracing text with a backquote.
TEST_F(Panels, AKeptWalkWritesWhatEachWritersOwnWalkWrites) {
  win.PrjTowerType = 2;
  Geometry({{"A", "3", "1", "0", "6", "1.8", "1.2", "1.5"},
            {"X", "3", "3", "6", "9", "1.2", "1.2", "1.5"},
            {"A`B", "3", "0", "9", "12", "1.2", "1", "1.5"}});
  Materials("5");
  Workbook& rows = win.bvGenTbls;
  rows.SetSheet(rows.NumSheets() - 2);  // the materials table, the first after the sections table
  rows.SetMaxRow(3);
  const char* upper[] = {"6", "12", "2", "1", "0", "0", "5", "9", "0"};
  for (std::int32_t c = 1; c <= 9; ++c) rows.SetTextRC(3, c, upper[c - 1]);
  rows.SetNumberRC(2, 2, 6);
  const std::int32_t sections = rows.NumSheets() - 3;
  rows.SetSheet(sections);
  rows.SetSelection(2, 1, 2, 1);  // the table has no fixed row: its second row is the X section
  rows.SetFont({.Color = WorkbookColor::Comment});

  const TsTowerText panelsApart = Write(&ExportPanelData), membersApart = Write(&ExportMemberData);
  const std::string apart = panelsApart.text + membersApart.text;
  WalkedPanels walked;
  TsTowerText kept;
  const TsTowerSource source{win, win.bvGenTbls, {}, {PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}, &walked};
  ExportPanelData(source, kept);
  ASSERT_TRUE(walked.complete);
  EXPECT_EQ(walked.panels.size(), 6u);  // four panels and two, the commented section none
  ExportMemberData(source, kept);
  EXPECT_EQ(kept.text, apart);
  // The bracing's backquote, material 5 (no type) and 9 (nothing), each told once, as each writer
  // tells them.
  std::vector<std::string> told = panelsApart.warnings;
  for (const std::string& w : membersApart.warnings)
    if (std::find(told.begin(), told.end(), w) == told.end()) told.push_back(w);
  EXPECT_EQ(told.size(), 3u);
  EXPECT_EQ(kept.warnings, told);
  const auto members = Records(kept.text, "*MEMBERS DATA");
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members.back()[0], "2");  // a commented section is not counted
  EXPECT_EQ(members.back()[20], "A ");  // the geometry type's two characters, the backquote a blank
}

TEST(GetTsTowerShapeDesignation, Table) {
  struct Case {
    const char* shape;
    float v, w, t;
    bool bent;
    std::int16_t legs;
    TsTowerShape expected;
  } cases[] = {
      {"ANGLE", 50, 50, 5, false, 3, {"AmericanEqualAngles", "L50x50x5", "L1 31/32x1 31/32x13/64"}},
      {"ANGLE", 75, 100, 8, false, 3, {"AmericanUnequalAngles", "L100x75x8", "L3 15/16x2 61/64x5/16"}},
      {"ANGLE", 60, 60, 6, true, 3, {"AmericanBentAngles", "V60x60x6", "V2 23/64x2 23/64x15/64"}},
      {"ANGLE", 50, 50, 5, true, 4, {"AmericanEqualAngles", "L50x50x5", "L1 31/32x1 31/32x13/64"}},
      {"SOLID ROUND", 0, 20, 0, false, 3, {"AmericanSolidRounds", "SR 20", "SR 25/32"}},
      {"SOLID ROUND", 20, 0, 0, false, 3, {"AmericanSolidRounds", "SR 20", "SR 25/32"}},
      {"PIPE", 60.3f, 60.3f, 4, false, 3, {"AmericanPipes", "PIPE 60.3x4", "PIPE 60 19/64x4"}},
      // Sizes to the hundredth of a millimetre, so that a section comes back as it was.
      {"HOLLOW SECTION", 12.5f, 12.5f, 2, false, 3, {"AmericanHSSSquare", "HSS 12.5x2", "HSS 12 1/2x2"}},
      {"SOLID ROUND", 44.45f, 44.45f, 0, false, 3, {"AmericanSolidRounds", "SR 44.45", "SR 1 3/4"}},
      {"WIDE FLANGE", 100, 100, 5, false, 3, {"AmericanChannels", "was", "was"}},
      {"Angle", 50, 50, 5, false, 3, {"was", "was", "was"}},
      {"2ANGLE", 50, 50, 5, false, 3, {"was", "was", "was"}},
  };
  for (const Case& c : cases) {
    CommonFunctions::MaterialType type;
    type.VertDim = c.v;
    type.HorDim = c.w;
    type.Thickness = c.t;
    TsTowerShape shape{"was", "was", "was"};
    GetTsTowerShapeDesignation(c.shape, type, c.bent, c.legs, shape);
    EXPECT_EQ(shape.library, c.expected.library) << c.shape;
    EXPECT_EQ(shape.metric, c.expected.metric) << c.shape;
    EXPECT_EQ(shape.imperial, c.expected.imperial) << c.shape;
  }
}

}  // namespace

namespace {

// Every cell text of every sheet, to show that an export leaves the project as it was.
std::vector<std::string> AllCells(Workbook& book) {
  std::vector<std::string> cells;
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheet(s);
    cells.push_back(book.SheetName(s));
    for (std::int32_t r = 1; r <= book.MaxRow(); ++r)
      for (std::int32_t c = 1; c <= book.MaxCol(); ++c) cells.push_back(book.TextRC(r, c));
  }
  return cells;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Export : Project {
  ladrix_test::TempDir workspace;
  std::vector<std::string> shown;
  ScriptedWaitDialog wait;
  TsTowerExportRun Run() {
    return {platform::FromPath(workspace.path()), prompter, wait, [this](const std::string& folder) {
              shown.push_back(folder);
              return true;
            },
            {PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}};
  }
  bool Told(std::string_view part) const {
    for (const auto& p : prompter.prompts())
      if (p.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Export, WritesTheEscapedNameInTheWorkspaceAndShowsTheFolder) {
  win.prjName = "Mast/A";
  AddTable(win.bvGenTbls, "LATTICE PANEL GEOMETRY", {{"A", "3", "0", "0", "6", "2", "1", "1.5"}});
  const std::string old = workspace.file("Mast~SLA.tsg");
  std::ofstream(old) << "old";
  TsTowerExportRun run = Run();
  EXPECT_EQ(ExportToTsTower(win, win.bvLCTbls, run), 0);
  const std::string text = FileText(old);
  EXPECT_EQ(text.rfind("TSTower-Guyed Mast\r\n5.3.2\r\n*PROJECT DATA\r\nMast/A\r\n", 0), 0u) << text;
  EXPECT_EQ(Records(text, "*PANELS DATA").size(), 4u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // The message, and on a second line where the file went.
  EXPECT_TRUE(Told("The TORVALEER project was succesfully exported.\r\n" + platform::FromPath(std::filesystem::path(old))));
  EXPECT_EQ(shown, std::vector<std::string>{platform::FromPath(workspace.path())});
  EXPECT_FALSE(std::filesystem::exists(old + ".part"));
  ASSERT_FALSE(wait.repaints().empty());
  EXPECT_EQ(wait.repaints()[0].message, "Exporting to TsTower input format.");
  EXPECT_FALSE(wait.isOpen());
}

TEST_F(Export, OtherTowerTypesAreRefusedBeforeAnyWork) {
  win.PrjTowerType = 3;
  win.prjUnits = "I";
  TsTowerExportRun run = Run();
  ExportToTsTower(win, win.bvLCTbls, run);
  EXPECT_TRUE(Told("Only guyed masts and lattice towers"));
  EXPECT_TRUE(std::filesystem::is_empty(workspace.path()));
  EXPECT_TRUE(shown.empty());
}

TEST_F(Export, NoWorkspaceNoFile) {
  AddTable(win.bvGenTbls, "LATTICE PANEL GEOMETRY", {{"A", "3", "0", "0", "6", "2", "1", "1.5"}});
  TsTowerExportRun run = Run();
  run.workspace.clear();
  ExportToTsTower(win, win.bvLCTbls, run);
  EXPECT_TRUE(Told("in procedure ExportToTsTower of Module modExportToTsTower"));
  EXPECT_FALSE(std::filesystem::exists("Mast A.tsg"));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(wait.isOpen());
}

TEST_F(Export, AnImperialProjectKeepsItsCellsAndAFailingWriterIsNamed) {
  win.prjUnits = "I";
  win.PrjTowerType = 2;
  TblInfo def;
  def.Title = "LATTICE PANEL GEOMETRY";
  def.TblNum = 1;
  def.NumCols = 8;
  def.ColKinds = {kTextCol, kIntegerCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol};
  def.ColWidths.assign(8, 8);
  def.ColFormats.assign(8, "General");
  def.ConvFactors.assign(5, 3.2808399);
  def.TblType = -1;
  win.TblInfoList = {def};
  // 0 to 20 ft of 5 ft panels, then a row whose panel height of 0 stops the sections table.
  AddTable(win.bvGenTbls, "LATTICE PANEL GEOMETRY",
           {{"A", "3", "0", "0", "20", "6", "4", "5"}, {"A", "3", "0", "20", "40", "4", "3", "0"}});
  win.PrjNOfLC = 3;
  win.bvLCTbls.resize(3);
  for (Workbook& lc : win.bvLCTbls) AddTable(lc, "LATTICE PANEL GEOMETRY", {{"A", "3", "0", "0", "20", "6", "4", "5"}});
  std::vector<std::vector<std::string>> before;
  before.push_back(AllCells(win.bvGenTbls));
  for (Workbook& lc : win.bvLCTbls) before.push_back(AllCells(lc));

  TsTowerExportRun run = Run();
  ExportToTsTower(win, win.bvLCTbls, run);

  std::vector<std::vector<std::string>> after;
  after.push_back(AllCells(win.bvGenTbls));
  for (Workbook& lc : win.bvLCTbls) after.push_back(AllCells(lc));
  EXPECT_EQ(after, before);
  const std::string text = FileText(workspace.file("Mast A.tst"));
  // Metric in the file: the 20 ft section is about 6.096 m.
  const auto tower = Records(text, "*TOWER DATA");
  ASSERT_EQ(tower.size(), 1u);
  EXPECT_NEAR(std::stod(tower[0][2]), 1.524, 1e-3);
  EXPECT_TRUE(Told("in procedure ExportSectionData of Module modExportToTsTower"));
  EXPECT_TRUE(Told("is incomplete"));
  EXPECT_TRUE(Told("ExportSectionData, ExportPanelData, ExportMemberData"));
  EXPECT_FALSE(Told("succesfully"));
}

}  // namespace
