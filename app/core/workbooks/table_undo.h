// Whole-table undo and redo of the project window: snapshots of the table on screen, restoring
// them, the Edit menu and toolbar following the selected buffer, and keeping the buffers true to
// the sheets when units, headings or load-case numbers change.
#pragma once

#include "undo_buffers.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class frmPelmora;
class TableCommandHost;

// The grid of the table on screen and, for the main pane, its workbook object (none for the
// split pane, or for a load-case grid without a current load case).
Workbook& GetUndoGrid(frmPelmora& win, Workbook*& bookObject);

// A snapshot of the data rows of the table on screen, with the current cell, the comment rows and
// the rows' picture lists, into the buffer of the sheet it was taken from; dropped while no buffer
// is selected.
void AddDataToUndoBuffer(frmPelmora& win, TableCommandHost& host);
// The same for the table a command changes on a grid of its own choosing.
void AddGridToUndoBuffer(frmPelmora& win, TableCommandHost& host, Workbook& grid);

// Back one state of the buffer of the table in the grid used last (it becomes the selected one); a
// table on screen that differs from the state at the position is stored first. Nothing when that
// grid shows none of the window's tables.
void UnDo(frmPelmora& win, TableCommandHost& host);
// Forward one state; nothing at the top of the buffer, nor over a table on screen changed since
// the step back (it is stored instead, and the redo states go).
void ReDo(frmPelmora& win, TableCommandHost& host);

// Every change to a table of the window, whatever makes it (either pane, a list, a picker, a
// command, a run), is a step of the table's undo: the first change that a user's request makes
// to a table with a buffer takes the snapshot of what it held, and a change after a step back
// drops the redo states. Linked to the window's table workbooks while it lives, it hears their
// writes and no others.
class TableUndoWatch final : public WorkbookChangeListener {
public:
  TableUndoWatch(frmPelmora& win, TableCommandHost& host);
  ~TableUndoWatch() override;
  TableUndoWatch(const TableUndoWatch&) = delete;
  TableUndoWatch& operator=(const TableUndoWatch&) = delete;
  // A change of the heading rows alone (a check's status) is none of the table's data.
  void ValuesChanging(const Workbook& book, std::int32_t sheet, const CellRange& cells) override;

private:
  bool ours(WorkbookHandle handle) const;
  // The buffer of the sheet, null for none: found by the sheet's name once, then recalled by the
  // sheet's identity while the name and the buffers' keys stay, so that a run of writes costs a
  // few compares each.
  clsUndoBuffer* bufferOf(const Workbook& book, std::int32_t sheet);
  struct Found {
    std::string Name;
    clsUndoBuffer* Buffer;
  };
  std::unordered_map<std::uint64_t, Found> found_;
  std::uint64_t foundGeneration_ = 0;
  // Once the request's last write is done: a table marked changed at its first state that equals that state is
  // not, and Undo is no longer offered for it.
  void checkChanged(WorkbookHandle handle, std::string sheetName);
  frmPelmora& win_;
  TableCommandHost& host_;
  // Lets a posted check know that the watch is still there.
  std::shared_ptr<TableUndoWatch*> self_;
};

// Puts the snapshot in place of the table on screen, every cell through the end-of-edit handling,
// the comment rows marked again, the comments in their look and each row's pictures back with
// their marker. A snapshot of another sheet is not restored.
void ApplyUndoRedo(frmPelmora& win, TableCommandHost& host, const clsTblData& snapshot);

// The Edit menu's "UnDo" or "ReDo" and the edition's toolbar button follow the selected buffer.
void clsUndo_UndoEnabled(frmPelmora& win, TableCommandHost& host, bool Enabled);
void clsUndo_RedoEnabled(frmPelmora& win, TableCommandHost& host, bool Enabled);

// The buffer key of a table-tree node: "LOAD_C" + tag + "*" + text for a load-case table (tag
// above 0), else the text.
std::string UndoBufferKey(std::int32_t nodeTag, std::string_view nodeText);
// The tree's selection of a table: its buffer becomes the selected one and the Edit menu and
// toolbar follow it.
void SelectUndoBuffer(frmPelmora& win, TableCommandHost& host, std::string_view key);
// The cursor went into a grid: the buffer of the table it shows becomes the selected one, so that
// Undo and Redo act on the table being edited (a load case's LOAD FACTORS below its WIND LOADING,
// the split pane's table).
void FollowUndoGrid(frmPelmora& win, TableCommandHost& host);
// After a load-case command: the table in the grid used last takes its own buffer, whatever buffer
// was selected before (one renumbered or dropped with its load case), and the menu and toolbar
// follow it; none is selected, and nothing offered, while that grid shows none of the tables.
void SelectShownUndoBuffer(frmPelmora& win, TableCommandHost& host);
// The window's activation: the menu and toolbar follow the selected buffer again.
void RefreshUndoRedoStatus(frmPelmora& win, TableCommandHost& host);

// Every buffer loses its snapshots: for a change of units or a rebuild of the headings, after
// which no snapshot fits its table any more. The buffers stay selected.
void ClearUndoBuffers(frmPelmora& win);
// After load cases were inserted, removed or renumbered: each load-case buffer follows its table
// to the number newNumber gives for its old one; 0 or less drops it (and deselects it when it was
// the selected buffer). Project-wide buffers stay as they are.
void RenumberUndoBuffers(frmPelmora& win, const std::function<std::int16_t(std::int16_t)>& newNumber);
