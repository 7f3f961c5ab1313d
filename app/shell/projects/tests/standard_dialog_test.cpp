/*
 * Drives the dialog's handlers directly: load presets option 7 and Tag "-1", then OK sets Tag to
 * "1" and Cancel or Esc (27) to "0". The option numbers 1 to 9 map both ways to codes, and an
 * unknown code gives 0.
 */
#include "standard_dialog.h"

#include <gtest/gtest.h>

namespace {

TEST(StandardDialog, OkKeepsThePresetChoiceAndEscCancels) {
  dlgStandard dlg;
  dlg.Form_Load();
  EXPECT_EQ(dlg.Tag, "-1");
  EXPECT_EQ(dlg.Selected(), 7);
  dlg.Select(3);
  // The preset option is disabled after 3 was chosen, yet OK still accepts the choice.
  dlg.opStandard[7].Enabled = false;
  dlg.OKButton_Click();
  EXPECT_EQ(dlg.Tag, "1");
  EXPECT_EQ(*StandardCodeOfOption(dlg.Selected()), "C12");

  dlg.Form_Load();
  EXPECT_FALSE(dlg.Form_KeyDown('A'));
  EXPECT_EQ(dlg.Tag, "-1");
  EXPECT_TRUE(dlg.Form_KeyDown(27));
  EXPECT_EQ(dlg.Tag, "0");
  dlg.Form_Load();
  dlg.CancelButton_Click();
  EXPECT_EQ(dlg.Tag, "0");
}

TEST(StandardDialog, OptionNumbersAndCodes) {
  const char* codes[] = {"U", "G", "C12", "C", "A", "I", "H", "A1170", "C18"};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(StandardCodeOfOption(i), codes[i - 1]);
    EXPECT_EQ(OptionOfStandardCode(codes[i - 1]), i);
  }
  EXPECT_FALSE(StandardCodeOfOption(0));
  EXPECT_FALSE(StandardCodeOfOption(10));
  EXPECT_EQ(OptionOfStandardCode("u"), 0);
}

}  // namespace
