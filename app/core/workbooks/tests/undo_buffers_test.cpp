/*
 * Drives an undo buffer, and the keyed collection of such buffers, through short histories and
 * compares positions, contents and raised events. Snapshots are told apart by a number put into
 * Row, and positions count from 1 with the newest snapshot last. An undo or redo raises the
 * snapshot at the position it moves to, followed by the redo and undo enabled states.
 */
#include "undo_buffers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the events in the order raised: "U<n>"/"R<n>" for Undo/ReDo with a snapshot's marker,
// "u1"/"u0" and "r1"/"r0" for the enabled states.
struct Events : UndoBufferEvents {
  std::vector<std::string> seen;
  void Undo(const clsTblData& s) override { seen.push_back("U" + std::to_string(s.Row)); }
  void ReDo(const clsTblData& s) override { seen.push_back("R" + std::to_string(s.Row)); }
  void UndoEnabled(bool on) override { seen.push_back(on ? "u1" : "u0"); }
  void RedoEnabled(bool on) override { seen.push_back(on ? "r1" : "r0"); }
};

clsTblData marked(std::int32_t n) {
  clsTblData s;
  s.Row = n;
  return s;
}

TEST(UndoBuffer, PositionRulesAndEvents) {
  clsUndoBuffer b;
  Events ev;
  b.SetEvents(&ev);
  EXPECT_EQ(b.UndoChanges(), 0);
  EXPECT_EQ(b.Add(marked(0)), 1);
  EXPECT_EQ(b.Add(marked(1)), 2);
  EXPECT_EQ(b.Add(marked(2)), 3);
  EXPECT_TRUE(b.isFirstUndo());
  ev.seen.clear();
  // Position 3 moves to 2, and the snapshot there carries marker 1 because the markers start at 0,
  // hence "U1".
  EXPECT_EQ(b.UndoChanges(), 2);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"U1", "r1", "u1"}));
  EXPECT_EQ(b.UndoChanges(), 1);
  EXPECT_TRUE(b.isLastUndo());
  EXPECT_EQ(b.UndoChanges(), 0);  // at position 1 nothing happens
  ev.seen.clear();
  EXPECT_EQ(b.RedoChanges(), 2);
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"R1", "r1", "u1"}));
  EXPECT_EQ(b.RedoChanges(), 3);
  // Past the newest snapshot a redo returns an empty optional, whereas an undo at the oldest
  // returns 0; neither moves the position.
  EXPECT_FALSE(b.RedoChanges().has_value());
  EXPECT_EQ(b.Position(), 3);
}

TEST(UndoBuffer, NewSnapshotDropsTheRedoStates) {
  clsUndoBuffer b;
  Events ev;
  b.SetEvents(&ev);
  for (int k = 0; k < 3; ++k) b.Add(marked(k));
  b.UndoChanges();
  b.UndoChanges();
  ev.seen.clear();
  b.Add(marked(9));
  // Two undos left the position at 1, so the new snapshot takes position 2 and markers 1 and 2 are
  // gone.
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"r0", "u1"}));
  EXPECT_EQ(b.Count(), 2);
  EXPECT_EQ(b.Item(1).Row, 0);
  EXPECT_EQ(b.Item(2).Row, 9);
  EXPECT_TRUE(b.isLastRedo());
}

TEST(UndoBuffer, TheTwentyFirstSnapshotDropsTheOldest) {
  clsUndoBuffer b;
  for (int k = 1; k <= 21; ++k) b.Add(marked(k));
  EXPECT_EQ(b.Count(), clsUndoBuffer::kMaxSnapshots);
  EXPECT_EQ(b.Item(1).Row, 2);
  EXPECT_EQ(b.Position(), 20);
  int undos = 0;
  while (b.UndoChanges() > 0) ++undos;
  // From position 20 down to 1 there are 19 steps; the next call returns 0 and ends the loop.
  EXPECT_EQ(undos, 19);
  EXPECT_EQ(b.Item(b.Position()).Row, 2);
  // Full with redo states: the oldest goes and the position still names its snapshot.
  b.RedoChanges();
  // The redo went to position 2, marker 3. Dropping marker 2 makes that position 1, markers 4 to
  // 21 go as redo states, and 50 lands at position 2.
  b.Add(marked(50));
  EXPECT_EQ(b.Count(), 2);
  EXPECT_EQ(b.Item(1).Row, 3);
  EXPECT_EQ(b.Item(2).Row, 50);
}

TEST(UndoBuffer, EmptyingRaisesBothDisabled) {
  clsUndoBuffer b;
  Events ev;
  b.Add(marked(1));
  // Connected after the Add, so the list starts without that call's events.
  b.SetEvents(&ev);
  b.EmptyUndoBuffer();
  EXPECT_EQ(ev.seen, (std::vector<std::string>{"u0", "r0"}));
  EXPECT_EQ(b.Position(), 0);
  ev.seen.clear();
  b.EmptyUndoBuffer();
  // Emptying a buffer that is already empty raises nothing.
  EXPECT_TRUE(ev.seen.empty());
}

TEST(UndoBuffers, KeysIgnoreLetterCaseAndItemMakesMissingBuffers) {
  colClsUndoBuffer c;
  const auto a = c.item("LOAD_C1*WIND LOADING");
  EXPECT_EQ(c.item("load_c1*wind loading"), a);
  EXPECT_NE(c.item("LOAD_C2*WIND LOADING"), a);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(a->SheetName(), "LOAD_C1*WIND LOADING");
  c.Add(std::make_shared<clsUndoBuffer>());
  c.Add(std::make_shared<clsUndoBuffer>());
  EXPECT_EQ(c.Count(), 4);
  c.Remove("LOAD_C2*WIND LOADING");
  EXPECT_FALSE(c.Exists("LOAD_C2*WIND LOADING"));
  EXPECT_EQ(c.Count(), 3);
}

TEST(UndoBuffers, LoadCaseRenumberingMovesBuffersWithTheirSnapshots) {
  colClsUndoBuffer c;
  for (const char* key : {"GUY GEOMETRY", "LOAD_C1*WIND LOADING", "LOAD_C2*WIND LOADING", "LOAD_C3*WIND LOADING"}) {
    clsTblData s;
    s.SheetName = key;
    c.item(key)->Add(s);
  }
  // Holding both pointers keeps the buffers alive, so the address comparisons below cannot be
  // fooled by reused memory.
  const auto second = c.item("LOAD_C2*WIND LOADING");
  const auto third = c.item("LOAD_C3*WIND LOADING");
  // Load case 2 removed: 3 becomes 2.
  c.Rekey([](const std::string& key) {
    // A new number of 0 drops the buffer; a key without a load case number keeps its name.
    return RenumberedUndoKey(key, [](std::int16_t n) -> std::int16_t { return n == 2 ? 0 : n > 2 ? n - 1 : n; });
  });
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.item("LOAD_C2*WIND LOADING"), third);
  EXPECT_NE(c.item("LOAD_C2*WIND LOADING"), second);
  EXPECT_EQ(third->Item(1).SheetName, "LOAD_C2*WIND LOADING");
  EXPECT_EQ(third->SheetName(), "LOAD_C2*WIND LOADING");
  EXPECT_TRUE(c.Exists("GUY GEOMETRY"));
  EXPECT_FALSE(c.Exists("LOAD_C3*WIND LOADING"));
}

TEST(UndoBuffers, EmptyAllKeepsTheBuffers) {
  colClsUndoBuffer c;
  const auto a = c.item("GUY GEOMETRY");
  a->Add(clsTblData{});
  c.EmptyAll();
  EXPECT_EQ(c.item("GUY GEOMETRY"), a);
  EXPECT_EQ(a->Count(), 0);
}

}  // namespace
