/*
 * Runs CreateOTN on a small project in a temporary workspace, with a callback in place of the
 * modal window. The callback copies the form's fields while the form exists and can then act as
 * the user, up to saving the file that the test reads back.
 */
#include "export_commands.h"

#include "held_clipboard.h"
#include "ladrix_test/temp_dir.h"
#include "otn_editor.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

namespace {

struct OtnProject : ProjectFixture {
  ladrix_test::TempDir workspace;
  HeldClipboard clipboard;
  OtnProject() {
    win.prjName = "Ridge";
    win.prjUnits = "M";
    win.prjStandard = "C18";
    win.PrjClient = "Northern Power";
    win.PrjLocation = "Ridge 4";
  }
  // What the editor holds when it is shown.
  frmOTN shown(const std::function<void(frmOTN&)>& user = {}) {
    // A second editor that only holds the copied fields, since the form inside CreateOTN is gone
    // when the call returns.
    frmOTN seen(prompter, clipboard, workspace.path().string());
    CreateOTN(win, prompter, clipboard, workspace.path().string(), [&](frmOTN& form) {
      seen.txtPI = form.txtPI;
      seen.txtMSEnabled = form.txtMSEnabled;
      seen.prjName = form.prjName;
      seen.prjUnits = form.prjUnits;
      // Runs after the copy, so what the user does here does not alter the values that are
      // checked.
      if (user) user(form);
    });
    return seen;
  }
};

}  // namespace

TEST(CreateOTN, FillsTheEditorFromTheProject) {
  OtnProject p;
  const frmOTN seen = p.shown();
  EXPECT_EQ(seen.txtPI[1], "Northern Power");
  EXPECT_EQ(seen.txtPI[2], "Ridge 4");
  EXPECT_EQ(seen.txtPI[3], "CSA-S37-18");
  // CreateOTN fills indexes 1 to 3 only.
  EXPECT_EQ(seen.txtPI[0], "");
  EXPECT_EQ(seen.prjName, "Ridge");
  EXPECT_EQ(seen.prjUnits, "M");
  // No lattice mast materials: no member kind is used, Brace Bolts stays open.
  EXPECT_EQ(seen.txtMSEnabled, (std::array<bool, 7>{false, false, false, false, false, false, true}));
}

TEST(CreateOTN, MemberFieldsFollowTheLatticeMastMaterials) {
  OtnProject p;
  // Columns 3 to 8: legs, diagonals, horizontals, internal braces, sub-diagonals, sub-horizontals.
  p.table("LATTICE MAST MATERIALS", 8, {}, {{0.0, 10.0, 1.0, 0.0, 2.0, 0.0, 0.0, 0.0},
                                            {10.0, 20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 4.0}});
  const frmOTN seen = p.shown([](frmOTN& form) {
    // Index 1 is the diagonals, whose column 4 is 0 in both rows, so the field is disabled and its
    // text must stay out of the file.
    form.txtMS[1] = "typed into a disabled field";
    form.cmdSave_Click();
  });
  // Uses from both rows add up: the first has legs (1) and horizontals (2), the second
  // sub-horizontals (4). The last true is Brace Bolts, which the table does not control.
  EXPECT_EQ(seen.txtMSEnabled, (std::array<bool, 7>{true, false, true, false, false, true, true}));
  const std::string file = ladrix_test::readFile(p.workspace.file("Ridge.OTN"));
  EXPECT_EQ(file.substr(0, file.find("\r\n")), " @@M");
  EXPECT_EQ(file.find("STRENGTH DATA"), std::string::npos);  // only the disabled field held text
}
