// The Calculate Resistances command over a small lattice project: the result table, the results
// file, the records and the run's failures.
#include "resistance_command.h"

#include "add_record.h"
#include "failing_calls.h"
#include "file_test.h"
#include "find_tables.h"
#include "fixed_catalogue.h"
#include "member_resistance_driver.h"
#include "pelmora.h"
#include "resistance_messages.h"
#include "resistance_project.h"
#include "resistance_values.h"
#include "scripted_prompter.h"
#include "table_sheet.h"
#include "vb_rules.h"

#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace resistances_test {
namespace {

using Cells = std::vector<CellValue>;

// Each test gets a fresh project, its own temporary folder and services that count what the
// command asks of them. win is built from prompter and catalogue, so both must stay declared above
// it.
struct Command : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ladrix_test::TempDir dir;
  ResistanceServices services;

  void SetUp() override {
    services.folder = platform::FromPath(dir.path());
    // The tables must exist before the first Add, which takes its layout from TblInfoList.
    AddResistanceTables(win, prompter);
    win.prjStandard = "G";
    // Index 2 is MATERIAL TYPES and 3 is MATERIAL PROPERTIES, by the order in AddResistanceTables.
    // The second cell is the type number a section refers to: SR2 is type 1, SR1 type 2.
    Add(2, {std::string("SR2"), 1.0, 1.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0});
    Add(2, {std::string("SR1"), 2.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0});
    Add(3, {1.0, 29000.0, 490.0, 65.0, 50.0, 0.0});
    Add(3, {2.0, 29000.0, 490.0, 65.0, 50.0, 0.0});
  }
  // The values must follow the table's column order. A failed assertion here ends this helper, not
  // the test that called it.
  void Add(std::size_t table, Cells values) {
    ASSERT_EQ(AddRecordToTbl(win, win.bvGenTbls, 0, values, "", win.TblInfoList[table], false, false, 0, 0), 0);
  }
  // A section of three legs and its materials: leg type 1, diagonal type 2, no horizontal.
  void Section(const char* type, double bottom, double top, double height) {
    // The geometry row and the materials row cover the same elevations, because a panel without
    // matching materials ends the run.
    Add(0, {std::string(type), 3.0, 0.0, bottom, top, 5.0, 5.0, height});
    Add(1, {bottom, top, std::string("1"), std::string("2"), std::string(""), std::string(""), std::string(""),
            std::string(""), std::string("")});
  }
  // Reads a result table back as numbers, one vector per filled row. It changes the workbook's
  // current sheet, so a test that edits cells afterwards must call SetSheet again.
  std::vector<std::vector<double>> ResultRows(const char* title) {
    Workbook& b = win.bvGenTbls;
    const std::int32_t s = FindTblInWBook(b, title);
    b.SetSheet(s);
    std::vector<std::vector<double>> rows;
    for (std::int32_t r = b.FixedRows() + 1; r <= b.MaxRow(); ++r) {
      if (b.TextSRC(s, r, 1).empty()) continue;
      std::vector<double> row;
      // Empty cells are left out, so an index into the row counts filled cells and matches the
      // column number less one only while no earlier cell is blank.
      for (std::int32_t c = 1; c <= b.MaxCol(); ++c)
        if (!b.TextSRC(s, r, c).empty()) row.push_back(b.NumberSRC(s, r, c));
      rows.push_back(row);
    }
    return rows;
  }
  // The file name is the caption given by ResistanceServices, "Mast 1", followed by
  // "_resistances.csv".
  std::string ResultsFile() const { return ladrix_test::readFile(dir.file("Mast 1_resistances.csv")); }
};

TEST_F(Command, GuyedMastPanelsFileAndRecords) {
  Section("X", 0, 20, 10);
  CalculateResistances(win, services);
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(prompter.prompts().empty()) << prompter.texts().front();

  const auto rows = ResultRows("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], 0);
  EXPECT_EQ(rows[0][1], 10);
  EXPECT_EQ(rows[1][0], 10);
  EXPECT_EQ(rows[1][1], 20);
  // Two panels (0 to 10 and 10 to 20) with a leg and a diagonal each make four records, keyed by
  // bottom, top and member.
  ASSERT_EQ(services.records.Count(), 4);
  const clsResistanceValues& leg = *services.records.item("0-10-Leg");
  const clsResistanceValues& diagonal = *services.records.item("10-20-Diagonal");
  EXPECT_FLOAT_EQ(rows[1][2], leg.CR);
  // The second panel's row holds its elevations in cells 0 and 1, the leg's CR and tR in 2 and 4,
  // and the face shear in 3.
  EXPECT_FLOAT_EQ(rows[1][4], leg.tR);
  // Face shear of an "X" panel without horizontals: twice the diagonal's share, 5 ft wide.
  EXPECT_NEAR(rows[1][3], 2 * 5 * 12 * std::min(diagonal.CR, diagonal.tR) / diagonal.memlength, 1e-3);
  const std::string file = ResultsFile();
  EXPECT_TRUE(file.starts_with(std::string(modResistancesCalc::kResultsHeader) + "\r\n"));
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 5);  // the header and four members
  EXPECT_EQ(services.checks, 1);
  EXPECT_EQ(services.closingChecks, 1);
  // Checked, computed, checked again, and only then said complete.
  EXPECT_FALSE(services.completeAtClosingCheck);
  EXPECT_TRUE(services.dlg.lblResistCompleteVisible);
  EXPECT_EQ(services.dlg.progressValue, services.dlg.progressMax);  // every row visited
}

// "MT2" names material type 2 as the plain 2 does; a tower-component reference without its
// component still ends the run.
TEST_F(Command, MaterialTypeReferencesByPrefix) {
  Section("X", 0, 10, 10);
  // The run with plain type numbers is the baseline for the prefixed ones.
  CalculateResistances(win, services);
  ASSERT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
  const auto plain = ResultRows("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  ASSERT_EQ(plain.size(), 1u);

  Workbook& b = win.bvGenTbls;
  const std::int32_t s = FindTblInWBook(b, "LATTICE MAST MATERIALS");
  // The first row below the fixed rows is the section's materials row; column 3 names the leg type
  // and column 4 the diagonal type.
  const std::int32_t r = b.FixedRows() + 1;
  b.SetSheet(s);
  b.SetEntryRC(r, 3, "MT1");
  // The lower-case prefix shows that the case of the letters doesn't matter.
  b.SetEntryRC(r, 4, "mt2");
  CalculateResistances(win, services);
  ASSERT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
  // Equality also shows that a second run replaces the earlier rows instead of adding to them.
  EXPECT_EQ(ResultRows("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED"), plain);

  // ResultRows left another sheet current, and SetEntryRC takes no sheet argument.
  b.SetSheet(s);
  b.SetEntryRC(r, 3, "TC1");
  CalculateResistances(win, services);
  ASSERT_EQ(prompter.texts().size(), 1u);
  // The message gives the ID without its "TC" prefix.
  EXPECT_EQ(prompter.texts()[0], "Can't find record in Material Types or Tower Components tables for Leg ID:1");
}

TEST_F(Command, MetricProjectShowsMetresAndKilonewtons) {
  win.prjUnits = "M";
  Add(2, {std::string("SR50"), 3.0, 1.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0});
  // With this tower type the results are read from the member table, not from the leg and face
  // shear table.
  win.PrjTowerType = 2;
  Section("X", 0, 3, 3);
  CalculateResistances(win, services);
  const auto rows = ResultRows("FACTORED MEMBER RESISTANCES CALCULATED");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], 3);  // not 3 m to feet and back
  // Records and file stay in feet while the table shows metres: 3 x 3.2808 = 9.8424, which the key
  // carries as 9.842.
  const clsResistanceValues& leg = *services.records.item("0-9.842-Leg");
  EXPECT_FLOAT_EQ(rows[0][2], leg.CR * 4.4482216f);  // 1 kip = 4448.2216 N
  EXPECT_NE(ResultsFile().find(",9.8424,"), std::string::npos);
}

TEST_F(Command, InvalidDataEndsAfterEmptyingTheTables) {
  Section("X", 0, 20, 10);
  CalculateResistances(win, services);
  ASSERT_EQ(ResultRows("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED").size(), 2u);
  // With the first run's file removed, the last check can tell that the invalid run wrote none.
  std::filesystem::remove(dir.file("Mast 1_resistances.csv"));
  services.valid = false;
  CalculateResistances(win, services);
  EXPECT_TRUE(ResultRows("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED").empty());
  EXPECT_EQ(services.errorLists, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("Mast 1_resistances.csv")));
}

// A folder that takes no new file: said before the run, naming the file and the cause.
TEST_F(Command, AnUnwritableFileIsToldBeforeTheRun) {
  Section("X", 0, 20, 10);
  // The folder is never created, so the file can't be made in it.
  services.folder = dir.file("missing");
  CalculateResistances(win, services);
  ASSERT_EQ(prompter.texts().size(), 1u);
  const std::string file = dir.file("missing/Mast 1_resistances.csv");
  // rfind from position 0 is a starts-with test; the rest of the message is left open.
  EXPECT_EQ(prompter.texts()[0].rfind("The Resistances report file " + file + " was not saved: no new file can be made "
                                      "beside " + file,
                                      0),
            0u)
      << prompter.texts()[0];
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_TRUE(ResultRows("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED").empty());
  // The progress window is closed even though the run stops early.
  EXPECT_EQ(services.unloads, 1);
}

// The results written over an earlier file with each of their file calls failing in turn: the
// earlier file stays byte for byte and the message names the file and the cause.
TEST_F(Command, EveryFailingFileCallKeepsTheEarlierResults) {
  Section("X", 0, 20, 10);
  const std::string file = dir.file("Mast 1_resistances.csv");
  std::size_t told = 0;
  std::string fresh;
  platform_test::EveryCallFailing(
      [&] {
        // The stream is a temporary that closes at the end of the statement, so the earlier file
        // is complete on disk before the command runs.
        std::ofstream(file, std::ios::binary) << "earlier results\r\n";
        // The prompter keeps its prompts from pass to pass, so each pass is judged by how many it
        // adds.
        told = prompter.prompts().size();
      },
      [&] { CalculateResistances(win, services); },
      [&](const platform_test::FailedCall& f) {
        // The pass numbered 0 supplies the complete new text that the other passes without a
        // message must match.
        if (f.call == 0) fresh = ResultsFile();
        EXPECT_EQ(ResultsFile(), f.told ? "earlier results\r\n" : fresh);
        ASSERT_EQ(prompter.prompts().size(), told + (f.told ? 1 : 0));
        if (f.told) {
          EXPECT_EQ(prompter.texts().back().rfind("The Resistances report file " + platform::FromPath(std::filesystem::path(file)) + " was not saved: " + f.cause, 0),
                    0u)
              << prompter.texts().back();
        }
        // Only the results file may remain in the folder, so a failed save leaves no partial file
        // beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
      });
  EXPECT_TRUE(fresh.starts_with(std::string(modResistancesCalc::kResultsHeader) + "\r\n"));
}

TEST_F(Command, FailedLookupsAndAFlatSection) {
  Section("X", 0, 20, 0);
  CalculateResistances(win, services);
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "The panel height of the section 0 - 20 is 0 or less. Its resistances can't be "
                                 "calculated.");
  // A flat section is reported and skipped, and the run still reaches its closing check.
  EXPECT_EQ(services.closingChecks, 1);

  // Only a geometry row is added, so the panels from 20 up have no materials.
  Add(0, {std::string("X"), 3.0, 0.0, 20.0, 40.0, 5.0, 5.0, 10.0});
  CalculateResistances(win, services);
  ASSERT_EQ(prompter.texts().size(), 3u);
  // Text 1 is the flat section's message repeated by the second run. The missing materials then
  // end the run at panel 20 to 30, so 30 to 40 is not reported and the closing check count stays
  // at 1.
  EXPECT_EQ(prompter.texts()[2], "Can't find record in Mast Materials table for elevations range:20 - 30");
  EXPECT_EQ(services.closingChecks, 1);
}

}  // namespace
}  // namespace resistances_test
