// The main window with its project windows, over the shipped catalogue, the real save and the
// real loader: a project written by the save opens into a window of the MDI area, an edit is
// saved and found again after a reopen, the close question guards unsaved edits, the autosave
// writes a dated backup beside the project and leaves the project file alone.
#include "project_host_program.h"

#include "layout.h"
#include "qt_test_environment.h"

namespace {

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

TEST(ProjectHost, OpenEditSaveCloseAndReopen) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  EXPECT_FALSE(p.main.menus.Item("mnuFileSave").Enabled);

  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->prjName, "Mast 1");
  EXPECT_EQ(p.SubWindows(), 1);
  EXPECT_EQ(p.host.SubWindow(*win)->windowTitle().toStdString(), "Mast 1");
  EXPECT_EQ(p.GuyElevation(*win), 50);
  EXPECT_TRUE(p.main.open.PrjIsOpen);
  for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuCheckData", "mnuWindowClose"})
    EXPECT_TRUE(p.main.menus.Item(item).Enabled) << item;

  p.Type(*win, "120");
  EXPECT_FALSE(win->Flags.WasSaved);
  p.main.ExecMenuCommand("mnuFileSave");
  EXPECT_TRUE(win->Flags.WasSaved);
  p.main.ExecMenuCommand("mnuWindowClose");  // saved: no question
  EXPECT_EQ(p.SubWindows(), 0);
  EXPECT_FALSE(p.main.open.PrjIsOpen);
  EXPECT_EQ(p.view.ActiveProject(), nullptr);
  EXPECT_FALSE(p.main.menus.Item("mnuFileSave").Enabled);

  frmPelmora* again = p.Open(file);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(p.GuyElevation(*again), 120);
  for (const std::string& t : p.Told()) ADD_FAILURE() << "told: " << t;
}

TEST(ProjectHost, SaveAsWritesTheNewNameAndRenamesTheWindow) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  p.Type(*win, "75");
  const std::string before = Bytes(file);
  p.prompter.answerText("  Mast 2 ");
  p.main.ExecMenuCommand("mnuFileSaveAs");
  EXPECT_EQ(win->prjName, "Mast 2");
  EXPECT_EQ(p.host.SubWindow(*win)->windowTitle().toStdString(), "Mast 2");
  EXPECT_EQ(Bytes(file), before);
  ASSERT_TRUE(fs::exists(p.workspace / "Mast 2.KRX"));
  p.main.ExecMenuCommand("mnuWindowClose");
  frmPelmora* copy = p.Open(p.workspace / "Mast 2.KRX");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(p.GuyElevation(*copy), 75);
}

// An entry goes through the grid editing's end of edit: a text in a number column is refused.
TEST(ProjectHost, EntryIsCheckedByTheGridEditing) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  WorkbookView* grid = p.ShowGuyGeometry(*win);
  ASSERT_NE(grid, nullptr);
  const QModelIndex cell = grid->model()->index(win->bkGenTbls.FixedRows(), 0);
  grid->setCurrentIndex(cell);
  grid->model()->setData(cell, QStringLiteral("tall"), Qt::EditRole);
  EXPECT_EQ(p.GuyElevation(*win), 50);
  ASSERT_FALSE(p.prompter.prompts().empty());
  EXPECT_EQ(p.prompter.prompts().back().text, "Invalid Number");
}

// The Edit menu's table commands act on the table the active window shows, with their undo.
TEST(ProjectHost, ClearTableAndItsUndoFromTheEditMenu) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  ASSERT_NE(p.ShowGuyGeometry(*win), nullptr);
  p.prompter.answerQuestion(PromptAnswer::Yes);
  p.main.ExecMenuCommand("mnuEditDeleteAll");
  EXPECT_EQ(p.GuyElevation(*win), 0);
  EXPECT_TRUE(p.main.menus.Item("mnuEditUnDo").Enabled);
  p.main.ExecMenuCommand("mnuEditUnDo");
  EXPECT_EQ(p.GuyElevation(*win), 50);
  EXPECT_EQ(p.prompter.unusedAnswers(), 0u);
}

// Several windows: the commands follow the active one, and a sixth is refused.
TEST(ProjectHost, CommandsFollowTheActiveWindowAndFiveAtMost) {
  Program p;
  std::vector<frmPelmora*> windows;
  for (int n = 1; n <= 5; ++n) {
    windows.push_back(p.Open(p.WriteProject("Mast " + std::to_string(n), 10.0 * n)));
    ASSERT_NE(windows.back(), nullptr);
    EXPECT_EQ(p.view.ActiveProject(), windows.back());
  }
  p.services.OpenPrj(false, platform::FromPath(p.WriteProject("Mast 6", 60)), 0);
  EXPECT_EQ(p.prompter.prompts().back().text, "Maximum 5 project could be opened ");
  EXPECT_EQ(p.SubWindows(), 5);

  frmPelmora& second = *windows[1];
  p.view.mdiArea()->setActiveSubWindow(p.host.SubWindow(second));
  EXPECT_EQ(p.view.ActiveProject(), &second);
  p.Type(second, "222");
  p.main.ExecMenuCommand("mnuFileSave");
  EXPECT_TRUE(second.Flags.WasSaved);
  p.main.ExecMenuCommand("mnuWindowClose");
  EXPECT_EQ(p.SubWindows(), 4);
  EXPECT_EQ(p.main.open.OpenPrjCount, 4);
  frmPelmora* reopened = p.Open(p.workspace / "Mast 2.KRX");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(p.GuyElevation(*reopened), 222);
  // Shut-down closes every window; they were all saved, so nothing is asked.
  EXPECT_TRUE(p.main.QueryClose());
  EXPECT_EQ(p.SubWindows(), 0);
}

// A window behind another keeps the width of its table tree when its tab brings it to the front,
// and closing the window in front leaves the other one filling the area, as every project window.
TEST(ProjectHost, AWindowBroughtToTheFrontKeepsItsSizeAndItsTree) {
  Program p;
  frmPelmora* first = p.Open(p.WriteProject("Mast 1", 10));
  frmPelmora* second = p.Open(p.WriteProject("Mast 2", 20));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(p.view.ActiveProject(), second);
  const std::int32_t tree = p.host.View(*first)->TreeWidth();
  // Its tab brings it to the front and back again, as it was.
  p.view.mdiArea()->setActiveSubWindow(p.host.SubWindow(*first));
  QApplication::processEvents();
  EXPECT_TRUE(p.host.SubWindow(*first)->isMaximized());
  EXPECT_EQ(p.host.View(*first)->TreeWidth(), tree);
  p.view.mdiArea()->setActiveSubWindow(p.host.SubWindow(*second));
  QApplication::processEvents();
  p.main.ExecMenuCommand("mnuWindowClose");
  QApplication::processEvents();
  ASSERT_EQ(p.SubWindows(), 1);
  EXPECT_EQ(p.view.ActiveProject(), first);
  QMdiSubWindow* left = p.host.SubWindow(*first);
  EXPECT_TRUE(left->isMaximized());
  EXPECT_FALSE(left->isMinimized());
  EXPECT_TRUE(left->widget()->isVisible());
  EXPECT_EQ(p.host.View(*first)->TreeWidth(), tree);  // not pulled in by a smaller frame
}

// The close question: Cancel keeps the window with its edit, No closes it and leaves the file.
TEST(ProjectHost, CloseAsksForUnsavedChanges) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  p.Type(*win, "90");
  const std::string saved = Bytes(file);

  p.prompter.answerQuestion(PromptAnswer::Cancel);
  p.main.ExecMenuCommand("mnuWindowClose");
  ASSERT_EQ(p.prompter.prompts().back().text, "Would you like to save the project?\rProject: Mast 1");
  EXPECT_EQ(p.SubWindows(), 1);
  EXPECT_EQ(p.view.ActiveProject(), win);
  EXPECT_EQ(p.main.open.OpenPrjCount, 1);
  EXPECT_EQ(p.GuyElevation(*win), 90);

  // The frame's own close button goes the same way.
  p.prompter.answerQuestion(PromptAnswer::Cancel);
  EXPECT_FALSE(p.host.SubWindow(*win)->close());
  EXPECT_EQ(p.SubWindows(), 1);

  p.prompter.answerQuestion(PromptAnswer::No);
  p.main.ExecMenuCommand("mnuWindowClose");
  EXPECT_EQ(p.SubWindows(), 0);
  EXPECT_EQ(p.main.open.OpenPrjCount, 0);
  EXPECT_EQ(Bytes(file), saved);
  EXPECT_EQ(p.prompter.unusedAnswers(), 0u);
}

// Each window has its autosave timer; a tick writes the unsaved state into a dated copy in the
// project's backup folder and never into the project file.
TEST(ProjectHost, AutosaveWritesADatedBackupAndLeavesTheProjectFile) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  const auto timers = p.host.SubWindow(*win)->findChildren<QTimer*>();
  ASSERT_EQ(timers.size(), 1);
  EXPECT_TRUE(timers.front()->isActive());
  EXPECT_EQ(timers.front()->interval(), AutoSaveTimer::Interval);

  p.Type(*win, "66");
  const std::string saved = Bytes(file);
  AutoSaveTimer* timer = p.host.AutoSave(*win);
  ASSERT_NE(timer, nullptr);
  timer->clock = [] {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = 13;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
  };
  const auto written = timer->Tick();
  ASSERT_TRUE(written);
  const fs::path backup = p.workspace / "Mast 1" / "Mast 1_2026_12_17_01_05_09_PM.KRX";
  EXPECT_EQ(platform::ToPath(*written), backup);
  EXPECT_TRUE(fs::exists(backup));
  EXPECT_EQ(Bytes(file), saved);
  EXPECT_FALSE(win->Flags.WasSaved);  // the backup is no save of the project

  // The backup holds the unsaved edit.
  p.prompter.answerQuestion(PromptAnswer::No);
  p.main.ExecMenuCommand("mnuWindowClose");
  frmPelmora* restored = p.Open(backup);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(p.GuyElevation(*restored), 66);
}

// The stored tree width is given to the next window, and what a window leaves is stored.
TEST(ProjectHost, TreeWidthIsKeptForTheNextWindow) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  p.registry.SaveSetting("TORVALEER", "MainForm", "TblListSplitWidth", "3300");
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  frmPelmoraView* v = p.host.View(*win);
  EXPECT_EQ(v->Layout().picSplit.Rect.Left, 3300);
  v->SetTreeWidth(4200);
  const std::int32_t left = v->TreeWidth();
  p.main.ExecMenuCommand("mnuWindowClose");
  EXPECT_EQ(p.registry.GetSetting("TORVALEER", "MainForm", "TblListSplitWidth"), std::to_string(left));
}

// Without a stored width the tree gets one and a half times the width of "APPURTENANCES" in
// the window's font, on the maximised window as well.
TEST(ProjectHost, TreeStartsAtTheDefaultWidthWhenNoneIsStored) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  frmPelmoraView* v = p.host.View(*win);
  QCoreApplication::processEvents();
  const int text = v->fontMetrics().horizontalAdvance(QStringLiteral("APPURTENANCES"));
  EXPECT_EQ(v->Layout().picSplit.Rect.Left, DefaultTreeWidth(text * v->TwipsPerPixel()));
  EXPECT_NEAR(v->findChild<QTreeWidget*>()->width(), 1.5 * text, 2.0);
}

// Check Data runs the real check over the window; its findings go to the main window's error
// strip, which goes with the window it reports on.
TEST(ProjectHost, CheckDataFromTheMenuAndTheToolbar) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  EXPECT_FALSE(p.main.menus.Buttons.at("cMainToolbar").at("check").Enabled);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  for (const char* key : {"save", "check"})
    EXPECT_TRUE(p.main.menus.Buttons.at("cMainToolbar").at(key).Enabled) << key;
  EXPECT_TRUE(p.main.menus.Buttons.at("cMainToolbar").at("reportword").Enabled);  // the Word report command

  for (const char* via : {"menu", "toolbar"}) {
    win->Flags.HadDataCheck = false;
    if (std::string(via) == "menu") p.main.ExecMenuCommand("mnuCheckData");
    else p.main.ToolbarButtonClick("cMainToolbar", "check");
    EXPECT_TRUE(win->Flags.HadDataCheck) << via;
    // An incomplete project: its findings are listed in the strip under the project's name.
    EXPECT_EQ(p.view.errorStrip()->ErrListForm(), win) << via;
    // A check is no edit: the opened project stays saved.
    EXPECT_TRUE(win->Flags.WasSaved) << via;
  }
  const std::size_t asked = p.prompter.prompts().size();
  p.main.ExecMenuCommand("mnuWindowClose");
  EXPECT_EQ(p.SubWindows(), 0);
  EXPECT_EQ(p.prompter.prompts().size(), asked);  // closed without the save question
  EXPECT_EQ(p.view.errorStrip()->ErrListForm(), nullptr);
}

TEST(ProjectHost, ToolbarSaveSavesTheActiveWindow) {
  Program p;
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  p.Type(*win, "80");
  p.main.ToolbarButtonClick("cMainToolbar", "save");
  EXPECT_TRUE(win->Flags.WasSaved);
  p.main.ExecMenuCommand("mnuWindowClose");
  frmPelmora* again = p.Open(file);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(p.GuyElevation(*again), 80);
}

// Change Standard: the dialog offers the other standards with the first one preselected; the
// chosen one's project is written beside the source and opened in a window of its own.
TEST(ProjectHost, ChangeStandardOpensTheConvertedProject) {
  std::vector<bool> offered;
  int preselected = -1;
  Program p([&](dlgStandard& dlg) {
    for (int i = 1; i <= 9; ++i) offered.push_back(dlg.opStandard[i].Enabled);
    preselected = dlg.Selected();
    dlg.Select(7);  // TIA-222-H
    dlg.OKButton_Click();
    return dlg.Tag == "1";
  });
  const fs::path file = p.WriteProject("Mast 1", 50);
  frmPelmora* win = p.Open(file);
  ASSERT_NE(win, nullptr);
  const std::string source = Bytes(file);
  EXPECT_TRUE(p.main.menus.Item("mnuFileNewStd").Enabled);

  p.main.ExecMenuCommand("mnuFileNewStd");
  EXPECT_EQ(preselected, 1);
  EXPECT_EQ(offered, (std::vector<bool>{true, false, true, true, true, true, true, true, true}));  // not G itself
  frmPelmora* converted = p.view.ActiveProject();
  ASSERT_NE(converted, nullptr);
  ASSERT_NE(converted, win);
  EXPECT_EQ(converted->prjName, "TIA-222-H_Mast 1");
  EXPECT_EQ(converted->prjStandard, "H");
  EXPECT_EQ(p.GuyElevation(*converted), 50);
  EXPECT_TRUE(fs::exists(p.workspace / "TIA-222-H_Mast 1.KRX"));
  EXPECT_EQ(win->prjName, "Mast 1");
  EXPECT_EQ(win->prjStandard, "G");
  EXPECT_EQ(Bytes(file), source);
  EXPECT_EQ(p.SubWindows(), 2);
}

TEST(ProjectHost, WithoutTheStandardDialogChangeStandardIsNotOffered) {
  Program p;
  frmPelmora* win = p.Open(p.WriteProject("Mast 1", 50));
  ASSERT_NE(win, nullptr);
  EXPECT_FALSE(p.main.menus.Item("mnuFileNewStd").Enabled);
}

// A project named on the command line opens as the program starts; the manager of the first
// activation comes after its loading, not in the middle of it.
TEST(ProjectHost, TheManagerOfTheStartWaitsForTheProjectOpenedAtTheStart) {
  frmPelmora* opened = nullptr;
  Program p({}, [&opened](Program& self) { opened = self.Open(self.WriteProject("Mast 1", 50)); });
  ASSERT_TRUE(p.managerClosed);
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(p.busyWhenManagerShown);
  EXPECT_EQ(p.projectsWhenManagerShown, 1);
  EXPECT_EQ(p.GuyElevation(*opened), 50);
}

TEST(ProjectHost, AFileTheLoaderRefusesOpensNoWindow) {
  Program p;
  const fs::path bad = p.workspace / "Broken.KRX";
  std::ofstream(bad) << "not a project";
  EXPECT_EQ(p.Open(bad), nullptr);
  EXPECT_EQ(p.SubWindows(), 0);
  EXPECT_FALSE(p.main.open.PrjIsOpen);
  EXPECT_FALSE(p.Told().empty());
  EXPECT_FALSE(p.main.menus.Item("mnuFileSave").Enabled);
}

}  // namespace
