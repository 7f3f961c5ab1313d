/*
 * Runs the workspace commands against a pretend main window made of callbacks that record what was
 * closed, activated and opened. Showing the manager means activating the real dialog and running
 * the test's user action on it, after which the command acts on the choice. Each test sets user
 * before it calls a command, because the command runs to its end without coming back to the test.
 * The windows, their list and their count are shared by the callbacks and the commands.
 */
#include "workspace_commands.h"

#include "project_manager_fixture.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace fs = std::filesystem;
using namespace manager_test;

namespace {

// One request to open a project, compared field by field with the expected ones.
struct OpenCall {
  bool NewPrj;
  std::string path;
  std::int32_t kind;
  bool operator==(const OpenCall&) const = default;
};

// The main window's side: its active window is the last one opened; a window's close may be
// cancelled; the dialog is "shown" by running the given user action on it.
class MainWindowWorkspaces : public ::testing::Test, public ManagerFixture {
protected:
  OpenProjects windows{prompter};
  std::vector<frmPelmora*> stack;  // the active window last
  std::vector<std::string> closed, activated;
  std::vector<OpenCall> opened;
  // Project names whose windows refuse to close, as when the user cancels the save.
  std::set<std::string> refuseClose;
  std::function<void(dlgProjectManager&)> user;
  std::string cur, other;
  std::unique_ptr<WorkspaceCommands> commands;

  void SetUp() override {
    cur = Folder("cur");
    other = Folder("other");
    WriteProject(refs, cur + "/Mast.KRX");
    WriteProject(refs, other + "/Tower.KRX");
    // The tree file of an earlier run: group "Work" with both workspaces, "cur" the current one.
    fs::create_directories(platform::ToPath(Edition()));
    // Parent holds the key of a node listed earlier, or 0 for a root, and Default2 marks "cur" as
    // the node to select at the load.
    std::ofstream(platform::ToPath(Edition() + "/WorkSPLst.trv"))
        << "TreeBag 1\nNumNodes:i=3\nParent1:s=0\nKey1:s=n1\nTxt1:s=Work\nTag1:s=$GROUP$\n"
        << "Parent2:s=n1\nKey2:s=n2\nTxt2:s=cur\nTag2:s=" << cur << "\nDefault2:i=1\n"
        << "Parent3:s=n1\nKey3:s=n3\nTxt3:s=other\nTag3:s=" << other << "\n";
    WorkspaceCommandsHost h;
    h.ShowModal = [this](dlgProjectManager& dlg) {
      dlg.SetHost(&host);
      dlg.Activate();
      if (user) user(dlg);
    };
    h.ActiveProject = [this]() -> frmPelmora* { return stack.empty() ? nullptr : stack.back(); };
    h.UnloadProjectWindow = [this](frmPelmora& win) {
      // Refusing comes before any change, so the window stays active, listed and counted.
      if (refuseClose.contains(win.prjName)) return false;
      // Records the workspace that is current at the moment of the close, which shows whether the
      // windows went before or after the switch.
      closed.push_back(win.prjName + " in " + platform::FromPath(platform::ToPath(CurWorkSpace).filename()));
      // The stack, the list and the count have to change together. Left on the stack, a closed
      // window would still be returned as the active one.
      std::erase(stack, &win);
      MRegistry::RemoveOpenPrjForm(open, win);
      --open.OpenPrjCount;
      return true;
    };
    h.ActivateProjectWindow = [this](frmPelmora& win) { activated.push_back(win.prjName); };
    h.OpenPrj = [this](bool n, const std::string& path, std::int32_t kind) { opened.push_back({n, path, kind}); };
    commands = std::make_unique<WorkspaceCommands>(Context(), h);
  }
  void OpenWindow(const std::string& name) { stack.push_back(&windows.Open(open, name)); }
  // The click on the folder's node comes first, because the list searched next shows the projects
  // of the clicked workspace. A name that is not in the list selects nothing.
  static void Choose(dlgProjectManager& dlg, const std::string& folder, const std::string& project) {
    dlg.NodeClick(dlg.TreeViewFindNode(folder, 1));
    for (std::size_t i = 0; i < dlg.lstProjects.Items.size(); ++i)
      if (dlg.lstProjects.Items[i].Text == project) dlg.SelectItem(i);
  }
};

TEST_F(MainWindowWorkspaces, FirstShowRestoresTheCurrentWorkspaceAndOpensTheChosenProject) {
  user = [&](dlgProjectManager& dlg) {
    EXPECT_EQ(dlg.lblWorkSpName.Caption, "Work\\cur");
    ASSERT_EQ(dlg.lstProjects.Items.size(), 1u);
    dlg.OKButton_Click();
  };
  commands->OpenCurWorkspace();
  EXPECT_EQ(CurWorkSpace, cur);
  EXPECT_EQ(opened, (std::vector<OpenCall>{{false, cur + "/Mast.KRX", 0}}));
  EXPECT_TRUE(fs::exists(platform::ToPath(Edition() + "/BackWrkSpc")));
}

TEST_F(MainWindowWorkspaces, AnOpenProjectIsBroughtForwardAndNotOpenedAgain) {
  CurWorkSpace = cur;
  OpenWindow("Mast");
  user = [&](dlgProjectManager& dlg) {
    Choose(dlg, cur, "Mast");
    dlg.OKButton_Click();
  };
  // Although the dialog ends with OK, the result is false: the project's window is activated and
  // no open is requested.
  EXPECT_FALSE(commands->ShowProjectManager(CurWorkSpace));
  EXPECT_EQ(activated, (std::vector<std::string>{"Mast"}));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(open.OpenPrjCount, 1);
}

TEST_F(MainWindowWorkspaces, AnotherWorkspaceClosesTheOldWindowsAgainstTheirWorkspace) {
  CurWorkSpace = cur;
  OpenWindow("One");
  OpenWindow("Two");
  prompter.answerQuestion(PromptAnswer::Yes);
  user = [&](dlgProjectManager& dlg) {
    Choose(dlg, other, "Tower");
    dlg.OKButton_Click();
  };
  commands->ShowProjectManager(CurWorkSpace);
  // The active window closes first, so Two goes before One, and both go while "cur" is still the
  // current workspace.
  EXPECT_EQ(closed, (std::vector<std::string>{"Two in cur", "One in cur"}));
  EXPECT_EQ(CurWorkSpace, other);
  EXPECT_EQ(opened, (std::vector<OpenCall>{{false, other + "/Tower.KRX", 0}}));
}

TEST_F(MainWindowWorkspaces, ACancelledSaveStopsTheClosingButTheProjectStillOpens) {
  CurWorkSpace = cur;
  OpenWindow("One");
  OpenWindow("Two");
  OpenWindow("Three");
  refuseClose = {"Two"};
  prompter.answerQuestion(PromptAnswer::Yes);
  user = [&](dlgProjectManager& dlg) {
    Choose(dlg, other, "Tower");
    dlg.OKButton_Click();
  };
  commands->ShowProjectManager(CurWorkSpace);
  // Closing starts at Three and stops when Two refuses, so One is never tried and two windows
  // remain.
  EXPECT_EQ(closed, (std::vector<std::string>{"Three in cur"}));
  EXPECT_EQ(open.OpenPrjCount, 2);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MainWindowWorkspaces, CloseAllReportsWhetherTheLastCloseWorked) {
  EXPECT_TRUE(commands->CloseAllPrjWindows());  // none open
  OpenWindow("One");
  OpenWindow("Two");
  refuseClose = {"One"};
  // Two closes and One refuses, so the result is false with one window left. The next call, with
  // nothing refused, closes that one.
  EXPECT_FALSE(commands->CloseAllPrjWindows());
  EXPECT_EQ(closed, (std::vector<std::string>{"Two in "}));
  refuseClose.clear();
  EXPECT_TRUE(commands->CloseAllPrjWindows());
  EXPECT_TRUE(stack.empty());
}

TEST_F(MainWindowWorkspaces, CloseNewAndTheNewCommand) {
  user = [](dlgProjectManager& dlg) { dlg.CancelButton_Click(); };
  EXPECT_FALSE(commands->ShowWorkspaceManager());
  EXPECT_TRUE(opened.empty());
  // This request for a new project comes from the button inside the manager, the next from the
  // command itself.
  user = [](dlgProjectManager& dlg) { dlg.btnNewPrj_Click(); };
  commands->ShowProjectManager(CurWorkSpace);
  // With a current workspace, New starts the project without the manager.
  user = [](dlgProjectManager&) { ADD_FAILURE() << "the manager was shown"; };
  commands->NewProject();
  EXPECT_EQ(opened, (std::vector<OpenCall>{{true, "", 0}, {true, "", 0}}));
}

TEST_F(MainWindowWorkspaces, AnErrorOnTheWayIsShownByItsDescription) {
  // Thrown from inside the modal show, the error must be caught by the command. The user sees the
  // description without the number 75.
  user = [](dlgProjectManager&) { throw VB::Error(75, "Path/File access error"); };
  commands->OpenCurWorkspace();
  EXPECT_EQ(prompter.texts().back(), "Path/File access error");
}

TEST(StandardFlag, ImageOfEachStandard) {
  const std::pair<const char*, const char*> cases[] = {{"H", "imgUSA"}, {"G", "imgUSA"},  {"C12", "imgCAN"},
                                                       {"C", "imgCAN"}, {"A1170", "imgAUS"}, {"I", "imgIND"}};
  // Standards of one country share an image: H and G the same flag, C12 and C another.
  for (const auto& [code, key] : cases) {
    const auto flag = ShowStandardFlag(code);
    ASSERT_TRUE(flag) << code;
    EXPECT_EQ(flag->Key, key) << code;
  }
  EXPECT_EQ(ShowStandardFlag("A")->Index, 3);
  EXPECT_FALSE(ShowStandardFlag("u"));  // the codes are compared exactly
  EXPECT_FALSE(ShowStandardFlag("X"));
}

}  // namespace
