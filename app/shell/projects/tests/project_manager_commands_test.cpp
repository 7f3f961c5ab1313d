#include "project_manager_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace manager_test;

namespace {

// A manager whose tree holds two workspaces, "cur" (current) and "other", each with projects.
class ManagerCommands : public ::testing::Test, public ManagerFixture {
protected:
  std::string cur, other;
  OpenProjects windows{prompter};

  void SetUp() override {
    cur = Folder("cur");
    other = Folder("other");
    WriteProject(refs, cur + "/Mast.KRX");
    WriteProject(refs, other + "/Tower.KRX");
    WriteProject(refs, other + "/Check.KRX", {.projType = 1});
    std::ofstream(platform::ToPath(other + "/Tower.FLG")) << "flags";
    Make();
    TreeNode& group = dlg->tvWorkSpaces.Add("", "Work", "imMainGroup");
    group.Tag = "$GROUP$";
    for (const std::string& folder : {cur, other}) {
      TreeNode& node = dlg->tvWorkSpaces.Add(&group, tvwChild, "",
                                             platform::FromPath(platform::ToPath(folder).filename()), "imCloseWrkSpc");
      node.Tag = folder;
    }
    dlg->Load();  // no tree file yet: the tree above stays as it was built
    CurWorkSpace = cur;
    dlg->chkDisplTorvaleer = true;
    dlg->SetLabelCaption(dlg->lblWorkSpName, cur);
    View(cur);
  }
  void View(const std::string& folder) { dlg->NodeClick(dlg->TreeViewFindNode(folder, 1)); }
  void Select(const std::string& name) {
    for (std::size_t i = 0; i < dlg->lstProjects.Items.size(); ++i)
      if (dlg->lstProjects.Items[i].Text == name) dlg->SelectItem(i);
    ASSERT_TRUE(dlg->SelectedItem() && dlg->SelectedItem()->Text == name) << name;
  }
};

TEST_F(ManagerCommands, OpenInAnotherWorkspaceWithoutOpenProjectsSwitchesWithoutAsking) {
  View(other);
  Select("Tower");
  dlg->OKButton_Click();
  EXPECT_EQ(dlg->Tag, "1");
  EXPECT_TRUE(dlg->CloseAllProjects);
  EXPECT_EQ(CurWorkSpace, other);
  EXPECT_EQ(dlg->lblWorkSpName.Caption, "Work\\other");
  EXPECT_EQ(host.hidden, 1);
  EXPECT_TRUE(prompter.prompts().empty());
  // Open stores the layout.
  EXPECT_EQ(registry.GetSetting("TORVALEER", "PMListViewCheckbox", "chkDisplTorvaleer"), "1");
  EXPECT_EQ(registry.GetSetting("TORVALEER", "ColumnWidths", "Col1"), std::to_string(20 * dlg->LetterWidth));
}

TEST_F(ManagerCommands, SwitchAnsweredNoChangesNothing) {
  windows.Open(open, "Mast");
  View(other);
  EXPECT_TRUE(dlg->lblWarningVisible);
  Select("Tower");
  prompter.answerQuestion(PromptAnswer::No);
  dlg->OKButton_Click();
  EXPECT_EQ(prompter.texts().back(), "All projects in current workspace will be closed. Would you like to continue?");
  EXPECT_EQ(dlg->Tag, "0");
  EXPECT_FALSE(dlg->CloseAllProjects);
  EXPECT_EQ(CurWorkSpace, cur);
  EXPECT_EQ(host.hidden, 0);
}

TEST_F(ManagerCommands, NewInTheCurrentWorkspaceAsksNothing) {
  dlg->btnNewPrj_Click();
  EXPECT_EQ(dlg->Tag, "2");
  EXPECT_FALSE(dlg->CloseAllProjects);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ManagerCommands, LoadTakesTheNewNameAndSelectsItsItem) {
  std::vector<std::string> asked;
  services.LoadDifPrjType = [&](const std::string& name, const std::string& folder, std::int32_t src, std::int32_t to) {
    asked = {name, folder, std::to_string(src), std::to_string(to)};
    return asked.size() == 4 && name == "Check" ? std::string("  Check2 ") : std::string();
  };
  Make();
  dlg->tvWorkSpaces.SetSelectedItem(&dlg->tvWorkSpaces.Add("", "w"));
  dlg->tvWorkSpaces.SelectedItem()->Tag = other;
  dlg->Load();
  dlg->chkDisplTorvaleer = true;
  dlg->LoadPrjLst(other);
  Select("Check");
  EXPECT_TRUE(dlg->UpdatePrjButtons().Load);
  dlg->ItemDblClick();  // another kind: Load
  EXPECT_EQ(asked, (std::vector<std::string>{"Check", other, "1", "0"}));
  EXPECT_EQ(dlg->Tag, "1");
  EXPECT_EQ(dlg->SelectedItem()->Text, "Check2");
  EXPECT_EQ(dlg->SelectedItem()->KindText(), "TORVALEER");

  // Cancelled in the load dialog: the list and the result stay.
  Select("Tower");
  dlg->Tag = "0";
  const auto count = dlg->lstProjects.Items.size();
  dlg->btnLoad_Click();  // the load dialog gives no name
  EXPECT_EQ(dlg->lstProjects.Items.size(), count);
  EXPECT_EQ(dlg->Tag, "0");
}

TEST_F(ManagerCommands, DeleteIsRefusedWhileAWindowOfThatNameIsOpen) {
  windows.Open(open, "Tower");  // a window of another workspace counts too
  View(other);
  Select("Tower");
  dlg->DeletePrj();
  EXPECT_EQ(prompter.texts().back(),
            "Cannot delete this project. The project is in use by the program.\r\nYou must close the project before "
            "proceeding.");
  EXPECT_TRUE(fs::exists(platform::ToPath(other + "/Tower.KRX")));
}

TEST_F(ManagerCommands, DeleteRemovesTheProjectFileAfterTheQuestion) {
  View(other);
  Select("Tower");
  prompter.answerQuestion(PromptAnswer::Yes);
  dlg->DeletePrj();
  EXPECT_EQ(prompter.texts().back(), "Are you sure you want to delete 'Tower' project from '" + other + "' workspace?");
  EXPECT_FALSE(fs::exists(platform::ToPath(other + "/Tower.KRX")));
  EXPECT_TRUE(fs::exists(platform::ToPath(other + "/Tower.FLG")));  // companions stay
  EXPECT_EQ(dlg->lstProjects.Items.size(), 1u);   // listed again
}

TEST_F(ManagerCommands, RenameCases) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<PromptAnswer> answer;  // none: not asked
    bool renamed;
    std::string lastMessage;
  };
  const std::string longName(257, 'x');
  const Case cases[] = {
      {"same text", "Tower", std::nullopt, false, ""},
      {"cancelled", "Tower9", PromptAnswer::Cancel, false, "Rename this project from Tower to Tower9 ?"},
      {"taken, even after Cancel", "Check", PromptAnswer::Cancel, false,
       "Cannot rename: A project with the name you specified already exists.\r\nSpecify a different project name."},
      {"blank", "   ", std::nullopt, false, "A project name cannot be blank.\r\nSpecify a different project name."},
      {"too long", longName, PromptAnswer::Ok, false, ""},
      {"renamed", "Tower9", PromptAnswer::Ok, true, "Rename this project from Tower to Tower9 ?"},
  };
  for (const Case& c : cases) {
    ManagerFixture f;
    const std::string ws = f.Folder("ws");
    WriteProject(f.refs, ws + "/Tower.KRX");
    WriteProject(f.refs, ws + "/Check.KRX");
    std::ofstream(platform::ToPath(ws + "/Tower.FLG")) << "flags";
    dlgProjectManager& d = f.Make();
    d.Load();
    d.chkDisplTorvaleer = true;
    d.ViewingWrkSpc = ws;
    d.LoadPrjLst(ws);
    d.SelectItem(d.lstProjects.Items[0].Text == "Tower" ? 0 : 1);
    ASSERT_TRUE(d.BeforeItemLabelEdit()) << c.what;
    if (c.answer) f.prompter.answerQuestion(*c.answer);
    EXPECT_EQ(d.AfterItemLabelEdit(c.text), c.renamed || c.text == "Tower") << c.what;
    EXPECT_EQ(fs::exists(platform::ToPath(ws + "/Tower.KRX")), !c.renamed) << c.what;
    EXPECT_EQ(fs::exists(platform::ToPath(ws + "/Tower9.KRX")) && fs::exists(platform::ToPath(ws + "/Tower9.FLG")),
              c.renamed)
        << c.what;
    EXPECT_EQ(d.SelectedItem()->Text, c.renamed ? "Tower9" : "Tower") << c.what;
    if (c.text == longName) EXPECT_TRUE(f.prompter.texts().back().starts_with("File Name Is Too Long.")) << c.what;
    else if (!c.lastMessage.empty()) EXPECT_EQ(f.prompter.texts().back(), c.lastMessage) << c.what;
    else EXPECT_TRUE(f.prompter.prompts().empty()) << c.what;
    EXPECT_EQ(f.prompter.unusedAnswers(), 0u) << c.what;
  }
}

TEST_F(ManagerCommands, RenameOfAnOpenProjectIsRefusedBeforeTheEdit) {
  windows.Open(open, "Mast");
  Select("Mast");
  EXPECT_FALSE(dlg->BeforeItemLabelEdit());
  EXPECT_TRUE(prompter.texts().back().starts_with("Cannot rename this project."));
}

TEST_F(ManagerCommands, UnloadWritesTheTreeThatTheNextLoadReads) {
  dlg->TreeWidth = 4321;
  dlg->Unload();
  ScriptedPrompter next;
  std::string current;
  dlgProjectManager again({ManagerSetup(), next, registry, &clipboard, open, current});
  again.Load();
  EXPECT_EQ(current, cur);  // the current workspace comes back from the file
  EXPECT_EQ(again.ViewingWrkSpc, cur);
  again.Activate();
  EXPECT_EQ(again.TreeWidth, 4321);
  EXPECT_TRUE(again.chkDisplTorvaleer);  // nothing stored: the edition's own kind
  EXPECT_EQ(again.tvWorkSpaces.SelectedItem()->Image, "imFavorite");
  EXPECT_EQ(again.lstProjects.Items.size(), 1u);
  EXPECT_TRUE(next.prompts().empty());
}

}  // namespace
