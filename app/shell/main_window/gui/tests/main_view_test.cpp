/*
 * Drives the real main window, its docks and its dialogs through Qt events and checks what a user
 * would see and what lands on disk. The window tests pair a frmMainView with a frmMain through
 * setLogic, mostly over a scratch folder holding a program directory and one settings folder per
 * edition, then show the window or trigger menu actions. A modal dialog blocks the call that opens
 * it, so the timer that plays the user must be armed before that call. The sort dialog tests need
 * neither window nor folder.
 */
#include "main_view.h"

#include "file_test.h"
#include "help_panel_view.h"

#include "no_catalogue.h"
#include "pelmora.h"
#include "scratch_folder.h"
#include "sort_table_view.h"
#include "splash_view.h"
#include "version_check.h"
#include "workbook_view.h"
#include "scripted_prompter.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class MainView : public ::testing::Test {
protected:
  void SetUp() override {
    root = ScratchFolder("frmmainview");
    fs::create_directories(root / "prog");
    // This file in the program directory points at root / "user", which is how the settings
    // checked later end up in the scratch folder.
    std::ofstream(root / "prog" / "userappdir.txt") << (root / "user").string() << "\r\n";
    for (const char* e : {"Torvaleer", "Brevanthole", "Quarventilos"}) fs::create_directories(root / "user" / e);
    // The project manager keeps its layout in the per-user settings: here, not in the user's own.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root / "config").string()));
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// The guyed-mast edition's main window with its help panel docked.
struct WithHelpPanel {
  explicit WithHelpPanel(const fs::path& root)
      : main("TORVALEER", platform::FromPath(root / "prog"), view, prompter, {}),
        help(platform::FromPath(root / "user" / "Torvaleer")) {
    view.setLogic(&main);
    panel = new frmHelpDockPanelView(help, &view);
    view.addPanel(panel);
  }
  // Members are constructed in this order and destroyed in reverse. main is built from view and
  // prompter, and panel from help and view, so moving main or help ahead of what it needs would
  // hand over unconstructed objects.
  ScriptedPrompter prompter;
  frmMainView view;
  frmMain main;
  modBringHelpPart::HelpDocument help;
  frmHelpDockPanelView* panel = nullptr;
};

}  // namespace

TEST_F(MainView, StartsWithTheEditionsToolbarAndQuitsWritingTheSettings) {
  struct Case { const char* title; const char* band; const char* folder; };
  // The title picks the edition, and the folder is not always the title: "BREVANTHOLE 3" keeps its
  // settings in "Brevanthole", without the number.
  const Case cases[] = {{"TORVALEER", "MainToolbar", "Torvaleer"},
                        {"BREVANTHOLE 3", "BrvrecToolbar", "Brevanthole"},
                        {"QUARVENTILOS", "QuarventToolbar", "Quarventilos"}};
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    frmMainView view;
    frmMain main(c.title, platform::FromPath(root / "prog"), view, prompter, {});
    view.setLogic(&main);
    // File, Exit reaches the window through this callback; without it the exit command would have
    // nothing here that closes the view.
    main.CloseRequested = [&view] { view.close(); };
    ASSERT_EQ(main.Load(), frmMain::LoadResult::Ready) << c.title;
    // The first activation shows the project manager; it is closed as soon as it shows.
    int managers = 0;
    // Polls from the event loop, so it still fires while the manager is up. The visibility test
    // keeps a dialog already closed from being counted on a later tick.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "dlgProjectManager" && w->isVisible()) {
          ++managers;
          w->close();
        }
    });
    closer.start(10);
    view.show();
    // Waits at most 200 steps of 10 ms, about two seconds, and leaves as soon as a manager was
    // counted. If none comes, the count below fails instead of the test hanging.
    for (int i = 0; i < 200 && managers == 0; ++i) QTest::qWait(10);
    closer.stop();
    EXPECT_EQ(managers, 1) << c.title;
    EXPECT_TRUE(fs::exists(root / "user" / c.folder / "WorkSPLst.trv")) << c.title;  // written as it closed
    EXPECT_EQ(view.windowTitle(), c.title);
    // Exactly one of the three bands may be visible: for "BREVANTHOLE 3" that is BrvrecToolbar,
    // and the other two must be hidden.
    for (const char* band : {"MainToolbar", "BrvrecToolbar", "QuarventToolbar"})
      EXPECT_EQ(view.toolbar(band)->isVisible(), std::string(band) == c.band) << c.title << " " << band;
    EXPECT_FALSE(view.action("mnuFileSave")->isEnabled());
    EXPECT_TRUE(view.action("mnuFileExit")->isEnabled());

    view.action("mnuViewToolBar")->trigger();
    EXPECT_FALSE(view.toolbar(c.band)->isVisible());
    EXPECT_FALSE(view.action("mnuViewToolBar")->isChecked());

    const auto env = root / "user" / c.folder / "KORVEX.ENV";
    // The settings file must be absent up to here, or finding it after the exit would not prove
    // that the exit wrote it.
    EXPECT_FALSE(fs::exists(env));
    view.action("mnuFileExit")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(fs::exists(env)) << c.title;
  }
}

// The dock's own close button is the View menu's switch: the check follows, so one click on the
// item shows the panel again.
TEST_F(MainView, TheHelpPanelsCloseButtonSwitchesItOffInTheViewMenu) {
  WithHelpPanel w(root);
  frmMainView& view = w.view;
  frmHelpDockPanelView* panel = w.panel;
  frmMain& main = w.main;
  view.show();
  QAction* item = view.action("mnuViewHelpDlgs");
  // Load is not called in this test, so these are the starting values. All three must be on,
  // otherwise the checks after the close would pass without the close having done anything.
  ASSERT_TRUE(item->isChecked());
  ASSERT_TRUE(panel->isVisible());
  ASSERT_TRUE(main.env.ShowPopUpDlgs);

  panel->close();  // what its title bar's close button does
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(main.env.ShowPopUpDlgs) << "the pop-up pickers are switched off with it";

  item->trigger();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(item->isChecked());
}

TEST_F(MainView, MenusFollowTheEdition) {
  ScriptedPrompter prompter;
  frmMainView view;
  frmMain main("BREVANTHOLE 3", platform::FromPath(root / "prog"), view, prompter, {});
  view.setLogic(&main);
  main.Load();
  EXPECT_FALSE(view.action("mnuLC")->isVisible());
  // The caption drops the number from the title: "BREVANTHOLE 3" becomes "BREVANTHOLE".
  EXPECT_EQ(view.action("mnuHelpAbout")->text(), "&About BREVANTHOLE");
  EXPECT_EQ(view.action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
}

// The splash and the About window show the version the program reports everywhere else (the
// tray, the update check, the project files it writes); the About's website line is a link that
// runs the Help menu's website command, and is left out when there is no address.
TEST_F(MainView, SplashAndAboutShowTheRunningVersionAndTheWebsite) {
  const QString version = QString::fromStdString(RunningVersionText());
  frmSplashView splash("TORVALEER", [] {});
  const QLabel* verNum = splash.findChild<QLabel*>("lblVerNum");
  ASSERT_NE(verNum, nullptr);
  EXPECT_EQ(verNum->text(), "version: " + version);

  for (const std::string site : {"https://www.torvaleer.example/", ""}) {
    ScriptedPrompter prompter;
    frmMainView view;
    int opened = 0;
    MainWindowServices services;
    services.OpenWebSite = [&opened] { ++opened; };
    frmMain main("TORVALEER", platform::FromPath(root / "prog"), view, prompter, services);
    view.setLogic(&main);
    view.SetWebSite(site);
    main.Load();
    QString shownVersion, shownLink;
    bool linkShown = false;
    // Queued before the trigger below, because that call returns only when the About window
    // closes. The zero delay makes it run on the first turn of the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      QWidget* about = QApplication::activeModalWidget();
      ASSERT_NE(about, nullptr);
      EXPECT_EQ(about->windowTitle(), "About TORVALEER");
      shownVersion = about->findChild<QLabel*>("lblVersion")->text();
      // The label may be missing or merely hidden when there is no address; both leave linkShown
      // false.
      if (QLabel* link = about->findChild<QLabel*>("lHLink")) {
        linkShown = link->isVisible();
        shownLink = link->text();
        // The click lands 4 pixels from the left edge, on the text itself, since a label can be
        // wider than its link and only the link's text reacts.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
      }
      // Ends the dialog's event loop; without this click the trigger would never return.
      QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    view.action("mnuHelpAbout")->trigger();
    EXPECT_EQ(shownVersion, "Version " + version);
    EXPECT_EQ(linkShown, !site.empty()) << site;
    // Every string contains the empty one, so with no address this line decides nothing and the
    // checks on linkShown and opened carry the case.
    EXPECT_TRUE(shownLink.contains(QString::fromStdString(site))) << shownLink.toStdString();
    EXPECT_EQ(opened, site.empty() ? 0 : 1) << site;
  }
}

// Every toolbar button carries a caption under its picture, and the help panel opens wide
// enough to read a topic.
TEST_F(MainView, ToolbarButtonsHaveCaptionsAndTheHelpPanelIsReadable) {
  WithHelpPanel w(root);
  frmMainView& view = w.view;
  frmHelpDockPanelView* panel = w.panel;
  view.resize(1024, 700);
  view.show();
  // The dock gets its real width only once the window is laid out, so the width is measured after
  // the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  for (const char* band : {"MainToolbar", "BrvrecToolbar", "QuarventToolbar"})
    for (QAction* a : view.toolbar(band)->actions()) {
      if (a->isSeparator()) continue;
      EXPECT_FALSE(a->text().isEmpty()) << band << " " << a->toolTip().toStdString();
    }
  // The limit follows the font: with an average character of 7 pixels the panel must be at least
  // 350 pixels wide.
  EXPECT_GE(panel->width(), panel->fontMetrics().averageCharWidth() * 50);
}

TEST_F(MainView, ErrorStripShowsAndItsCloseImageForgetsTheWindow) {
  ScriptedPrompter prompter;
  frmMainView view;
  // The strip and its dock are made here, so this has to come before errorStrip() is dereferenced
  // and before pbBase is looked up.
  view.createErrorStrip(prompter);
  view.show();
  auto* base = view.findChild<QDockWidget*>("pbBase");
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->isVisible());

  NoCatalogue cat;
  frmPelmora win(prompter, cat);
  ErrorListStrip& strip = *view.errorStrip();
  strip.SetErrListForm(&win);
  strip.SetStripTitle("Project: P1");
  strip.SetStripVisible(true);
  EXPECT_TRUE(base->isVisible());
  EXPECT_EQ(view.findChild<QLabel*>("lPrjname")->text(), "Project: P1");

  // The list shows its messages only, and is read, not edited.
  auto* list = view.findChild<WorkbookView*>("bkError");
  ASSERT_NE(list, nullptr);
  QApplication::processEvents();
  // Column 1 has to start at the right edge or beyond, give or take 8 pixels: in a viewport 600
  // wide, at 592 or more.
  EXPECT_GE(list->columnViewportPosition(1), list->viewport()->width() - 8) << "the numbers lie out of view";
  const QModelIndex message = list->model()->index(0, 0);
  const QPoint at = list->visualRect(message).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // an item view takes a double click after a press
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(list->indexWidget(message), nullptr) << "a double click opens no editor";

  // Closing does two things: it hides the dock and drops the strip's pointer to the project
  // window, so the strip no longer refers to win.
  view.findChild<QToolButton*>("cbCloseErr")->click();
  EXPECT_FALSE(base->isVisible());
  EXPECT_EQ(strip.ErrListForm(), nullptr);
}

TEST(SortTableView, ListsFollowTheChoiceAndOkWaitsForAKey) {
  dlgSortTblView dialog({"ELEV ft", "AZIM deg", "GUY TYPE"});
  auto* cols = dialog.findChild<QListWidget*>("lbCols");
  auto* keys = dialog.findChild<QListWidget*>("lbKeys");
  QPushButton *ok = nullptr, *toKey = nullptr;
  // The buttons are told apart by caption, so changing "OK" or ">>" in the dialog leaves a pointer
  // null and stops the test at the assertion below.
  for (auto* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == "OK") ok = b;
    if (b->text() == ">>") toKey = b;
  }
  ASSERT_TRUE(cols && keys && ok && toKey);
  EXPECT_EQ(cols->item(1)->text(), "AZIM deg");  // in column order
  EXPECT_FALSE(ok->isEnabled());
  cols->setCurrentRow(2);  // GUY TYPE
  toKey->click();
  EXPECT_TRUE(ok->isEnabled());
  ASSERT_EQ(keys->count(), 1);
  EXPECT_EQ(keys->item(0)->text(), "GUY TYPE");
  EXPECT_EQ(cols->currentRow(), 1);  // the removed entry was last
  // The answer counts columns from 1 while the list counts rows from 0: row 2, "GUY TYPE", comes
  // back as 3.
  EXPECT_EQ(dialog.choice().Answer().keys, std::vector<std::int32_t>{3});
}

TEST(SortTableView, EveryCaptionIsShownWhole) {
  dlgSortTblView dialog({"Col1", "Col2", "Col10"});
  dialog.show();
  // Widths mean something only after the layout has run, hence the show and the event pass before
  // measuring.
  QApplication::processEvents();
  // Searching by the base class takes in the direction choices together with the push buttons.
  const auto controls = dialog.findChildren<QAbstractButton*>();
  ASSERT_EQ(controls.size(), 6);  // >>, <<, the two directions, OK, Cancel
  for (const QAbstractButton* b : controls)
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}
