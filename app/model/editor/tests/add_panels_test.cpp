/*
 * Drives the editor's panels for adding objects without a real window: each test loads a scene,
 * chooses an item by its text, and reads back visibility, positions, texts and list entries.
 * Control values are set directly and the matching click handler is then called, since the
 * handlers carry the behaviour under test. Loading comes before any item is chosen. Within a test
 * the same editor often serves several steps, so what one step leaves behind is part of what the
 * next one checks.
 */
#include "editor_fixture.h"

#include "antenna_db_file.h"
#include "antenna_readers.h"
#include "file_test.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Panels : Scene {
  // Tower type 1 adds Guys and Outrigger to the items, so tests that choose either of them pass 1.
  explicit Panels(int16_t towerType = 2) : Scene(towerType, false) {}
  void load() { editor.Form_Load(); }
  bool shown(const char* name) const { return editor.place(name).Visible; }
  // Names the visible elements except those whose names start with lbl, cb or cmdDone, and the
  // button cmdNewMat(2). The prefix cb does not catch the cmb lists, which stay in the result.
  // Names come in the order of Places, and callers compare whole vectors, so expected lists must
  // follow that order.
  std::vector<std::string> shownElements() const {
    std::vector<std::string> out;
    for (const auto& [name, place] : editor.Places)
      if (place.Visible && name.rfind("lbl", 0) != 0 && name.rfind("cb", 0) != 0 && name.rfind("cmdDone", 0) != 0 &&
          name != "cmdNewMat(2)")
        out.push_back(name);
    return out;
  }
  // Each pair is an elevation and a number of guys. Pairs may repeat an elevation, which lets a
  // test split one level over separate entries.
  void addGuys(std::initializer_list<std::pair<float, int>> levels) {
    for (const auto& [elevation, count] : levels)
      for (int k = 0; k < count; ++k) {
        // A new object for each guy, so that the count at a level is a count of distinct entries
        // in the collection.
        auto guy = std::make_shared<clsGuyGeometry>();
        guy->elevation = elevation;
        editor.model().colGuyGeometry.Add(guy);
      }
  }
};

// Looks the item up by text because its index depends on the list, and returns that index for
// tests that check what the editor remembers.
int SelectItem(frm3DGraphics& editor, const char* text) {
  const auto at = std::find(editor.cbAddApp.begin(), editor.cbAddApp.end(), text);
  EXPECT_NE(at, editor.cbAddApp.end()) << text;
  const int index = int(at - editor.cbAddApp.begin());
  editor.SelectAddApp(index);
  return index;
}

}  // namespace

TEST(AddPanels, TheItemsFollowTheTowerTypeAndTheLoadShowsTheMaterialPanel) {
  for (const int16_t type : {1, 2}) {
    Panels p(type);
    p.load();
    std::vector<std::string> items{"Material",          "Antenna",           "Discrete Appurtenance",
                                   "Microwave Antenna", "Transmission Line", "Ladder"};
    if (type == 1) items.insert(items.end(), {"Guys", "Outrigger"});
    EXPECT_EQ(p.editor.cbAddApp, items) << type;
    EXPECT_EQ(p.editor.cbAddAppIndex, 0);
    // No item has been chosen here: loading alone must open the first one.
    EXPECT_EQ(p.shownElements(), (std::vector<std::string>{"frmMatDimensions", "frmMatType", "frmNumofElem"}));
  }
}

TEST(AddPanels, EachItemShowsItsElementsPlacedBelowOneAnother) {
  Panels p(1);
  p.load();
  struct Case {
    const char* item;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"Material", {"frmMatDimensions", "frmMatType", "frmNumofElem"}},
      {"Antenna", {"frmElevation", "tvAntennaDB"}},
      {"Discrete Appurtenance", {"cmbDAMaterials", "cmdNewMat(0)", "frmElevation", "frmLength"}},
      {"Microwave Antenna", {"frmElevation", "frmMicroSize", "frmMicrowave"}},
      {"Transmission Line", {"frmElevations", "lstTxLines"}},
      {"Ladder", {"cmdNewMat(1)", "frmElevations", "frmLadder"}},
      {"Guys", {"frmGuyCables", "lvGuyCables"}},
      {"Outrigger", {"frmOutrigger"}},
  };
  // All cases run on one editor, so the exact comparison also fails when an element of the
  // previous item stays visible.
  for (const Case& c : cases) {
    SelectItem(p.editor, c.item);
    EXPECT_EQ(p.shownElements(), c.shown) << c.item;
  }
  auto& e = p.editor;
  // Computes the lower edge from the current places at each call, so the checks below fix the gaps
  // between elements and not their heights.
  auto bottom = [&](const char* name) { return e.place(name).Top + e.place(name).Height; };
  SelectItem(e, "Material");
  EXPECT_EQ(e.place("frmNumofElem").Top, bottom("frmMatType") + 20);
  EXPECT_FALSE(e.place("frmNumofElem").Border);
  EXPECT_EQ(e.place("frmMatDimensions").Top, bottom("frmNumofElem"));
  SelectItem(e, "Discrete Appurtenance");
  EXPECT_EQ(e.place("cmbDAMaterials").Left, 60);
  EXPECT_EQ(e.place("cmbDAMaterials").Top, 900);
  // Horizontal neighbours are 10 apart: the button starts at the list's left edge of 60 plus the
  // list's width plus 10.
  EXPECT_EQ(e.place("cmdNewMat(0)").Left, 60 + e.place("cmbDAMaterials").Width + 10);
  EXPECT_EQ(e.place("frmElevation").Top, bottom("cmbDAMaterials") + 20);
  EXPECT_EQ(e.place("frmLength").Left, e.place("frmElevation").Left + e.place("frmElevation").Width + 10);
  SelectItem(e, "Microwave Antenna");
  EXPECT_EQ(e.place("frmElevation").Top, bottom("frmMicrowave") + 20);
  EXPECT_EQ(e.place("frmMicroSize").Top, e.place("frmElevation").Top);
  SelectItem(e, "Ladder");
  EXPECT_EQ(e.place("frmElevations").Top, 910);
  EXPECT_EQ(e.place("frmLadder").Top, bottom("frmElevations") + 10);
  SelectItem(e, "Guys");
  EXPECT_EQ(e.place("frmGuyCables").Top, bottom("lvGuyCables") + 10);
  // The panel's element sits within the tab's 3975 twips.
  for (const auto& [name, place] : e.Places) EXPECT_LE(place.Left + place.Width, 3975) << name;
}

TEST(AddPanels, TheClusterFrameComesWithTheStandardsThatHaveClusters) {
  const std::pair<const char*, bool> cases[] = {{"U", false}, {"G", true}, {"H", true}, {"C18", true}, {"C12", true}};
  for (const auto& [standard, cluster] : cases) {
    // A new scene for each standard keeps a frame shown by one case from passing for the next.
    Panels p;
    p.win.prjStandard = standard;
    p.load();
    SelectItem(p.editor, "Transmission Line");
    EXPECT_EQ(p.shown("frmClust"), cluster) << standard;
  }
}

TEST(AddPanels, TheMaterialListsOfferTheTypesAndChooseTheFirst) {
  Panels p(1);
  p.load();
  auto& e = p.editor;
  for (const char* item : {"Discrete Appurtenance", "Ladder", "Outrigger"}) {
    // The 3 is planted so that the -1 below can only come from choosing the item, not from a value
    // that was there already.
    e.PrevAddAppIndex = 3;
    SelectItem(e, item);
    EXPECT_EQ(e.PrevAddAppIndex, -1) << item;
  }
  // Checked after all three items have been chosen. The scene has one material type, so each list
  // must hold exactly one entry, chosen at index 0.
  for (PanelList* list : {&e.cmbDAMaterials, &e.cmbRailMat, &e.cmbRungMat, &e.cmbSRailMat, &e.cmbOutrMatUpper,
                          &e.cmbOutrMatLower}) {
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0].substr(0, 4), "12- ");
    EXPECT_EQ(list->ListIndex, 0);
  }
  // Without material types the lists stay empty and nothing is chosen.
  e.model().colMaterialTypes = {};
  // The lists were filled before, so choosing the item again has to rebuild them and drop the old
  // entry and choice.
  SelectItem(e, "Ladder");
  EXPECT_TRUE(e.cmbRailMat.Items.empty());
  EXPECT_EQ(e.cmbRailMat.ListIndex, -1);
  EXPECT_EQ(e.cmbRailMat.Text(), "");
}

TEST(AddPanels, AddNewMaterialSwitchesToMaterialAndRemembersTheItem) {
  Panels p(1);
  p.load();
  auto& e = p.editor;
  // The numbers are the indexes of the cmdNewMat buttons belonging to the items.
  for (const auto& [item, button] : {std::pair{"Discrete Appurtenance", 0}, {"Ladder", 1}, {"Outrigger", 2}}) {
    const int index = SelectItem(e, item);
    e.cmdNewMat_Click(int16_t(button));
    // The item's index must survive the switch to Material, although choosing an item directly
    // resets it to -1.
    EXPECT_EQ(e.PrevAddAppIndex, index) << item;
    EXPECT_EQ(e.cbAddAppIndex, 0);
    EXPECT_TRUE(p.shown("frmMatType"));
    EXPECT_FALSE(p.shown("frmLadder"));
  }
}

TEST(AddPanels, ClusterShapesShowTheirFramesOnlyWhenChosen) {
  Panels p;
  p.load();
  auto& e = p.editor;
  auto frames = [&] { return std::pair{p.shown("FrmClustShp(0)"), p.shown("FrmClustShp(1)")}; };
  EXPECT_FALSE(e.optClustShp[0].Visible);
  // The value is set before the handler runs, because the handler acts on the state it finds.
  e.chkCluster.Value = true;
  e.chkCluster_Click();
  EXPECT_TRUE(e.optClustShp[0].Visible && e.optClustShp[1].Visible);
  EXPECT_EQ(frames(), std::pair(false, false));
  e.optClustShp[1].Value = true;
  e.optClustShp_Click(1);
  EXPECT_EQ(frames(), std::pair(false, true));
  // The options are plain values here, so setting one does not clear the other; the test does this
  // by hand to keep a single choice.
  e.optClustShp[1].Value = false;
  e.optClustShp[0].Value = true;
  e.optClustShp_Click(0);
  EXPECT_EQ(frames(), std::pair(true, false));
  e.chkCluster.Value = false;
  e.chkCluster_Click();
  // Unticking must also clear the choice. Otherwise ticking again below would bring back the frame
  // of shape 0.
  EXPECT_FALSE(e.optClustShp[0].Value || e.optClustShp[1].Value);
  EXPECT_FALSE(e.optClustShp[0].Visible || e.optClustShp[1].Visible);
  EXPECT_EQ(frames(), std::pair(false, false));
  e.chkCluster.Value = true;
  e.chkCluster_Click();
  EXPECT_TRUE(e.optClustShp[0].Visible && !e.optClustShp[0].Value && !e.optClustShp[1].Value);
  EXPECT_EQ(frames(), std::pair(false, false));
}

TEST(AddPanels, RungsAndTorsionResistorsShowTheirFieldsKeepingTheirTexts) {
  Panels p(1);
  p.load();
  auto& e = p.editor;
  e.chkLdrComp[1].Value = false;
  e.chkLdrComp_Click(1);
  EXPECT_FALSE(e.txtRungWidth.Visible || e.txtRungDist.Visible);
  EXPECT_FALSE(p.shown("lblRungWidth") || p.shown("lblRungDist"));
  // The rails and the safety rail change nothing in the panel.
  const auto places = e.Places;
  // The copy of the places was taken with the rung fields hidden, so these clicks must not bring
  // them back either.
  for (int16_t other : {0, 2}) {
    e.chkLdrComp[size_t(other)].Value = false;
    e.chkLdrComp_Click(other);
  }
  EXPECT_EQ(e.Places.size(), places.size());
  for (const auto& [name, place] : places) EXPECT_EQ(e.place(name).Visible, place.Visible) << name;
  e.chkLdrComp[1].Value = true;
  e.chkLdrComp_Click(1);
  EXPECT_TRUE(e.txtRungWidth.Visible && p.shown("lblRungDist"));

  // Row 4 starts hidden, which gives the checks after the click their meaning.
  EXPECT_FALSE(e.txtAnchRad[4].Visible);
  // Replaces all three options at once so that exactly one is set. The third brings rows 4 to 6
  // and the spread.
  e.optGuyConnct = {PanelOption{}, PanelOption{}, PanelOption{true}};
  e.optGuyConnct_Click(2);
  for (size_t r = 4; r <= 6; ++r) {
    EXPECT_TRUE(e.txtAttachAzim[r].Visible && e.txtAttachDist[r].Visible && e.txtAnchAzim[r].Visible &&
                e.txtAnchRad[r].Visible)
        << r;
    EXPECT_TRUE(p.shown(("lblGuyIndex(" + std::to_string(r) + ")").c_str()));
  }
  EXPECT_TRUE(e.txtGuySpread.Visible && p.shown("lblGuySpread"));
  // Typed while the fields are visible; the first option then hides them, and hiding must not
  // erase the texts.
  e.txtAnchRad[5].Text = "120";
  e.txtGuySpread.Text = "8";
  e.optGuyConnct = {PanelOption{true}, PanelOption{}, PanelOption{}};
  e.optGuyConnct_Click(0);
  EXPECT_FALSE(e.txtAnchRad[5].Visible || e.txtGuySpread.Visible || p.shown("lblGuyIndex(6)"));
  EXPECT_TRUE(e.txtAnchRad[3].Visible);
  EXPECT_EQ(e.txtAnchRad[5].Text, "120");
  EXPECT_EQ(e.txtGuySpread.Text, "8");
}

TEST(AddPanels, OutriggersAreOfferedTheLevelsOfSixGuysOrMoreInTextOrder) {
  struct Case {
    std::initializer_list<std::pair<float, int>> guys;
    std::vector<std::string> offered;
  };
  // The order is that of text, so "100" comes before "45" because 1 sorts before 4. Guys at one
  // elevation are added up: 3 and 3 at 12.5 reach six and are offered, while 3 at 45 or 5 at 30
  // are not.
  const Case cases[] = {
      {{{100, 6}, {45, 3}}, {"100"}},
      {{{45, 6}, {100, 6}}, {"100", "45"}},
      {{{30, 5}}, {}},
      {{{12.5f, 3}, {80, 7}, {12.5f, 3}}, {"12.5", "80"}},
  };
  for (const Case& c : cases) {
    Panels p(1);
    p.load();
    // Added after loading, so the levels offered must be gathered when Outrigger is chosen.
    p.addGuys(c.guys);
    SelectItem(p.editor, "Outrigger");
    EXPECT_EQ(p.editor.cmbTRGuyElev.Items, c.offered);
    EXPECT_EQ(p.editor.cmbTRGuyElev.ListIndex, c.offered.empty() ? -1 : 0);
  }
}

TEST(AddPanels, APickedShapeFillsTheDimensionsAClosedPickerLeavesThem) {
  Panels p;
  p.win.prjUnits = "M";
  p.load();
  auto& e = p.editor;
  ScriptedShapeList list;
  e.shapeList = &list;
  e.ScreenWidthTwips = 19200;
  // The four numbers land in height, width, web and flange in this order; each differs, so a
  // swapped pair would show.
  list.answer = {true, "HSS4x2x1/4", {101.6f, 50.8f, 6.35f, 0.5f}};
  e.pbMaterialTypes_Click(6);
  EXPECT_TRUE(e.optMatType[6].Value);
  EXPECT_EQ(list.shapes, std::vector<std::string>{"HOLLOW"});
  EXPECT_EQ(list.units, std::vector<std::string>{"M"});
  const PanelPlace& types = e.place("frmMatType");
  ASSERT_EQ(list.shownAt.size(), 1u);
  // The picker opens 4000 twips from the right edge, here at 15200, and 450 below the material
  // type frame.
  EXPECT_EQ(list.shownAt[0], std::pair(19200 - 4000, types.Top + types.Height + 450));
  EXPECT_EQ(e.txtheight.Text, "101.6");
  EXPECT_EQ(e.txtWidth.Text, "50.8");
  EXPECT_EQ(e.txtWeb.Text, "6.35");
  EXPECT_EQ(e.txtFlange.Text, "0.5");

  // An empty answer stands for a picker closed without a choice: the shape is still asked for, but
  // the dimensions of the earlier pick stay.
  list.answer = {};
  e.optMatType = {};
  e.optMatType[7].Value = true;
  e.optMatType_Click(7);
  EXPECT_EQ(list.shapes.back(), "TUBE");
  EXPECT_EQ(e.txtheight.Text, "101.6");
  EXPECT_TRUE(e.optMatType[7].Value);
  // A database that does not load shows nothing and picks nothing.
  list.loadResult = -10;
  list.answer = {true, "SR1", {1, 1, 1, 1}};
  // The answer would fill in 1 everywhere, so the unchanged 6.35 and the count of two shown
  // pickers prove that it was never asked for.
  e.optMatType_Click(8);
  EXPECT_EQ(list.shapes.back(), "SROUND");
  EXPECT_EQ(list.shownAt.size(), 2u);
  EXPECT_EQ(e.txtWeb.Text, "6.35");
  // One unload for each of the three clicks, the failed load included.
  EXPECT_EQ(list.unloads, 3);
  EXPECT_TRUE(p.prompter.prompts().empty());
}

TEST(AddPanels, DishPicturesChooseTheirTypeAndFieldsKeepTheirTextsAcrossItems) {
  Panels p;
  p.load();
  auto& e = p.editor;
  // Two clicks in a row show that the later picture replaces the choice of the earlier one.
  e.picMacrowave_Click(4);
  e.picMacrowave_Click(2);
  for (size_t k = 1; k <= 6; ++k) EXPECT_EQ(e.optMicrowave[k].Value, k == 2) << k;
  EXPECT_STREQ(kMicrowaveTags[2], "HP");
  SelectItem(e, "Discrete Appurtenance");
  // Both items show the same elevation field, so a text entered under one must be there under the
  // other.
  e.txtElev.Text = "25";
  SelectItem(e, "Microwave Antenna");
  EXPECT_EQ(e.txtElev.Text, "25");
  EXPECT_TRUE(e.optMicrowave[2].Value);
}

TEST(AddPanels, AnAntennaEntryIsPlacedAtTheElevationWithTheOriginAboveTheMast) {
  for (const float elevation : {0.0f, 30.0f}) {
    Panels p;
    const auto entryFile = p.folder.path() / "AntennasDB" / "Panels" / "P1.txt";
    std::filesystem::create_directories(entryFile.parent_path());
    // Imperial: one pipe of the entry, 10 ft long.
    AntennaDBFile::WritePlainText(entryFile, "User,Panel Antenna\n1,PIPE,2,2,0.1,0,490,24,0,12,24,0,132\n");
    p.load();
    auto& e = p.editor;
    SelectItem(e, "Antenna");
    const GroupNode* leaf = nullptr;
    for (const GroupNode& node : e.tvAntennaDB.nodes)
      if (node.text == "P1") leaf = &node;
    ASSERT_NE(leaf, nullptr);
    // A value the editor has to overwrite at elevation 30 and leave alone at 0, which tells the
    // two cases apart.
    e.LocalOriginX = 4;
    e.txtElev.Text = VB::CStr(elevation);
    // A copy, so the later clicks do not depend on a pointer into the tree's nodes.
    const GroupNode node = *leaf;
    e.tvAntennaDB_NodeClick(node);
    ASSERT_EQ(e.model().colGroupDiscApp.Count(), 1);
    const auto& group = *e.model().colGroupDiscApp.item(1);
    EXPECT_EQ(group.groupid, 1);
    ASSERT_EQ(group.Count(), 1);
    // The entry as the reader places it by itself.
    TowerModel alone{p.prompter};
    std::string marker, type;
    float weight = 0;
    // Reading the same file into a separate model at elevation 0 gives the reference, so the test
    // states only the shift: at 30 the pipe must sit 30 above its own height.
    modDataToColeection::readAntennaFileToDA(alone, platform::FromPath(entryFile), "I", 1, 0, false, marker, type, weight);
    const float own = alone.colGroupDiscApp.item(1)->item(1)->elevation;
    EXPECT_NEAR(group.item(1)->elevation, own + elevation, 1e-4) << elevation;
    // Above zero the origin moves to 0, 30, 0. At zero the planted 4 stays, so no move has taken
    // place.
    if (elevation > 0) {
      EXPECT_FLOAT_EQ(e.LocalOriginX, 0);
      EXPECT_FLOAT_EQ(e.LocalOriginY, elevation);
      EXPECT_FLOAT_EQ(e.LocalOriginZ, 0);
    } else {
      EXPECT_FLOAT_EQ(e.LocalOriginX, 4);
      EXPECT_FLOAT_EQ(e.LocalOriginY, 0);
    }
    // A group, the root or an entry file gone adds nothing.
    GroupNode gone = node;
    // Keeps the node's text and changes only its path to a file that does not exist. The click
    // must leave the single group from before and raise no prompt.
    gone.tag = platform::FromPath(p.folder.path() / "AntennasDB" / "Panels" / "none.txt");
    for (const GroupNode& other : {e.tvAntennaDB.nodes[0], gone}) e.tvAntennaDB_NodeClick(other);
    EXPECT_EQ(e.model().colGroupDiscApp.Count(), 1);
    EXPECT_TRUE(p.prompter.prompts().empty());
  }
}
