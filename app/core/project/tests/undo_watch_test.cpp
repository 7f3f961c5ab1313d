// The undo watches of several project windows: a write reaches the watch of the window that owns
// the workbook and no other, whatever load cases the window has added, inserted or removed.
#include "table_undo.h"

#include "command_gate.h"
#include "find_tables.h"
#include "load_case_project.h"
#include "scripted_table_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A project window of load cases with its watch, as the main window makes one.
struct WatchedProject {
  explicit WatchedProject(std::int32_t loadCases) {
    project.AddLoadCases(loadCases);
    project.BuildTree();
  }
  frmPelmora& win() { return project.win; }
  LoadCaseProject project;
  Workbook* commentGrid = &project.win.bkGenTbls;
  ScriptedTableHost host{commentGrid};
  TableUndoWatch watch{project.win, host};
};

std::string windKey(std::int16_t n) { return UndoBufferKey(n, "WIND LOADING"); }

// A user's request writing a data cell of the sheet: a value the cell has never held.
void writeData(Workbook& book, std::int32_t sheet) {
  static double next = 1000;
  CommandGate::CountRequest();
  book.SetNumberSRC(sheet, book.FixedRowsOf(sheet) + 1, 1, ++next);
}

// Each buffer's snapshots, position, request and mark.
using BufferStates = std::vector<std::tuple<std::string, std::int32_t, std::int32_t, std::optional<std::uint64_t>, bool>>;
BufferStates statesOf(const frmPelmora& win) {
  BufferStates states;
  win.UndoBuffers.ForEach([&](const std::string& key, clsUndoBuffer& b) {
    states.emplace_back(key, b.Count(), b.Position(), b.StepRequest(), b.Changed());
  });
  return states;
}

// Every table workbook the window owns reaches its watch: a write into each load case's first
// table, of a buffer made afresh, takes a snapshot; the other windows' buffers stay as they were.
void expectEveryBookWatched(WatchedProject& own, std::vector<WatchedProject*> others, const std::string& after) {
  for (std::int16_t n = 1; n <= own.win().PrjNOfLC; ++n) {
    Workbook& book = own.win().bvLCTbls[static_cast<std::size_t>(n - 1)];
    own.win().UndoBuffers.Remove(book.SheetName(2));
    const auto buffer = own.win().UndoBuffers.item(book.SheetName(2));
    std::vector<BufferStates> before;
    for (WatchedProject* other : others) before.push_back(statesOf(other->win()));
    writeData(book, 2);
    EXPECT_EQ(buffer->Count(), 1) << after << ": load case " << n << " is not watched by its window";
    for (std::size_t k = 0; k < others.size(); ++k)
      EXPECT_EQ(statesOf(others[k]->win()), before[k]) << after << ": load case " << n << " reached window " << k;
  }
  own.win().UndoBuffers.Remove(UndoBufferKey(0, "HILL INFORMATION"));
  const auto general = own.win().UndoBuffers.item(UndoBufferKey(0, "HILL INFORMATION"));
  writeData(own.win().bvGenTbls, FindTblInWBook(own.win().bvGenTbls, "HILL INFORMATION"));
  EXPECT_EQ(general->Count(), 1) << after << ": the project-wide tables are not watched";
}

TEST(UndoWatch, AWriteInOneWindowLeavesTheOtherWindowsBuffersAndStepsUntouched) {
  // The same tables under the same sheet names in each window.
  WatchedProject a(2), b(2), c(2);
  for (WatchedProject* p : {&a, &b, &c}) {
    SelectUndoBuffer(p->win(), p->host, windKey(1));
    writeData(p->win().bvLCTbls[0], 2);
    ASSERT_EQ(p->win().clsUndo->Count(), 1);
  }
  const BufferStates b0 = statesOf(b.win()), c0 = statesOf(c.win());
  const bool bOffersUndo = b.host.enabled("mnuEditUnDo");

  writeData(a.win().bvLCTbls[0], 2);
  a.win().bkLCTbls.Attach(a.win().bvLCTbls[0].Handle());
  a.win().bkLCTbls.SetSheet(2);
  a.win().bkLCTbls.SetNumberRC(a.win().bkLCTbls.FixedRows() + 2, 1, 5);  // through a grid of A's

  EXPECT_EQ(a.win().clsUndo->Count(), 2) << "A's own write is a step of A's";
  EXPECT_EQ(statesOf(b.win()), b0);
  EXPECT_EQ(statesOf(c.win()), c0);
  EXPECT_EQ(b.host.enabled("mnuEditUnDo"), bOffersUndo) << "B's Undo offers nothing new";
  UnDo(b.win(), b.host);
  EXPECT_EQ(a.win().bvLCTbls[0].NumberRC(a.win().bvLCTbls[0].FixedRowsOf(2) + 2, 1), 5) << "B's Undo leaves A's table";
}

TEST(UndoWatch, EveryTableWorkbookAWindowOwnsReachesItsWatchAndNoOther) {
  WatchedProject a(3), b(3);
  expectEveryBookWatched(a, {&b}, "the load cases added");
  struct Change {
    const char* what;
    std::function<bool(frmPelmora&)> make;
  };
  const Change changes[] = {
      {"a load case inserted", [](frmPelmora& w) { return w.InsertLoadCase(2); }},
      {"a copy inserted", [](frmPelmora& w) { return w.CopyInsertLoadCase(1); }},
      {"a load case appended",
       [](frmPelmora& w) { return w.AddLoadCaseToPrj(w.PrjNOfLC + 1, w.prjStandard, w.PrjTowerType, w.prjUnits); }},
      {"a load case deleted", [](frmPelmora& w) { return w.DelLoadCaseFromPrj(2); }},
      {"the first deleted", [](frmPelmora& w) { return w.DelLoadCaseFromPrj(1); }},
  };
  for (const Change& change : changes) {
    ASSERT_TRUE(change.make(a.win())) << change.what;
    expectEveryBookWatched(a, {&b}, change.what);
    expectEveryBookWatched(b, {&a}, std::string("B, after A's ") + change.what);
  }
  // Down to none and up again: the one entry the window keeps becomes load case 1 anew.
  while (a.win().PrjNOfLC > 0) ASSERT_TRUE(a.win().DelLoadCaseFromPrj(a.win().PrjNOfLC));
  ASSERT_TRUE(a.win().AddLoadCaseToPrj(1, a.win().prjStandard, a.win().PrjTowerType, a.win().prjUnits));
  expectEveryBookWatched(a, {&b}, "the last deleted and one added");
}

// A workbook that leaves the window (its load case deleted) while a grid still shows it is none of
// the window's tables any more: a write into it takes no step.
TEST(UndoWatch, AWorkbookThatLeftTheWindowIsNoLongerWatched) {
  WatchedProject a(2);
  Workbook left;
  left.Attach(a.win().bvLCTbls[1].Handle());
  ASSERT_TRUE(a.win().DelLoadCaseFromPrj(2));
  const auto buffer = a.win().UndoBuffers.item(windKey(2));
  writeData(left, 2);
  EXPECT_EQ(buffer->Count(), 0);
  EXPECT_EQ(left.ChangeListener(), nullptr);
}

}  // namespace
