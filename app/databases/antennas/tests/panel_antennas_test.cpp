/*
 * Drives the antenna browser form without a real window: tests write entry files below the
 * fixture's folder, open the form and call its event handlers by hand, as clicks and keys would.
 * What happened is then read from the form's public fields, from the folders on disk and from the
 * prompts that the scripted prompter recorded. Browser ties this together, holding the form, its
 * canvases and the editor services through which a test plays the user inside the entry editor.
 * Files have to exist before open() or a later reload to show up in the tree, and an answer to a
 * question is queued before the handler that asks it.
 */
#include "antenna_fixture.h"
#include "file_test.h"
#include "panel_antenna_da.h"
#include "scripted_editor.h"
#include "antenna_readers.h"
#include "panel_antennas.h"

#include <sys/stat.h>

#include <cmath>

namespace {

namespace fs = std::filesystem;

// A surface of its own drawing only: canvasDraw then draws lines and the origin through it.
class PlainCanvas : public Canvas {
public:
  int32_t pixelWidth() const override { return 400; }
  int32_t pixelHeight() const override { return 400; }
  PixelSurface* device() override { return nullptr; }
  void Line(float, float, float, float, int32_t) override { ++lines; }
  void Circle(float, float, float, std::optional<int32_t>) override {}
  int32_t pixel(int32_t, int32_t) const override { return -1; }
  void setPixel(int32_t, int32_t, int32_t) override {}
  void clear() override { lines = 0; }
  int lines = 0;
};

// One member row, which follows the header line of an entry. Tests lean on some of its fields:
// PIPE reappears in column 2 of the editor's grid, 490 in its weight box, and 24 goes with the 2
// ft member that the drawing test measures.
const std::string kMember = "1,PIPE,2.375,2.375,0.154,0,490,0,0,0,0,90,24\n";

// Declaration order matters here. editorCanvas exists before editors binds to it, and form comes
// last so that it is destroyed first, while the canvas and services handed to it are still alive.
struct Browser : AntennaFolder {
  PlainCanvas canvas;
  PlainCanvas editorCanvas;
  ScriptedEditorServices editors{editorCanvas};
  std::unique_ptr<frmPanelAntennas> form;

  // The first header field marks an entry as the program's or the user's, and the form goes by
  // that mark, not by the folder: program("Panels/P1.txt") writes a first line of "Torvale,Panel".
  void program(const std::string& relative, const std::string& type = "Panel") {
    entry("AntennasDB/" + relative, "Torvale," + type + "\n" + kMember);
  }
  // The "User" mark is what lets the form delete an entry or its group later on.
  void user(const std::string& relative) { entry("UserAntennasDB/" + relative, "User,Panel\n" + kMember); }
  // The window as a caller opens it: loaded, its inputs set, activated.
  frmPanelAntennas& open(std::int32_t kind = 1, const std::string& preset = {}) {
    // The assignment destroys the form of an earlier open(), so a reference returned by that call
    // must not be used afterwards. Prompts recorded so far stay, because the prompter belongs to
    // the fixture.
    form = std::make_unique<frmPanelAntennas>(prompter, folders, canvas, "TORVALEER", editors);
    form->Form_Load();
    // The inputs go in between load and activation, since activation acts on them: kind 1 shows
    // antennas and 2 mounts, and a preset name is searched for at once. With an empty preset the
    // form picks its own starting entry.
    form->dbType = kind;
    form->selectedantenna = preset;
    form->findText = preset;
    form->Form_Activate();
    return *form;
  }
  // at() checks the index, so a form without a selected node fails the test with an exception
  // instead of reading outside the nodes.
  std::string nodeText() const { return form->tree.nodes.at(form->selectedNode).text; }
  // Gives the first node with this text, or -1. Group names within a test therefore have to
  // differ, and an index goes stale once the tree is reloaded, so tests look nodes up again after
  // a move or delete.
  int node(const std::string& text) const {
    for (int n = 0; n < static_cast<int>(form->tree.nodes.size()); ++n)
      if (form->tree.nodes[n].text == text) return n;
    return -1;
  }
  // An empty string stands for no selection, so comparing with a name fails plainly and no
  // negative index is used.
  std::string selected() const { return form->selectedItem < 0 ? "" : form->listItems[form->selectedItem]; }
};

TEST_F(Browser, OpensOnTheProgramDatabaseWithItsFirstGroupAndEntry) {
  program("Panels/P1.txt");
  program("Panels/P2.txt");
  program("Whips/W1.txt");
  // Lies directly in the database folder, so it belongs to no group: it turns up in the find list
  // below, ahead of the grouped names, but not in the list of the first group.
  program("Root.txt");
  frmPanelAntennas& f = open();
  EXPECT_EQ(f.CurrForm, nullptr);
  EXPECT_FALSE(f.userDatabaseShown);
  EXPECT_EQ(f.tree.nodes[0].text, "Antenna Groups");
  EXPECT_TRUE(f.rootExpanded);
  EXPECT_TRUE(f.rootClicked) << "the root click jumps to the first group";
  EXPECT_EQ(nodeText(), "Panels");
  EXPECT_EQ(f.listItems, (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(selected(), "P1");
  EXPECT_EQ(f.findText, "P1");
  EXPECT_EQ(f.model.colDiscreteApp.Count(), 1) << "the previewed entry's member";
  // Reloads keep one of everything.
  f.Form_Activate();
  f.optDB_Click(false);
  // Still four names after one activation and two reloads in all; a list that was not emptied
  // before refilling would hold each name more than once.
  EXPECT_EQ(f.findList, (std::vector<std::string>{"Root", "P1", "P2", "W1"}));
  EXPECT_TRUE(prompter.prompts().empty());
}

// Unlike the antenna root, the mount root stays selected and shows its own loose entries. A1 sits
// in a group and so is not listed beside Loose.
TEST_F(Browser, MountRootListsTheEntriesLyingInTheDatabaseFolder) {
  entry("AntennaMountsDB/Loose.txt", "Torvale,Arm\n" + kMember);
  entry("AntennaMountsDB/Arms/A1.txt", "Torvale,Arm\n" + kMember);
  frmPanelAntennas& f = open(2);
  EXPECT_EQ(f.tree.nodes[0].text, "Antenna Mount Groups");
  EXPECT_EQ(f.selectedNode, 0);
  EXPECT_EQ(f.listItems, std::vector<std::string>{"Loose"});
  f.findText = "Loose";
  EXPECT_EQ(f.cmdFind_Click(), -1) << "an entry of no group is never found";
  EXPECT_EQ(prompter.texts().back(), "Loose antenna can't be found in the selected database.");
}

// Two comparisons are at work. Finding the group ignores case and blanks, so "DualBand" matches
// "Dual Band"; picking the list item ignores case only, so "dual band" selects it while "DualBand"
// does not.
TEST_F(Browser, FindComparesWithoutCaseAndBlanks) {
  program("Panels/Dual Band.txt");
  program("Dishes/Dual Band.txt");
  program("Whips/W1.txt");
  frmPanelAntennas& f = open(1, "dual band");
  EXPECT_EQ(nodeText(), "Dishes") << "the first in the walk";
  EXPECT_EQ(selected(), "Dual Band");
  // Moves away first, so that ending on Dishes again can only come from the find.
  f.tvPanelAntennas_NodeClick(node("Whips"));
  f.findText = "DualBand";
  EXPECT_EQ(f.cmdFind_Click(), 0);
  EXPECT_EQ(nodeText(), "Dishes") << "the group of the same comparison form";
  EXPECT_EQ(f.selectedItem, -1) << "but no item: blanks count there";
}

TEST_F(Browser, FindSwitchesToTheDatabaseHoldingTheName) {
  program("Panels/P1.txt");
  user("Mine/U1.txt");
  frmPanelAntennas& f = open(1, "U1");
  EXPECT_TRUE(f.userDatabaseShown) << "only the user database holds it";
  EXPECT_EQ(selected(), "U1");
  EXPECT_TRUE(prompter.prompts().empty());

  // The other option with a name it lacks: the message, its tree, an empty list.
  f.optDB_Click(false);
  // texts() holds the whole history, so this also shows that the switch made while opening was
  // silent.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"U1 antenna can't be found in the selected database."});
  EXPECT_EQ(f.tree.nodes[1].text, "Panels");
  EXPECT_TRUE(f.rootExpanded);
  EXPECT_TRUE(f.listItems.empty());

  // A starred name of the find list switches back.
  f.findText = "U";
  f.cmbAntennas_KeyUp('U');
  // The star marks a name held by the database not on display. The find below drops the star,
  // switches to that database and selects plain U1.
  EXPECT_EQ(f.findList, std::vector<std::string>{"U1*"});
  f.findText = "U1*";
  EXPECT_EQ(f.cmdFind_Click(), 0);
  EXPECT_TRUE(f.userDatabaseShown);
  EXPECT_EQ(selected(), "U1");
}

TEST_F(Browser, ClosingResults) {
  program("Panels/P1.txt");
  // No entry has this name. A preset that was not found is still handed back unchanged, and
  // flgExit stays false, as it does after a real choice.
  frmPanelAntennas& f = open(1, "Kept Name");
  f.Form_Unload();
  EXPECT_EQ(f.selectedantenna, "Kept Name");
  EXPECT_FALSE(f.flgExit);

  frmPanelAntennas& g = open(1, "P1");
  g.lvAntennasList_DblClick();
  EXPECT_TRUE(g.unloaded);
  g.Form_Unload();
  EXPECT_EQ(g.selectedantenna, "P1");
  EXPECT_FALSE(g.flgExit);

  // A double click on an empty list, whatever was preset.
  frmPanelAntennas& h = open(1, "P1");
  h.listItems.clear();
  h.lvAntennasList_DblClick();
  h.Form_Unload();
  EXPECT_EQ(h.selectedantenna, "");
  EXPECT_TRUE(h.flgExit);

  // An entry only looked at is no choice: nothing is written back.
  frmPanelAntennas& k = open();
  // Makes sure an entry really was previewed; without that, the exit flag below would say nothing
  // about looking versus choosing.
  ASSERT_FALSE(k.selectedpath.empty());
  k.Form_Unload();
  EXPECT_TRUE(k.flgExit);
}

// Photos are numbered name(1).jpg, name(2).jpg and so on, and counting stops at the first gap. P1
// has 1, 2 and 4 and counts 2; P2 has only 2 and counts none; P3 has 101 and stops at 100.
TEST_F(Browser, PhotosAreCountedInUnbrokenOrderUpToAHundred) {
  program("Panels/P1.txt");
  program("Panels/P2.txt");
  program("Panels/P3.txt");
  for (const char* photo : {"P1(1).jpg", "P1(2).jpg", "P1(4).jpg", "P2(2).jpg"}) plainFile(fs::path("AntennasDB/Panels") / photo);
  for (int k = 1; k <= 101; ++k) plainFile("AntennasDB/Panels/P3(" + std::to_string(k) + ").jpg");
  frmPanelAntennas& f = open();
  ASSERT_EQ(selected(), "P1");
  EXPECT_EQ(f.pictureCount, 2);
  EXPECT_TRUE(f.photoMode);
  EXPECT_TRUE(f.stepButtons);
  EXPECT_FALSE(f.viewButtons);
  EXPECT_EQ(f.PhotoPath(1), platform::FromPath(dir / "AntennasDB/Panels/P1(1).jpg"));
  f.btnNext_Click();
  EXPECT_EQ(f.pictureIndex, 2);
  EXPECT_FALSE(f.nextEnabled);
  EXPECT_TRUE(f.prevEnabled);
  f.btnNext_Click();
  EXPECT_EQ(f.pictureIndex, 2) << "no wrap-around";
  f.btnAntImg_Click(1);
  EXPECT_FALSE(f.photoMode);
  EXPECT_FALSE(f.stepButtons);

  f.lvAntennasList_ItemClick(1);
  EXPECT_FALSE(f.photoMode) << "no photo (1)";
  EXPECT_FALSE(f.pictureButtons);
  EXPECT_TRUE(f.viewButtons);
  f.lvAntennasList_ItemClick(2);
  EXPECT_EQ(f.pictureCount, 100);
}

TEST_F(Browser, DrawingFitZoomAndDrags) {
  // A header without members leaves nothing to fit, so the form falls back to a scale 120 wide
  // with its left edge at -60, which puts zero in the middle. That is also the widest view, hence
  // the refused zoom out below.
  entry("AntennasDB/Panels/Empty.txt", "Torvale,Panel\n");
  program("Panels/Pipe.txt");
  frmPanelAntennas& f = open();
  ASSERT_EQ(selected(), "Empty");
  Canvas& c = f.drawing.canvas();
  EXPECT_FLOAT_EQ(c.ScaleWidth, 120);
  EXPECT_FLOAT_EQ(c.ScaleLeft, -60);
  f.MouseWheel(0, -120, 0, 0, true);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Maximum  Zoom Out is reached."});
  EXPECT_FLOAT_EQ(c.ScaleWidth, 120);

  f.lvAntennasList_ItemClick(1);
  const float fitted = c.ScaleWidth;
  // Comes to 4.8, that is 2.4 to either side: 1.2 times the 2 ft length. The tolerance leaves room
  // for the member's other dimensions.
  EXPECT_NEAR(fitted, 2 * 1.2 * 2, 0.05) << "a member of 2 ft";
  f.MouseWheel(0, 120, 0, 0, false);
  EXPECT_FLOAT_EQ(f.drawing.zoomFactor, 1) << "not over the drawing";
  std::vector<float> factors;
  // Steps in one direction add up, giving 0.99 and then 0.98, but a reversal starts again from 1
  // and gives 1.01, not 0.99.
  for (int rotation : {120, 120, -120}) {
    f.MouseWheel(0, rotation, 0, 0, true);
    factors.push_back(f.drawing.zoomFactor);
  }
  EXPECT_NEAR(factors[0], 0.99, 1e-6);
  EXPECT_NEAR(factors[1], 0.98, 1e-6);
  EXPECT_NEAR(factors[2], 1.01, 1e-6);

  // Both buttons: neither pan nor turn; a right drag back to its press restores the view.
  const float left = c.ScaleLeft, top = c.ScaleTop;
  // Button value 3 means both buttons and 2 the right one. The results fit a left edge that drops
  // by cursor x less press x: 1.5 - 0.5 moves it by -1, then -0.5 - 0.5 moves it back by +1.
  f.drawing.MouseDown(0.5f, 0.5f);
  EXPECT_FALSE(f.drawing.MouseMove(3, 1, 1));
  EXPECT_FLOAT_EQ(c.ScaleLeft, left);
  f.drawing.MouseMove(2, 1.5f, 0.5f);
  EXPECT_FLOAT_EQ(c.ScaleLeft, left - 1);
  // Back at the press: the scale moved a unit under the cursor, so the view reports it a unit less.
  f.drawing.MouseMove(2, 0.5f - 1, 0.5f);
  EXPECT_FLOAT_EQ(c.ScaleLeft, left);
  f.drawing.MouseDown(0, 0);
  f.drawing.MouseMove(2, 0, 0);
  EXPECT_FLOAT_EQ(c.ScaleTop, top);
  // Views keep the scale.
  f.cmdViews_Click(1);
  EXPECT_FLOAT_EQ(f.drawing.viewAngleX, -90);
  EXPECT_FLOAT_EQ(c.ScaleTop, top);
}

TEST_F(Browser, NewGroupsTakeTheFirstFreeName) {
  user("Base/U1.txt");
  frmPanelAntennas& f = open();
  f.optDB_Click(true);
  const int base = node("Base");
  ASSERT_GT(base, 0);
  // Made on disk after the tree was loaded, so the tree knows neither folder. Reaching "New
  // Group(2)" shows that the free name is looked up in the file system.
  fs::create_directories(dir / "UserAntennasDB/Base/New Group");
  fs::create_directories(dir / "UserAntennasDB/Base/New Group(1)");
  // The group is the user's alone under the usual umask; the shared folder it is made in stays shared.
  const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
  fs::permissions(dir / "UserAntennasDB/Base", shared);
  // The umask is process-wide, so it is set for this one call and put back before any check can
  // leave the test. With 022 a plainly created folder would be open to others for reading, which
  // makes the owner-only result below meaningful.
  const mode_t before = ::umask(022);
  f.tvPanelAntennas_NodeClick(base);
  f.mnuTVAdd_Click();
  ::umask(before);
  EXPECT_EQ(nodeText(), "New Group(2)");
  EXPECT_EQ(f.labelEditRequest, f.selectedNode);
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/Base/New Group(2)"));
  EXPECT_EQ(fs::status(dir / "UserAntennasDB/Base/New Group(2)").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir / "UserAntennasDB/Base").permissions(), shared);

  // Together with the (2) made above, this leaves 100 as the one free number. After it is taken
  // the next attempt gives a message and adds no node.
  for (int k = 3; k <= 99; ++k) fs::create_directories(dir / ("UserAntennasDB/Base/New Group(" + std::to_string(k) + ")"));
  // Adding a group selects it, so the parent has to be clicked again; otherwise the next group
  // would go inside the new one.
  f.tvPanelAntennas_NodeClick(base);
  f.mnuTVAdd_Click();
  EXPECT_EQ(nodeText(), "New Group(100)");
  f.tvPanelAntennas_NodeClick(base);
  const std::size_t nodes = f.tree.nodes.size();
  f.mnuTVAdd_Click();
  EXPECT_EQ(prompter.texts().back(), "Can't create new antenna group.");
  EXPECT_EQ(f.tree.nodes.size(), nodes);

  // After a click on the antenna root, beside the first group.
  f.tvPanelAntennas_NodeClick(0);
  ASSERT_TRUE(f.rootClicked);
  EXPECT_FALSE(f.groupItemsEnabled());
  f.mnuTVAdd_Click();
  EXPECT_EQ(f.tree.nodes[f.selectedNode].parent, 0);
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/New Group"));
}

TEST_F(Browser, EmptyUserDatabaseGetsAFirstGroupToName) {
  frmPanelAntennas& f = open(1);
  f.optDB_Click(true);
  ASSERT_EQ(f.tree.nodes.size(), 2u);
  EXPECT_EQ(f.tree.nodes[1].text, "New Group");
  EXPECT_EQ(f.labelEditRequest, 1);
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/New Group"));
  // True accepts the edit. The folder is renamed with it, and the node's key, a path from the root
  // with backslashes, follows.
  EXPECT_TRUE(f.tvPanelAntennas_AfterLabelEdit(1, "Sectors"));
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/Sectors"));
  EXPECT_EQ(f.tree.nodes[1].key, "\\Sectors");
}

TEST_F(Browser, RenameRefusesTakenAndUnsafeNames) {
  user("A/U1.txt");
  user("B/Inner/U2.txt");
  frmPanelAntennas& f = open();
  f.optDB_Click(true);
  const int a = node("A");
  // All refusals share one message, whatever the reason: empty, the unchanged name, one already
  // taken, outer blanks, or characters that are not accepted. A separator or ".." would otherwise
  // point the rename at some other folder.
  for (const std::string& name : {std::string("A"), std::string(""), std::string("B"), std::string("x/y"),
                                  std::string(".."), std::string(" A2"), std::string("A2 "), std::string("A_2"),
                                  std::string("A~2"), std::string("a:b"), std::string("a\\b")}) {
    EXPECT_FALSE(f.tvPanelAntennas_AfterLabelEdit(a, name)) << name;
    EXPECT_EQ(prompter.texts().back(),
              "A Group with the same name you specified already exists. Specify a different Group name.");
  }
  EXPECT_FALSE(f.tvPanelAntennas_AfterLabelEdit(0, "Root"));
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/A"));
  // Still just A and B, so no refused name left a folder behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "UserAntennasDB"), {}), 2);

  // A rename moves the group's sub-groups' folders along.
  const int b = node("B");
  ASSERT_TRUE(f.tvPanelAntennas_AfterLabelEdit(b, "B2"));
  // Descendants carry full paths in their tags and keys. Were only the renamed node updated, Inner
  // would still point below the old folder B.
  EXPECT_EQ(f.tree.nodes[node("Inner")].tag, platform::FromPath(dir / "UserAntennasDB/B2/Inner"));
  EXPECT_EQ(f.tree.nodes[node("Inner")].key, "\\B2\\Inner");
}

TEST_F(Browser, DeleteRefusesProgramEntriesAndTheRoot) {
  user("Keep/U1.txt");
  user("Mixed/U2.txt");
  // Sits two levels below Mixed and carries the program's mark inside the user database, so the
  // refusal shows that the whole subtree is searched, not just the group's own entries.
  entry("UserAntennasDB/Mixed/Sub/Deep/Exported.txt", "Torvale,Panel\n");
  user("Gone/Sub/U3.txt");
  // A group takes its photos with it when deleted, whereas deleting a single entry leaves them.
  plainFile("UserAntennasDB/Gone/Sub/U3(1).jpg");
  frmPanelAntennas& f = open();
  EXPECT_FALSE(f.groupMenuShown()) << "no group menu on the program database";
  f.optDB_Click(true);
  EXPECT_TRUE(f.groupMenuShown());

  f.tvPanelAntennas_NodeClick(node("Mixed"));
  f.mnuTVdelete_Click();
  EXPECT_EQ(prompter.texts().back(), "Group contains antennas from the original DB and can't be deleted!");
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/Mixed"));

  f.tvPanelAntennas_NodeClick(node("Gone"));
  prompter.answerQuestion(PromptAnswer::No);
  f.mnuTVdelete_Click();
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/Gone"));
  f.tvPanelAntennas_NodeClick(node("Gone"));
  prompter.answerQuestion(PromptAnswer::Yes);
  f.mnuTVdelete_Click();
  EXPECT_FALSE(fs::exists(dir / "UserAntennasDB/Gone"));
  EXPECT_EQ(node("Gone"), -1) << "the tree is reloaded";

  // The root, whatever the last click: never deleted.
  f.selectedNode = 0;
  f.rootClicked = false;
  const std::size_t told = prompter.prompts().size();
  f.mnuTVdelete_Click();
  EXPECT_EQ(prompter.prompts().size(), told);
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/Keep"));
}

TEST_F(Browser, DropsMoveGroupsAndRefuseCircles) {
  user("A/Sub/U1.txt");
  user("B/U2.txt");
  frmPanelAntennas& f = open();
  f.optDB_Click(true);
  // The first argument is the group moved, the second its new parent. A already holds Sub, so this
  // fails on the name; the reverse drop would put A inside its own descendant and fails as a
  // circle.
  EXPECT_FALSE(f.DropGroup(node("Sub"), node("A")));
  EXPECT_EQ(prompter.texts().back(), "The selected group already contains a group named Sub");
  EXPECT_FALSE(f.DropGroup(node("A"), node("Sub")));
  EXPECT_EQ(prompter.texts().back(), "Can't create circular relations.");
  EXPECT_FALSE(f.DropGroup(0, node("B"))) << "the root never moves";
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/A/Sub/U1.txt"));

  ASSERT_TRUE(f.DropGroup(node("A"), node("B")));
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/B/A/Sub/U1.txt"));
  EXPECT_EQ(f.selectedantenna, "");
  // Both nodes are looked up afresh because the move reloaded the tree and the earlier indexes may
  // no longer fit.
  EXPECT_EQ(f.tree.nodes[node("A")].parent, node("B")) << "the reloaded tree";
}


// ---- the entry commands ----

std::string MarkerAndType(const std::string& path) {
  // A prompter of its own keeps messages from this read out of the history that the tests compare.
  ScriptedPrompter quiet;
  std::string marker, type;
  modDataToColeection::readAntennaDBTypeDef(quiet, path, marker, type);
  return marker + "," + type;
}

TEST_F(Browser, AnEmptyUserListOffersAddAloneWhichOpensTheEditorOnceTheMenuClosed) {
  frmPanelAntennas& f = open();
  f.optDB_Click(true);
  ASSERT_TRUE(f.listItems.empty());
  EXPECT_FALSE(f.entryItemsEnabled());
  // Starts as "x" so that the empty name expected below has to come from the editor.
  std::string path, name = "x";
  std::int32_t cols = 0;
  // Runs while the editor is shown, in place of the user. What it leaves in mountname is read back
  // by the form, which is how Fresh becomes the selected entry although the editor closes through
  // Cancel.
  editors.act = [&](frmPanelAntennaDA& editor) {
    path = editor.mountpath;
    name = editor.mountname;
    cols = editor.F1Book.MaxCol();
    // The user saves a new entry under a new name.
    entry("UserAntennasDB/New Group/Fresh.txt", "User,Panel\n" + kMember);
    editor.mountname = "Fresh";
    editor.cmdCancel_Click();
  };
  // The callback stands for the time the menu is open. A menu handler called in it just notes the
  // choice, and the editor opens after the callback has returned.
  f.lvAntennasList_MouseUp(2, [&] {
    f.mnuPopUpAdd_Click();
    EXPECT_EQ(editors.shown, 0) << "not while the menu is open";
  });
  ASSERT_EQ(editors.shown, 1);
  EXPECT_EQ(path, platform::FromPath(dir / "UserAntennasDB/New Group"));
  EXPECT_EQ(name, "");
  EXPECT_EQ(cols, 10);
  EXPECT_EQ(selected(), "Fresh") << "the refresh selects the saved entry";

  // A menu closed without a choice, and a left release, open nothing.
  f.lvAntennasList_MouseUp(2, [] {});
  f.lvAntennasList_MouseUp(1, [&] { f.mnuPopUpAdd_Click(); });
  EXPECT_EQ(editors.shown, 1);
}

TEST_F(Browser, ModifyThenCancelSelectsTheSameEntryAgain) {
  user("Panels/U1.txt");
  user("Panels/U2.txt");
  frmPanelAntennas& f = open();
  f.optDB_Click(true);
  f.lvAntennasList_ItemClick(1);
  ASSERT_EQ(selected(), "U2");
  // Emptied so that U2 in the find box afterwards can only have been put there by the modify
  // command.
  f.findText.clear();
  editors.act = [&](frmPanelAntennaDA& editor) {
    EXPECT_EQ(editor.txtAntName, "U2");
    EXPECT_EQ(editor.antType, "Panel");
    EXPECT_EQ(editor.txtAntWt, "490");
    EXPECT_EQ(editor.saveCaption, "Save");
    EXPECT_EQ(editor.F1Book.TextRC(1, 2), "PIPE") << "the members the preview read";
    editor.cmdCancel_Click();
  };
  f.lvAntennasList_MouseUp(2, [&] { f.mnuPopUpModify_Click(); });
  EXPECT_EQ(editors.shown, 1);
  EXPECT_EQ(f.findText, "U2");
  EXPECT_EQ(selected(), "U2");
}

TEST_F(Browser, ViewShowsAProgramEntryWithExitAlone) {
  program("Panels/P1.txt");
  frmPanelAntennas& f = open();
  editors.act = [&](frmPanelAntennaDA& editor) {
    EXPECT_EQ(editor.saveCaption, "Exit");
    EXPECT_FALSE(editor.cancelShown);
    EXPECT_EQ(editor.F1Book.MaxRow(), 1);
    // For a program entry the save button serves as the exit and hides the editor.
    editor.cmdSave_Click();
    EXPECT_TRUE(editor.hidden);
  };
  f.lvAntennasList_MouseUp(2, [&] { f.mnuLvPopupTorvaleView_Click(); });
  EXPECT_EQ(editors.shown, 1);
  EXPECT_EQ(selected(), "P1");
}

TEST_F(Browser, AddWithoutAGroupSaysSo) {
  // Built by hand instead of through open(), leaving out Form_Activate, so no group has been
  // selected when Add is chosen.
  form = std::make_unique<frmPanelAntennas>(prompter, folders, canvas, "TORVALEER", editors);
  form->Form_Load();
  form->lvAntennasList_MouseUp(2, [&] { form->mnuPopUpAdd_Click(); });
  EXPECT_EQ(editors.shown, 0);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Antenna Group is not selected.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
}

TEST_F(Browser, DeleteRemovesAUserEntrysFileAlone) {
  user("G/U1.txt");
  entry("UserAntennasDB/G/U2.txt", "Torvale,Panel\n" + kMember);
  user("G/U3.txt");
  plainFile("UserAntennasDB/G/U1(1).jpg");
  frmPanelAntennas& f = open();
  f.optDB_Click(true);
  ASSERT_EQ(f.listItems, (std::vector<std::string>{"U1", "U2", "U3"}));

  f.lvAntennasList_ItemClick(2);
  // Removed behind the form's back, so the list still offers U3. The missing file and the
  // program's mark are both reported without a question, which is why no answer is queued for
  // these two deletes.
  fs::remove(dir / "UserAntennasDB/G/U3.txt");
  f.mnuPopUpDelete_Click();
  EXPECT_EQ(prompter.texts().back(), "Can't find Antenna in the DB.");

  f.lvAntennasList_ItemClick(1);
  f.mnuPopUpDelete_Click();
  EXPECT_EQ(prompter.texts().back(), "Antennas from the original DB can't be deleted!");
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Exclamation);
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/G/U2.txt"));

  f.lvAntennasList_ItemClick(0);
  prompter.answerQuestion(PromptAnswer::No);
  f.mnuPopUpDelete_Click();
  EXPECT_EQ(prompter.texts().back(), "Are you sure you want to delete permanently the selected antenna from the DB?");
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/G/U1.txt"));
  prompter.answerQuestion(PromptAnswer::Yes);
  f.mnuPopUpDelete_Click();
  EXPECT_FALSE(fs::exists(dir / "UserAntennasDB/G/U1.txt"));
  EXPECT_TRUE(fs::exists(dir / "UserAntennasDB/G/U1(1).jpg")) << "photos stay";
  EXPECT_EQ(f.listItems, std::vector<std::string>{"U2"});
}

TEST_F(Browser, ExportCopiesANestedProgramEntryIntoAUserGroupOfItsLastName) {
  program("Panels/Dual/P1.txt");
  frmPanelAntennas& f = open();
  f.tvPanelAntennas_NodeClick(node("Dual"));
  f.lvAntennasList_ItemClick(0);
  ASSERT_EQ(selected(), "P1");
  // Only the last group name is kept: Panels/Dual becomes Dual at the top of the user database.
  const fs::path copy = dir / "UserAntennasDB/Dual/P1.txt";
  const mode_t before = ::umask(022);
  f.mnuLvPopupTorvaleExport_Click();
  ::umask(before);
  ASSERT_TRUE(fs::exists(copy));
  // The group and the database folder it made are the user's alone under the usual umask.
  EXPECT_EQ(fs::status(dir / "UserAntennasDB/Dual").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(dir / "UserAntennasDB").permissions(), fs::perms::owner_all);
  // The copy's mark changes from Torvale to User while its type stays, so the exported entry
  // counts as the user's own from then on.
  EXPECT_EQ(MarkerAndType(platform::FromPath(copy)), "User,Panel");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Antenna was successfully exported to User Database."});
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
  EXPECT_FALSE(f.userDatabaseShown);

  // Onto the user's own entry of that name: No keeps it, Yes replaces it and marks it the user's.
  entry("UserAntennasDB/Dual/P1.txt", "User,Other\n" + kMember);
  prompter.answerQuestion(PromptAnswer::No);
  f.mnuLvPopupTorvaleExport_Click();
  EXPECT_EQ(prompter.texts().back(), "User database already contains an Antenna with the same name.\r\n"
                                     "Would you like to replace the existing Antenna?");
  EXPECT_EQ(MarkerAndType(platform::FromPath(copy)), "User,Other");
  prompter.answerQuestion(PromptAnswer::Yes);
  f.mnuLvPopupTorvaleExport_Click();
  EXPECT_EQ(MarkerAndType(platform::FromPath(copy)), "User,Panel");
  EXPECT_EQ(prompter.texts().back(), "Antenna was successfully exported to User Database.");
}

TEST_F(Browser, ExportOfAMountSpeaksOfAnAntennaMount) {
  entry("AntennaMountsDB/Arms/M1.txt", "Torvale,Arm\n" + kMember);
  frmPanelAntennas& f = open(2);
  f.tvPanelAntennas_NodeClick(node("Arms"));
  f.lvAntennasList_ItemClick(0);
  ASSERT_EQ(selected(), "M1");
  f.mnuLvPopupTorvaleExport_Click();
  EXPECT_EQ(MarkerAndType(platform::FromPath(dir / "UserAntennaMountsDB/Arms/M1.txt")), "User,Arm");
  prompter.answerQuestion(PromptAnswer::No);
  f.mnuLvPopupTorvaleExport_Click();
  // The whole history is compared, so the No must not be followed by a second success message.
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Antenna Mount was successfully exported to User Database.",
                                  "User database already contains an Antenna Mount with the same name.\r\n"
                                  "Would you like to replace the existing Antenna Mount?"}));
}

TEST_F(Browser, AFailedExportLeavesNoCopyAndReportsNoSuccess) {
  program("Panels/P1.txt");
  // A folder of the entry's file name stands in the way.
  fs::create_directories(dir / "UserAntennasDB/Panels/P1.txt/inside");
  frmPanelAntennas& f = open();
  ASSERT_EQ(selected(), "P1");
  f.mnuLvPopupTorvaleExport_Click();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Antenna can't be exported to User Database."});
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
  // No partly finished copy may stay beside the target after the failure.
  EXPECT_FALSE(fs::exists(dir / "UserAntennasDB/Panels/P1.txt.new"));
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennasDB/Panels/P1.txt/inside"));
}

}  // namespace
