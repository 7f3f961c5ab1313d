/*
 * Checks the footer's placement and caption steps, then the supporting-building window's load,
 * size and place. The drawing test builds its own program folder under the temporary directory and
 * removes it at the end.
 */
#include "footer.h"
#include "file_test.h"
#include "support_building.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Footer, PlacedUnderTheToolbarStripAndSizedToItsLabel) {
  frmFooter footer;
  // An unlikely starting value, so the last expectation shows that the resize leaves Left alone.
  footer.Left = 999;
  footer.Form_Resiize({600, 300, 420, 2400, 250});
  EXPECT_EQ(footer.Top, 1200);
  EXPECT_EQ(footer.Width, 2400);
  EXPECT_EQ(footer.Height, 670);
  EXPECT_EQ(footer.Left, 999);
}

TEST(Footer, StepByCaption) {
  EXPECT_EQ(frmFooter::StepFor("  ", true), FooterStep::Unload);
  EXPECT_EQ(frmFooter::StepFor("Note & more", true), FooterStep::Replace);
  EXPECT_EQ(frmFooter::StepFor("Note", false), FooterStep::Show);
}

TEST(SupportBuilding, LoadsTheProgramFoldersDrawingAndSizesToIt) {
  const auto dir = std::filesystem::temp_directory_path() / "support_building_prog";
  // A folder left by an earlier run would hold the drawing, and the first load would not fail as
  // the test expects.
  std::filesystem::remove_all(dir);
  dlgSupportBuilding dlg;
  try {
    dlg.Form_Load(platform::FromPath(dir));
    FAIL() << "a missing drawing must fail the load";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
  std::filesystem::create_directories(dir / "pic");
  std::ofstream(dir / "pic" / std::string(dlgSupportBuilding::kPictureFile)) << "<svg/>";
  dlg.Form_Load(platform::FromPath(dir));
  EXPECT_EQ(dlg.PicturePath(), platform::FromPath(dir / "pic" / std::string(dlgSupportBuilding::kPictureFile)));
  dlg.FitToPicture(4000, 3000);
  dlg.PlaceBeside(2500, 700);
  EXPECT_EQ(dlg.Width, 4100);
  EXPECT_EQ(dlg.Height, 3200);
  EXPECT_EQ(dlg.Left, 2500);
  // 3000 + 200 gives the height 3200, and 700 + 3200 gives this top.
  EXPECT_EQ(dlg.Top, 3900);
  std::filesystem::remove_all(dir);
}

}  // namespace
