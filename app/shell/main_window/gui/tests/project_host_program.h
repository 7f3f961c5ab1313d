// The main window with its project windows over the shipped catalogue, the real save and the
// real loader, as the host tests use it: a fresh user folder and workspace, the project manager of
// the first activation closed, projects written by the program's save.
#pragma once

#include "build_paths.h"
#include "file_test.h"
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

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

namespace fs = std::filesystem;

inline std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A double click on a cell in view, as the user gives it: a click and then the second press.
inline void DoubleClickCell(WorkbookView& grid, const QModelIndex& cell) {
  grid.scrollTo(cell);
  QApplication::processEvents();
  const QPoint at = grid.visualRect(cell).topLeft() + QPoint(8, 8);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

struct Program {
  // standardDialog: the standard dialog on screen, scripted; none leaves Change Standard out.
  // atStart: run as the program opens a project named on its command line, once the main window
  // is up and before its first activation has been handled.
  // title: the edition's ("BREVANTHOLE 3" the inspection edition).
  explicit Program(std::function<bool(dlgStandard&)> standardDialog = {},
                   std::function<void(Program&)> atStart = {}, const char* title = "TORVALEER")
      : main(title, PROGRAM_DATA_DIR, view, prompter, {}) {
    // The user folder as the start script leaves it: the reference databases and the edition's folder.
    const fs::path user = folder.path() / "user";
    main.UserAppDir = platform::FromPath(user);
    main.edition = EditionFromTitle(title, main.UserAppDir);
    fs::create_directories(platform::ToPath(main.edition.EditionDir));
    for (const auto& entry : fs::directory_iterator(PROGRAM_DATA_DIR)) {
      const std::string ext = platform::FromPath(entry.path().extension());
      if (ext == ".db" || ext == ".def") fs::copy_file(entry.path(), user / entry.path().filename());
    }
    fs::create_directories(workspace);
    main.CurWorkSpace = platform::FromPath(workspace);
    view.createErrorStrip(prompter);
    host.SetStandardDialog(std::move(standardDialog));
    host.AddServices(services);
    main.SetServices(services);
    main.EnableMenus();
    view.setLogic(&main);
    view.resize(1400, 900);
    // The first activation shows the project manager; these tests open their files themselves, so
    // it is closed as soon as it shows, and what it said is left out of Told.
    QObject::connect(&managerCloser, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "dlgProjectManager" && w->isVisible()) {
          projectsWhenManagerShown = main.open.OpenPrjCount;
          busyWhenManagerShown = host.Busy();
          w->close();
          managerClosed = true;
        }
    });
    managerCloser.start(10);
    if (atStart) QTimer::singleShot(0, &view, [this, atStart] { atStart(*this); });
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

  // A guyed mast of standard G with two load cases and a guy row, written by the program's save
  // in the edition's catalogue; fill adds to its project-wide tables.
  fs::path WriteProject(const std::string& name, double guyElevation,
                        const std::function<void(Workbook&)>& fill = {}) {
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, main.edition.EditionMode);
    catalogue.SetUpAtOpening();
    frmPelmora win(prompter, catalogue);
    win.prjName = name;
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    win.prjUnits = "I";
    win.PrjWorkspace = platform::FromPath(workspace);
    GetTblInfoLst(win, "G", 1, "I");
    win.SetTblNames("G", 1, "I");
    for (std::int16_t n = 1; n <= 2; ++n) EXPECT_TRUE(win.AddLoadCaseToPrj(n, "G", 1, "I"));
    win.FillTableList(win.PrjNOfLC);
    Workbook& book = win.bvGenTbls;
    book.SetSheet(FindTblInWBook(book, "GUY GEOMETRY"));
    book.SetNumberRC(book.FixedRows() + 1, 1, guyElevation);
    if (fill) fill(book);
    ScriptedWaitDialog wait;
    save::SaveEnvironment env{main.UserAppDir, PROGRAM_DATA_DIR, &wait, &steps};
    PlmfWriter writer(env);
    ProjectSaving saving{writer, {}, platform::FromPath(workspace)};
    EXPECT_TRUE(SavePrj(win, saving, 1));
    return workspace / (name + main.edition.PrjFileExt);
  }

  frmPelmora* Open(const fs::path& path) {
    services.OpenPrj(false, platform::FromPath(path), 0);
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
  bool managerClosed = false;
  // What was open when the manager of the first activation showed.
  int projectsWhenManagerShown = -1;
  bool busyWhenManagerShown = false;
  std::size_t toldBefore = 0;
};
