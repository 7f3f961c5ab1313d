// The magnifier, the plan-view elevation dialog and the tower wizard.
#include "magnifier.h"
#include "plan_view_elevations.h"
#include "tower_wizard.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

namespace {

// A 640 × 480 screen whose pixel (x, y) has red x, green y and blue 0x30 (red in the low byte).
class FakeScreen : public ScreenPixels {
public:
  ScreenPoint cursor{100, 50};
  // The colour encodes the position, so a copied pixel tells where it came from. Only the low
  // eight bits of each coordinate fit, so colours repeat every 256 pixels: x = 300 gives red 44.
  static uint32_t colourAt(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= 640 || y >= 480) return kInvalid;
    return uint32_t(x & 0xFF) | uint32_t(y & 0xFF) << 8 | 0x30u << 16;
  }
  ScreenPoint cursorPosition() const override { return cursor; }
  bool available() const override { return true; }
  // Goes row by row from the top and adds an entry for positions off the screen too, so the result
  // always has width * height elements.
  std::vector<uint32_t> pixels(int32_t left, int32_t top, int32_t width, int32_t height) const override {
    std::vector<uint32_t> out;
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = left; x < left + width; ++x) out.push_back(colourAt(x, y));
    return out;
  }
};

// Blue in the low byte, as the bitmap holds it.
uint32_t Dib(uint32_t c) { return (c & 0xFF00FF00u) | (c & 0xFF) << 16 | (c >> 16 & 0xFF); }

TEST(Magnifier, EightTimesShowsTwentyFourPixelsAsBlocksWithTheCursorBlack) {
  FakeScreen screen;
  dlgMagCoords mag(screen);
  mag.Form_Load();
  EXPECT_EQ(mag.M, 2);
  // The picture is 192 pixels wide, so N is 192 / M: 96 at factor 2, 48 at 4 and 24 at 8.
  EXPECT_EQ(mag.N, 96);
  EXPECT_EQ(mag.Width, 200);
  EXPECT_EQ(mag.Height, 216);
  mag.OptMag_MouseDown(2);
  ASSERT_EQ(mag.N, 24);
  EXPECT_EQ(mag.bmiHeader.biWidth, 24);
  EXPECT_EQ(mag.bmiHeader.biHeight, 24);
  ASSERT_TRUE(mag.refresh());
  // Row 1 is the bottom row, screen row 50 + 12; column 1 is screen column 100 - 11.
  for (int32_t r = 1; r <= 24; ++r)
    for (int32_t c = 1; c <= 24; ++c) {
      // Column 12 is screen column 88 + 12 = 100 and row 13 is screen row 63 - 13 = 50, which is
      // the cursor.
      const bool cursor = c == 12 && r == 13;
      const uint32_t want = cursor ? 0 : Dib(FakeScreen::colourAt(88 + c, 63 - r));
      ASSERT_EQ(mag.at(c, r), want) << c << "," << r;
      for (int32_t y = (24 - r) * 8; y < (25 - r) * 8; ++y)
        for (int32_t x = (c - 1) * 8; x < c * 8; ++x) ASSERT_EQ(mag.Picture1[size_t(y) * 192 + size_t(x)], want);
    }
  // The black block lies just above and left of the picture's centre.
  EXPECT_EQ(mag.Picture1[size_t(95) * 192 + 95], 0u);
  // Pixel 96, 96 already belongs to column 13, row 12, one screen pixel right of and below the
  // cursor.
  EXPECT_NE(mag.Picture1[size_t(96) * 192 + 96], 0u);
}

TEST(Magnifier, OffTheScreenIsWhiteAndANewFactorWaitsForTheCursorToMove) {
  FakeScreen screen;
  screen.cursor = {2, 3};
  dlgMagCoords mag(screen);
  mag.Form_Load();
  ASSERT_TRUE(mag.refresh());
  // Column 1 is screen column 2 - 47: off the screen.
  EXPECT_EQ(mag.at(1, 50) & 0xFFFFFF, 0xFFFFFFu);
  // The mask drops the top byte, so only the colour is compared.
  EXPECT_EQ(mag.Picture1[size_t(10) * 192 + 0] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(mag.at(96, 1), Dib(FakeScreen::colourAt(2 + 48, 3 + 48)));

  const std::vector<uint32_t> shown = mag.Picture1;
  mag.OptMag_MouseDown(1);  // "4"
  EXPECT_EQ(mag.N, 48);
  // The cursor has not moved since the last refresh, so the old picture stays although N has
  // changed already.
  EXPECT_FALSE(mag.refresh());
  EXPECT_EQ(mag.Picture1, shown);
  screen.cursor = {300, 200};
  ASSERT_TRUE(mag.refresh());
  EXPECT_EQ(mag.at(24, 25), 0u);
  EXPECT_EQ(mag.Picture1[size_t(92) * 192 + 92], 0u);  // a 4 × 4 block at column 24, row 25
  EXPECT_EQ(mag.Picture1[size_t(96) * 192 + 96], Dib(FakeScreen::colourAt(301, 201)));
}

TEST(Magnifier, ADragMovesTheWindowAndTheSideToolBarClosesIt) {
  FakeScreen screen;
  dlgMagCoords mag(screen);
  mag.Form_Load();
  mag.Picture1_MouseDown(3.2f, 4.4f);
  mag.Picture1_MouseMove(0, 10, 10);  // no button held
  EXPECT_EQ(mag.Left, 80);
  // The press at 3.2, 4.4 counts as 3, 4. 5 - 3 = 2 units of 12.8 pixels give 25.6, rounded to 26;
  // 3 - 4 is one unit up, 12.8 rounded to 13.
  mag.Picture1_MouseMove(1, 5, 3);  // 2 units right, 1 up: 192 / 15 pixels a unit
  EXPECT_EQ(mag.Left, 80 + 26);
  EXPECT_EQ(mag.Top, 164 - 13);

  Scene s;
  // The editor keeps a plain pointer, so the magnifier is declared before the scene and outlives
  // it.
  s.editor.Magnifier = &mag;
  s.editor.tlbSelection_ButtonClick("pan");
  EXPECT_FALSE(mag.stopped());
  s.editor.tlbSide_ButtonClick("magnify");
  EXPECT_TRUE(mag.stopped());
  screen.cursor = {10, 10};
  // The cursor was moved first, so the refusal comes from the stop and not from an unmoved cursor.
  EXPECT_FALSE(mag.refresh());
}

TEST(PlanViewElevations, CancelKeepsTheTypedTextsAndOkConfirmsTheDefaults) {
  dlgPlanViewElev dialog;
  dialog.Form_Load();
  EXPECT_EQ(dialog.Tag, "-1");
  dialog.txtBotElev = "12";
  dialog.txtTopElev = "x";
  dialog.CancelButton_Click();
  // "-1" marks a dialog that was not confirmed and "0" one closed with OK; the texts alone do not
  // tell, as cancelling keeps them.
  EXPECT_EQ(dialog.Tag, "-1");
  EXPECT_EQ(dialog.txtBotElev, "12");
  EXPECT_EQ(dialog.txtTopElev, "x");
  EXPECT_FALSE(dialog.Visible);

  dlgPlanViewElev untouched;
  untouched.Form_Load();
  EXPECT_TRUE(untouched.Visible);
  untouched.OKButton_Click();
  EXPECT_EQ(untouched.Tag, "0");
  EXPECT_EQ(untouched.txtBotElev, "0");
  EXPECT_EQ(untouched.txtTopElev, "1");
}

TEST(PlanViewElevations, AConfirmedRangeIsTheEditorsAndTheViewsShowOnlyWhatLiesInIt) {
  Scene s;
  dlgPlanViewElev dialog;
  dialog.Form_Load();
  dialog.txtBotElev = "10";
  dialog.txtTopElev = "20";
  dialog.CancelButton_Click();
  ApplyPlanViewElev(s.editor, dialog);
  // The dialog was cancelled, so its typed 10 is ignored and the editor keeps its wide default
  // limit.
  EXPECT_EQ(s.editor.txtMinElev, "-99999");
  const size_t all = Coloured(s.views.plan, kApps).size();

  dialog.OKButton_Click();
  // Emptied so that the lines examined below come only from the redraw made by applying the range.
  s.views.plan.lines.clear();
  ApplyPlanViewElev(s.editor, dialog);
  EXPECT_EQ(s.editor.txtMinElev, "10");
  EXPECT_EQ(s.editor.txtMaxElev, "20");
  // Of the appurtenances at 5, 15 and 30 (azimuths 0, 90 and 180, 3 out) only the one at 15,
  // east of the axis, is drawn.
  const auto inRange = Coloured(s.views.plan, kApps);
  ASSERT_FALSE(inRange.empty());
  EXPECT_LT(inRange.size(), all);
  // An appurtenance 3 out at azimuth 90 lies near x = 3, while those at 0 and 180 lie near x = 0,
  // so 1 separates them.
  for (const RecordedLine& line : inRange) EXPECT_GT(line.x1, 1) << line.x1;
  dialog.txtTopElev = "high";
  ApplyPlanViewElev(s.editor, dialog);
  EXPECT_EQ(s.editor.txtMaxElev, "99999");  // no number: the default
}

TEST(TowerWizard, TheTicksWalkTheSixStepsForwardAndBack) {
  ScriptedPrompter prompter;
  dlgTowerWizard wizard(prompter);
  wizard.Form_Load();
  // The clicks only change the step; caption, buttons and bar follow at the next tick, so each
  // check needs a tick first.
  wizard.tmrStep_Timer();
  EXPECT_EQ(wizard.Caption, "Installation Wizard (Step 1 of 6)");
  EXPECT_EQ(wizard.VisibleStep, 0);
  EXPECT_FALSE(wizard.cmdBackVisible);
  EXPECT_FALSE(wizard.cmdBackEnabled);
  EXPECT_TRUE(wizard.cmdNextEnabled);
  EXPECT_EQ(wizard.cmdNextCaption, "Next >");
  EXPECT_EQ(wizard.barStepsValue, 0);
  // The bar counts from zero: six steps run from 0 to 5.
  EXPECT_EQ(wizard.barStepsMax, 5);

  wizard.cmdNext_Click();
  EXPECT_EQ(wizard.Caption, "Installation Wizard (Step 1 of 6)");  // shown at the next tick
  wizard.tmrStep_Timer();
  EXPECT_EQ(wizard.Caption, "Installation Wizard (Step 2 of 6)");
  EXPECT_TRUE(wizard.cmdBackVisible);
  wizard.cmdBack_Click();
  wizard.tmrStep_Timer();
  EXPECT_EQ(wizard.Caption, "Installation Wizard (Step 1 of 6)");
  EXPECT_FALSE(wizard.cmdBackVisible);

  for (int k = 0; k < 5; ++k) {
    wizard.cmdNext_Click();
    wizard.tmrStep_Timer();
  }
  EXPECT_EQ(wizard.Caption, "Installation Wizard (Step 6 of 6)");
  EXPECT_EQ(wizard.cmdNextCaption, "Finish");
  EXPECT_EQ(wizard.barStepsValue, wizard.barStepsMax);
  EXPECT_FALSE(wizard.Unloaded);
  // On the last step the Next button reads "Finish" and closes the wizard instead of moving on.
  wizard.cmdNext_Click();
  EXPECT_TRUE(wizard.Unloaded);
  wizard.tmrStep_Timer();  // past the last step: nothing to show
  EXPECT_EQ(wizard.Caption, "Installation Wizard (Step 6 of 6)");

  wizard.Form_Load();
  EXPECT_FALSE(wizard.Unloaded);
  wizard.cmdHelp_Click();
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "Need Help?");
  wizard.cmdCancle_Click();
  EXPECT_TRUE(wizard.Unloaded);
}

}  // namespace
