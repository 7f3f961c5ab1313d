// The main window with its project windows, over the shipped catalogue, the real save and the
// real loader: a project written by the save opens into a window of the MDI area, an edit is
// saved and found again after a reopen, the close question guards unsaved edits, the autosave
// writes a dated backup beside the project and leaves the project file alone.
#include "project_host.h"

#include "find_tables.h"
#include "pelmora_view.h"
#include "program_save_steps.h"
#include "save_project.h"
#include "scripted_prompter.h"
#include "standard_dialog.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"
#include "temp_folder.h"
#include "workbook_view.h"

#include "qt_test_environment.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Program {
  // standardDialog: the standard dialog's part on screen, scripted; none leaves Change Standard out.
  explicit Program(std::function<bool(dlgStandard&)> standardDialog = {})
      : main("TORVALEER", PROGRAM_DATA_DIR, view, prompter, {}) {
    // The user folder as the start script leaves it: the reference databases and the edition's folder.
    const fs::path user = folder.path() / "user";
    fs::create_directories(user / "Torvaleer");
    for (const auto& entry : fs::directory_iterator(PROGRAM_DATA_DIR)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".db" || ext == ".def") fs::copy_file(entry.path(), user / entry.path().filename());
    }
    fs::create_directories(workspace);
    main.UserAppDir = user.string();
    main.edition = EditionFromTitle("TORVALEER", main.UserAppDir);
    main.CurWorkSpace = workspace.string();
    view.createErrorStrip(prompter);
    host.SetStandardDialog(std::move(standardDialog));
    host.AddServices(services);
    main.SetServices(services);
    main.EnableMenus();
    view.setLogic(&main);
    view.resize(1400, 900);
    // The first activation shows the project manager; these tests open their files themselves, so
    // it is closed as soon as it shows, and what it said is left out of Told.
    bool managerClosed = false;
    QObject::connect(&managerCloser, &QTimer::timeout, [&managerClosed] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "dlgProjectManager" && w->isVisible()) {
          w->close();
          managerClosed = true;
        }
    });
    managerCloser.start(10);
    view.show();
    for (int i = 0; i < 300 && !managerClosed; ++i) QTest::qWait(10);
    managerCloser.stop();
    toldBefore = prompter.texts().size();
  }

  // What the user was told since the program was up.
  std::vector<std::string> Told() const {
    const std::vector<std::string> all = prompter.texts();
    return {all.begin() + static_cast<std::ptrdiff_t>(toldBefore), all.end()};
  }

  // A guyed mast of standard G with two load cases and a guy row, written by the program's save.
  fs::path WriteProject(const std::string& name, double guyElevation) {
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
    catalogue.SetUpAtOpening();
    frmPelmora win(prompter, catalogue);
    win.prjName = name;
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    win.prjUnits = "I";
    win.PrjWorkspace = workspace.string();
    GetTblInfoLst(win, "G", 1, "I");
    win.SetTblNames("G", 1, "I");
    for (std::int16_t n = 1; n <= 2; ++n) EXPECT_TRUE(win.AddLoadCaseToPrj(n, "G", 1, "I"));
    win.FillTableList(win.PrjNOfLC);
    Workbook& book = win.bvGenTbls;
    book.SetSheet(FindTblInWBook(book, "GUY GEOMETRY"));
    book.SetNumberRC(book.FixedRows() + 1, 1, guyElevation);
    ScriptedWaitDialog wait;
    save::SaveEnvironment env{main.UserAppDir, PROGRAM_DATA_DIR, &wait, &steps};
    PlmfWriter writer(env);
    ProjectSaving saving{writer, {}, workspace.string()};
    EXPECT_TRUE(SavePrj(win, saving, 1));
    return workspace / (name + ".KRX");
  }

  frmPelmora* Open(const fs::path& path) {
    services.OpenPrj(false, path.string(), 0);
    return view.ActiveProject();
  }

  // The first data row of GUY GEOMETRY as the window's grid shows it, after a click on its node.
  WorkbookView* ShowGuyGeometry(frmPelmora& win) {
    frmPelmoraView* v = host.View(win);
    const auto items = v->Tree()->findItems("GUY GEOMETRY", Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_FALSE(items.isEmpty());
    if (items.isEmpty()) return nullptr;
    emit v->Tree()->itemClicked(items.front(), 0);
    return v->Grid(win.bkGenTbls);
  }
  double GuyElevation(frmPelmora& win) {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, "GUY GEOMETRY");
    book.SetSheet(sheet);
    return book.NumberSRC(sheet, book.FixedRows() + 1, 1);
  }
  void Type(frmPelmora& win, const QString& text) {
    WorkbookView* grid = ShowGuyGeometry(win);
    ASSERT_NE(grid, nullptr);
    const QModelIndex cell = grid->model()->index(win.bkGenTbls.FixedRows(), 0);
    grid->setCurrentIndex(cell);
    ASSERT_TRUE(grid->model()->setData(cell, text, Qt::EditRole));
  }
  int SubWindows() const { return static_cast<int>(view.mdiArea()->subWindowList().size()); }

  TempFolder folder;
  fs::path workspace = folder.path() / "ws";
  ScriptedPrompter prompter;
  frmMainView view;
  frmMain main;
  Registry registry{folder.path() / "config"};
  save::ProgramSaveSteps steps;
  ProjectHost host{view, main, prompter, registry, steps};
  MainWindowServices services;
  QTimer managerCloser;
  std::size_t toldBefore = 0;
};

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
  p.services.OpenPrj(false, p.WriteProject("Mast 6", 60).string(), 0);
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
  EXPECT_EQ(fs::path(*written), backup);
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
  EXPECT_FALSE(p.main.menus.Buttons.at("cMainToolbar").at("print").Enabled);  // not in this program

  for (const char* via : {"menu", "toolbar"}) {
    win->Flags.HadDataCheck = false;
    if (std::string(via) == "menu") p.main.ExecMenuCommand("mnuCheckData");
    else p.main.ToolbarButtonClick("cMainToolbar", "check");
    EXPECT_TRUE(win->Flags.HadDataCheck) << via;
    // An incomplete project: its findings are listed in the strip under the project's name.
    EXPECT_EQ(p.view.errorStrip()->ErrListForm(), win) << via;
  }
  p.main.ExecMenuCommand("mnuWindowClose");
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
