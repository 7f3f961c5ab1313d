#include "table_undo.h"

#include "add_record.h"
#include "cell_marker.h"
#include "editions.h"
#include "error_report.h"
#include "pelmora.h"
#include "row_commands.h"
#include "row_marks.h"
#include "sheet_names.h"
#include "table_command_host.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "wait_dialog.h"

#include "command_gate.h"

#include <algorithm>
#include <exception>
#include <variant>

namespace {

// A snapshot is being put back: its writes are no change of the user's.
int restoring = 0;

// The window's handlers of the selected buffer's events, while one of its members runs.
class WindowUndoEvents final : public UndoBufferEvents {
public:
  WindowUndoEvents(frmPelmora& win, TableCommandHost& host) : win_(win), host_(host) {}
  void Undo(const clsTblData& OldValue) override { ApplyUndoRedo(win_, host_, OldValue); }
  void ReDo(const clsTblData& NewValue) override { ApplyUndoRedo(win_, host_, NewValue); }
  void UndoEnabled(bool Enabled) override { clsUndo_UndoEnabled(win_, host_, Enabled); }
  void RedoEnabled(bool Enabled) override { clsUndo_RedoEnabled(win_, host_, Enabled); }

private:
  frmPelmora& win_;
  TableCommandHost& host_;
};

// Events of the buffer reach the window only while the buffer is the selected one.
class Handled {
public:
  Handled(frmPelmora& win, TableCommandHost& host, clsUndoBuffer& buffer)
      : events_(win, host), buffer_(buffer) {
    if (&buffer == win.clsUndo.get()) buffer_.SetEvents(&events_);
  }
  ~Handled() { buffer_.SetEvents(nullptr); }
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;

private:
  WindowUndoEvents events_;
  clsUndoBuffer& buffer_;
};

std::string shownSheet(const Workbook& grid) { return grid.SheetName(grid.Sheet()); }

// The column whose cells hold the rows' picture lists, in a table that has one; else 0.
std::int32_t picturesColumn(const frmPelmora& win, const Workbook& grid) {
  const bool attached = CommonFunctions::TblHasComments(General::GetTitleFromSheetName(shownSheet(grid)), win.TblInfoList);
  return attached ? grid.MaxCol() - 1 : 0;
}

// The data rows of the grid's sheet with its current cell, comment rows and picture lists.
clsTblData snapshotOf(const frmPelmora& win, const Workbook& grid) {
  const std::int32_t sheet = grid.Sheet();
  const std::int32_t first = grid.FixedRows() + 1, last = grid.MaxRow();
  clsTblData snapshot;
  if (last >= first) snapshot.TblData = grid.GetBlock(sheet, first, 1, last, grid.MaxCol());
  snapshot.Row = grid.Row();
  snapshot.col = grid.Col();
  snapshot.SheetName = shownSheet(grid);
  // A probe of its own reads the row marks, so that the grid keeps its current cell.
  Workbook probe = grid.SharedCursor();
  for (std::int32_t r = first; r <= last; ++r)
    if (mWorkspace::IsCommentedRow(probe, sheet, r, false)) snapshot.CommentedRows.push_back(r);
  if (const std::int32_t pictures = picturesColumn(win, grid); pictures > 0)
    for (std::int32_t r = first; r <= last; ++r)
      if (const CellValidation* note = grid.ValidationRC(r, pictures); note && !note->Text.empty())
        snapshot.RowPictures.emplace_back(r, note->Text);
  return snapshot;
}

// The rows of the block up to its last one holding anything: the blank rows below show nothing.
std::int32_t filledRows(const CellBlock& block) {
  for (std::int32_t r = block.Rows(); r >= 1; --r)
    for (std::int32_t c = 1; c <= block.Cols(); ++c)
      if (!std::holds_alternative<std::monostate>(block(r, c))) return r;
  return 0;
}

// Numbers that the project's file keeps as one (to single precision) are one value: a value read
// back from the file and the same value entered again are no change.
bool sameValue(const CellValue& a, const CellValue& b) {
  const double* x = std::get_if<double>(&a);
  const double* y = std::get_if<double>(&b);
  if (x && y) return static_cast<float>(*x) == static_cast<float>(*y);
  return a == b;
}

// Two states of a table the user cannot tell apart: the same cells, whatever blank rows follow.
bool sameTable(const clsTblData& a, const clsTblData& b) {
  if (a.CommentedRows != b.CommentedRows || a.RowPictures != b.RowPictures) return false;
  const CellBlock &x = a.TblData, &y = b.TblData;
  const std::int32_t rows = filledRows(x);
  if (rows != filledRows(y)) return false;
  static const CellValue kEmpty;
  const std::int32_t cols = std::max(x.Cols(), y.Cols());
  for (std::int32_t r = 1; r <= rows; ++r)
    for (std::int32_t c = 1; c <= cols; ++c)
      if (!sameValue(c <= x.Cols() ? x(r, c) : kEmpty, c <= y.Cols() ? y(r, c) : kEmpty)) return false;
  return true;
}

// The snapshot goes into the buffer unless the state at the position holds the same table, so
// that every step back shows a change.
void keep(frmPelmora& win, TableCommandHost& host, clsUndoBuffer& buffer, clsTblData snapshot) {
  Handled handled(win, host, buffer);
  buffer.SetStepRequest(CommandGate::Request());
  if (buffer.Position() > 0 && sameTable(buffer.Item(buffer.Position()), snapshot)) return;
  buffer.Add(std::move(snapshot));
}

// The table on screen differs from the state at the selected buffer's position: it is kept
// there, the redo states going, so that no step writes over it.
bool keepChangedScreen(frmPelmora& win, TableCommandHost& host) {
  Workbook* object = nullptr;
  clsTblData screen = snapshotOf(win, GetUndoGrid(win, object));
  clsUndoBuffer& buffer = *win.clsUndo;
  if (buffer.Position() > 0 && sameTable(buffer.Item(buffer.Position()), screen)) return false;
  keep(win, host, buffer, std::move(screen));
  return true;
}

// The table in the grid the cursor is in, when it is one of the window's tables: its buffer becomes
// the selected one, whichever pane or tree node shows it.
bool selectShown(frmPelmora& win, TableCommandHost& host) {
  Workbook* object = nullptr;
  const Workbook& grid = GetUndoGrid(win, object);
  const WorkbookHandle handle = grid.Handle();
  const bool table = handle == win.bvGenTbls.Handle() ||
                     std::any_of(win.bvLCTbls.begin(), win.bvLCTbls.end(),
                                 [handle](const Workbook& book) { return book.Handle() == handle; });
  if (!table) return false;
  const std::string sheet = shownSheet(grid);
  if (sheet.empty()) return false;
  if (!win.clsUndo || !VB::TextEquals(sheet, win.clsUndo->SheetName())) SelectUndoBuffer(win, host, sheet);
  return true;
}

void setUndoRedoItem(frmPelmora& win, TableCommandHost& host, std::string_view item,
                     std::string_view key, bool enabled) {
  host.SetMenuItemEnabled(item, enabled);
  const bool guyedMast = win.catalogue().EditionMode() == kGuyedMastEdition;
  host.SetToolbarButtonEnabled(guyedMast ? "cMainToolbar" : "cBrvrecToolbar", key, enabled);
}

void restore(frmPelmora& win, TableCommandHost& host, Workbook& grid, const clsTblData& snapshot) {
  dlgWait& wait = host.Wait();
  wait.show();
  wait.setMessage("Processing UnDo/ReDo. Please wait...");
  wait.refresh();
  DeleteAllMenuClick(win, host, false);
  const std::int32_t fixed = grid.FixedRows();
  grid.SetMaxRow(fixed + snapshot.GetTblRows());
  if (snapshot.GetTblRows() > 0) grid.SetBlock(grid.Sheet(), fixed + 1, 1, snapshot.TblData);
  wait.setRange(0, grid.MaxRow() - fixed);
  for (std::int32_t r = fixed + 1; r <= grid.MaxRow(); ++r) {
    wait.step(1);
    wait.refresh();
    grid.SetRow(r);
    grid.SetCol(1);
    if (snapshot.IsCommentedRow(r)) host.CommentWholeLine(false);
    for (std::int32_t c = 1; c <= grid.MaxCol(); ++c) {
      grid.SetCol(c);
      std::string text = grid.Text();
      bool cancel = false;
      host.BookEndEdit(grid, text, cancel);
    }
  }
  // Formats and notes that no cell's end of edit gives: the comments' look, as the loader gives
  // it, and each row's pictures with their marker, as the pictures edit leaves them.
  if (const std::int32_t filled = filledRows(snapshot.TblData); filled > 0)
    FormatCommentCells(grid, fixed + 1, fixed + filled, grid.MaxCol());
  const std::int32_t pictures = picturesColumn(win, grid);
  for (const auto& [row, list] : snapshot.RowPictures) {
    grid.SetSelection(row, pictures, row, pictures);
    grid.SetValidationRule("1", list);
    General::SetCellMarker(win.prompter(), grid, !General::TrimBlanksTabs(list).empty());
  }
  grid.SetRow(snapshot.Row);
  grid.SetCol(snapshot.col);
  grid.ShowActiveCell();
  wait.unload();
}

}  // namespace

Workbook& GetUndoGrid(frmPelmora& win, Workbook*& bookObject) {
  bookObject = nullptr;
  if (win.LastClicked == 1) {
    if (win.tclMain.Tab != 1) {
      bookObject = &win.bvGenTbls;
    } else if (win.PrjCurLoadC >= 1 && static_cast<std::size_t>(win.PrjCurLoadC) <= win.bvLCTbls.size()) {
      bookObject = &win.bvLCTbls[static_cast<std::size_t>(win.PrjCurLoadC - 1)];
    }
  }
  return GridUsedLast(win);
}

void AddDataToUndoBuffer(frmPelmora& win, TableCommandHost& host) {
  Workbook* object = nullptr;
  AddGridToUndoBuffer(win, host, GetUndoGrid(win, object));
}

void AddGridToUndoBuffer(frmPelmora& win, TableCommandHost& host, Workbook& grid) {
  clsTblData snapshot = snapshotOf(win, grid);
  if (!win.clsUndo) return;
  const auto buffer = win.UndoBuffers.item(snapshot.SheetName);
  // A request that has changed the table took its snapshot before the first change: what a command
  // leaves between its stages (a check's blank rows dropped, then its sort) is no state of its own.
  if (buffer->StepRequest() == CommandGate::Request() && buffer->Changed()) return;
  keep(win, host, *buffer, std::move(snapshot));
}

void UnDo(frmPelmora& win, TableCommandHost& host) {
  if (!selectShown(win, host)) return;
  const auto buffer = win.clsUndo;
  keepChangedScreen(win, host);
  Handled handled(win, host, *buffer);
  buffer->UndoChanges();
}

void ReDo(frmPelmora& win, TableCommandHost& host) {
  if (!selectShown(win, host)) return;
  const auto buffer = win.clsUndo;
  if (buffer->isLastRedo() || keepChangedScreen(win, host)) return;
  Handled handled(win, host, *buffer);
  buffer->RedoChanges();
}

TableUndoWatch::TableUndoWatch(frmPelmora& win, TableCommandHost& host)
    : win_(win), host_(host), self_(std::make_shared<TableUndoWatch*>(this)) {
  win_.SetTableListener(this);
}

TableUndoWatch::~TableUndoWatch() { win_.SetTableListener(nullptr); }

bool TableUndoWatch::ours(WorkbookHandle handle) const {
  if (handle == win_.bvGenTbls.Handle()) return true;
  for (const Workbook& book : win_.bvLCTbls)
    if (handle == book.Handle()) return true;
  return false;
}

clsUndoBuffer* TableUndoWatch::bufferOf(const Workbook& book, std::int32_t sheet) {
  if (foundGeneration_ != win_.UndoBuffers.Generation()) {
    found_.clear();
    foundGeneration_ = win_.UndoBuffers.Generation();
  }
  const std::string_view name = book.SheetNameOf(sheet);
  const std::uint64_t id = book.SheetIdOf(sheet);
  if (const auto it = found_.find(id); it != found_.end() && it->second.Name == name) return it->second.Buffer;
  clsUndoBuffer* buffer = win_.UndoBuffers.Exists(name) ? win_.UndoBuffers.item(name).get() : nullptr;
  found_.insert_or_assign(id, Found{std::string(name), buffer});
  return buffer;
}

void TableUndoWatch::ValuesChanging(const Workbook& book, std::int32_t sheet, const CellRange& cells) {
  if (restoring > 0 || win_.UndoBuffers.Count() == 0 || cells.Row2 <= book.FixedRowsOf(sheet)) return;
  clsUndoBuffer* const buffer = bufferOf(book, sheet);
  if (!buffer) return;
  // The request's first change of the table takes the snapshot.
  const bool taken = buffer->StepRequest() == CommandGate::Request();
  if (taken && buffer->Changed()) return;
  std::string name(book.SheetNameOf(sheet));
  if (!taken) {
    Workbook probe = book.SharedCursor();
    probe.SetSheet(sheet);
    Workbook* object = nullptr;
    const Workbook& shown = GetUndoGrid(win_, object);
    // The undo puts the cursor back where the grid had it, or on the first data row.
    const bool onScreen = VB::TextEquals(shownSheet(shown), name) && shown.Handle() == book.Handle();
    const std::int32_t row = onScreen ? shown.Row() : probe.FixedRows() + 1, col = onScreen ? shown.Col() : 1;
    probe.SetSelection(row, col, row, col);
    keep(win_, host_, *buffer, snapshotOf(win_, probe));
  }
  // What the change makes is one more state to take back, also where the snapshot equalled the
  // state at the position (the first state, after an Undo to it), and no redo state is offered over
  // it. A write may hold the values the table held, or move only blank rows below the last: where
  // the mark alone decides an offer (at the first state, or with states to redo), that is checked
  // once the request has made its last write: a check inside its box would see a write that the
  // request then takes back.
  Handled handled(win_, host_, *buffer);
  if (buffer->MarkChanged() && (buffer->Position() == 1 || !buffer->isLastRedo()))
    CommandGate::AfterRequest([self = std::weak_ptr<TableUndoWatch*>(self_), handle = book.Handle(), name = std::move(name)] {
      if (const auto watch = self.lock()) (*watch)->checkChanged(handle, name);
    });
}

void TableUndoWatch::checkChanged(WorkbookHandle handle, std::string sheetName) {
  if (!ours(handle) || !win_.UndoBuffers.Exists(sheetName)) return;
  const auto buffer = win_.UndoBuffers.item(sheetName);
  if (!buffer->Changed()) return;
  Workbook probe;
  probe.Attach(handle);
  const auto sheets = probe.SheetsNamed(sheetName);
  const auto sheet = std::find_if(sheets.begin(), sheets.end(),
                                  [&](std::int32_t k) { return VB::TextEquals(probe.SheetName(k), sheetName); });
  if (sheet == sheets.end()) return;
  probe.SetSheet(*sheet);
  if (!sameTable(buffer->Item(buffer->Position()), snapshotOf(win_, probe))) return;
  Handled handled(win_, host_, *buffer);
  buffer->UnmarkChanged();
}

void ApplyUndoRedo(frmPelmora& win, TableCommandHost& host, const clsTblData& snapshot) {
  Workbook* object = nullptr;
  Workbook& grid = GetUndoGrid(win, object);
  if (!VB::TextEquals(shownSheet(grid), snapshot.SheetName)) return;
  struct Restoring {
    Restoring() { ++restoring; }
    ~Restoring() { --restoring; }
  } quiet;
  try {
    restore(win, host, grid, snapshot);
  } catch (const std::exception& e) {
    host.Wait().unload();
    ShowStandardError(win.prompter(), e, "ApplyUndoRedo", CodeUnit::Form, "frmPelmora");
  }
}

void clsUndo_UndoEnabled(frmPelmora& win, TableCommandHost& host, bool Enabled) {
  setUndoRedoItem(win, host, "mnuEditUnDo", "undo", Enabled);
}

void clsUndo_RedoEnabled(frmPelmora& win, TableCommandHost& host, bool Enabled) {
  setUndoRedoItem(win, host, "mnuEditReDo", "redo", Enabled);
}

std::string UndoBufferKey(std::int32_t nodeTag, std::string_view nodeText) {
  return nodeTag > 0 ? General::TblSheetName(nodeText, nodeTag, 0) : std::string(nodeText);
}

void SelectUndoBuffer(frmPelmora& win, TableCommandHost& host, std::string_view key) {
  win.clsUndo = win.UndoBuffers.item(key);
  RefreshUndoRedoStatus(win, host);
}

void FollowUndoGrid(frmPelmora& win, TableCommandHost& host) { selectShown(win, host); }

void SelectShownUndoBuffer(frmPelmora& win, TableCommandHost& host) {
  const auto before = win.clsUndo;
  if (selectShown(win, host)) {
    // A buffer newly selected has had its status shown.
    if (win.clsUndo == before) RefreshUndoRedoStatus(win, host);
    return;
  }
  win.clsUndo.reset();
  clsUndo_UndoEnabled(win, host, false);
  clsUndo_RedoEnabled(win, host, false);
}

void RefreshUndoRedoStatus(frmPelmora& win, TableCommandHost& host) {
  if (!win.clsUndo) return;
  Handled handled(win, host, *win.clsUndo);
  win.clsUndo->RefreshUndoRedoStatus();
}

void ClearUndoBuffers(frmPelmora& win) {
  win.UndoBuffers.EmptyAll();
}

void RenumberUndoBuffers(frmPelmora& win, const std::function<std::int16_t(std::int16_t)>& newNumber) {
  const bool dropsSelected = win.clsUndo && !RenumberedUndoKey(win.clsUndo->SheetName(), newNumber);
  win.UndoBuffers.Rekey([&](const std::string& key) { return RenumberedUndoKey(key, newNumber); });
  if (dropsSelected) win.clsUndo.reset();
}
