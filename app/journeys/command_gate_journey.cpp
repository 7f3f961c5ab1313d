// Commands that come while another runs, as a timer or a posted event brings them while the
// running one lets events run to paint its progress: they are refused with a word in the status
// bar, the running one goes on to its end with its data, and the autosave's tick waits for it.
#include "guyed_mast.h"

#include "autosave.h"
#include "command_gate.h"
#include "main_view.h"
#include "main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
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

}  // namespace

TEST(CommandGateJourney, ACommandAskedWhileAnotherRunsIsRefusedAndTheRunningOneEndsWithItsData) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast G");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;

  // Undo of a typed guy type, with a paste asked from a timer while the undo restores the table.
  ASSERT_NE(j.PickNode(win, "GUY GEOMETRY"), nullptr);
  WorkbookView* guys = j.ShownGrid(win);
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
