/*
 * Checks how EnableMenus turns a MenuInputs into the enabled flags, visibility and captions of a
 * MenuState, and how the toolbar definitions are laid out. Most tests go through StateFor, which
 * starts from MenuState::Initial(), so an entry that no rule touches shows its initial value.
 * Project supplies the active project for the cases that need a particular type or standard.
 * Entries are read with at(), so a missing key throws and fails the test instead of passing as a
 * default entry.
 */
#include "menu_state.h"

#include "menu_definition.h"
#include "toolbar_definition.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// TableEmpty is fixed at false, so differences between cases come from the four arguments.
ActiveProjectState Project(std::int16_t type, std::string standard = "U", std::int16_t lcs = 2, bool lcNode = false) {
  ActiveProjectState a;
  a.PrjTowerType = type;
  a.prjStandard = std::move(standard);
  a.PrjNOfLC = lcs;
  a.LcNode = lcNode;
  a.TableEmpty = false;
  return a;
}

MenuState StateFor(std::optional<ActiveProjectState> active, std::string table = {}, std::string title = "TORVALEER",
              bool helpPanel = true) {
  MenuState s = MenuState::Initial();
  MenuInputs in;
  // The open flag is derived from the optional, so the two agree here; the pairing EnableMenus
  // rejects, open with no active project, has to be built by hand.
  in.PrjIsOpen = active.has_value();
  in.Active = std::move(active);
  in.tableName = std::move(table);
  in.HelpPanelOn = helpPanel;
  in.AppTitle = std::move(title);
  EnableMenus(s, in);
  return s;
}

const char* kRowInserts[] = {"mnuEditInsertBlankRow", "mnuEditAppendBlankRow", "mnuEditCopyInsertRow",
                             "mnuEditCopyAppendRow"};

}  // namespace

TEST(MenuState, NoProjectDisablesTheOpenItemsOnly) {
  const MenuState s = StateFor(std::nullopt);
  for (const char* n : {"mnuFileSave", "mnuWindowClose", "mnuEditCopy", "mnuEditSortData", "mnuViewTableList",
                        "mnuViewHelpDlgs", "mnuCheckData", "mnuToolsAddLC", "mnuToolAutoStandLC", "mnuHelpRepError",
                        "mnuChangeTowerType"})
    EXPECT_FALSE(s.Items.at(n).Enabled) << n;
  for (const char* n : {"mnuFileNew", "mnuFileOpen", "mnuSwitchWorkspace", "mnuDBs", "mnuHelpAbout", "mnuFileExit"})
    EXPECT_TRUE(s.Items.at(n).Enabled) << n;
  EXPECT_EQ(s.Items.at("mnuChangeTowerType").Caption, "Change Tower Type...");
  EXPECT_TRUE(s.Buttons.at("cMainToolbar").at("new").Enabled);
  EXPECT_TRUE(s.Buttons.at("cMainToolbar").at("open").Enabled);
  EXPECT_FALSE(s.Buttons.at("cMainToolbar").at("save").Enabled);
  EXPECT_FALSE(s.Buttons.at("cMainToolbar").at("reportword").Visible);
  EXPECT_TRUE(s.Buttons.at("cBrvrecToolbar").at("wincalc").Enabled);
  // Tested with count because the key must be absent; at() would throw.
  EXPECT_FALSE(s.Buttons.at("cQuarventToolBar").count("undo"));
}

TEST(MenuState, EditorButtonsFollowTheOpenProject) {
  for (bool open : {false, true}) {
    // A default ActiveProjectState is enough for the open case: no tower type or standard has to
    // be set for these buttons.
    const MenuState s = open ? StateFor(ActiveProjectState{}) : StateFor(std::nullopt);
    EXPECT_EQ(s.Buttons.at("cMainToolbar").at("3ddraw").Enabled, open);
    EXPECT_EQ(s.Buttons.at("cBrvrecToolbar").at("3ddraw").Enabled, open);
    EXPECT_EQ(s.Buttons.at("cQuarventToolBar").at("3ddraw").Enabled, open);
  }
}

TEST(MenuState, TowerTypeAndStandard) {
  struct Case { std::int16_t type; const char* standard; bool towerItem; const char* caption; bool resist;
                bool guyItems; };
  // resist depends on type and standard together: type 1 gives true with "U" but false with "A",
  // and type 3 gives false even with "U". The other three expectations are the same for both type
  // 1 rows.
  const Case cases[] = {
      {1, "U", true, "Save as Self-Supporting Tower Project...", true, true},
      {0, "G", true, "Save as Self-Supporting Tower Project...", true, true},
      {2, "I", true, "Save as Guyed Tower Project...", false, false},
      {3, "U", false, "Change Tower Type...", false, true},  // caption left as it was
      {4, "A1170", true, "Change Tower Type...", false, true},
      {1, "A", true, "Save as Self-Supporting Tower Project...", false, true},
  };
  for (const auto& c : cases) {
    const MenuState s = StateFor(Project(c.type, c.standard));
    EXPECT_EQ(s.Items.at("mnuChangeTowerType").Enabled, c.towerItem) << c.type;
    EXPECT_EQ(s.Items.at("mnuChangeTowerType").Caption, c.caption) << c.type;
    EXPECT_EQ(s.Buttons.at("cMainToolbar").at("calcresist").Enabled, c.resist) << c.type << c.standard;
    EXPECT_EQ(s.Items.at("mnuPopulateData").Enabled, c.guyItems) << c.type;
    EXPECT_EQ(s.Items.at("mnuToolGuyGeom").Enabled, c.guyItems) << c.type;
  }
}

TEST(MenuState, LoadCaseNodesAndRowInserts) {
  struct Case { const char* table; bool lcNode; std::int16_t lcs; bool inserts; bool lcItems; };
  // lcItems needs lcNode and a count above zero, whatever the table. Row inserts go off only when
  // both hold and the table is one of the two named here, compared with case: "wind loading" with
  // a node and 2 cases keeps the inserts on, while "WIND LOADING" turns them off.
  const Case cases[] = {
      {"WIND LOADING", true, 2, false, true},
      {"WIND LOADING", false, 2, true, false},
      {"SUPPRESS PRINTING - GUYED", true, 1, false, true},
      {"WIND LOADING", true, 0, true, false},
      {"wind loading", true, 2, true, true},
      {"GUY GEOMETRY", true, 2, true, true},
  };
  for (const auto& c : cases) {
    const MenuState s = StateFor(Project(1, "U", c.lcs, c.lcNode), c.table);
    for (const char* n : kRowInserts) EXPECT_EQ(s.Items.at(n).Enabled, c.inserts) << c.table << " " << n;
    EXPECT_EQ(s.Items.at("mnuToolsDelLC").Enabled, c.lcItems) << c.table;
    EXPECT_EQ(s.Items.at("mnuToolApplyTo").Enabled, c.lcItems) << c.table;
    // Adding stays possible at a count of 0, where mnuToolAutoStandLC goes off.
    EXPECT_TRUE(s.Items.at("mnuToolsAddLC").Enabled);
    EXPECT_EQ(s.Items.at("mnuToolAutoStandLC").Enabled, c.lcs > 0);
  }
}

TEST(MenuState, OffsetCaptionHelpPanelAndUndoButtons) {
  auto p = Project(1);
  p.PrjIsAppOffset = true;
  MenuState s = StateFor(p, {}, "TORVALEER", false);
  EXPECT_EQ(s.Items.at("mnuFileAppOffset").Caption, "Change Offset to Polar");
  // An open project is not enough for this item; it also needs HelpPanelOn.
  EXPECT_FALSE(s.Items.at("mnuViewHelpDlgs").Enabled);
  p.PrjIsAppOffset = false;
  s = StateFor(p);
  EXPECT_EQ(s.Items.at("mnuFileAppOffset").Caption, "Change Polar to Offset");
  EXPECT_TRUE(s.Items.at("mnuViewHelpDlgs").Enabled);

  // Built without StateFor because the item's earlier Enabled value is the input here: EnableMenus
  // must keep it and copy it to the undo button, while redo, left untouched, stays enabled.
  MenuState u = MenuState::Initial();
  u.Enable("mnuEditUnDo", false);
  MenuInputs in;
  in.PrjIsOpen = true;
  in.Active = Project(1);
  in.AppTitle = "TORVALEER";
  EnableMenus(u, in);
  EXPECT_FALSE(u.Items.at("mnuEditUnDo").Enabled);  // left as the undo logic set it
  EXPECT_FALSE(u.Buttons.at("cBrvrecToolbar").at("undo").Enabled);
  EXPECT_TRUE(u.Buttons.at("cBrvrecToolbar").at("redo").Enabled);
}

TEST(MenuState, EditionsHideAndCaption) {
  // The title selects the edition, and the About caption drops the trailing " 3".
  const MenuState insp = StateFor(std::nullopt, {}, "BREVANTHOLE 3");
  for (const char* n : {"mnuRunPelmora", "mnuLC", "mnuRunAnReport", "mnuToolsSep0"})
    EXPECT_FALSE(insp.Items.at(n).Visible) << n;
  EXPECT_TRUE(insp.Items.at("mnuWinCalc").Visible);
  EXPECT_EQ(insp.Items.at("mnuRunReport").Caption, "Calculations");
  EXPECT_EQ(insp.Items.at("mnuHelpAbout").Caption, "&About BREVANTHOLE");

  const MenuState cable = StateFor(std::nullopt, {}, "QUARVENTILOS");
  for (const char* n : {"mnuWinCalc", "mnuChangeTowerType", "mnuExpTsTower", "mnuFileSep3", "mnuRunReport"})
    EXPECT_FALSE(cable.Items.at(n).Visible) << n;
  EXPECT_TRUE(cable.Items.at("mnuRunAnalysis").Visible);
  EXPECT_EQ(cable.Items.at("mnuHelpAbout").Caption, "&About QUARVENTILOS");

  // An unknown title still hides the calculator item, but keeps the tower type item and gets the
  // TORVALEER help caption.
  const MenuState other = StateFor(std::nullopt, {}, "SOMETHING");
  EXPECT_FALSE(other.Items.at("mnuWinCalc").Visible);
  EXPECT_TRUE(other.Items.at("mnuChangeTowerType").Visible);
  EXPECT_EQ(other.Items.at("mnuHelpHelp").Caption, "TORVALEER &Help");
}

// A caller must fill Active whenever it sets PrjIsOpen; otherwise EnableMenus throws rather than
// guess a state.
TEST(MenuState, OpenWithoutActiveWindowIsAnError) {
  MenuState s = MenuState::Initial();
  MenuInputs in;
  in.PrjIsOpen = true;
  EXPECT_THROW(EnableMenus(s, in), std::logic_error);
}

TEST(Toolbars, OneBandPerEditionWithTheirKeys) {
  // An ASSERT, since the lines below index entries 0 to 2 and must not run on a shorter list.
  ASSERT_EQ(Toolbars().size(), 3u);
  EXPECT_EQ(EditionToolbar(1).BandKey, "BrvrecToolbar");
  // Collects the keys in display order without separators, so the expected lists name real buttons
  // only.
  const auto keys = [](const ToolbarDef& t) {
    std::vector<std::string> k;
    for (const auto& b : t.Buttons)
      if (!b.IsSeparator()) k.push_back(b.Key);
    return k;
  };
  EXPECT_EQ(keys(Toolbars()[0]),
            (std::vector<std::string>{"new", "open", "save", "print", "prop", "undo", "redo", "check", "calcresist",
                                      "loads", "analyze1", "analyze", "reportl", "reporta", "reportword", "orlistan",
                                      "3ddraw", "pemberal"}));
  // The 3-D editor is on the inspection edition's toolbar too, after the tower drawing.
  const auto inspection = keys(Toolbars()[1]);
  const auto drawing = std::find(inspection.begin(), inspection.end(), "orlistan");
  // Stops the test before a missing key leads to a read past the end.
  ASSERT_NE(drawing, inspection.end());
  EXPECT_EQ(*(drawing + 1), "3ddraw");
  // Among the keys alone calcresist has index 8, so three separators stand before it.
  EXPECT_EQ(Toolbars()[0].Buttons[11].Key, "calcresist");  // position 11 counting the separators
  EXPECT_EQ(keys(Toolbars()[2]).back(), "3ddraw");
  EXPECT_EQ(Toolbars()[2].Buttons.back().ToolTip, "");
}
