#include "report_sheets.h"

#include "find_tables.h"
#include "fixed_catalogue.h"
#include "guyed_output_fixture.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A definition of two real columns and one heading line.
TblInfo def(const std::string& title, std::int32_t repType, bool perLoadCase, bool perLevel = false) {
  TblInfo t;
  t.Title = title;
  t.ColKinds = {2, 2};
  t.ColFormats = {"0.0", "0.0"};
  t.ColWidths = {8, 8};
  t.NumHeadLines = 1;
  t.HeadLines = {title};
  t.TblType = -1;
  t.RepType = repType;
  t.PerLoadCase = perLoadCase;
  t.PerTRLevel = perLevel;
  return t;
}

struct ReportSheets : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  GuyedOutput output;

  ReportSheets() {
    win.prjStandard = "U";
    win.TblInfoList = {def("GUY GEOMETRY", 0, false),          def("MAST DATA", 2, false),
                       def("WIND LOADING", 0, true),           def("EXTRA LOADINGS", 0, true),
                       def("MAST DEFORMATIONS", 2, true),      def("GUY FORCES", 1, true),
                       def("TR EFFECTS", 1, true, true),       def("GUY MATERIAL", 1, false),
                       def("  ", 0, true),                     def("MAST SUMMARY", 2, false)};
  }
  static std::vector<std::string> names(const Workbook& book) {
    std::vector<std::string> all;
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) all.push_back(book.SheetName(s));
    return all;
  }
};

TEST_F(ReportSheets, ProjectWideSheetsOfTheKindWithoutTheCommentsColumn) {
  win.bvRepTbls.SetNumSheets(3);  // an earlier report goes
  AddInputTblsToLoadsRep(win, 2, "U", 1, "I", false);
  EXPECT_EQ(names(win.bvRepTbls), (std::vector<std::string>{"MAST DATA", "MAST SUMMARY"}));
  win.bvRepTbls.SetSheet(2);
  EXPECT_EQ(win.bvRepTbls.MaxCol(), 2);  // two data columns; the comments column is cut off
  EXPECT_EQ(win.bvRepTbls.FixedRows(), 1);

  // Added to the mast report: the workbook stays, and nothing is made twice.
  win.TblInfoList.push_back(def("MAST DATA", 1, false));
  AddInputTblsToLoadsRep(win, 1, "U", 1, "I", true);
  EXPECT_EQ(names(win.bvRepTbls), (std::vector<std::string>{"MAST DATA", "MAST SUMMARY", "GUY MATERIAL"}));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ReportSheets, CalculatedLoadsTakeTheLoadCaseTablesFromWindLoadingOn) {
  for (std::int16_t n = 1; n <= 2; ++n) AddLoadCaseToLoadsRep(win, 0, n, "G", 1, "I", false);
  ASSERT_EQ(win.bvLCRepTbls.size(), 2u);
  EXPECT_EQ(names(win.bvLCRepTbls[1]),
            (std::vector<std::string>{"LOAD_C2*WIND LOADING", "LOAD_C2*EXTRA LOADINGS"}));
  EXPECT_EQ(win.bvLCRepTbls[1].Sheet(), 2);
  EXPECT_EQ(win.bvLCRepTbls[1].MaxCol(), 2);
  // The report grid shows load case 1's workbook.
  EXPECT_EQ(win.bkLoadsRep.Handle(), win.bvLCRepTbls[0].Handle());
}

TEST_F(ReportSheets, ALoadCaseListWithoutWindLoadingIsAnError) {
  win.TblInfoList.erase(win.TblInfoList.begin() + 2);
  EXPECT_ANY_THROW(AddLoadCaseToLoadsRep(win, 0, 1, "U", 1, "I", false));
}

TEST_F(ReportSheets, PerLevelTablesGetOneSheetPerTorsionResistor) {
  output.Open({50, 100, 150});
  for (std::int16_t n = 1; n <= 2; ++n) AddLoadCaseToLoadsRep(win, 1, n, "U", 1, "I", false);
  EXPECT_EQ(names(win.bvLCRepTbls[1]),
            (std::vector<std::string>{"LOAD_C2*GUY FORCES", "LOAD_C2*TR EFFECTS @50", "LOAD_C2*TR EFFECTS @100",
                                      "LOAD_C2*TR EFFECTS @150"}));

  // Again into the same workbooks: nothing is made twice, per-level sheets included.
  win.TblInfoList.push_back(def("MAST DEFORMATIONS", 1, true));
  AddLoadCaseToLoadsRep(win, 1, 2, "U", 1, "I", true);
  AddLoadCaseToLoadsRep(win, 2, 2, "U", 1, "I", true);
  EXPECT_EQ(names(win.bvLCRepTbls[1]),
            (std::vector<std::string>{"LOAD_C2*GUY FORCES", "LOAD_C2*TR EFFECTS @50", "LOAD_C2*TR EFFECTS @100",
                                      "LOAD_C2*TR EFFECTS @150", "LOAD_C2*MAST DEFORMATIONS"}));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ReportSheets, MoreLevelsThanTheReportHoldsAreToldAndMakeNoLevelSheets) {
  std::vector<float> levels;
  for (int k = 1; k <= kMaxTorsionResistorLevels + 1; ++k) levels.push_back(10.0f * k);
  output.Open(levels);
  AddLoadCaseToLoadsRep(win, 1, 1, "U", 1, "I", false);
  EXPECT_EQ(names(win.bvLCRepTbls[0]), (std::vector<std::string>{"LOAD_C1*GUY FORCES"}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find("more than 20 torsion-resistor levels"), std::string::npos);

  // Exactly twenty fit.
  output.Close();
  levels.pop_back();
  output.Open(levels);
  AddLoadCaseToLoadsRep(win, 1, 1, "U", 1, "I", false);
  EXPECT_EQ(names(win.bvLCRepTbls[0]).size(), 21u);
  EXPECT_EQ(win.bvLCRepTbls[0].SheetName(22), "LOAD_C1*TR EFFECTS @200");
}

TEST_F(ReportSheets, WithoutAnOpenOutputThePerLevelTablesGetNoSheets) {
  AddLoadCaseToLoadsRep(win, 1, 1, "U", 1, "I", false);
  EXPECT_EQ(names(win.bvLCRepTbls[0]), (std::vector<std::string>{"LOAD_C1*GUY FORCES"}));
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
