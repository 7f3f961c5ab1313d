// The warnings list of a resistance run and its copy to the clipboard.
#include "resistance_messages.h"

#include "scripted_prompter.h"
#include "slenderness.h"
#include "text_clipboard.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// The window is loaded before each test because an unloaded one takes no rows. The panel's
// elevations are in feet.
struct Messages : ::testing::Test {
  ScriptedPrompter prompter;
  dlgResisProgress dlg;
  LatticePanelRec panel{.topelevation = 30, .bottomelevation = 20};
  void SetUp() override { dlg.Form_Load(); }
};

TEST_F(Messages, ElevationsInTheProjectUnits) {
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 200", panel, kDiagonal);
  // A metric panel of 6 m to 9 m, passed in feet.
  const LatticePanelRec metric{.topelevation = 9 * 3.2808f, .bottomelevation = 6 * 3.2808f};
  UpdateProgressDlg(prompter, &dlg, "M", "w/t > 25", metric, kLeg);
  // 9 stands for no known member type; the row is still added, with an empty type.
  UpdateProgressDlg(prompter, &dlg, "M", "w/t > 25", metric, 9);
  ASSERT_EQ(dlg.ListView.size(), 3u);
  EXPECT_EQ(dlg.ListView[0].bottom, "20");
  EXPECT_EQ(dlg.ListView[0].top, "30");
  EXPECT_EQ(dlg.ListView[0].type, "Diagonal");
  // 6 x 3.2808 ft comes back as a plain "6", with no trace of the conversion in the text.
  EXPECT_EQ(dlg.ListView[1].bottom, "6");
  EXPECT_EQ(dlg.ListView[1].top, "9");
  EXPECT_EQ(dlg.ListView[1].type, "Leg");
  EXPECT_EQ(dlg.ListView[2].type, "");
  EXPECT_TRUE(dlg.btnCpyClibordVisible);
}

TEST_F(Messages, NoWindowNoRow) {
  dlg.Unload();
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 200", panel, kDiagonal);
  // A null window is accepted and ignored, just like the unloaded one above.
  UpdateProgressDlg(prompter, nullptr, "I", "KL/r > 200", panel, kDiagonal);
  EXPECT_TRUE(dlg.ListView.empty());
  EXPECT_FALSE(dlg.btnCpyClibordVisible);
}

TEST_F(Messages, CopyJoinsTheFieldsOfEveryRow) {
  // The copy button stays hidden until there is a row to copy.
  EXPECT_FALSE(dlg.btnCpyClibordVisible);
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 200", panel, kDiagonal);
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 240", panel, kInternalBracing);
  TextClipboard clipboard;
  dlg.btnCpyClibord_Click(clipboard, prompter);
  // Fields are joined by " ; " in the order bottom, top, type, message, and every row ends with a
  // line break, the last one included.
  EXPECT_EQ(clipboard.text, "20 ; 30 ; Diagonal ; KL/r > 200\r\n20 ; 30 ; Internal Bracing ; KL/r > 240\r\n");
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "Data Successfully Copied to Clipboard.");
}

TEST_F(Messages, ClosingStartsTheNextRunAfresh) {
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 200", panel, kDiagonal);
  dlg.OKButton_Click();
  EXPECT_FALSE(dlg.Loaded());
  // The same object is loaded again, so rows or a visible button left from the earlier run would
  // show up here.
  dlg.Form_Load();
  EXPECT_TRUE(dlg.ListView.empty());
  EXPECT_FALSE(dlg.btnCpyClibordVisible);
}

}  // namespace
}  // namespace resistances_test
