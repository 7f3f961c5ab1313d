#include "table_undo.h"

#include "add_record.h"
#include "cell_marker.h"
#include "command_gate.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"
#include "table_sheet_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

struct Undo : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook* commentGrid = &win.bkGenTbls;
  ScriptedTableHost host{commentGrid};

  // "GUY GEOMETRY" on the project-wide grid, column 1 of row 4 holding v.
  void SetUp() override {
    addTableSheet(win.bvGenTbls, "GUY GEOMETRY", 0);
    win.bkGenTbls.SetSheet(2);
    set(1);
    SelectUndoBuffer(win, host, UndoBufferKey(0, "GUY GEOMETRY"));
  }
  void set(double v) { win.bkGenTbls.SetNumberRC(4, 1, v); }
  double cell() const { return win.bkGenTbls.NumberRC(4, 1); }
};

// The event loop of a test: what the program posts to it waits until runPosted.
struct PostedUndo : Undo {
  std::vector<std::function<void()>> posted;
  PostedUndo() {
    CommandGate::SetPoster([this](std::function<void()> action) { posted.push_back(std::move(action)); });
  }
  ~PostedUndo() override { CommandGate::SetPoster(nullptr); }
  void runPosted() {
    for (auto& action : std::exchange(posted, {})) action();
  }
  // A request that writes 2, and a second that takes it back: the table at its first state again.
  void ChangeAndUndo() {
    CommandGate::CountRequest();
    set(2);
    CommandGate::CountRequest();
    UnDo(win, host);
  }
};

TEST_F(Undo, SnapshotsEditsUndoAndRedoInSequence) {
  AddDataToUndoBuffer(win, host);  // S0
  set(2);
  AddDataToUndoBuffer(win, host);  // S1
  set(3);                          // E2
  win.Flags.WasSaved = true;

  UnDo(win, host);  // E2 stored as S2, S1 back
  EXPECT_EQ(win.clsUndo->Count(), 3);
  EXPECT_EQ(win.clsUndo->Position(), 2);
  EXPECT_EQ(cell(), 2);
  EXPECT_TRUE(host.enabled("mnuEditUnDo"));
  EXPECT_TRUE(host.enabled("mnuEditReDo"));
  EXPECT_FALSE(win.Flags.WasSaved);  // a restore clears the table first

  UnDo(win, host);
  EXPECT_EQ(cell(), 1);
  EXPECT_FALSE(host.enabled("mnuEditUnDo"));
  EXPECT_FALSE(host.enabled("cMainToolbar.undo"));
  EXPECT_TRUE(host.enabled("cMainToolbar.redo"));
  UnDo(win, host);  // nothing below position 1
  EXPECT_EQ(win.clsUndo->Position(), 1);

  ReDo(win, host);
  EXPECT_EQ(cell(), 2);
  ReDo(win, host);
  EXPECT_EQ(cell(), 3);
  EXPECT_FALSE(host.enabled("mnuEditReDo"));
  ReDo(win, host);
  EXPECT_EQ(win.clsUndo->Position(), 3);

  // Every restored cell went through the end-of-edit handling, under the wait dialog.
  EXPECT_EQ(host.endEdits.size(), 4u * 3 * 4);
  EXPECT_FALSE(host.wait.isOpen());
  ASSERT_FALSE(host.wait.repaints().empty());
  EXPECT_EQ(host.wait.repaints().back().message, "Processing UnDo/ReDo. Please wait...");
}

TEST_F(Undo, ANewEditDropsTheRedoStates) {
  AddDataToUndoBuffer(win, host);
  set(2);
  AddDataToUndoBuffer(win, host);
  set(3);
  UnDo(win, host);
  UnDo(win, host);
  set(7);
  AddDataToUndoBuffer(win, host);
  EXPECT_EQ(win.clsUndo->Count(), 2);
  EXPECT_FALSE(host.enabled("mnuEditReDo"));
  ReDo(win, host);
  EXPECT_EQ(cell(), 7);
}

// An undo in another table between two edits of the first and its undo: the first table's last
// edit is stored before its undo, so that its redo brings it back.
TEST_F(Undo, AnUndoInAnotherTableKeepsThisTablesLastEdit) {
  addTableSheet(win.bvGenTbls, "GUY INITIAL TENSION", 0);
  auto show = [&](std::int32_t sheet, std::string_view title) {
    win.bkGenTbls.SetSheet(sheet);
    SelectUndoBuffer(win, host, UndoBufferKey(0, title));
  };
  show(2, "GUY GEOMETRY");
  AddDataToUndoBuffer(win, host);  // S0: 1
  set(2);
  AddDataToUndoBuffer(win, host);  // S1: 2
  set(3);                          // the last edit, in no snapshot yet

  show(3, "GUY INITIAL TENSION");
  AddDataToUndoBuffer(win, host);
  set(50);
  UnDo(win, host);
  ASSERT_EQ(cell(), 0) << "the other table's edit is undone";

  show(2, "GUY GEOMETRY");
  ASSERT_EQ(cell(), 3);
  UnDo(win, host);
  EXPECT_EQ(cell(), 2) << "one edit back";
  UnDo(win, host);
  EXPECT_EQ(cell(), 1);
  ReDo(win, host);
  EXPECT_EQ(cell(), 2);
  ReDo(win, host);
  EXPECT_EQ(cell(), 3) << "the last edit is back";
  EXPECT_FALSE(host.enabled("mnuEditReDo"));
}

TEST_F(Undo, CommentRowsOfTheSplitPaneComeBackWithTheirLook) {
  win.LastClicked = 2;
  win.bkGenSplit.Attach(win.bvGenTbls.Handle());
  win.bkGenSplit.SetSheet(2);
  commentGrid = &win.bkGenSplit;
  win.bkGenSplit.SetSelection(5, 1, 5, 4);
  win.bkGenSplit.SetFont(FontChange{.Color = WorkbookColor::Comment});
  win.bkGenSplit.SetRow(4);
  AddDataToUndoBuffer(win, host);
  EXPECT_EQ(win.clsUndo->Item(1).CommentedRows, (std::vector<std::int32_t>{0, 5}));
  EXPECT_EQ(win.bkGenSplit.Row(), 4);  // reading the marks leaves the grid's cell

  win.bkGenSplit.SetSelection(5, 1, 5, 4);
  win.bkGenSplit.SetFont(FontChange{.Color = WorkbookColor::Black});
  UnDo(win, host);
  EXPECT_EQ(win.bkGenSplit.FormatRC(5, 1).Font.Color, WorkbookColor::Comment);
  EXPECT_EQ(win.bkGenSplit.FormatRC(5, 1).Fill.Pattern, 1);
  EXPECT_NE(win.bkGenSplit.FormatRC(4, 1).Font.Color, WorkbookColor::Comment);
}

// A row's picture list lives in its pictures cell's validation rule, not in a value: a state keeps
// it, and Undo and Redo give it back with its marker, and the comment its look.
TEST_F(Undo, ARowsPicturesAndItsCommentsLookComeBackWithEachState) {
  TblInfo guyGeometry;
  guyGeometry.Title = "GUY GEOMETRY";
  guyGeometry.HasAttachCol = true;
  win.TblInfoList.push_back(guyGeometry);
  Workbook& grid = win.bkGenTbls;
  const auto attach = [&](std::string_view pictures) {
    grid.SetSelection(4, 3, 4, 3);
    grid.SetValidationRule("1", pictures);
    General::SetCellMarker(prompter, grid, true);
  };
  attach("mast.jpg|base.png");
  grid.SetTextRC(4, 4, "REPAINTED");
  FormatCommentCells(grid, 4, 4, 4);
  grid.SetRow(4);
  AddDataToUndoBuffer(win, host);
  ASSERT_EQ(win.clsUndo->Item(1).RowPictures, (std::vector<std::pair<std::int32_t, std::string>>{{4, "mast.jpg|base.png"}}));

  const auto expectRow = [&](std::string_view pictures, const char* what) {
    const CellValidation* note = grid.ValidationRC(4, 3);
    ASSERT_NE(note, nullptr) << what;
    EXPECT_EQ(note->Text, pictures) << what;
    EXPECT_EQ(grid.FormatRC(4, 3).Fill.Pattern, General::kAttachedTextPattern) << what;
    EXPECT_TRUE(grid.FormatRC(4, 4).Font.Italic) << what;
    EXPECT_EQ(grid.FormatRC(4, 4).Font.Color, WorkbookColor::Comment) << what;
    EXPECT_EQ(grid.TextRC(4, 4), "REPAINTED") << what;
  };
  set(12);
  UnDo(win, host);
  ASSERT_EQ(cell(), 1);
  expectRow("mast.jpg|base.png", "after the Undo");
  ReDo(win, host);
  ASSERT_EQ(cell(), 12);
  expectRow("mast.jpg|base.png", "after the Redo");

  // A new picture list alone is a state of its own, and Undo takes it back.
  attach("tower.jpg");
  AddDataToUndoBuffer(win, host);
  EXPECT_EQ(win.clsUndo->Count(), 3);
  UnDo(win, host);
  expectRow("mast.jpg|base.png", "the new list taken back");
  EXPECT_EQ(grid.ValidationRC(5, 3), nullptr) << "no row gains a list";
}

TEST_F(Undo, BuffersArePerSheetAndNeverRestoreAnotherTable) {
  win.PrjNOfLC = 2;
  win.bvLCTbls.resize(2);
  for (std::int16_t lc = 1; lc <= 2; ++lc) {
    Workbook& book = win.bvLCTbls[static_cast<std::size_t>(lc - 1)];
    addTableSheet(book, "LOAD_C" + std::to_string(lc) + "*WIND LOADING", 0);
    book.SetNumberRC(4, 1, lc * 10);
  }
  win.tclMain.Tab = 1;
  win.PrjCurLoadC = 1;
  win.bkLCTbls.Attach(win.bvLCTbls[0].Handle());
  win.bkLCTbls.SetSheet(2);
  SelectUndoBuffer(win, host, UndoBufferKey(1, "WIND LOADING"));
  AddDataToUndoBuffer(win, host);
  win.bkLCTbls.SetNumberRC(4, 1, 11);

  // Load case 2 on screen while the tree still selects load case 1's table.
  win.PrjCurLoadC = 2;
  win.bkLCTbls.Attach(win.bvLCTbls[1].Handle());
  win.bkLCTbls.SetSheet(2);
  UnDo(win, host);
  EXPECT_EQ(win.bvLCTbls[1].NumberRC(4, 1), 20);
  EXPECT_EQ(win.UndoBuffers.item("LOAD_C1*WIND LOADING")->Count(), 1);
  SelectUndoBuffer(win, host, UndoBufferKey(2, "WIND LOADING"));
  UnDo(win, host);
  EXPECT_EQ(win.bvLCTbls[1].NumberRC(4, 1), 20);
  EXPECT_EQ(win.bvLCTbls[0].NumberRC(4, 1), 11);
}

// With the window's watch: each request's changes of the table are one step, a status written into
// a heading row is none, and a change after the undos drops what Redo would have put back.
TEST_F(Undo, EveryRequestsChangesAreOneStepAndRedoNeverWritesOverANewerOne) {
  TableUndoWatch watch(win, host);
  CommandGate::CountRequest();
  set(2);
  CommandGate::CountRequest();
  set(3);
  win.bkGenTbls.SetNumberRC(4, 2, 7);  // the same request
  CommandGate::CountRequest();
  win.bkGenTbls.SetNumberRC(2, 4, -1);  // the check's status, above the data
  set(3);                               // the value it holds: no change
  EXPECT_EQ(win.clsUndo->Count(), 2);

  struct Step {
    void (*press)(frmPelmora&, TableCommandHost&);
    double cell, beside;
    const char* what;
  };
  const Step back[] = {{UnDo, 2, 0, "the second request taken back, both its cells"},
                       {UnDo, 1, 0, "the first"},
                       {UnDo, 1, 0, "nothing below the first state"}};
  for (const Step& step : back) {
    step.press(win, host);
    EXPECT_EQ(cell(), step.cell) << step.what;
    EXPECT_EQ(win.bkGenTbls.NumberRC(4, 2), step.beside) << step.what;
  }
  EXPECT_TRUE(host.enabled("mnuEditReDo"));
  CommandGate::CountRequest();
  set(9);
  EXPECT_FALSE(host.enabled("mnuEditReDo")) << "nothing to put back over the 9";
  const Step after[] = {{ReDo, 9, 0, "the redo keeps the 9"}, {UnDo, 1, 0, "the 9 taken back"},
                        {ReDo, 9, 0, "and put back"}};
  for (const Step& step : after) {
    step.press(win, host);
    EXPECT_EQ(cell(), step.cell) << step.what;
  }
}

// At the first state, after an Undo to it: a change is offered for Undo and taken back; a write of
// the values the table holds (a block written again) offers Undo only until the write is seen, once
// its event is done, to have changed nothing.
TEST_F(PostedUndo, AtTheFirstStateUndoIsOfferedExactlyForAChange) {
  {
    TableUndoWatch watch(win, host);
    ChangeAndUndo();
    ASSERT_EQ(cell(), 1);
    ASSERT_FALSE(host.enabled("mnuEditUnDo"));

    CommandGate::CountRequest();
    set(7);
    runPosted();
    EXPECT_TRUE(host.enabled("mnuEditUnDo")) << "the 7 can be taken back";
    EXPECT_FALSE(host.enabled("mnuEditReDo"));
    UnDo(win, host);
    EXPECT_EQ(cell(), 1) << "the 7 taken back";
    EXPECT_FALSE(host.enabled("mnuEditUnDo"));

    CommandGate::CountRequest();
    const std::int32_t sheet = win.bkGenTbls.Sheet();
    win.bkGenTbls.SetBlock(sheet, 4, 1, win.bkGenTbls.GetBlock(sheet, 4, 1, 4, 3));
    runPosted();
    EXPECT_FALSE(host.enabled("mnuEditUnDo")) << "the block written again changed nothing";
    EXPECT_EQ(win.clsUndo->Position(), 1);

    // A posted check that comes after the window's watch has gone does nothing.
    CommandGate::CountRequest();
    set(8);
  }
  runPosted();
}

// A request that writes, shows a box (whose events run) and writes the old value back has changed
// nothing: after it, Redo is offered again and puts the step back.
TEST_F(PostedUndo, ARequestThatTakesItsWriteBackKeepsRedo) {
  {
    TableUndoWatch watch(win, host);
    ChangeAndUndo();
    ASSERT_EQ(cell(), 1);
    ASSERT_TRUE(host.enabled("mnuEditReDo"));
    CommandGate::CountRequest();
    CommandGate::Run("mnuEditPaste_Click", [&] {
      set(7);
      runPosted();  // the refusal's box
      set(1);
    });
    runPosted();
    EXPECT_TRUE(host.enabled("mnuEditReDo"));
    CommandGate::CountRequest();
    ReDo(win, host);
    EXPECT_EQ(cell(), 2);
  }
}

// Without the watch (a change it cannot see): Redo keeps the table on screen that differs from
// the undone state, and Undo after it steps back from there.
TEST_F(Undo, RedoKeepsAChangeMadeAfterTheUndo) {
  AddDataToUndoBuffer(win, host);
  set(2);
  UnDo(win, host);
  ASSERT_EQ(cell(), 1);
  set(5);
  ReDo(win, host);
  EXPECT_EQ(cell(), 5);
  EXPECT_FALSE(host.enabled("mnuEditReDo"));
  UnDo(win, host);
  EXPECT_EQ(cell(), 1);
}

TEST_F(Undo, SnapshotWithoutASelectedBufferIsDropped) {
  win.clsUndo.reset();
  AddDataToUndoBuffer(win, host);
  EXPECT_EQ(win.UndoBuffers.item("GUY GEOMETRY")->Count(), 0);
  UnDo(win, host);
  EXPECT_EQ(cell(), 1);
}

TEST_F(Undo, ClearingAndRenumberingKeepTheBuffersTrue) {
  AddDataToUndoBuffer(win, host);
  win.UndoBuffers.item("LOAD_C2*WIND LOADING")->Add(clsTblData{});
  ClearUndoBuffers(win);
  EXPECT_EQ(win.clsUndo->Count(), 0);

  SelectUndoBuffer(win, host, "LOAD_C2*WIND LOADING");
  const auto selected = win.clsUndo;
  RenumberUndoBuffers(win, [](std::int16_t n) -> std::int16_t { return n + 1; });  // a load case inserted before
  EXPECT_EQ(win.clsUndo, selected);
  EXPECT_EQ(selected->SheetName(), "LOAD_C3*WIND LOADING");
  RenumberUndoBuffers(win, [](std::int16_t n) -> std::int16_t { return n == 3 ? 0 : n; });  // removed
  EXPECT_EQ(win.clsUndo, nullptr);
  EXPECT_TRUE(win.UndoBuffers.Exists("GUY GEOMETRY"));
}

TEST(UndoToolbar, TheInspectionEditionsFollowTheirOwnToolbar) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue(1);
  frmPelmora win{prompter, catalogue};
  Workbook* grid = &win.bkGenTbls;
  ScriptedTableHost host{grid};
  clsUndo_UndoEnabled(win, host, true);
  clsUndo_RedoEnabled(win, host, false);
  EXPECT_TRUE(host.enabled("cBrvrecToolbar.undo"));
  EXPECT_FALSE(host.enabled("cBrvrecToolbar.redo"));
  EXPECT_TRUE(host.enabled("mnuEditUnDo"));
}

}  // namespace
