#include "cross_table_checks.h"

#include "data_check_fixture.h"
#include "vb_rules.h"

#include <fstream>

namespace {

struct CrossTable : DataCheckFixture {
  std::vector<CheckFinding> findings;
  FindingSink sink = [this](const CheckFinding& f) { findings.push_back(f); };
  CrossTable() { table("SETTINGS", {}); }

  // Load case, sheet, row, column, the three texts and the message of each finding.
  std::vector<std::string> seen() const {
    std::vector<std::string> out;
    for (const auto& f : findings)
      out.push_back(std::to_string(f.LoadCase) + " " + std::to_string(f.Sheet) + " " + std::to_string(f.Row) +
                    " " + std::to_string(f.Col) + " |" + f.TableText + "|" + f.RowText + "|" + f.ColText +
                    "| " + f.Message);
    return out;
  }
};

TEST_F(CrossTable, RegionsAgainstTheTablesByElevation) {
  win.prjStandard = "G";
  const auto panel = table("LATTICE PANEL GEOMETRY", panels({{"0", "10"}, {"10", "20"}, {"20", "30"}}));
  comment(win.bvGenTbls, panel, 5);  // the last region is a comment row
  const auto materials = table("LATTICE MAST MATERIALS", {{"0", "10"}});
  const auto ice = table("EXPOSURE FACTORS ICE (Kiz)", {{"0", "20"}});
  Workbook& lc = loadCase(3);
  table(lc, "LOAD_C1*EXPOSURE FACTORS ICE (Kiz)", {{"0", "30"}});
  const auto lcWind = table(lc, "LOAD_C1*EXPOSURE FACTORS WIND (Qh FORMULA)", {{"0", "15"}});
  CheckTowerRegions(win, host, host.wait, sink);
  const std::string undefined = "ERROR: The following regions(elevations) are not defined: ";
  const std::vector<std::string> want{
      "0 " + std::to_string(materials) + " 0 0 |Table Name: LATTICE MAST MATERIALS|Row: 2|Col: 1| " + undefined + "10 - 20",
      "1 " + std::to_string(lcWind) + " 0 0 |Table Name: EXPOSURE FACTORS WIND (Qh FORMULA)|Row: 2|Col: 1| " + undefined + "10 - 20",
      "0 " + std::to_string(ice) + " 0 0 |Table Name: EXPOSURE FACTORS ICE (Kiz)|Row: 3|Col: 1| " + undefined + "20 - 30",
      "1 " + std::to_string(lcWind) + " 0 0 |Table Name: EXPOSURE FACTORS WIND (Qh FORMULA)|Row: 3|Col: 1| " + undefined + "20 - 30",
  };
  EXPECT_EQ(seen(), want);
  EXPECT_EQ(host.wait.max(), 10 * 4);
}

TEST_F(CrossTable, PanelGapIsReportedAtItsRowAndColumnFour) {
  const auto panel = table("LATTICE PANEL GEOMETRY", panels({{"0", "10"}, {"12", "20"}}));
  CheckTowerRegions(win, host, host.wait, sink);
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(seen().front(), "0 " + std::to_string(panel) +
                                " 3 4 |Table Name: LATTICE PANEL GEOMETRY|Row: 1|Col: 4| ERROR:Gap between tower regions. (10<>12)");
}

TEST_F(CrossTable, WindProfileCoverageIsReportedOnce) {
  table("LADDER GEOMETRY", {{"", "100"}});
  table("DISCRETE APPURTENANCES", {{"120"}});
  for (int n = 0; n < 2; ++n) {
    Workbook& lc = loadCase();
    table(lc, "LOAD_C" + std::to_string(n + 1) + "*EXPOSURE FACTORS ICE (Kiz)", {{"0", "50"}});
  }
  CheckWindProfileCoverage(win, sink);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(seen().front(),
            "1 3 0 0 |Table Name: EXPOSURE FACTORS ICE (Kiz)|Row: 1|Col: 1| No wind profile provided to cover "
            "all appurtenances in LADDER GEOMETRY table.");
}

TEST_F(CrossTable, WindProfileReachingTheTopPasses) {
  table("LADDER GEOMETRY", {{"", "100"}});
  Workbook& empty = loadCase();  // no exposure tables: no part in the test
  (void)empty;
  Workbook& lc = loadCase();
  table(lc, "LOAD_C2*EXPOSURE FACTORS ICE (Kiz)", {{"0", "100"}});
  CheckWindProfileCoverage(win, sink);
  EXPECT_TRUE(findings.empty());
}

TEST_F(CrossTable, ProjectedAreaReferences) {
  loadCase(1, 0.5);  // an iced load case
  table("DISCRETE APPURTENANCES", {{"10", "#PA12"}, {"20", "#PA13"}, {"30", "PLAIN"}});
  const auto area = table("DISCRETE PROJECTED AREA", {{"12", "", "", "", "", "", "0"},
                                                     {"13", "", "", "", "", "", "0"},
                                                     {"13", "", "", "", "", "", "1"}});
  table("TRANSMISSION LINES", {{"#PA4"}});
  CheckRun run(win, services);
  CheckTableReferences(run, {}, sink);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].Sheet, area);
  EXPECT_EQ(findings[0].Row, 3);  // sheet row of ID 12
  EXPECT_EQ(findings[0].RowText, "Row: 1");
  EXPECT_EQ(findings[0].Col, 1);
  EXPECT_EQ(findings[0].TableText, "Table Name: DISCRETE PROJECTED AREA");
}

TEST_F(CrossTable, ReferenceWithoutANumberStopsTheCheck) {
  table("DISCRETE APPURTENANCES", {{"10", "#PAX"}});
  CheckRun run(win, services);
  EXPECT_THROW(CheckTableReferences(run, {}, sink), VB::Error);
}

TEST_F(CrossTable, MaterialPropertiesAndAntennaEntries) {
  table("MATERIAL PROPERTIES", {{"5"}});
  const auto types = table("MATERIAL TYPES", {{"L2X2", "5"}, {"L3X3", "7"}, {"", ""}});
  const auto antennas = table("ANTENNAS", {{"1", "", "  ant   one "}, {"2", "", "missing"}, {"3", "", "two"}});
  TempFolder user, program;
  std::filesystem::create_directories(user.path() / "Panels");
  std::filesystem::create_directories(program.path() / "Dipoles");
  std::ofstream(user.path() / "Panels" / "ANT ONE.TXT") << "entry";
  std::ofstream(program.path() / "Dipoles" / "two.txt") << "entry";
  CheckRun run(win, services);
  CheckTableReferences(run, {user.str(), program.str()}, sink);
  const std::vector<std::string> want{
      "0 " + std::to_string(types) + " 4 2 |Table Name: MATERIAL TYPES|Row: 2|Col: 2| Material is Not Defined in Material Properties",
      "0 " + std::to_string(antennas) + " 4 3 |Table Name: ANTENNAS|Row: 2|Col: 3| Antenna is not defined in the Antenna Database",
  };
  EXPECT_EQ(seen(), want);
  EXPECT_TRUE(prompter.prompts().empty());  // no folder of an empty name was searched
}

TEST_F(CrossTable, TableRules) {
  table("LADDER GEOMETRY OFFSET", {{"1", "0"}});
  const auto types = table("MATERIAL TYPES", {{"L2X2", "5"}, {"L2X2", "5", "", "", "1", "1", "1"}});
  win.prjStandard = "H";
  win.PrjTopoMethod = 2;
  win.PrjTopogCateg = 2;
  CheckTableRules(win, host, sink);
  const std::vector<std::string> want{
      "0 2 3 1 |Table Name: LADDER GEOMETRY OFFSET|Row: 1|Col: 1| Error: LADDER GEOMETRY OFFSET table. Two records "
      "have to be defined in each group (1. bottom elev. 2. top elev.).",
      "0 " + std::to_string(types) + " 3 1 |Table Name: MATERIAL TYPES|Row: 1|Col: 1| ERROR:Specify material dimensions.",
      "0 0 0 0 |Table Name: HILL INFORMATION||| Rigorous Topographic Factor procedure (Method 2) is selected, but no "
      "Hill Information is provided.",
  };
  EXPECT_EQ(seen(), want);
  findings.clear();
  win.PrjTopogCateg = 1;
  CheckTableRules(win, host, sink);
  EXPECT_EQ(findings.size(), 2u);
}

}  // namespace
