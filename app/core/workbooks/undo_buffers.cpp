/*
 * Keeps a table's snapshots as a list with a position, and tells the window through events which
 * one to put back and whether Undo and Redo are on offer. Storing a state cuts off the states
 * above the position; a step only moves the position, so it can be taken the other way again. The
 * collection holds one such buffer per sheet name and moves buffers to new keys.
 */
#include "undo_buffers.h"

#include "sheet_names.h"
#include "vb_rules.h"

#include <algorithm>

// The search starts after entry 0, so that entry must exist and the rows after it must rise. With
// {0, 3, 7}, row 7 is found, rows 5 and 0 are not.
bool clsTblData::IsCommentedRow(std::int32_t row) const {
  return std::binary_search(CommentedRows.begin() + 1, CommentedRows.end(), row);
}

void clsUndoBuffer::undoEnabled(bool on) {
  if (events_) events_->UndoEnabled(on);
}

void clsUndoBuffer::redoEnabled(bool on) {
  if (events_) events_->RedoEnabled(on);
}

void clsUndoBuffer::EmptyUndoBuffer() {
  if (items_.empty()) return;
  items_.clear();
  position_ = 0;
  changed_ = false;
  stepRequest_.reset();
  undoEnabled(false);
  redoEnabled(false);
}

std::int32_t clsUndoBuffer::UndoChanges() {
  if (position_ <= 1) return 0;
  --position_;
  changed_ = false;
  // The position has moved already, so a handler that asks the buffer sees the new one. The
  // snapshot is a reference into the list, which storing a state from the handler could
  // invalidate.
  if (events_) events_->Undo(Item(position_));
  RefreshUndoRedoStatus();
  return position_;
}

std::optional<std::int32_t> clsUndoBuffer::RedoChanges() {
  ++position_;
  if (position_ > Count()) {
    position_ = Count();
    return std::nullopt;
  }
  changed_ = false;
  if (events_) events_->ReDo(Item(position_));
  RefreshUndoRedoStatus();
  return position_;
}

std::int32_t clsUndoBuffer::Add(clsTblData NewValue) {
  if (Count() == kMaxSnapshots) {
    items_.erase(items_.begin());
    // The position follows its state down: at 20 of 20 it becomes 19, and the new snapshot then
    // takes 20.
    --position_;
  }
  DropRedoStates();
  items_.push_back(std::move(NewValue));
  position_ = Count();
  changed_ = false;
  undoEnabled(position_ > 1);
  return Count();
}

bool clsUndoBuffer::MarkChanged() {
  if (position_ < 1 || changed_) return false;
  changed_ = true;
  RefreshUndoRedoStatus();
  return true;
}

void clsUndoBuffer::UnmarkChanged() {
  if (!changed_) return;
  changed_ = false;
  RefreshUndoRedoStatus();
}

void clsUndoBuffer::DropRedoStates() {
  if (position_ >= Count()) return;
  items_.resize(static_cast<std::size_t>(std::max(position_, 0)));
  redoEnabled(false);
}

void clsUndoBuffer::RefreshUndoRedoStatus() {
  // A marked change over state 1 of 3 offers Undo and hides Redo; unmarking it offers Redo again,
  // since the states above were kept.
  redoEnabled(position_ < Count() && !changed_);
  undoEnabled(position_ > 1 || (position_ == 1 && changed_));
}

void clsUndoBuffer::RenameSheet(std::string_view sheetName) {
  sheetName_ = std::string(sheetName);
  for (auto& snapshot : items_) snapshot.SheetName = std::string(sheetName);
}

std::string colClsUndoBuffer::normal(std::string_view key) { return VB::UCase(key); }

void colClsUndoBuffer::Add(BufferPtr objUndoBuffer, std::string_view sKey) {
  // No sheet name begins with a NUL, so an unnamed buffer never meets a sheet's key.
  const std::string key = sKey.empty() ? std::string(1, '\0') + VB::CStr(++unnamed_) : std::string(sKey);
  objUndoBuffer->RenameSheet(key);
  buffers_.insert_or_assign(normal(key), Entry{key, std::move(objUndoBuffer)});
}

colClsUndoBuffer::BufferPtr colClsUndoBuffer::item(std::string_view vntIndexKey) {
  auto [it, added] = buffers_.try_emplace(normal(vntIndexKey));
  if (added) {
    it->second = Entry{std::string(vntIndexKey), std::make_shared<clsUndoBuffer>()};
    it->second.buffer->RenameSheet(vntIndexKey);
  }
  return it->second.buffer;
}

bool colClsUndoBuffer::Exists(std::string_view key) const { return buffers_.contains(normal(key)); }

void colClsUndoBuffer::Remove(std::string_view vntIndexKey) { buffers_.erase(normal(vntIndexKey)); }

void colClsUndoBuffer::ForEach(
    const std::function<void(const std::string& key, clsUndoBuffer&)>& visit) const {
  for (const auto& [normalKey, entry] : buffers_) visit(entry.key, *entry.buffer);
}

void colClsUndoBuffer::EmptyAll() {
  for (auto& [normalKey, entry] : buffers_) entry.buffer->EmptyUndoBuffer();
}

void colClsUndoBuffer::Rekey(
    const std::function<std::optional<std::string>(const std::string& key)>& newKey) {
  std::map<std::string, Entry> moved;
  std::vector<std::pair<std::string, Entry>> changed;
  // Buffers whose key stays go in first and so win over one that moves there. Exchanging cases 1
  // and 2 loses neither, as both wait in the second list.
  for (auto& [normalKey, entry] : buffers_) {
    const std::optional<std::string> key = newKey(entry.key);
    if (!key) continue;
    if (normal(*key) == normalKey)
      moved.emplace(normalKey, std::move(entry));
    else
      changed.emplace_back(*key, std::move(entry));
  }
  for (auto& [key, entry] : changed) {
    entry.key = key;
    entry.buffer->RenameSheet(key);
    moved.try_emplace(normal(key), std::move(entry));
  }
  buffers_ = std::move(moved);
}

std::optional<std::string> RenumberedUndoKey(const std::string& key,
                                             const std::function<std::int16_t(std::int16_t)>& newNumber) {
  // With 3 renumbered to 2, "LOAD_C3*WIND LOADING" becomes "LOAD_C2*WIND LOADING". Number 0 marks
  // a project-wide key, for which newNumber is not asked.
  const std::int16_t n = General::GetLoadCaseNum(key);
  if (n == 0) return key;
  const std::int16_t m = newNumber(n);
  if (m <= 0) return std::nullopt;
  return General::TblSheetName(General::GetTitleFromSheetName(key), m, 0);
}
