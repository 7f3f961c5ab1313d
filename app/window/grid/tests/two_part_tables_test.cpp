/*
 * Checks how two part titles are matched and how rows and data pass between the parts, with the
 * split view shown and hidden. The cells are filled with values that encode their place, so an
 * expected number tells which sheet, row and column it came from. Both sync functions work on the
 * active sheets, so each step first makes the right sheet active.
 */
#include "two_part_tables.h"

#include "grid_fixture.h"

namespace {

const std::string kPart1 = "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)";
const std::string kPart2 = "[5_12] MAST ALIGNMENT BY TRANSIT (part 2)";
const std::string kOther2 = "[5_9] ANCHOR LOCATION BY TRANSIT (part 2)";

struct TwoPart : GridWindow {
  void SetUp() override {
    TblInfo p1 = Table(kPart1, {2, 2, 2, 2}), p2 = Table(kPart2, {2, 2, 2, 2});
    p1.TblType = 1;
    p2.TblType = 2;
    win.TblInfoList = {p1, p2, Table("GUY GEOMETRY", {2, 2, 2, 2}), Table(kOther2, {2, 2, 2, 2})};
    // The order of the sheets matters: with the split view hidden the other part is looked for in
    // the neighbouring sheet, so the two parts must be adjacent, and kOther2 must follow an
    // unrelated table.
    s1 = AddSheet(win.bkGenTbls, kPart1, 5);
    s2 = AddSheet(win.bkGenTbls, kPart2, 5);
    sGuy = AddSheet(win.bkGenTbls, "GUY GEOMETRY", 5);
    sOther = AddSheet(win.bkGenTbls, kOther2, 5);
    win.bkGenSplit.Attach(win.bkGenTbls.Handle());
  }
  // Leaves the filled sheet active, which the sync then takes as its source. With base 100, row 4
  // and column 3 hold 100 + 40 + 3 = 143.
  void Fill(Workbook& grid, std::int32_t sheet, double base) {
    grid.SetSheet(sheet);
    for (std::int32_t r = 3; r <= 6; ++r)
      for (std::int32_t c = 1; c <= 5; ++c) grid.SetNumberRC(r, c, base + 10 * r + c);
  }
  std::int32_t s1 = 0, s2 = 0, sGuy = 0, sOther = 0;
};

TEST_F(TwoPart, PartsOfOneTable) {
  struct Case {
    std::string a, b;
    bool same;
  };
  // Equal titles are not enough: without a part 1 or part 2 suffix even identical ones do not
  // match.
  const Case cases[] = {
      {kPart1, kPart2, true},
      {kPart1, kPart1, true},
      {kPart2, kOther2, false},
      {"[5_12] MAST ALIGNMENT BY TRANSIT", "[5_12] MAST ALIGNMENT BY TRANSIT", false},
      {"GUY GEOMETRY", "GUY GEOMETRY", false},
      {kPart1, "", false},
      {"[5_12] MAST ALIGNMENT BY TRANSIT (part 3)", kPart1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isTwoPartsOfSameTable(win, c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST_F(TwoPart, SplitViewRowsAndDataFollowThePaneUsedLast) {
  win.tclSplit.Visible = true;
  win.bkGenTbls.SetSheet(s1);
  // The split pane shows the other part in a workbook of its own.
  Workbook splitBook;
  splitBook.CopyAll(win.bkGenTbls.Handle());
  win.bkGenSplit.Attach(splitBook.Handle());
  win.bkGenSplit.SetSheet(s2);
  Fill(win.bkGenTbls, s1, 100);

  win.LastClicked = 1;
  At(win.bkGenTbls, 5, 2);
  SyncTwoPartRows(win);
  EXPECT_EQ(win.bkGenSplit.Row(), 5);
  SyncTwoPartData(win);
  EXPECT_EQ(win.bkGenSplit.NumberSRC(s2, 4, 3), 143);

  // The direction turns round: the 7 typed in the split pane must replace the 161 that Fill put in
  // the main pane's cell (6, 1).
  win.LastClicked = 2;
  At(win.bkGenSplit, 6, 1);
  win.bkGenSplit.SetNumberRC(6, 1, 7);
  SyncTwoPartRows(win);
  EXPECT_EQ(win.bkGenTbls.Row(), 6);
  SyncTwoPartData(win);
  EXPECT_EQ(win.bkGenTbls.NumberSRC(s1, 6, 1), 7);

  // Parts of two tables: nothing moves.
  win.bkGenSplit.SetSheet(sOther);
  At(win.bkGenSplit, 3, 1);
  win.bkGenSplit.SetNumberRC(3, 1, -1);
  SyncTwoPartRows(win);
  SyncTwoPartData(win);
  EXPECT_EQ(win.bkGenTbls.Row(), 6);
  // Still 100 + 30 + 1 from Fill; a wrong copy would have put -1 here.
  EXPECT_EQ(win.bkGenTbls.NumberSRC(s1, 3, 1), 131);
}

TEST_F(TwoPart, HiddenSplitViewCopiesIntoTheOtherPart) {
  win.tclSplit.Visible = false;
  // Part 2 (not of type 1) goes into the sheet before it.
  Fill(win.bkGenTbls, s2, 200);
  SyncTwoPartData(win);
  EXPECT_EQ(win.bvGenTbls.NumberSRC(s1, 3, 1), 231);
  // Part 1 (type 1) into the sheet after it.
  Fill(win.bkGenTbls, s1, 300);
  SyncTwoPartData(win);
  EXPECT_EQ(win.bvGenTbls.NumberSRC(s2, 6, 5), 365);
  // An ordinary table, and a part whose neighbours are other tables: nothing is copied.
  Fill(win.bkGenTbls, sGuy, 400);
  SyncTwoPartData(win);
  Fill(win.bkGenTbls, sOther, 500);
  SyncTwoPartData(win);
  // The sheet before kOther2 is this one, so a wrong copy would show 531 instead of 431.
  EXPECT_EQ(win.bvGenTbls.NumberSRC(sGuy, 3, 1), 431);
  EXPECT_EQ(win.bvGenTbls.NumberSRC(s2, 6, 5), 365);
}

}  // namespace
