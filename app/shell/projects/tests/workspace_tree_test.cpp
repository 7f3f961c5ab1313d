/*
 * Drives the workspace tree of the project dialog and checks the resulting nodes, selection,
 * captions and prompts. The first test builds trees straight from lists of paths; the others share
 * a fixture that grows a tree through the dialog's own add commands, which act on the selected
 * node. Answers are queued on the prompter before the command that asks for them, and the prompts
 * are read back afterwards. Group nodes carry a tag that begins with $GROUP$, workspace nodes
 * carry their folder.
 */
#include "project_manager_fixture.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

using namespace manager_test;

namespace {

// The tree as "path=tag" lines of its workspaces in display order, groups as their path alone.
std::vector<std::string> Outline(const TableTree& tree) {
  std::vector<std::string> out;
  // A depth-first walk with its own stack: the last entry pushed is visited first, so roots and
  // children go on in reverse to come off in display order.
  std::vector<const TreeNode*> stack;
  for (auto it = tree.Roots().rbegin(); it != tree.Roots().rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    const TreeNode* n = stack.back();
    stack.pop_back();
    // The prefix is tested, not the whole tag, because a group can hold a start folder behind the
    // marker.
    out.push_back(dlgProjectManager::FullPath(*n) + (n->Tag.starts_with("$GROUP$") ? "" : "=" + n->Tag));
    std::vector<const TreeNode*> kids;
    for (const TreeNode* c = n->Child(); c; c = c->Next()) kids.push_back(c);
    for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
  }
  return out;
}

// The last folder of a path names the workspace and the folders before it become nested groups. A
// path of a single folder, such as C:\Work, still gets a group, which then has the same name as
// the workspace in it.
TEST(WorkspaceTreeFromList, PathsBecomeGroupsAndWorkspaces) {
  struct Case {
    std::vector<std::string> paths;
    std::vector<std::string> outline;
  };
  const Case cases[] = {
      {{"C:\\Work\\Sites\\A"}, {"Work", "Work\\Sites", "Work\\Sites\\A=C:\\Work\\Sites\\A"}},
      {{"C:\\Work"}, {"Work", "Work\\Work=C:\\Work"}},
      // Shared leading folders share their groups; the drive plays no part.
      {{"/home/u/B", "D:\\home\\u\\C"}, {"home", "home\\u", "home\\u\\B=/home/u/B", "home\\u\\C=D:\\home\\u\\C"}},
  };
  for (const Case& c : cases) {
    ManagerFixture f;
    dlgProjectManager& dlg = f.Make();
    // The second argument is the index of the last path, 1 for a list of two; the checks below
    // expect that path's node to be selected and to show the open icon.
    dlg.BuildTreeFromList(c.paths, static_cast<std::int32_t>(c.paths.size()) - 1);
    EXPECT_EQ(Outline(dlg.tvWorkSpaces), c.outline) << c.paths.front();
    // ASSERT ends the test on a null selection, before the next lines dereference it.
    ASSERT_NE(dlg.tvWorkSpaces.SelectedItem(), nullptr);
    EXPECT_EQ(dlg.tvWorkSpaces.SelectedItem()->Tag, c.paths.back());
    EXPECT_EQ(dlg.tvWorkSpaces.SelectedItem()->SelectedImage, "imOpenWrkSpc");
  }
}

class WorkspaceTree : public ::testing::Test, public ManagerFixture {
protected:
  void SetUp() override { Make(); }
  TableTree& tree() { return dlg->tvWorkSpaces; }
  // Adds a group below the given node, or a main group for null, and names it as a finished label
  // edit would. The add command moves the selection to the new node, which is how the node is
  // found again.
  TreeNode& AddGroup(TreeNode* under, const std::string& text) {
    tree().SetSelectedItem(under);
    if (under) dlg->cmdAddNode_Click();
    else dlg->cmdAddMainGroup_Click();
    TreeNode& node = *tree().SelectedItem();
    EXPECT_TRUE(dlg->AfterNodeLabelEdit(node, text));
    return node;
  }
  // The folder must be queued before the click, since the command asks for it while it runs; the
  // new node is then read from the selection.
  TreeNode& AddWorkspace(TreeNode& under, const std::string& folder) {
    tree().SetSelectedItem(&under);
    prompter.answerText(folder);
    dlg->cmdAddWrkSpc_Click();
    return *tree().SelectedItem();
  }
};

TEST_F(WorkspaceTree, NewGroupsTakeTheFirstFreeNumberAndOpenForEditing) {
  TreeNode& work = AddGroup(nullptr, "Work");
  tree().SetSelectedItem(&work);
  dlg->cmdAddNode_Click();
  // The group just added is now selected, so Work is selected again; otherwise the next one would
  // go inside it.
  tree().SetSelectedItem(&work);
  dlg->cmdAddNode_Click();
  tree().SetSelectedItem(&work);
  dlg->cmdAddNode_Click();
  std::vector<std::string> names;
  for (const TreeNode* c = work.Child(); c; c = c->Next()) names.push_back(c->Text);
  EXPECT_EQ(names, (std::vector<std::string>{"New Group", "New Group (1)", "New Group (2)"}));
  EXPECT_EQ(work.Child()->Image, "imGroup");
  EXPECT_EQ(work.Image, "imMainGroup");
  EXPECT_EQ(host.edited.back(), "New Group (2)");
}

TEST_F(WorkspaceTree, WorkspaceUnderAGroupSetsTheGroupsStartFolder) {
  TreeNode& work = AddGroup(nullptr, "Work");
  const std::string a = Folder("sites/A");
  TreeNode& node = AddWorkspace(work, a);
  EXPECT_EQ(node.Text, "A");
  EXPECT_EQ(node.Tag, a);
  EXPECT_EQ(work.Tag, "$GROUP$" + a);
  EXPECT_EQ(dlg->ViewingWrkSpc, a);
  EXPECT_EQ(dlg->lblViewingWrkSpc.Caption, "Work\\A");
  EXPECT_EQ(dlg->lblViewingWrkSpc.Tag, a);

  // The next browse from the group starts there; the same folder in other letters is refused.
  tree().SetSelectedItem(&work);
  prompter.answerText(VB::UCase(a));
  prompter.answerQuestion(PromptAnswer::No);
  dlg->cmdAddWrkSpc_Click();
  // The question about the existing workspace is the last prompt, so the folder browse is the one
  // before it.
  EXPECT_EQ(prompter.prompts()[prompter.prompts().size() - 2].initialFolder, a);
  EXPECT_EQ(prompter.prompts().back().text,
            "The selected workspace already exists in the workspace list.\r\nDo you want to view this workspace?");
  EXPECT_EQ(work.Children(), 1);
}

TEST_F(WorkspaceTree, FoldersWithPatternCharactersAreFoundAsThemselves) {
  TreeNode& work = AddGroup(nullptr, "Work");
  const std::string bracket = Folder("[a]"), plain = Folder("a"), star = Folder("x*");
  // "a" fits the pattern "[a]", "x1" fits "x*": neither is the folder asked for.
  AddWorkspace(work, plain);
  AddWorkspace(work, bracket);
  AddWorkspace(work, Folder("x1"));
  AddWorkspace(work, star);
  // A pattern search would take "[a]" for the "a" already there and "x*" for "x1", and refuse both
  // as duplicates, leaving two children.
  EXPECT_EQ(work.Children(), 4);
  CurWorkSpace = bracket;
  dlg->SetCurWrkSpcIcon("imFavorite");
  EXPECT_EQ(dlg->TreeViewFindNode(bracket, 1)->Image, "imFavorite");
  EXPECT_EQ(dlg->TreeViewFindNode(plain, 1)->Image, "imCloseWrkSpc");
}

TEST_F(WorkspaceTree, RenamesCompareWithSiblingsIgnoringCase) {
  TreeNode& work = AddGroup(nullptr, "Work");
  TreeNode& home = AddGroup(nullptr, "Home");
  TreeNode& sites = AddGroup(&work, "Sites");
  AddGroup(&work, "Towers");
  AddGroup(&home, "Poles");
  struct Case {
    TreeNode* node;
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {&sites, "TOWERS", false},  // a sibling in other letters
      {&sites, "SITES", true},    // itself in other letters
      {&sites, "Poles", true},    // a name in another group
      {&work, "home", false},     // another main group
      {&work, "Sites", true},     // a main group named as a child of its own
  };
  for (const Case& c : cases) {
    // A refused edit must leave the old text, so it is copied before the call.
    const std::string before = c.node->Text;
    const auto tells = prompter.prompts().size();
    EXPECT_EQ(dlg->AfterNodeLabelEdit(*c.node, c.text), c.accepted) << c.text;
    EXPECT_EQ(c.node->Text, c.accepted ? c.text : before) << c.text;
    EXPECT_EQ(prompter.prompts().size(), tells + (c.accepted ? 0 : 1)) << c.text;
  }
}

TEST_F(WorkspaceTree, TheCurrentWorkspaceAndItsGroupsCannotBeDeleted) {
  TreeNode& work = AddGroup(nullptr, "Work");
  TreeNode& sites = AddGroup(&work, "Sites");
  const std::string a = Folder("A");
  TreeNode& nodeA = AddWorkspace(sites, a);
  TreeNode& other = AddGroup(nullptr, "Other");
  TreeNode& nodeB = AddWorkspace(other, Folder("B"));
  CurWorkSpace = a;

  const auto before = prompter.texts().size();
  tree().SetSelectedItem(&nodeA);
  dlg->DeleteTreeNode();
  // Work holds the open workspace two levels down, through Sites, so a look at its direct children
  // would not be enough to refuse this.
  tree().SetSelectedItem(&work);
  dlg->DeleteTreeNode();
  const auto texts = prompter.texts();
  EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
            (std::vector<std::string>{
                                  "This workspace is currently open and can't be removed.",
                                  "This group contains the workspace that is currently open and can't be removed."}));
  EXPECT_EQ(tree().Count(), 5);

  // Another group goes with its workspace after the question; its folder stays.
  tree().SetSelectedItem(&other);
  prompter.answerQuestion(PromptAnswer::Yes);
  // Copied now, as nodeB goes away with its group.
  const std::string b = nodeB.Tag;
  dlg->DeleteTreeNode();
  EXPECT_EQ(prompter.texts().back(), "Are you sure you want to delete 'Other' group of workspaces?");
  EXPECT_EQ(tree().Count(), 3);
  EXPECT_TRUE(std::filesystem::is_directory(platform::ToPath(b)));
  EXPECT_EQ(tree().SelectedItem(), &work);
}

TEST_F(WorkspaceTree, FindAsksAtEachMatchAndNoEndsIt) {
  TreeNode& work = AddGroup(nullptr, "Work");
  AddGroup(&work, "Sites");
  TreeNode& home = AddGroup(nullptr, "Home");
  AddGroup(&home, "Old sites");
  AddGroup(&home, "Towers");
  // The text is matched anywhere in a name and in any letter case, so "Sites" and "Old sites" fit
  // and "Towers" does not.
  dlg->txtCriteria = "SITE";
  prompter.answerQuestion(PromptAnswer::Yes);
  prompter.answerQuestion(PromptAnswer::No);
  dlg->Find();
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "\"*SITE*\" found at Work\\Sites. Would you like to continue?",
                                  "\"*SITE*\" found at Home\\Old sites. Would you like to continue?"}));
  EXPECT_EQ(prompter.prompts().back().title, "2 Item(s) Found!");
  EXPECT_EQ(tree().SelectedItem()->Text, "Old sites");
  EXPECT_EQ(dlg->FoundCount, 2);
}

TEST_F(WorkspaceTree, PopUpAndFullPathOfAWorkspace) {
  TreeNode& work = AddGroup(nullptr, "Work");
  const std::string a = Folder("A");
  TreeNode& node = AddWorkspace(work, a);
  EXPECT_TRUE(dlg->PopUpItems(work).AddWorkspace);
  EXPECT_FALSE(dlg->PopUpItems(work).FullPath);
  EXPECT_FALSE(dlg->PopUpItems(node).AddMainGroup);
  EXPECT_TRUE(dlg->PopUpItems(node).FullPath);

  std::string shown;
  dlg->explorer.open = [&](const std::string& folder) {
    shown = folder;
    return true;
  };
  tree().SetSelectedItem(&node);
  prompter.answerQuestion(PromptAnswer::Yes);
  dlg->ShowFullPath();
  EXPECT_EQ(shown, a);
  EXPECT_EQ(clipboard.text, a);

  // The folder goes but its node stays selected, so the second call has a path that leads nowhere
  // and must report it.
  std::filesystem::remove_all(platform::ToPath(a));
  dlg->ShowFullPath();
  EXPECT_EQ(prompter.texts().back(), "The following workspace can't be found.\r\n" + a);
  EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
}

}  // namespace
