// Whole-table undo: a snapshot of a table's data rows, the snapshots of one table with its undo
// position, and the buffers of a project window keyed by sheet name. A snapshot remembers the
// sheet it was taken from, so that it is put back only there.
#pragma once

#include "workbook_types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One snapshot of a table.
class clsTblData {
public:
  // Entry 0 is 0 and names no row; the comment rows follow in rising order.
  std::vector<std::int32_t> CommentedRows{0};
  CellBlock TblData;  // data row by column, from (1, 1)
  std::int32_t Row = 0, col = 0;  // the grid's current cell when it was taken
  std::string SheetName;         // the sheet it was taken from
  // The picture lists of the rows that have one (the pictures cell's validation text), by row in
  // rising order: a picture note is no cell value, yet the project saves it with its row.
  std::vector<std::pair<std::int32_t, std::string>> RowPictures;

  std::int32_t GetTblRows() const { return TblData.Rows(); }
  std::int32_t GetTblCols() const { return TblData.Cols(); }
  bool IsCommentedRow(std::int32_t row) const;
};

// Where a buffer's events go while a window handles them.
class UndoBufferEvents {
public:
  virtual ~UndoBufferEvents() = default;
  virtual void Undo(const clsTblData& OldValue) = 0;
  virtual void ReDo(const clsTblData& NewValue) = 0;
  virtual void UndoEnabled(bool Enabled) = 0;
  virtual void RedoEnabled(bool Enabled) = 0;
};

// The snapshots of one table, at most 20. Position 1 to the count: snapshots up to the position
// are undo states, those above it redo states; 0 when empty. The table may have changed since the
// state at the position was stored (an edit after an Undo to the first state): that change is one
// more to take back, and the redo states are not offered over it (the next state stored drops them).
class clsUndoBuffer {
public:
  static constexpr std::int32_t kMaxSnapshots = 20;

  // The events go to the sink until it is replaced; none are raised without one.
  void SetEvents(UndoBufferEvents* events) { events_ = events; }

  void EmptyUndoBuffer();
  // Back one: raises Undo with the snapshot at the new position; 0 at position 1 or below.
  std::int32_t UndoChanges();
  // Forward one: raises ReDo with the snapshot at the new position; nothing past the top.
  std::optional<std::int32_t> RedoChanges();
  // Drops the oldest at 20 and the redo states; the new snapshot becomes the position, the table
  // as it stands.
  std::int32_t Add(clsTblData NewValue);
  // The table changes from the state at the position: Undo can take the change back, and Redo is
  // not offered. Unmarked once the table is seen to equal that state after all (a write of the
  // values it held, a blank row moved below the last). Whether it was not marked before.
  bool MarkChanged();
  void UnmarkChanged();
  bool Changed() const { return changed_; }
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  std::int32_t Position() const { return position_; }
  const clsTblData& Item(std::int32_t k) const { return items_.at(static_cast<std::size_t>(k - 1)); }
  bool isFirstUndo() const { return position_ == Count() && Count() > 0; }
  bool isLastUndo() const { return position_ == 1 && Count() > 0; }
  bool isLastRedo() const { return isFirstUndo(); }
  void RefreshUndoRedoStatus();
  // The user's request whose changes of the table the last snapshot was taken for.
  std::optional<std::uint64_t> StepRequest() const { return stepRequest_; }
  void SetStepRequest(std::uint64_t request) { stepRequest_ = request; }

  // The sheet the buffer keeps; its snapshots follow a new name.
  const std::string& SheetName() const { return sheetName_; }
  void RenameSheet(std::string_view sheetName);

private:
  // The snapshots above the position go: a change was made after a step back.
  void DropRedoStates();
  void undoEnabled(bool on);
  void redoEnabled(bool on);

  std::vector<clsTblData> items_;
  std::int32_t position_ = 0;
  bool changed_ = false;
  std::optional<std::uint64_t> stepRequest_;
  std::string sheetName_;
  UndoBufferEvents* events_ = nullptr;
};

// The buffers of one project window, keyed by sheet name (letter case ignored, as the window's
// collection compares keys).
class colClsUndoBuffer {
public:
  using BufferPtr = std::shared_ptr<clsUndoBuffer>;

  // An empty key adds the buffer under a key of its own that no sheet name takes.
  void Add(BufferPtr objUndoBuffer, std::string_view sKey = {});
  // The buffer of the key, made and added when there is none.
  BufferPtr item(std::string_view vntIndexKey);
  bool Exists(std::string_view key) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(buffers_.size()); }
  // Changes whenever a key comes or goes: a buffer found by a key holds while it stays the same.
  std::uint64_t Generation() const { return generation_; }
  void Remove(std::string_view vntIndexKey);
  // Every (key, buffer) in key order.
  void ForEach(const std::function<void(const std::string& key, clsUndoBuffer&)>& visit) const;

  // Every buffer loses its snapshots; the buffers and their keys stay.
  void EmptyAll();
  // Each buffer moves to the key that newKey gives for its key, its snapshots following the new
  // sheet name; no key drops the buffer. Where two buffers come to one key, the one whose key
  // already was that key is kept.
  void Rekey(const std::function<std::optional<std::string>(const std::string& key)>& newKey);

private:
  static std::string normal(std::string_view key);
  struct Entry {
    std::string key;  // as given
    BufferPtr buffer;
  };
  std::map<std::string, Entry> buffers_;  // by the upper-cased key
  std::int32_t unnamed_ = 0;
  std::uint64_t generation_ = 0;
};

// The key of a buffer after a change of load-case numbers: a load-case sheet's key
// ("LOAD_C" + n + "*" + title) takes the number that newNumber gives for n, none when it gives 0
// or less; a project-wide key is kept.
std::optional<std::string> RenumberedUndoKey(const std::string& key,
                                             const std::function<std::int16_t(std::int16_t)>& newNumber);
