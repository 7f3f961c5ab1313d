#include "pasted_text.h"
#include "rep_guy.h"
#include "rep_load.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(RepGuy, KeysPassOnlyBackspaceAndDigits) {
  for (std::int16_t k : std::initializer_list<std::int16_t>{8, '0', '5', '9'}) EXPECT_EQ(dlgRepGuy::KeyPress(k), k);
  // 22 is Ctrl+V, which the key filter judges as any other key.
  for (std::int16_t k : std::initializer_list<std::int16_t>{'a', '-', '.', ' ', '`', 22}) EXPECT_EQ(dlgRepGuy::KeyPress(k), 0) << k;
}

TEST(PastedText, EveryCharacterMustPassTheBoxFilter) {
  struct Case {
    const char* text;
    BoxKeyFilter filter;
    bool passes;
  };
  const Case cases[] = {
      {"12", &dlgRepLoad::txtTimes_KeyPress, true},  {"1.5", &dlgRepLoad::txtTimes_KeyPress, false},
      {"1.5", &dlgRepLoad::txtInc_KeyPress, true},   {"abc", &dlgRepLoad::txtInc_KeyPress, false},
      {"12a", &dlgRepGuy::KeyPress, false},          {"360", &dlgRepGuy::KeyPress, true},
      {"1\b", &dlgRepGuy::KeyPress, false},  // Backspace is an editing key, not pasted text
      {"7\n", &dlgRepLoad::txtInc_KeyPress, false}, {"\xB2", &dlgRepGuy::KeyPress, false},  // superscript two
      {"", &dlgRepGuy::KeyPress, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PassesKeyFilter(c.text, c.filter), c.passes) << c.text;
}

TEST(RepGuy, OkEnabledUntilABoxChangesThenOnlyWhenAllHoldText) {
  ScriptedPrompter prompter;
  dlgRepGuy dlg(prompter);
  EXPECT_EQ(dlg.Tag, "0");
  EXPECT_TRUE(dlg.OKButtonEnabled);
  dlg.OKButton_Click();  // empty boxes confirm as zeros
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_EQ(dlg.Count(), 0);
  dlgRepGuy again(prompter);
  again.Change(dlgRepGuy::txtCount, "3");
  EXPECT_FALSE(again.OKButtonEnabled);
  again.Change(dlgRepGuy::txtGuyAzi, "120");
  again.Change(dlgRepGuy::txtAttAzi, "60");
  EXPECT_TRUE(again.OKButtonEnabled);
}

TEST(RepGuy, AzimuthIncrementsUpTo360) {
  struct Case {
    const char *guy, *att;
    bool accepted;
  };
  const Case cases[] = {{"360", "360", true}, {"361", "0", false}, {"0", "361", false}, {"90", "45", true}};
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    dlgRepGuy dlg(prompter);
    dlg.Change(dlgRepGuy::txtCount, "2");
    dlg.Change(dlgRepGuy::txtGuyAzi, c.guy);
    dlg.Change(dlgRepGuy::txtAttAzi, c.att);
    dlg.OKButton_Click();
    EXPECT_EQ(dlg.Confirmed(), c.accepted) << c.guy << " " << c.att;
    EXPECT_EQ(dlg.Hidden, c.accepted);
    if (!c.accepted) {
      ASSERT_EQ(prompter.prompts().size(), 1u);
      EXPECT_EQ(prompter.prompts()[0].text, "Export Failed.");
      EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
      EXPECT_EQ(dlg.FocusedBox, dlgRepGuy::txtGuyAzi);
    } else {
      EXPECT_TRUE(prompter.prompts().empty());
      EXPECT_EQ(dlg.Count(), 2);
    }
  }
}

TEST(RepGuy, CancelKeepsTagZero) {
  ScriptedPrompter prompter;
  dlgRepGuy dlg(prompter);
  dlg.CancelButton_Click();
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_FALSE(dlg.Confirmed());
}

TEST(RepLoad, ListsLoadCasesByLettersWithTheCurrentSelected) {
  ScriptedPrompter prompter;
  dlgRepLoad dlg(prompter);
  dlg.NumOfLCs = 28;
  dlg.CurLC = 3;
  dlg.Form_Load();
  ASSERT_EQ(dlg.cbLCs.size(), 28u);
  EXPECT_EQ(dlg.cbLCs[0], "A");
  EXPECT_EQ(dlg.cbLCs[4], "E");
  EXPECT_EQ(dlg.cbLCs[26], "AA");
  EXPECT_EQ(dlg.ListIndex, 2);
  EXPECT_EQ(dlg.cbLCs[dlg.ListIndex], "C");
  EXPECT_EQ(dlg.LoadCase(), 3);
  EXPECT_FALSE(dlg.OKButtonEnabled);
}

TEST(RepLoad, KeyFiltersOfItsBoxes) {
  EXPECT_EQ(dlgRepLoad::txtInc_KeyPress('.'), '.');
  EXPECT_EQ(dlgRepLoad::txtInc_KeyPress('-'), 0);
  EXPECT_EQ(dlgRepLoad::txtTimes_KeyPress('.'), 0);
  EXPECT_EQ(dlgRepLoad::txtTimes_KeyPress('7'), '7');
  EXPECT_EQ(dlgRepLoad::txtTimes_KeyPress(8), 8);
}

TEST(RepLoad, IncrementBelow360) {
  struct Case {
    const char* inc;
    bool accepted;
  };
  for (const Case c : {Case{"359", true}, Case{"360", false}, Case{"7.5", true}, Case{"400", false}}) {
    ScriptedPrompter prompter;
    dlgRepLoad dlg(prompter);
    dlg.NumOfLCs = 2;
    dlg.CurLC = 1;
    dlg.Form_Load();
    dlg.txtTimes_Change("4");
    EXPECT_FALSE(dlg.OKButtonEnabled);
    dlg.txtInc_Change(c.inc);
    EXPECT_TRUE(dlg.OKButtonEnabled);
    dlg.OKButton_Click();
    EXPECT_EQ(dlg.Confirmed(), c.accepted) << c.inc;
    if (c.accepted) {
      EXPECT_FLOAT_EQ(dlg.Increment(), std::stof(c.inc));
      EXPECT_EQ(dlg.Copies(), 4);
    } else {
      ASSERT_EQ(prompter.texts().size(), 1u);
      EXPECT_EQ(prompter.texts()[0], "Wind Azimuth Increment can not be bigger than 360");
    }
  }
}

TEST(RepLoad, TheExampleTitleWrapsOntoTheSecondLine) {
  EXPECT_EQ(dlgRepLoad::kLabel4.rfind("(For Example:", 0), 0u);
  EXPECT_NE(dlgRepLoad::kLabel4.find("\"Bare-100 mph from azimuth 180\")"), std::string::npos);
}

}  // namespace
