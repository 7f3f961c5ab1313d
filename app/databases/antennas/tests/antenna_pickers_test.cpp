/*
 * Drives the antenna search box and the group picker against databases written into a fresh
 * temporary folder. A test first fills the folders, or leaves them absent, then loads a dialog and
 * sends it key or mouse events as direct calls. What the user would see is read from the list or
 * tree, and what the caller would get from selectedAnt or foldPath. The kind has to be set before
 * Form_Load, as the load picks its database by it.
 */
#include "antenna_fixture.h"
#include "antenna_group_picker.h"
#include "antenna_search_box.h"

namespace {

namespace fs = std::filesystem;

struct SearchBox : AntennaFolder {
  // "Dish 6ft" lies in both databases (the user's copy spelt "DISH 6 FT"); the user's mount
  // database holds one entry.
  void databases() {
    entry("AntennasDB/A/Dish 6ft.txt", "Torvale,Dish\n");
    entry("AntennasDB/B/Panel X.txt", "Torvale,Panel\n");
    fs::create_directories(dir / "AntennasDB/Empty");
    entry("UserAntennasDB/Mine/DISH 6 FT.txt", "User,Dish\n");
    entry("UserAntennasDB/Mine/Mine 2.txt", "User,Panel\n");
    entry("UserAntennaMountsDB/Arms/Side Arm.txt", "User,Mount\n");
  }
  // Kind 1 loads the antennas and kind 2 the mounts.
  dlgAntennaSearch loaded(std::int32_t kind) {
    dlgAntennaSearch box(prompter, folders);
    box.dbType = kind;
    box.Form_Load();
    return box;
  }
};

TEST_F(SearchBox, ListsBothDatabasesInOrderPerKind) {
  databases();
  auto antennas = loaded(1);
  // The user's copy of a shipped name is the same cell value: offered once.
  EXPECT_EQ(antennas.listed, (std::vector<std::string>{"Dish 6ft", "Panel X", "Mine 2"}));
  EXPECT_FALSE(antennas.loadingShown);
  EXPECT_FALSE(antennas.isExpand);
  // No program mount database is made here, so the user's entry stands alone, and the missing
  // folder raises no prompt.
  EXPECT_EQ(loaded(2).listed, std::vector<std::string>{"Side Arm"});
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(SearchBox, TypingNarrowsByComparisonForm) {
  databases();
  auto box = loaded(1);
  // Case and blanks are left out of the comparison: "dish6" is found in "dish6ft", and " pa nel"
  // becomes "panel", found in "panelx".
  const struct {
    std::string typed;
    std::vector<std::string> listed;
  } cases[] = {
      {"dish6", {"Dish 6ft"}},
      {" pa nel", {"Panel X"}},
      {"zzz", {}},
      {"", {"Dish 6ft", "Panel X", "Mine 2"}},
  };
  for (const auto& c : cases) {
    box.text = c.typed;
    box.cmbAntennas_KeyUp('A');
    EXPECT_EQ(box.listed, c.listed) << c.typed;
  }
  // Enter and the arrows leave the list as it is.
  box.text = "panel";
  // The last case left all three names listed, so a count of 3 with "panel" typed shows that these
  // keys do not filter; filtering would leave one.
  for (int key : {13, 37, 40}) {
    box.cmbAntennas_KeyUp(key);
    EXPECT_EQ(box.listed.size(), 3u) << key;
  }
}

TEST_F(SearchBox, EnterEscDoubleClickAndExpand) {
  databases();
  auto box = loaded(1);
  box.cmbAntennas_KeyPress(13);  // empty text: nothing
  EXPECT_FALSE(box.hidden);
  // A typed name need not be in the list to be accepted.
  box.text = "Not Listed";
  box.cmbAntennas_KeyPress(13);
  EXPECT_TRUE(box.hidden);
  EXPECT_EQ(box.selectedAnt, "Not Listed");

  auto esc = loaded(1);
  // An earlier selection and a typed text are both set, so the empty result shows that Esc drops
  // both.
  esc.selectedAnt = "old";
  esc.text = "Dish";
  esc.cmbAntennas_KeyPress(27);
  EXPECT_TRUE(esc.hidden);
  EXPECT_EQ(esc.selectedAnt, "");

  auto dbl = loaded(1);
  // The row counts from 0, so 1 is the second name listed.
  dbl.cmbAntennas_DblClick(1);
  EXPECT_EQ(dbl.selectedAnt, "Panel X");

  auto expand = loaded(1);
  expand.picExpand_Click();
  EXPECT_TRUE(expand.hidden);
  EXPECT_TRUE(expand.isExpand);
  EXPECT_EQ(expand.selectedAnt, "");
}

TEST_F(SearchBox, EmptyDatabasesStillAcceptATypedName) {
  auto box = loaded(2);
  EXPECT_TRUE(box.listed.empty());
  box.text = "Typed";
  box.cmbAntennas_KeyUp('d');
  EXPECT_TRUE(box.listed.empty());
  box.cmbAntennas_KeyPress(13);
  EXPECT_EQ(box.selectedAnt, "Typed");
}

TEST_F(SearchBox, PickerShowsUserGroupsAndReturnsTheClickedFolder) {
  databases();
  entry("UserAntennasDB/Mine/Sub/x.txt", "User,Dish\n");
  frmAntennaDBList picker(prompter, folders);
  picker.dbType = 1;
  picker.Form_Load();
  // The user's two entries in Mine and the one in Sub add no node, and the program's groups do not
  // appear.
  ASSERT_EQ(picker.tree.nodes.size(), 3u);  // root, Mine, Mine/Sub: no entry nodes
  EXPECT_EQ(picker.tree.nodes[0].text, "Antenna Groups");
  picker.tvPanelAntennas_DblClick(2);
  EXPECT_TRUE(picker.hidden);
  EXPECT_EQ(platform::ToPath(picker.foldPath), dir / "UserAntennasDB/Mine/Sub");

  frmAntennaDBList root(prompter, folders);
  root.dbType = 2;
  root.Form_Load();
  ASSERT_EQ(root.tree.nodes.size(), 2u);
  EXPECT_EQ(root.tree.nodes[0].text, "Antenna Mount Groups");
  root.tvPanelAntennas_DblClick(0);
  // Normalising keeps a trailing separator, so the two paths must also agree in that.
  EXPECT_EQ(platform::ToPath(root.foldPath).lexically_normal(), platform::ToPath(folders.UserAntMountDBDir).lexically_normal());
}

TEST_F(SearchBox, PickerOfAMissingUserDatabaseMakesItAndShowsTheRoot) {
  frmAntennaDBList picker(prompter, folders);
  picker.Form_Load();
  EXPECT_TRUE(fs::is_directory(platform::ToPath(folders.UserAntennaDBDir)));
  ASSERT_EQ(picker.tree.nodes.size(), 1u);
  // The folder stays empty until a node is double-clicked.
  EXPECT_TRUE(picker.foldPath.empty());
}

}  // namespace
