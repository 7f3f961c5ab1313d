#include "grid_events.h"

#include "grid_fixture.h"

namespace {

struct GridEvents : GridWindow {
  void SetUp() override {
    TblInfo loc = Table("TOWER LOCATION", {1, 2, 1, 1});
    loc.HasAttachCol = true;
    win.TblInfoList = {loc, Table("DISCRETE APPURTENANCES", {1, 2, 2, 2})};
    win.bvLCTbls.resize(2);
    win.PrjNOfLC = 2;
    AddSheet(win.bkGenTbls, "TOWER LOCATION", 6);
    AddSheet(win.bkGenTbls, "DISCRETE APPURTENANCES", 6);
    host.commentGrid = &win.bkGenTbls;
  }
  int FocusFlags() const {
    return win.GenTblsHasFocus + win.LCTblsHasFocus + win.GenSplitHasFocus + win.LCSplitHasFocus;
  }
};

TEST_F(GridEvents, FocusMovesBetweenPanes) {
  win.bkLCTbls.Attach(win.bvLCTbls[0].Handle());
  AddSheet(win.bkLCTbls, "LOAD_C1*WIND LOADING", 6);
  GridGotFocus(win, host, win.bkGenTbls);
  GridLostFocus(win, host, win.bkGenTbls);
  GridGotFocus(win, host, win.bkLCTbls);
  EXPECT_EQ(win.LastClicked, 1);
  EXPECT_EQ(win.PrjCurLoadC, 0);  // same pane: nothing re-attached
  EXPECT_EQ(FocusFlags(), 1);
  EXPECT_TRUE(win.LCTblsHasFocus);
  GridLostFocus(win, host, win.bkLCTbls);
  EXPECT_EQ(host.editsEnded, (std::vector<Workbook*>{&win.bkGenTbls, &win.bkLCTbls}));

  // The split pane's project-wide grid takes the project-wide workbook object.
  Workbook splitBook;
  win.bkGenSplit.Attach(splitBook.Handle());
  GridGotFocus(win, host, win.bkGenSplit);
  EXPECT_EQ(win.LastClicked, 2);
  EXPECT_EQ(win.bvGenTbls.Handle(), win.bkGenSplit.Handle());
  EXPECT_EQ(host.positions.back(), &win.bkGenSplit);
  GridLostFocus(win, host, win.bkGenSplit);
  EXPECT_EQ(FocusFlags(), 0);

  // A project-wide sheet on the split pane's load-case grid leaves the load case alone.
  win.PrjCurLoadC = 1;
  win.LastClicked = 1;
  AddSheet(win.bkLCSplit, "TOWER LOCATION", 6);
  const WorkbookHandle lc2 = win.bvLCTbls[1].Handle();
  GridGotFocus(win, host, win.bkLCSplit);
  EXPECT_EQ(win.LastClicked, 2);
  EXPECT_EQ(win.PrjCurLoadC, 1);
  EXPECT_EQ(win.bvLCTbls[1].Handle(), lc2);

  // Back to the main load-case grid on load case 2: it becomes current and follows the grid.
  AddSheet(win.bkLCTbls, "LOAD_C2*WIND LOADING", 6);
  GridGotFocus(win, host, win.bkLCTbls);
  EXPECT_EQ(win.LastClicked, 1);
  EXPECT_EQ(win.PrjCurLoadC, 2);
  EXPECT_EQ(win.bvLCTbls[1].Handle(), win.bkLCTbls.Handle());
}

TEST_F(GridEvents, RightButtonActsForTheGridWhoseMenuRaisedTheRequest) {
  GridRightButton(win, host, win.bkGenTbls, 4, 3);
  EXPECT_EQ(win.bkGenTbls.Row(), 4);
  EXPECT_EQ(win.bkGenTbls.Col(), 3);
  EXPECT_EQ(host.commands.popups, 1);

  // Raised from the split pane's menu: done at once for its own rows, and never again later.
  AddSheet(win.bkGenSplit, "DISCRETE APPURTENANCES", 6);
  At(win.bkGenSplit, 5, 2);
  host.dbRequest[1] = true;
  GridRightButton(win, host, win.bkGenSplit, 3, 1);
  EXPECT_EQ(win.bkGenSplit.Row(), 5);  // the other grids keep their cell
  ASSERT_EQ(host.dbAdds.size(), 1u);
  EXPECT_EQ(host.dbAdds[0], (std::pair<Workbook*, std::int16_t>{&win.bkGenSplit, 1}));
  GridRightButton(win, host, win.bkGenTbls, 3, 1);
  EXPECT_EQ(host.dbAdds.size(), 1u);
  host.dbRequest[2] = true;
  GridRightButton(win, host, win.bkGenTbls, 3, 1);
  EXPECT_EQ(host.dbAdds.back(), (std::pair<Workbook*, std::int16_t>{&win.bkGenTbls, 2}));

  // A protected sheet of bkGenTbls opens no menu; the other grids leave that to the menu items.
  const int popups = host.commands.popups;
  win.bkGenTbls.SetEnableProtection(true);
  GridRightButton(win, host, win.bkGenTbls, 3, 1);
  EXPECT_EQ(host.commands.popups, popups);
  win.bkGenSplit.SetEnableProtection(true);
  GridRightButton(win, host, win.bkGenSplit, 3, 1);
  EXPECT_EQ(host.commands.popups, popups + 1);
}

TEST_F(GridEvents, RightButtonInsideTheSelectionKeepsItOutsideMovesTheCell) {
  Workbook& g = win.bkGenTbls;
  g.SetSelection(3, 1, 4, 5);
  GridRightButton(win, host, g, 4, 2);
  EXPECT_EQ(g.GetSelection(1), (CellRange{3, 1, 4, 5})) << "the rows stay selected for the menu";
  GridRightButton(win, host, g, 5, 2);
  EXPECT_EQ(g.GetSelection(1), (CellRange{5, 2, 5, 2}));
  EXPECT_EQ(g.Row(), 5);
  EXPECT_EQ(host.commands.popups, 2);
  // Beside the cells (below the rows, right of the columns) the cell and selection stay.
  for (const auto& [row, col] : {std::pair{0, 3}, std::pair{4, 0}, std::pair{0, 0}}) {
    GridRightButton(win, host, g, row, col);
    EXPECT_EQ(g.GetSelection(1), (CellRange{5, 2, 5, 2})) << row << "," << col;
  }
  EXPECT_EQ(host.commands.popups, 5);
}

TEST_F(GridEvents, ScrollPlacesThePictureMarkAndHidesTheListButton) {
  win.bkGenTbls.SetSheet(2);  // TOWER LOCATION, with pictures
  win.bkGenTbls.SetTopRow(4);
  host.listButton = true;
  topLeftChanged(win, host, win.bkGenTbls);
  EXPECT_TRUE(host.listButton);  // the first scroll after loading keeps it
  EXPECT_EQ(win.LastTopRow, 4);
  EXPECT_EQ(host.cellAsked, (std::pair<std::int32_t, std::int32_t>{3, 5}));
  ASSERT_TRUE(host.mark);
  EXPECT_EQ(host.mark->x, 120 + 1500 + 450 - 120);
  EXPECT_EQ(host.mark->y, 600 + 300 + 255 - 180 - 60);

  At(win.bkGenTbls, 4, 2);
  win.bkGenTbls.SetAlignment(4);
  win.bkGenTbls.SetTopRow(5);
  topLeftChanged(win, host, win.bkGenTbls);
  EXPECT_FALSE(host.listButton);
  EXPECT_EQ(win.bkGenTbls.GetAlignment(), 1);

  // A table without pictures and a load-case table hide the mark.
  win.bkGenTbls.SetSheet(3);
  topLeftChanged(win, host, win.bkGenTbls);
  EXPECT_FALSE(host.mark);
  AddSheet(win.bkLCTbls, "LOAD_C1*TOWER LOCATION", 6);
  host.mark = GridCellRect{};
  topLeftChanged(win, host, win.bkLCTbls);
  EXPECT_FALSE(host.mark);
}

TEST_F(GridEvents, ClickShowsHelpOnlyOnTheMainProjectWideGrid) {
  win.bkGenTbls.SetSheet(3);
  GridClick(win, host, win.bkGenTbls, 4, 2);
  AddSheet(win.bkGenSplit, "TOWER LOCATION", 6);
  GridClick(win, host, win.bkGenSplit, 4, 3);
  EXPECT_EQ(host.clicks, (std::vector<Workbook*>{&win.bkGenTbls, &win.bkGenSplit}));
  EXPECT_EQ(host.helps, std::vector<std::string>{"DISCRETE APPURTENANCES:2"});
}

TEST_F(GridEvents, KeyDownGoesToTheTableCommands) {
  win.bkGenTbls.SetSheet(3);
  std::int16_t key = 40, shift = 0;  // Down on the last row appends a row
  At(win.bkGenTbls, 6, 1);
  win.bkGenTbls.SetTextRC(6, 1, "X");
  GridKeyDown(win, host, win.bkGenTbls, key, shift);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(win.bkGenTbls.MaxRow(), 7);
}

}  // namespace
