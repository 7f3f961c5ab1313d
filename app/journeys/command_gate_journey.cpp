// Commands that come while another runs, as a timer or a posted event brings them while the
// running one lets events run to paint its progress: they are refused with a word in the status
// bar, the running one goes on to its end with its data, and the autosave's tick waits for it.
// The wait for an outside program paints the windows and refuses the keys given meanwhile.
#include "guyed_mast.h"

#include "autosave.h"
#include "command_gate.h"
#include "file_test.h"
#include "main_view.h"
#include "main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// What the timer or the posted event does while the command runs: the menu item chosen (found
// busy or not).
struct Inside {
  bool fromTimer;
  bool foundBusy = false;
  bool offered = false;
};

void Arrange(Journey& j, Inside& inside, const QString& item, QTimer& timer) {
  const auto choose = [&j, &inside, item] {
    QAction* action = j.view().action(item);
    inside.offered = action->isEnabled() && action->isVisible();
    inside.foundBusy = CommandGate::Busy();
    action->trigger();
  };
  if (inside.fromTimer) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &j.view(), choose);
    timer.start(0);
  } else {
    QMetaObject::invokeMethod(&j.view(), choose, Qt::QueuedConnection);
  }
}

QString StatusText(Journey& j) { return j.view().statusBar()->currentMessage(); }

// The guy table shown in the window's grid: the grid, or none.
WorkbookView* ShowGuys(Journey& j, frmPelmora& win) {
  if (!j.PickNode(win, "GUY GEOMETRY")) return nullptr;
  return j.ShownGrid(win);
}

}  // namespace

TEST(CommandGateJourney, ACommandAskedWhileAnotherRunsIsRefusedAndTheRunningOneEndsWithItsData) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast G");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;

  // Undo of a typed guy type, with a paste asked from a timer while the undo restores the table.
  WorkbookView* guys = ShowGuys(j, win);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys);
  const QString typed = Journey::CellText(*guys, row, 3);
  Journey::TypeIntoCell(*guys, row, 3, "EHX");
  ASSERT_EQ(Journey::CellText(*guys, row, 3), "EHX");
  QApplication::clipboard()->setText("PASTED");
  {
    Inside inside{true};
    QTimer timer;
    Arrange(j, inside, "mnuEditPaste", timer);
    const std::size_t at = j.Mark();
    j.RunMenu("mnuEditUnDo");
    EXPECT_TRUE(inside.offered && inside.foundBusy) << "the paste did not come while the undo ran";
    EXPECT_EQ(StatusText(j).toStdString(), kCommandRunningText);
    EXPECT_TRUE(j.ToldSince(at).empty());
    QApplication::processEvents();
    guys = j.ShownGrid(win);
    ASSERT_NE(guys, nullptr);
    EXPECT_EQ(Journey::CellText(*guys, row, 3), typed) << "the undo's table is not the one before the typing";
  }

  // Check Data, with a new load case asked by a posted event while the check goes through the load
  // cases: no load case is added, and the check lists what it found.
  const std::int16_t loadCases = win.PrjNOfLC;
  {
    Inside inside{false};
    QTimer unused;
    Arrange(j, inside, "mnuToolsAddLC", unused);
    j.RunMenu("mnuCheckData");
    EXPECT_TRUE(inside.offered && inside.foundBusy) << "the new load case was not asked while the check ran";
    QApplication::processEvents();
    EXPECT_EQ(win.PrjNOfLC, loadCases);
    EXPECT_EQ(win.bvLCTbls.size(), static_cast<std::size_t>(loadCases));
    auto* strip = j.view().findChild<QDockWidget*>("pbBase");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_GT(j.view().errorStrip()->bkError.MaxRow(), 0);
  }

  // The autosave's tick, due while Check Data runs, writes its copy once the check is over.
  j.RunMenu("mnuFileSave");
  const fs::path copies = j.root() / "Masts" / "Mast G";
  const auto copyCount = [&] {
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(copies, ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  };
  const int before = copyCount();
  QTimer* tick = j.AutoSaveTick();
  ASSERT_NE(tick, nullptr);
  tick->setInterval(0);
  bool tickedDuring = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] { tickedDuring = tickedDuring || copyCount() != before; });
  watch.start(0);
  j.RunMenu("mnuCheckData");
  tick->setInterval(AutoSaveTimer::Interval);
  watch.stop();
  EXPECT_FALSE(tickedDuring) << "the autosave ran inside the check";
  EXPECT_EQ(copyCount(), before);
  EXPECT_TRUE(Journey::WaitUntil([&] { return copyCount() == before + 1; })) << "no autosave copy after the check";
}

TEST(CommandGateJourney, TheInspectionReportsCheckEndsWithItsListWhenANewLoadCaseIsAskedInsideIt) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 11", 1, 0);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  const std::int16_t loadCases = win.PrjNOfLC;
  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(button, nullptr);
  Inside inside{false};
  QTimer unused;
  Arrange(j, inside, "mnuToolsAddLC", unused);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone());
  EXPECT_TRUE(inside.offered && inside.foundBusy) << "the new load case was not asked while the check ran";
  QApplication::processEvents();
  EXPECT_EQ(win.PrjNOfLC, loadCases);
  EXPECT_EQ(win.bvLCTbls.size(), static_cast<std::size_t>(loadCases));
  // The check read every load case's tables and told what it found, as without the request.
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Errors In The Data. BREVANTHOLE Report Generation Failed."});
}

namespace {

// What the window system shows of the widget: its part of its window's picture on the screen,
// as the window's paints left it.
QImage OnScreen(QWidget& widget) {
  QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, QPoint(0, 0));
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The widget as it draws itself now.
QImage Drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels of another colour than the first one: the ink of a text on a plain ground.
int Ink(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != image.pixel(0, 0);
  return n;
}

}  // namespace

// Calculate Loads with a loads program that runs until the journey has looked: the progress window
// and the main window paint while it runs, the timers tick, and a key, a shortcut and a second
// command given then are refused with the status bar's word; the run then ends as it would.
TEST(CommandGateJourney, TheWaitForTheLoadsProgramPaintsTheWindowsAndRefusesWhatIsAsked) {
  Journey j("TORVALEER", {"pelmo"});
  frmPelmora* win = CheckedGuyedMast(j, j.root() / "Masts", "Mast W");
  ASSERT_NE(win, nullptr);
  WorkbookView* guys = ShowGuys(j, *win);
  ASSERT_NE(guys, nullptr);
  // The cell the key would land in.
  const QString typed = Journey::CellText(*guys, Journey::FirstDataRow(*guys), 4);

  const fs::path go = j.root() / "go";
  j.ScriptStandIn("await " + go.native() + " 8000\nerrlog\nend\noutput\nLOADS OF MAST W\nend\n");
  const auto programRuns = [&] { return fs::exists(j.userFolder() / "STANDIN.SEEN") && !fs::exists(go); };

  // The journey's look, step by step from a timer while the program runs.
  int step = 0;
  bool labelPainted = false, statusPainted = false, keyRefused = false, commandRefused = false;
  QString message;
  bool idleRan = false, toldAtIdle = false;
  std::size_t mark = j.Mark();
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!programRuns()) return;
    QStatusBar* bar = j.view().statusBar();
    switch (step) {
      case 0: {
        QDialog* progress = Journey::ProgressWindow();
        auto* label = progress ? progress->findChild<QLabel*>() : nullptr;
        if (!label || !progress->windowHandle() || !progress->windowHandle()->isExposed()) return;
        message = label->text();
        labelPainted = Ink(Drawn(*label)) > 20 && OnScreen(*label) == Drawn(*label);
        bar->clearMessage();
        ++step;
        return;
      }
      case 1:
        // A key typed into the grid, Ctrl+N for a new project, and a menu item chosen.
        QTest::keyClick(j.view().windowHandle(), Qt::Key_7);
        keyRefused = bar->currentMessage().toStdString() == kCommandRunningText;
        bar->clearMessage();
        QTest::keyClick(j.view().windowHandle(), Qt::Key_N, Qt::ControlModifier);
        keyRefused = keyRefused && bar->currentMessage().toStdString() == kCommandRunningText;
        bar->clearMessage();
        j.view().action("mnuCheckData")->trigger();
        commandRefused = bar->currentMessage().toStdString() == kCommandRunningText;
        // Work that waits for the command: it runs once the run has told its end.
        CommandGate::WhenIdle("journey", [&] {
          idleRan = true;
          toldAtIdle = !j.ToldSince(mark).empty();
        });
        ++step;
        return;
      default:
        // The word on the screen once the status bar has painted it.
        if (OnScreen(*bar) != Drawn(*bar) || Ink(OnScreen(*bar)) < 20) return;
        statusPainted = true;
        std::ofstream(go) << "seen";
    }
  });
  look.start();
  mark = j.Mark();
  j.RunMenu("mnuRunPelmora");
  look.stop();
  EXPECT_TRUE(fs::exists(go)) << "the journey did not see the program running (step " << step << ")";
  EXPECT_EQ(message, "Calculating loads,please wait...");
  EXPECT_TRUE(labelPainted) << "the progress window's message is not painted while the program runs";
  EXPECT_TRUE(keyRefused) << "a key given while the program runs is not refused with the word";
  EXPECT_TRUE(commandRefused) << "a command asked while the program runs is not refused with the word";
  EXPECT_TRUE(statusPainted) << "the main window's status bar does not paint while the program runs";
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Process Completed."});
  EXPECT_TRUE(win->Flags.LoadCalcIsOk);
  // What was refused did nothing: no new project dialog, the grid's cell as it was; what waited
  // ran once the run was over.
  QApplication::processEvents();
  EXPECT_TRUE(idleRan && toldAtIdle);
  EXPECT_EQ(Journey::CellText(*guys, Journey::FirstDataRow(*guys), 4), typed);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
