/*
 * Checks that the six pictures enter their codes unpadded, that a code is kept without a project
 * window, and that the leg count decides the visible frames, their place and the window's width.
 * Where frames are checked, nLegs is set before Form_Load, because the load reads it.
 */
#include "plan_bracing_types.h"

#include "recording_host.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanBracingTypes, EachPictureEntersItsCode) {
  // Entry 0 is a filler, so the array can be read by control index, which starts at 1.
  const char* kWant[] = {"", "O", "M", "W", "MW", "O", "MW"};
  for (std::int16_t index = 1; index <= 6; ++index) {
    RecordingHost host;
    dlgPlanBracingTypes picker;
    // nLegs is still 0 here, so the load shows both frames and with them all six pictures.
    picker.Form_Load();
    picker.DblClick(index, host);
    EXPECT_EQ(picker.braceType(), kWant[index]) << index;
    ASSERT_EQ(host.calls.size(), 1u) << index;
    EXPECT_EQ(host.calls[0].cellText, kWant[index]);
    EXPECT_EQ(host.calls[0].editText, kWant[index]);
    EXPECT_TRUE(picker.look(index).raised);
  }
}

TEST(PlanBracingTypes, NoProjectWindowWritesNothing) {
  RecordingHost host;
  host.open = false;
  dlgPlanBracingTypes picker;
  picker.DblClick(4, host);
  EXPECT_EQ(picker.braceType(), "MW");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(host.win.bkGenTbls.TextRC(4, 1), "");
}

TEST(PlanBracingTypes, TheLegsChooseTheFrames) {
  struct Case {
    std::int16_t legs;
    bool four, three;
    const char* shown;  // pictures shown, by index
  };
  // 5 legs behaves like the unknown 0: a count other than 3 or 4 shows both frames.
  const Case cases[] = {{3, false, true, "56"}, {4, true, false, "1234"}, {0, true, true, "123456"},
                        {5, true, true, "123456"}};
  for (const auto& c : cases) {
    dlgPlanBracingTypes picker;
    picker.nLegs = c.legs;
    picker.Form_Load();
    EXPECT_EQ(picker.braceType(), "");
    EXPECT_EQ(picker.FourLegVisible(), c.four) << c.legs;
    EXPECT_EQ(picker.ThreeLegVisible(), c.three) << c.legs;
    std::string shown;
    // The range takes in 0 and 7, just outside the six pictures, which must stay hidden.
    for (std::int16_t i = 0; i <= 7; ++i)
      if (picker.PictureVisible(i)) shown += std::to_string(i);
    EXPECT_EQ(shown, c.shown) << c.legs;
  }
  // Three legs: the three-leg frame takes the four-leg frame's place and the width follows it.
  dlgPlanBracingTypes three, four, both;
  three.nLegs = 3;
  four.nLegs = 4;
  for (auto* p : {&three, &four, &both}) p->Form_Load();
  EXPECT_EQ(three.frmPlanBracing3Leg().left, three.frmPlanBracing4Leg().left);
  EXPECT_EQ(three.Width(), three.frmPlanBracing3Leg().right());
  EXPECT_EQ(four.Width(), four.frmPlanBracing4Leg().right());
  EXPECT_EQ(both.Width(), both.frmPlanBracing3Leg().right());
  // Greater than the right edge minus 1 means at or beyond that edge: 4320 against 4200, so the
  // frames do not overlap.
  EXPECT_GT(both.frmPlanBracing3Leg().left, both.frmPlanBracing4Leg().right() - 1);
  // The widths compared are 2200, 4200 and 6400 twips.
  EXPECT_LT(three.Width(), four.Width());
  EXPECT_LT(four.Width(), both.Width());
}

}  // namespace
