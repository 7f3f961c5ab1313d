// A project exported as a TsTower file and that file imported: the sections, their bracing and the
// member sizes of angles, pipes and solid rounds come back, the sizes in whole millimetres.
#include "tstower_export.h"
#include "tstower_import.h"

#include "fixed_catalogue.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_sheets.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using tstower_test::AddTable;

TEST(TsTowerRoundTrip, AGuyedMastComesBackWithItsSectionsAndMemberSizes) {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  win.prjName = "Mast A";
  win.prjUnits = "M";
  win.PrjTowerType = 1;
  Workbook& tables = win.bvGenTbls;
  tables.SetNumSheets(1);
  // Every bracing code, from the base up, each section of whole panels.
  AddTable(tables, "LATTICE PANEL GEOMETRY",
           {{"A", "3", "0", "0", "6", "1.2", "1.2", "1.5"},
            {"V", "3", "0", "6", "12", "1.2", "1.2", "1.5"},
            {"X", "3", "0", "12", "18", "1.2", "1.2", "2"},
            {"S", "3", "0", "18", "21", "1.2", "1.2", "1.5"},
            {"Z", "3", "0", "21", "24", "1.2", "1.2", "1.5"}});
  AddTable(tables, "LATTICE MAST MATERIALS",
           {{"0", "12", "1", "2", "3", "0", "0", "0", "0"}, {"12", "24", "4", "5", "0", "0", "0", "0", "0"}});
  AddTable(tables, "MATERIAL TYPES",
           {{"Angle", "1", "1", "0", "50", "50", "5", "0", "0"},
            {"Angle", "2", "1", "0", "40", "40", "4", "0", "0"},
            {"Tube", "3", "1", "0", "60.3", "60.3", "4", "0", "0"},
            {"Angle", "4", "1", "0", "75.2", "75.2", "6.4", "0", "0"},
            {"Solid Round", "5", "1", "0", "20.4", "20.4", "0", "0", "0"}});
  AddTable(tables, "MATERIAL PROPERTIES", {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});

  ladrix_test::TempDir workspace;
  ScriptedWaitDialog wait;
  modExportToTsTower::TsTowerExportRun run{workspace.path().string(), prompter, wait, {}, {}};
  ASSERT_EQ(modExportToTsTower::ExportToTsTower(win, win.bvLCTbls, run), 0);
  const std::string file = workspace.file("Mast A.tsg");
  ASSERT_TRUE(std::filesystem::exists(file));

  TowerModel model(prompter);
  std::string errors;
  ASSERT_TRUE(modImportTsTowerFile::ReadTSTOWERFile(model, workspace.path().string(), file, errors));
  EXPECT_EQ(errors, "");
  std::vector<std::string> sections;
  for (const auto& section : model.colMastGeometry) sections.push_back(section->ToString(nullptr));
  EXPECT_EQ(sections, (std::vector<std::string>{"Z,3,0,21,24,1.2,1.2,1.5", "S,3,0,18,21,1.2,1.2,1.5",
                                                "X,3,0,12,18,1.2,1.2,2", "V,3,0,6,12,1.2,1.2,1.5",
                                                "A,3,0,0,6,1.2,1.2,1.5"}));
  // The types in the order the panels meet them from the base up; 60.3, 75.2 and 20.4 come back whole.
  std::vector<std::string> types;
  for (const auto& type : model.colMaterialTypes) types.push_back(type->ToString(nullptr));
  EXPECT_EQ(types, (std::vector<std::string>{"L,1,1,0,50,50,5,0,0,0", "L,2,1,0,40,40,4,0,0,0",
                                             "PIPE,3,1,0,60,60,4,0,0,0", "L,4,1,0,75,75,6,0,0,0",
                                             "SR,5,1,0,20,20,0,0,0,0"}));
  std::vector<std::string> materials;
  for (const auto& set : model.colMastMaterials) materials.push_back(set->ToString(nullptr));
  EXPECT_EQ(materials, (std::vector<std::string>{"12,24,4,5,0,0,0,0,0", "0,12,1,2,3,0,0,0,0"}));
}

}  // namespace
