#include "editor_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(RightClickMenu, ColourChoiceRefusesSelectionRedAndSkipsUnchangedChoices) {
  Scene s;
  struct Case {
    std::optional<int32_t> answer;  // none: the dialog cancelled
    bool told;
    bool redrawn;
  };
  const Case cases[] = {{255, true, false}, {kApps, false, false}, {std::nullopt, false, false},
                        {0x00AA00, false, true}};
  for (const auto& c : cases) {
    s.editor.ObjColors[2] = kApps;
    s.views.chooser.answer = c.answer;
    s.views.kept.clear();
    s.views.profile.lines.clear();
    const size_t told = s.prompter.texts().size();
    s.editor.mnuColorApp_Click(2);
    EXPECT_EQ(s.views.chooser.starts.back(), kApps);
    EXPECT_EQ(s.prompter.texts().size() - told, c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(s.prompter.texts().back(),
                "This colour is reserved for objects selection. Please choose another colour.");
    }
    EXPECT_EQ(!s.views.kept.empty(), c.redrawn) << c.answer.value_or(-1);
    EXPECT_EQ(s.editor.ObjColors[2], c.redrawn ? *c.answer : kApps);
  }
  // The new colour is the appurtenances' own: the profile shows them in it.
  EXPECT_FALSE(Coloured(s.views.profile, 0x00AA00).empty());
  EXPECT_TRUE(Coloured(s.views.profile, kApps).empty());
  EXPECT_FALSE(Coloured(s.views.profile, kTower).empty());
}

TEST(RightClickMenu, AllComponentsUnchecksTheKindsAndSparesTowerAndSelection) {
  Scene s;
  TowerModel& m = s.editor.model();
  m.colDiscreteApp.item(2)->Selected = true;
  s.editor.mnuShowCompApp_Click(13);
  const auto& checks = s.editor.mnuRightClick.mnuShowCompApp;
  for (size_t k : {1, 2, 3, 4, 5, 13}) EXPECT_FALSE(checks[k]) << k;
  EXPECT_TRUE(m.colDiscreteApp.item(1)->isHidden);
  EXPECT_FALSE(m.colDiscreteApp.item(2)->isHidden);
  EXPECT_TRUE(m.colDiscreteApp.item(3)->isHidden);
  EXPECT_FALSE(Coloured(s.views.profile, kTower).empty());
  // One kind back: its item is checked, "ALL Components" stays as it was.
  s.editor.mnuShowCompApp_Click(1);
  EXPECT_TRUE(checks[1]);
  EXPECT_FALSE(checks[13]);
  EXPECT_FALSE(m.colDiscreteApp.item(1)->isHidden);
}

TEST(RightClickMenu, MaterialItemsToggleTheirKind) {
  Scene s;
  s.editor.mnuShowMaterialApp_Click(2);
  EXPECT_TRUE(s.editor.mnuRightClick.mnuShowMaterialApp[2]);
  for (const auto& app : s.editor.model().colDiscreteApp) EXPECT_TRUE(app->isShowMaterial);
  s.editor.mnuShowMaterialApp_Click(2);
  EXPECT_FALSE(s.editor.mnuRightClick.mnuShowMaterialApp[2]);
  for (const auto& app : s.editor.model().colDiscreteApp) EXPECT_FALSE(app->isShowMaterial);
}

TEST(RightClickMenu, DrawModeProjectionAndIndicatorKeepOneMarkEach) {
  Scene s;
  auto& checks = s.editor.mnuRightClick;
  EXPECT_TRUE(checks.mnuModelFill[1] && !checks.mnuModelFill[2]);
  // The keys change the draw mode and leave the marks.
  s.editor.Form_KeyDown('F', 2);
  EXPECT_TRUE(s.editor.IsFilled);
  EXPECT_TRUE(checks.mnuModelFill[1] && !checks.mnuModelFill[2]);
  s.editor.Form_KeyDown('T', 2);
  EXPECT_FALSE(s.editor.IsFilled);
  s.editor.Form_KeyDown('F', 3);  // Shift+Ctrl is no shortcut
  EXPECT_FALSE(s.editor.IsFilled);
  s.editor.mnuModelFill_Click(2);
  EXPECT_TRUE(s.editor.IsFilled);
  EXPECT_TRUE(!checks.mnuModelFill[1] && checks.mnuModelFill[2]);

  EXPECT_FALSE(s.editor.frmCamVisible);
  s.editor.mnu3DProjection_Click(2);
  EXPECT_TRUE(s.editor.IsPerspective);
  EXPECT_TRUE(s.editor.frmCamVisible);
  EXPECT_EQ(s.editor.txtLocation, (std::array<std::string, 3>{"0", "-300", "0"}));
  EXPECT_TRUE(!checks.mnu3DProjection[1] && checks.mnu3DProjection[2]);
  s.editor.mnu3DProjection_Click(1);
  EXPECT_FALSE(s.editor.IsPerspective);
  EXPECT_FALSE(s.editor.frmCamVisible);

  EXPECT_TRUE(!checks.mnuPanPoint[1] && checks.mnuPanPoint[2]);
  for (int16_t item : {1, 1, 2, 1}) {
    s.editor.mnuPanPoint_Click(item);
    EXPECT_TRUE(checks.mnuPanPoint[size_t(item)]);
    EXPECT_FALSE(checks.mnuPanPoint[size_t(3 - item)]);
  }
}

TEST(RightClickMenu, MarksStartAgainAtEveryLoad) {
  Scene s;
  s.editor.mnuShowCompApp_Click(3);
  s.editor.mnuModelFill_Click(2);
  s.editor.mnuPanPoint_Click(1);
  s.editor.mnu3DProjection_Click(2);
  s.editor.Form_Unload();
  s.editor.Form_Load();
  const auto& checks = s.editor.mnuRightClick;
  EXPECT_TRUE(checks.mnuShowCompApp[3]);
  EXPECT_TRUE(checks.mnuModelFill[1] && !checks.mnuModelFill[2]);
  EXPECT_TRUE(checks.mnuPanPoint[2] && !checks.mnuPanPoint[1]);
  EXPECT_FALSE(s.editor.frmCamVisible);
}

}  // namespace
