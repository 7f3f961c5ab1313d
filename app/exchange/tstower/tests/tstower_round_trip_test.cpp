// A project exported as a TsTower file and that file imported: the sections, their bracing, the
// member sizes of angles, pipes and solid rounds (to the hundredth of a millimetre), the guys and
// the wind load cases come back.
#include "tstower_export.h"
#include "file_test.h"
#include "tstower_import.h"

#include "build_paths.h"
#include "fixed_catalogue.h"
#include "guyed_mast_project.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"
#include "table_sheets.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using tstower_test::AddTable;

// The project exported into the workspace, and the file's path.
std::string Exported(frmPelmora& win, ScriptedPrompter& prompter, const ladrix_test::TempDir& workspace) {
  ScriptedWaitDialog wait;
  modExportToTsTower::TsTowerExportRun run{platform::FromPath(workspace.path()), prompter, wait, {},
                                           {PROGRAM_DATA_DIR, PROGRAM_DATA_DIR}};
  EXPECT_EQ(modExportToTsTower::ExportToTsTower(win, win.bvLCTbls, run), 0);
  return modExportToTsTower::TsTowerFilePath(platform::FromPath(workspace.path()), win);
}

// The file imported into the model; the import reports no error, in its text or to the user.
void ImportedBack(TowerModel& model, ScriptedPrompter& prompter, const ladrix_test::TempDir& workspace,
                  const std::string& file) {
  std::string errors;
  ASSERT_TRUE(modImportTsTowerFile::ReadTSTOWERFile(model, platform::FromPath(workspace.path()), file, errors));
  EXPECT_EQ(errors, "");
  for (const std::string& told : prompter.texts()) EXPECT_EQ(told.find("Error"), std::string::npos) << told;
}

template <class Collection>
std::vector<std::string> Rows(const Collection& items) {
  std::vector<std::string> rows;
  for (const auto& item : items) rows.push_back(item->ToString(nullptr));
  return rows;
}

TEST(TsTowerRoundTrip, AGuyedMastComesBackWithItsSectionsMemberSizesGuysAndWind) {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  tstower_test::FillGuyedMastProject(win);
  ladrix_test::TempDir workspace;
  const std::string file = Exported(win, prompter, workspace);
  ASSERT_EQ(file, platform::FromPath(workspace.path() / "Mast A.tsg"));
  ASSERT_TRUE(std::filesystem::exists(platform::ToPath(file)));

  TowerModel model(prompter);
  ImportedBack(model, prompter, workspace, file);
  EXPECT_EQ(Rows(model.colMastGeometry),
            (std::vector<std::string>{"Z,3,0,21,24,1.2,1.2,1.5", "S,3,0,18,21,1.2,1.2,1.5", "X,3,0,12,18,1.2,1.2,2",
                                      "V,3,0,6,12,1.2,1.2,1.5", "A,3,0,0,6,1.2,1.2,1.5"}));
  // The types in the order the panels meet them from the base up; 60.3, 75.2 and 20.4 come back as
  // they were.
  EXPECT_EQ(Rows(model.colMaterialTypes),
            (std::vector<std::string>{"L,1,1,0,50,50,5,0,0,0", "L,2,1,0,40,40,4,0,0,0", "PIPE,3,1,0,60.3,60.3,4,0,0,0",
                                      "L,4,1,0,75.2,75.2,6.4,0,0,0", "SR,5,1,0,20.4,20.4,0,0,0,0"}));
  EXPECT_EQ(Rows(model.colMastMaterials),
            (std::vector<std::string>{"12,24,4,5,0,0,0,0,0", "0,12,1,2,3,0,0,0,0"}));
  // The guys level by level; the type keeps the two letters the file's designation holds.
  EXPECT_EQ(Rows(model.colGuyGeometry),
            (std::vector<std::string>{
                "8,0,EH,9.525,0,20,300,0,4.5, // ", "8,120,EH,9.525,0,20,300,120,4.5, // ",
                "8,240,EH,9.525,0,20,300,240,4.5, // ", "16,0,EH,12.7,1,30,400,0,6, // ",
                "16,120,EH,12.7,1,30,400,120,6, // ", "16,240,EH,12.7,1,30,400,240,6, // ",
                "24,60,EH,15.875,-0.5,40,450,60,8.25, // ", "24,180,EH,15.875,-0.5,40,450,180,8.25, // ",
                "24,300,EH,15.875,-0.5,40,450,300,8.25, // "}));
  // Wind from every 30 degrees, bare then iced, at the speed and ice of the load cases.
  ASSERT_EQ(model.colWindLoading.Count(), 24);
  EXPECT_EQ(model.colWindLoading.item(1)->windtitle, "Bare - 40 m/s WIND FROM AZI 0");
  EXPECT_EQ(model.colWindLoading.item(24)->windtitle, "ICED  12.5 mm - 40 m/s WIND FROM AZI 330");
}

// A self-supporting tower has no guys: its file's guy sections stay empty and read back as none.
TEST(TsTowerRoundTrip, ASelfSupportingTowerComesBackWithoutGuysOrErrors) {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  tstower_test::FillGuyedMastProject(win);
  win.prjName = "Tower T";
  win.PrjTowerType = 2;
  ladrix_test::TempDir workspace;
  const std::string file = Exported(win, prompter, workspace);
  ASSERT_EQ(file, platform::FromPath(workspace.path() / "Tower T.tst"));
  ASSERT_TRUE(std::filesystem::exists(platform::ToPath(file)));

  TowerModel model(prompter);
  ImportedBack(model, prompter, workspace, file);
  EXPECT_EQ(model.colMastGeometry.Count(), 5);
  EXPECT_EQ(model.colMastMaterials.Count(), 2);
  EXPECT_EQ(model.colGuyGeometry.Count(), 0);
}

TEST(TsTowerRoundTrip, AnImperialMastsAttachmentRadiusComesBackInMillimetres) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  catalogue.SetUpInputTableInfo();
  frmPelmora win{prompter, catalogue};
  win.prjName = "Mast B";
  win.prjUnits = "I";
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  GetTblInfoLst(win, "G", 1, "I");
  win.bvGenTbls.SetNumSheets(1);
  AddTable(win.bvGenTbls, "LATTICE PANEL GEOMETRY", {{"A", "3", "0", "0", "40", "4", "4", "5"}});
  // 40 ft, a 1/2 in guy, its anchor 66 ft out, attached 2 ft from the axis.
  AddTable(win.bvGenTbls, "GUY GEOMETRY", {{"40", "0", "EHS", "0.5", "0", "66", "2", "0", "1"}});
  ladrix_test::TempDir workspace;
  const std::string file = Exported(win, prompter, workspace);
  std::ifstream in(platform::ToPath(file), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_NE(text.find("*GUY DETAILS DATA\r\nEH 1/2`"), std::string::npos) << text;
  // The project keeps its feet.
  EXPECT_EQ(win.bvGenTbls.NumberSRC(win.bvGenTbls.NumSheets(), 2, 7), 2);

  // No materials and no appurtenance tables: their empty sections read back without an error.
  TowerModel model(prompter);
  ImportedBack(model, prompter, workspace, file);
  for (const char* head : {"*TX LINE DATA\r\n 0 \r\n", "*LADDER DATA\r\n 0 \r\n", "*POINT LOAD DATA\r\n 0 \r\n"})
    EXPECT_NE(text.find(head), std::string::npos) << head;
  ASSERT_EQ(model.colGuyGeometry.Count(), 1);
  const clsGuyGeometry& guy = *model.colGuyGeometry.item(1);
  // The headers' factors hold five digits.
  EXPECT_NEAR(guy.attachedradius, 2 * 304.8, 2 * 304.8 * 5e-5);
  EXPECT_NEAR(guy.diameter, 12.7, 12.7 * 5e-5);
  EXPECT_NEAR(guy.elevation, 40 * 0.3048, 40 * 0.3048 * 5e-5);
  EXPECT_NEAR(guy.Radius, 66 * 0.3048, 66 * 0.3048 * 5e-5);  // 20.1168 m, not whole metres
}

}  // namespace
