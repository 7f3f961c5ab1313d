/*
 * Carries project values from a window into the project dialog and back into a window, then checks
 * which of them survive for a given standard and tower type. FillPrjPropertiesDialog reads the
 * window into a dialog that has been through Form_Load, and WritePrjProperties takes the controls
 * back to a window. In between, tests change text boxes and lists to see which control decides a
 * value. The fixture owns the temporary folder, the scripted prompter and the flag that each new
 * dialog is given. The last test fills no window and drives the OK button of a new project
 * directly.
 */
#include "project_properties.h"

#include <gtest/gtest.h>

#include "county_record_bytes.h"
#include "fixed_catalogue.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "no_notes_window.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

namespace {

// A window whose every transferred value differs from the dialog's defaults.
void FillWindow(frmPelmora& win, const std::string& standard, std::int16_t towerType) {
  win.prjStandard = standard;
  win.PrjTowerType = towerType;
  win.prjName = "Mast";
  win.prjUnits = "M";
  win.PrjTrueAzim = 12.5f;
  win.PrjNumofLegs = 4;
  // The trailing blank is deliberate: filling the dialog has to trim it, and the round trip
  // expects "D" afterwards.
  win.PrjExpCateg = "D ";
  win.PrjKdStr = 0.75f;
  win.PrjKdAprt = 0.7f;
  win.PrjKaMax = 0.9f;
  win.PrjKaMaxLocked = 1;
  win.PrjImpFac = 1.15f;
  win.PrjStructureClass = 3;
  win.PrjTopogCateg = 3;
  win.PrjTopoMethod = 2;
  win.PrjTopoL = 40;
  win.PrjTopoX = 25;
  win.PrjH = 30;
  win.prjTopoWindDir = 1;
  win.PrjZs = 7;
  win.PrjSupportAt = 1;
  win.PrjElevAtBase = 20;
  win.PrjLocation = "Hill";
  win.PrjLocationId = "ID 7";
  win.PrjOwner = "Owner";
  win.PrjFabricator = "Fab";
  win.PrjInstaller = "Inst";
  win.PrjClient = "Client";
  win.PrjWindZ = 4;
  win.PrjCyclon = 1;
  win.PrjReliability = 2;
  win.PrjTerrain = 2;
  win.PrjComment = "Two\r\nlines";
  win.PrjDoLargeDisp = true;
  win.PrjNOfItrs = 12;
  win.PrjDesignTemp = -5.5f;
  win.PrjWindonAppFlag = 1;
  win.PrjConsiderKa = 1;
  win.PrjAusMlee = 1.2f;
  win.PrjAusRegion = 9;
  win.PrjAusTerrain = 3;
  win.PrjDateBuilt = "2001-02-03";
  win.PrjDateMod = "unknown";
  // With -1 in both indexes no state or county is chosen, so the round trip must give back -1 and
  // a state name of one blank.
  win.PrjStateInd = win.PrjCountyInd = -1;
  win.PrjV_min = 40;
  win.PrjCountry = "Canada";
}

class ProjectPropertiesTest : public ::testing::Test {
protected:
  ProjectPropertiesTest() {
    // Both files are written in the constructor, so they are in place before a test makes its
    // first dialog.
    dir.write("County.txt", CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "1"));
    dir.write("Country.lst", "United States\nCanada\n");
  }
  // Form_Load runs before the dialog is handed out, so tests fill a loaded one. Each call makes a
  // new dialog, and text typed into an earlier one cannot leak into the next check.
  std::unique_ptr<dlgOpenNewPrj> dialog(std::int16_t editionMode = 0) {
    auto dlg =
        std::make_unique<dlgOpenNewPrj>(platform::FromPath(dir.path()) + "/", editionMode, considerKa, prompter, notes);
    dlg->Form_Load(false);
    return dlg;
  }
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  NoNotesWindow notes;
  bool considerKa = false;
  FixedCatalogue catalogue;
};

TEST_F(ProjectPropertiesTest, EveryStandardRoundTripsItsValues) {
  // The support flag says whether the two support values should come through. It depends on the
  // tower type as well as the standard: "U" drops them with type 2 and keeps them with type 3.
  struct Case { const char* standard; std::int16_t towerType; bool support; };
  const Case cases[] = {{"U", 2, false}, {"U", 3, true}, {"G", 1, true}, {"H", 2, true}, {"C12", 1, true},
                        {"C18", 2, true}, {"A1170", 2, true}, {"I", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    frmPelmora from(prompter, catalogue), to(prompter, catalogue);
    FillWindow(from, c.standard, c.towerType);
    auto dlg = dialog();
    FillPrjPropertiesDialog(from, *dlg, prompter);
    EXPECT_FALSE(dlg->NewProjectMode());
    // Filling the dialog changes its source: the window's own "D " has been trimmed to "D" by now.
    EXPECT_EQ(from.PrjExpCateg, "D");
    EXPECT_EQ(dlg->cbUnits.Text(), "Metric");
    // Tower types count from 1 and the option array from 0, so type 2 is shown by opTowerType[1].
    EXPECT_TRUE(dlg->opTowerType[c.towerType - 1].Value);
    EXPECT_TRUE(dlg->OKButton.Enabled) << "the properties of an open project can be confirmed";
    EXPECT_FALSE(dlg->frFromDat.Visible) << "no import into an open project";
    // Single values are shown as such, not with the digits of their double.
    EXPECT_EQ(dlg->txtKdAp.Text, "0.7");
    EXPECT_EQ(dlg->Orientation.txtRot.Text, "12.5");
    EXPECT_EQ(dlg->Orientation.txtFaces.Text, "4");
    // The target gets only its standard and tower type beforehand. The other values checked below
    // must therefore come from the dialog or be the window's defaults.
    to.prjStandard = c.standard;
    to.PrjTowerType = c.towerType;
    WritePrjProperties(*dlg, to, prompter);

    EXPECT_EQ(to.PrjTrueAzim, from.PrjTrueAzim);
    EXPECT_EQ(to.PrjNumofLegs, from.PrjNumofLegs);
    EXPECT_EQ(to.PrjExpCateg, "D");
    EXPECT_EQ(to.PrjKdStr, from.PrjKdStr);
    // The comparison is exact: the text "0.7" has to turn into the same single as 0.7f, so a lost
    // digit on the way would show here.
    EXPECT_EQ(to.PrjKdAprt, from.PrjKdAprt);
    EXPECT_EQ(to.PrjKaMax, from.PrjKaMax);
    EXPECT_EQ(to.PrjKaMaxLocked, 1);
    EXPECT_EQ(to.PrjImpFac, from.PrjImpFac);
    EXPECT_EQ(to.PrjStructureClass, 3);
    EXPECT_EQ(to.PrjTopogCateg, 3);
    EXPECT_EQ(to.PrjH, 30);
    // These four values are compared for "H" alone, while PrjH above must survive under every
    // standard in the table.
    if (std::string(c.standard) == "H") {
      EXPECT_EQ(to.PrjTopoMethod, 2);
      EXPECT_EQ(to.PrjTopoL, 40);
      EXPECT_EQ(to.PrjTopoX, 25);
      EXPECT_EQ(to.prjTopoWindDir, 1);
    }
    const bool zs = std::string(c.standard) == "H" || std::string(c.standard) == "A1170";
    // The source holds 7 in every case, so a 0 in the target means that the value was not carried
    // over for this standard.
    EXPECT_EQ(to.PrjZs, zs ? from.PrjZs : 0);
    // The source has 1 and 20 throughout. For "U" with tower type 2 both must arrive as 0, for "G"
    // with type 1 unchanged.
    EXPECT_EQ(to.PrjSupportAt, c.support ? 1 : 0);
    EXPECT_EQ(to.PrjElevAtBase, c.support ? 20 : 0);
    // Pointers to members let one loop compare the text fields. The comment with its line break is
    // among them, as is the date "unknown", which has to pass through as it is.
    for (auto field : {&frmPelmora::PrjLocation, &frmPelmora::PrjLocationId, &frmPelmora::PrjOwner,
                       &frmPelmora::PrjFabricator, &frmPelmora::PrjInstaller, &frmPelmora::PrjClient,
                       &frmPelmora::PrjComment, &frmPelmora::PrjCountry, &frmPelmora::PrjDateBuilt,
                       &frmPelmora::PrjDateMod})
      EXPECT_EQ(to.*field, from.*field);
    EXPECT_EQ(to.PrjWindZ, 4);
    EXPECT_EQ(to.PrjCyclon, 1);
    EXPECT_EQ(to.PrjReliability, 2);
    EXPECT_EQ(to.PrjTerrain, 2);
    // FillWindow never sets this field. Filling the dialog notes the terrain in the source window,
    // which keeps the old value at hand when the dialog is written back.
    EXPECT_EQ(from.PrjPrevTerrain, 2);
    EXPECT_EQ(to.PrjISRiskCoeff, from.prjPrevISRiskCoeff);
    EXPECT_TRUE(to.PrjDoLargeDisp);
    EXPECT_EQ(to.PrjNOfItrs, 12);
    EXPECT_EQ(to.PrjDesignTemp, -5.5f);
    EXPECT_EQ(to.PrjWindonAppFlag, 1);
    EXPECT_EQ(to.PrjConsiderKa, 1);
    const bool aus = std::string(c.standard) == "A1170";
    // The three Australian values reach the target under "A1170" only; for the other standards
    // they stay 0 although the source has them set.
    EXPECT_EQ(to.PrjAusMlee, aus ? 1.2f : 0);
    EXPECT_EQ(to.PrjAusRegion, aus ? 9 : 0);
    EXPECT_EQ(to.PrjAusTerrain, aus ? 3 : 0);
    EXPECT_EQ(to.PrjStateInd, -1);
    EXPECT_EQ(to.PrjState, " ");
    EXPECT_EQ(to.PrjV_min, 40);
  }
}

TEST_F(ProjectPropertiesTest, LaterRowsWin) {
  frmPelmora win(prompter, catalogue);
  FillWindow(win, "H", 2);
  auto dlg = dialog();
  FillPrjPropertiesDialog(win, *dlg, prompter);
  // Two boxes feed PrjH. With 11 in the first and 22 in the second the window must end at 22, so
  // the order in which the boxes are written back matters.
  dlg->Site.txtH.Text = "11";
  dlg->Site.txtTopoH.Text = "22";
  WritePrjProperties(*dlg, win, prompter);
  EXPECT_EQ(win.PrjH, 22);

  FillWindow(win, "A1170", 2);
  // A second dialog is needed for "A1170", since the first still holds the texts typed for "H".
  dlg = dialog();
  FillPrjPropertiesDialog(win, *dlg, prompter);
  // PrjZs also has two boxes, and the 150 in txtAusE must replace this 5.
  dlg->Site.txtZs.Text = "5";
  dlg->txtAusE.Text = "150";
  // List positions count from 0 and categories from 1: position 0 would give category 1, but
  // position 3 of the later list wins and gives 4.
  dlg->Site.cbTopoCateg.Select(0);
  dlg->cmbAusTopoCat.Select(3);
  WritePrjProperties(*dlg, win, prompter);
  EXPECT_EQ(win.PrjZs, 150);
  EXPECT_EQ(win.PrjTopogCateg, 4);
}

TEST_F(ProjectPropertiesTest, DefaultsAndValuesTheControlsCannotShow) {
  frmPelmora win(prompter, catalogue);
  // Tower type 4 has no option of its own, so none may be selected after filling.
  FillWindow(win, "U", 4);
  win.PrjStructureClass = 7;
  win.PrjCountry = "Atlantis";
  win.PrjDateBuilt = "not a date";
  auto dlg = dialog();
  FillPrjPropertiesDialog(win, *dlg, prompter);
  for (const OptionState& option : dlg->opTowerType) EXPECT_FALSE(option.Value);
  // A structure class outside the list, 7 here, is shown as "II".
  EXPECT_EQ(dlg->Site.cbStrClass.Text(), "II");
  // The second option of each pair stands for a date that cannot be shown. "not a date" leads
  // there for the building date, and the "unknown" from FillWindow does for the modification date.
  EXPECT_TRUE(dlg->rbtnDateBuilt[1].Value);
  EXPECT_TRUE(dlg->rbtnDateLastMod[1].Value);
  EXPECT_FALSE(dlg->chkKa.Visible);
  // Emptied boxes do not write 0: the iterations fall back to 30 and the minimum speed to -1.
  dlg->txtNumOfIts.Text = "";
  dlg->Site.SiteValueBoxes[kVMin].Text = "";
  WritePrjProperties(*dlg, win, prompter);
  EXPECT_EQ(win.PrjNOfItrs, 30);
  EXPECT_EQ(win.PrjV_min, -1);
  // The unreadable text is not kept; writing back replaces it with "unknown".
  EXPECT_EQ(win.PrjDateBuilt, "unknown");
}

// The open project has its name and, outside the cable-network edition, its tower type: OK is
// offered at once; a tower type no option shows leaves it to a choice.
TEST_F(ProjectPropertiesTest, OkIsOfferedForTheOpenProject) {
  struct Case { std::int16_t edition; std::int16_t towerType; bool offered; };
  // Only the last row leaves OK disabled: type 4 in edition 0 selects no option, so the user still
  // has to choose one.
  const Case cases[] = {{0, 1, true}, {1, 1, true}, {1, 2, true}, {1, 3, true}, {2, 1, true}, {0, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "edition " << c.edition << " tower type " << c.towerType);
    frmPelmora win(prompter, catalogue);
    FillWindow(win, "G", c.towerType);
    auto dlg = dialog(c.edition);
    FillPrjPropertiesDialog(win, *dlg, prompter);
    EXPECT_EQ(dlg->OKButton.Enabled, c.offered);
    // Choosing the tower type keeps the project's own coefficients.
    EXPECT_FLOAT_EQ(static_cast<float>(VB::Val(dlg->txtKdStr.Text)), win.PrjKdStr);
    // Val yields a double, so the result is narrowed to single before it is compared with the
    // window's 0.9f.
    EXPECT_FLOAT_EQ(static_cast<float>(VB::Val(dlg->txtKaMax.Text)), win.PrjKaMax);
    EXPECT_TRUE(dlg->chkkaLock.Value);
  }
}

TEST_F(ProjectPropertiesTest, OkWaitsForAWorkspaceAndForNumbersInStrictBoxes) {
  auto dlg = dialog();
  // No window fills this dialog, so the standard, the name and the tower type are set by hand.
  // That leaves the workspace as the first thing OK can object to.
  dlg->Standard = "H";
  dlg->txtPrjName.Text = "P";
  dlg->opTowerType_Click(2);
  dlg->Form_Activate();
  // A new project waits for a workspace first: without one it would go to the current folder.
  dlg->OKButton_Click();
  // Tag tells the caller how the dialog ended: it stays "0" while OK is refused and becomes "1"
  // once it is accepted.
  EXPECT_EQ(dlg->Tag, "0");
  EXPECT_TRUE(prompter.prompts().back().text.starts_with("No workspace has been selected."));
  dlg->txtWorkspace.Text = platform::FromPath(dir.path()) + "/";
  // The workspace is valid now, so the emptied box is the one obstacle left for the next click.
  dlg->Site.txtTopoL.Text = "";
  dlg->OKButton_Click();
  EXPECT_EQ(dlg->Tag, "0");
  // Focus is compared by address: the refusal must point at the very box that has to be corrected.
  EXPECT_EQ(dlg->Focused, &dlg->Site.txtTopoL);
  EXPECT_EQ(prompter.prompts().back().text, "The value is wrong.Input a number.");
  dlg->Site.txtTopoL.Text = "3";
  dlg->OKButton_Click();
  EXPECT_EQ(dlg->Tag, "1");
}

}  // namespace
