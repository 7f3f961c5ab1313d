#include "build_paths.h"
#include "file_test.h"
#include "project_opening.h"

#include "fake_window_host.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

// The main window's state over a workspace folder, with the catalogue of the shipped files.
struct Opening {
  explicit Opening(std::filesystem::path programFolder = PROGRAM_DATA_DIR)
      : catalogue(prompter, std::move(programFolder), 0), host(prompter, catalogue, open),
        workspace(ws.str()), main{prompter, catalogue, open, host, 0, workspace} {}

  std::string Project(const std::string& fileName, const std::string& line) {
    WriteBytes(ws.path() / fileName, line);
    return platform::FromPath(ws.path() / fileName);
  }

  ScriptedPrompter prompter;
  ProgramCatalogue catalogue;
  OpenPrjWindows open;
  FakeWindowHost host;
  TempFolder ws;
  std::string workspace;
  MainWindowProjects main;
};

TEST(OpenPrj, OpensTheFileIntoAListedWindow) {
  Opening o;
  const std::string path = o.Project("Site~CL A.KRX", "G I 1 2 0");
  EXPECT_TRUE(o.catalogue.TblCatalogsPending());
  frmMainProjects::OpenPrj(o.main, false, path, 1);
  EXPECT_FALSE(o.catalogue.TblCatalogsPending());
  ASSERT_EQ(o.open.OpenPrjForms.size(), 1u);
  const frmPelmora& win = *o.open.OpenPrjForms[0];
  EXPECT_EQ(win.prjName, "Site: A");
  EXPECT_FALSE(win.PrjNew);
  EXPECT_EQ(win.PrjIndexNum, 0);
  EXPECT_EQ(win.PrjType, 0);
  EXPECT_EQ(win.PrjWorkspace, o.ws.str());
  EXPECT_GT(win.tvTables.Count(), 0);  // the tree is built with its two load cases
  EXPECT_TRUE(win.Flags.NotImporWasSaved);
  EXPECT_EQ(o.open.OpenPrjCount, 1);
  EXPECT_TRUE(o.open.PrjIsOpen);
  EXPECT_EQ(o.host.log, (std::vector<std::string>{"busy", "create", "load", "header", "show Site: A",
                                                  "structure Site: A", "idle", "menus"}));
  EXPECT_TRUE(o.prompter.prompts().empty());
}

TEST(OpenPrj, TheSixthWindowIsRefused) {
  Opening o;
  const std::string path = o.Project("Tower.KRX", "U I 2 1 0");
  for (int i = 0; i < 5; ++i) frmMainProjects::OpenPrj(o.main, false, path, 0);
  EXPECT_EQ(o.open.OpenPrjCount, 5);
  EXPECT_EQ(o.open.OpenPrjForms.back()->PrjIndexNum, 4);
  o.host.log.clear();
  frmMainProjects::OpenPrj(o.main, false, path, 0);
  o.host.setUpName = "New one";
  frmMainProjects::OpenPrj(o.main, true, "", 0);
  EXPECT_EQ(o.prompter.texts(), (std::vector<std::string>{"Maximum 5 project could be opened ",
                                                          "Maximum 5 project could be opened "}));
  EXPECT_EQ(o.prompter.prompts()[0].title, "Information");
  EXPECT_TRUE(o.host.log.empty());
  EXPECT_EQ(o.open.OpenPrjCount, 5);

  ASSERT_TRUE(o.host.UnloadProjectWindow(*o.open.OpenPrjForms[2]));
  frmMainProjects::OpenPrj(o.main, false, path, 0);
  EXPECT_EQ(o.open.OpenPrjCount, 5);
  EXPECT_EQ(o.prompter.prompts().size(), 2u);
}

TEST(OpenPrj, CataloguesThatCannotBeBuiltOpenNothingAndStayPending) {
  TempFolder emptyProgramFolder;
  Opening o(emptyProgramFolder.path());
  const std::string path = o.Project("Tower.KRX", "U I 2 1 0");
  EXPECT_ANY_THROW(frmMainProjects::OpenPrj(o.main, false, path, 0));
  EXPECT_TRUE(o.catalogue.TblCatalogsPending());
  EXPECT_TRUE(o.host.log.empty());
  EXPECT_EQ(o.open.OpenPrjCount, 0);
}

TEST(OpenExistPrj, AFileThatIsNotReadOpensNoWindow) {
  Opening o;
  o.catalogue.SetUpAtOpening();
  // Missing: our own message, no window made.
  const std::string missing = platform::FromPath(o.ws.path() / "Gone.KRX");
  EXPECT_EQ(frmMainProjects::OpenExistPrj(o.main, false, missing), nullptr);
  EXPECT_EQ(o.prompter.texts(), std::vector<std::string>{"The project file cannot be read.\r\n" + missing});
  EXPECT_EQ(o.host.log, (std::vector<std::string>{"busy", "idle"}));
  // Refused by the loader: the window made for it goes again, nothing is counted or saved.
  o.host.log.clear();
  EXPECT_EQ(frmMainProjects::OpenExistPrj(o.main, false, o.Project("Bad.KRX", "bad")), nullptr);
  EXPECT_EQ(o.host.log, (std::vector<std::string>{"busy", "create", "load", "discard", "idle"}));
  EXPECT_TRUE(o.host.windows.empty());
  EXPECT_EQ(o.open.OpenPrjCount, 0);
  EXPECT_FALSE(o.open.PrjIsOpen);
  // An empty path does nothing.
  o.host.log.clear();
  EXPECT_EQ(frmMainProjects::OpenExistPrj(o.main, false, ""), nullptr);
  EXPECT_TRUE(o.host.log.empty());
}

TEST(OpenExistPrj, AProjectOfAnotherKindIsSavedAtOnceAsOneOfTheEditions) {
  Opening o;
  o.catalogue.SetUpAtOpening();
  frmPelmora* win = frmMainProjects::OpenExistPrj(o.main, false, o.Project("Insp.KRX", "G I 1 1 1"));
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->PrjType, 0);
  EXPECT_EQ(ReadBytes(o.ws.path() / "Insp.KRX"), "G I 1 1 0");
  EXPECT_NE(std::find(o.host.log.begin(), o.host.log.end(), "save 1 Insp"), o.host.log.end());
}

TEST(CreateNewPrj, SavedAtOnceUnlessItsFileNameIsTaken) {
  Opening o;
  o.host.setUpName = "North/South";
  frmMainProjects::OpenPrj(o.main, true, "", 0);
  ASSERT_EQ(o.open.OpenPrjCount, 1);
  EXPECT_EQ(o.host.log, (std::vector<std::string>{"setup", "create", "wind flags", "save 1 North/South",
                                                  "show North/South", "structure North/South", "menus"}));
  EXPECT_TRUE(std::filesystem::exists(o.ws.path() / "North~SLSouth.KRX"));
  EXPECT_EQ(o.open.OpenPrjForms[0]->PrjWorkspace, o.ws.str());

  // A file of that name in any letter case: the window opens unsaved.
  o.Project("mast.krx", "G I 1 1 0");
  o.host.setUpName = "Mast";
  o.host.log.clear();
  frmPelmora* win = frmMainProjects::CreateNewPrj(o.main);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->PrjNew);
  EXPECT_EQ(ReadBytes(o.ws.path() / "mast.krx"), "G I 1 1 0");
  EXPECT_EQ(o.open.OpenPrjCount, 2);

  // A cancelled dialog makes no window.
  o.host.setUpName.reset();
  EXPECT_EQ(frmMainProjects::CreateNewPrj(o.main), nullptr);
  EXPECT_EQ(o.open.OpenPrjCount, 2);
  EXPECT_TRUE(o.prompter.prompts().empty());
}

TEST(CreateNewPrj, ANameThatNamesNoFileOfTheWorkspaceIsNotSaved) {
  Opening o;
  o.host.setUpName = "..";
  o.main.EditionMode = 0;
  // ".." gains its extension and stays in the folder: saved as "...KRX".
  frmMainProjects::OpenPrj(o.main, true, "", 0);
  EXPECT_TRUE(std::filesystem::exists(o.ws.path() / "...KRX"));
  EXPECT_TRUE(o.prompter.prompts().empty());
}

TEST(AddLoadCase, AddsTheNextLoadCaseWithItsNodes) {
  Opening o;
  frmMainProjects::OpenPrj(o.main, false, o.Project("Tower.KRX", "U I 1 3 0"), 0);
  frmPelmora& win = *o.open.OpenPrjForms[0];
  const auto nodesOf = [&](int lc) {
    int n = 0;
    for (int i = 1; i <= win.tvTables.Count(); ++i) n += win.tvTables.Item(i).TagValue() == lc;
    return n;
  };
  EXPECT_EQ(nodesOf(4), 0);
  const int treeSize = win.tvTables.Count();
  // A refused add leaves the tree as it was: no second set of nodes for load case 3.
  o.host.refuseLoadCase = true;
  EXPECT_FALSE(frmMainProjects::AddLoadCase(o.main, win));
  EXPECT_EQ(win.PrjNOfLC, 3);
  EXPECT_EQ(win.tvTables.Count(), treeSize);
  o.host.refuseLoadCase = false;
  EXPECT_TRUE(frmMainProjects::AddLoadCase(o.main, win));
  EXPECT_EQ(o.host.log.back(), "add load case 4 U 1 I");
  EXPECT_EQ(win.PrjNOfLC, 4);
  EXPECT_GT(nodesOf(4), 0);
  EXPECT_EQ(nodesOf(4), nodesOf(3));
}

}  // namespace
