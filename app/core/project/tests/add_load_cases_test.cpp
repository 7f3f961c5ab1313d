// Adding and inserting load cases: the workbook of a new load case, the per-load-case values,
// the renumbered sheets of the load cases that move up, the grids, and the calls refused.
#include "load_case_project.h"
#include "row_commands.h"

#include <gtest/gtest.h>

namespace {

// The run state after a load case was added or inserted: changed, unchecked, not calculated.
const TrackFlags kAfterLoadCaseChange{true, false, false, true, false, true, false};

// The project starts with no load case, so the call has to switch the screen as well: PrjCurLoadC
// goes from 0 to 1 and bkLCTbls is attached to the workbook of bvLCTbls[0]. Equal handles show
// that the grid and the list share one workbook, not two alike. The first table is sheet 2.
TEST(AddLoadCaseToPrj, FirstLoadCaseIsShownAtItsFirstTable) {
  LoadCaseProject p;
  p.win.PrjCurLoadC = 0;
  ASSERT_TRUE(p.win.AddLoadCaseToPrj(1, "G", 1, "I"));
  EXPECT_EQ(p.win.PrjNOfLC, 1);
  EXPECT_EQ(p.win.PrjCurLoadC, 1);
  EXPECT_EQ(p.win.bkLCTbls.Handle(), p.win.bvLCTbls.at(0).Handle());
  EXPECT_EQ(p.win.bkLCTbls.Sheet(), 2);
  EXPECT_EQ(p.win.bvLCTbls[0].Sheet(), 2);
  EXPECT_EQ(p.win.Flags, kAfterLoadCaseChange);
}

// Adds load case 4 behind three others for different editions, standards and units, and compares
// the sheet names with the list expected for that combination.
TEST(AddLoadCaseToPrj, SheetsAndValuesOfAnAddedLoadCase) {
  struct Case {
    std::int16_t edition;
    const char* standard;
    const char* units;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {0, "G", "I", kGLoadCaseTitles},
      {0, "H", "i", kGLoadCaseTitles},  // H shares G's list; units in either case
      {0, "G", "M", {"WIND LOADING", "METRIC ONLY"}},
      {1, "G", "I", kGLoadCaseTitles},  // the trailing inspection table stays out
      {2, "X", "I", {"ENVIRONMENTAL LOADS", "LOAD FACTORS", "EXTRA LOADS ON NODES"}},
  };
  for (const Case& c : cases) {
    LoadCaseProject p(c.edition, c.standard);
    p.AddLoadCases(3);
    // Read before the call: with load cases already there, adding one at the end must leave the
    // current one alone, unlike the very first load case, which becomes current.
    const std::int16_t shown = p.win.PrjCurLoadC;
    ASSERT_TRUE(p.win.AddLoadCaseToPrj(4, c.standard, 1, c.units)) << c.standard;
    EXPECT_EQ(SheetNames(p.win.bvLCTbls.at(3)), LoadCaseSheets(4, c.titles)) << c.standard;
    EXPECT_EQ(p.win.bvLCTbls[3].Sheet(), 2);
    EXPECT_EQ(p.win.PrjNOfLC, 4);
    EXPECT_EQ(p.win.PrjCurLoadC, shown);
    EXPECT_EQ(p.win.LCTitles, (std::vector<std::string>{"title 1", "title 2", "title 3", ""}));
    // The fixture gives load case k the value k % 2 here, so three load cases hold 1, 0, 1. The
    // last 0 is the new load case's own entry; it does not copy load case 3, whose value is 1.
    EXPECT_EQ(p.win.LCOverrideLoads, (std::vector<std::int16_t>{1, 0, 1, 0}));
    EXPECT_EQ(p.win.LCGustOption, (std::vector<std::int16_t>{1, 0, 1, 0}));
    EXPECT_EQ(p.win.Flags, kAfterLoadCaseChange);
  }
}

// Each case breaks one condition for adding. The number must be the count plus one, so with two
// load cases 4 leaves a gap and 2 is taken already.
TEST(AddLoadCaseToPrj, RefusedCallsChangeNothing) {
  struct Case {
    const char* why;
    std::int32_t existing;
    std::int32_t number;
    const char* standard;
  };
  const Case cases[] = {
      {"not the next number", 2, 4, "G"},
      {"an existing number", 2, 2, "G"},
      {"a standard outside the nine", 2, 3, "Q"},
      {"a list without load-case tables", 2, 3, "U"},
      {"beyond the 800 load cases and the static one", 801, 802, "G"},
  };
  for (const Case& c : cases) {
    LoadCaseProject p;
    // Above 800 the count and the lists that run parallel to it are only resized, without building
    // sheets, because this case is about the count alone. The lists still have to agree with
    // PrjNOfLC, as the size checks below compare them with it.
    if (c.existing > 800) {
      p.win.PrjNOfLC = c.existing;
      p.win.bvLCTbls.resize(c.existing);
      p.win.LCTitles.resize(c.existing);
      p.win.LCOverrideLoads.resize(c.existing);
      p.win.LCGustOption.resize(c.existing);
    } else {
      p.AddLoadCases(c.existing);
    }
    // With every flag on, a refused call that still marked the project as changed would show,
    // since kAfterLoadCaseChange has several of them off.
    p.win.Flags = TrackFlags{true, true, true, true, true, true, true};
    EXPECT_FALSE(p.win.AddLoadCaseToPrj(c.number, c.standard, 1, "I")) << c.why;
    EXPECT_EQ(p.win.PrjNOfLC, c.existing) << c.why;
    EXPECT_EQ(p.win.bvLCTbls.size(), static_cast<std::size_t>(c.existing)) << c.why;
    EXPECT_EQ(p.win.LCTitles.size(), static_cast<std::size_t>(c.existing)) << c.why;
    EXPECT_EQ(p.win.Flags, (TrackFlags{true, true, true, true, true, true, true})) << c.why;
  }
}

TEST(InsertLoadCaseToPrj, MovesTheLaterLoadCasesUp) {
  struct Case {
    std::int32_t at;
    std::vector<std::string> titles;
    // The new load case keeps the formula type that stood at its number, and the later ones take
    // theirs along. Inserting at 2 turns 11, 12, 13 into 11, 12, 12, 13: number 2 still has 12,
    // and the old load case 2 carries its 12 to number 3.
    std::vector<std::int16_t> formula;  // LCExpFormulaType 1 to 4
  };
  const Case cases[] = {
      {2, {"title 1", "", "title 2", "title 3"}, {11, 12, 12, 13}},
      {1, {"", "title 1", "title 2", "title 3"}, {11, 11, 12, 13}},
      {3, {"title 1", "title 2", "", "title 3"}, {11, 12, 13, 13}},
  };
  for (const Case& c : cases) {
    LoadCaseProject p;
    p.AddLoadCases(3);
    // The handles are taken before the call, so that the loop below can tell a workbook that was
    // moved from one that was built again with the same sheet names.
    std::vector<WorkbookHandle> books;
    for (const Workbook& b : p.win.bvLCTbls) books.push_back(b.Handle());
    ASSERT_TRUE(p.win.InsertLoadCaseToPrj(c.at)) << c.at;
    ASSERT_EQ(p.win.bvLCTbls.size(), 4u);
    EXPECT_EQ(p.win.PrjNOfLC, 4);
    EXPECT_EQ(p.win.PrjCurLoadC, c.at);
    EXPECT_EQ(p.win.LCTitles, c.titles) << c.at;
    for (std::int32_t k = 1; k <= 4; ++k) {
      // Every workbook carries its position's number; the old ones are the same objects, moved.
      EXPECT_EQ(SheetNames(p.win.bvLCTbls[k - 1]), LoadCaseSheets(k)) << c.at << " " << k;
      // The number that load case k had before the call. Inserting at 2, k = 1 stays 1, while k =
      // 3 and 4 were 2 and 3; for k = 2 the result has no meaning, hence the test on the next
      // line.
      const std::int32_t old = k < c.at ? k : k - 1;
      if (k != c.at) {
        EXPECT_EQ(p.win.bvLCTbls[k - 1].Handle(), books[old - 1]) << k;
        EXPECT_EQ(p.win.LCOverrideLoads[k - 1], old % 2) << k;
        EXPECT_EQ(p.win.LCGustOption[k - 1], old % 2) << k;
        // The exposure arrays are indexed by the load case number itself, the vectors above by the
        // number less one.
        EXPECT_EQ(p.win.LCExpValue[k], 20 + old) << k;
      } else {
        EXPECT_EQ(p.win.LCOverrideLoads[k - 1], 0);
        EXPECT_EQ(p.win.LCGustOption[k - 1], 0);
        EXPECT_EQ(p.win.bvLCTbls[k - 1].Sheet(), 2);
      }
      EXPECT_EQ(p.win.LCExpFormulaType[k], c.formula[k - 1]) << c.at << " " << k;
    }
    EXPECT_EQ(p.win.Flags, kAfterLoadCaseChange);
  }
}

// Undo buffers are found by sheet name, so renaming the sheets of a load case that moves up has to
// rename its buffers too. Otherwise the history of old load case 2 would turn up under the new
// one.
TEST(InsertLoadCaseToPrj, UndoBuffersFollowTheirTables) {
  LoadCaseProject p;
  p.AddLoadCases(3);
  auto first = p.win.UndoBuffers.item("LOAD_C1*WIND LOADING");
  auto second = p.win.UndoBuffers.item("LOAD_C2*EXTRA LOADINGS");
  auto projectWide = p.win.UndoBuffers.item("GUY GEOMETRY");
  ASSERT_TRUE(p.win.InsertLoadCaseToPrj(2));
  // The three, and the buffer of the table on screen, which becomes the selected one.
  const Workbook& shown = GridUsedLast(p.win);
  const std::string onScreen = shown.SheetName(shown.Sheet());
  EXPECT_EQ(p.win.UndoBuffers.Count(), 4) << onScreen;
  ASSERT_NE(p.win.clsUndo, nullptr);
  EXPECT_EQ(p.win.clsUndo->SheetName(), onScreen);
  EXPECT_EQ(p.win.UndoBuffers.item("LOAD_C1*WIND LOADING"), first);
  // The same buffer object is now found under LOAD_C3, while load case 1 and the project-wide
  // table, which did not move, keep their names.
  EXPECT_EQ(p.win.UndoBuffers.item("LOAD_C3*EXTRA LOADINGS"), second);
  EXPECT_EQ(p.win.UndoBuffers.item("GUY GEOMETRY"), projectWide);
}

// Only the number in the LOAD_C prefix may change. The sheet appended here has a title with an
// elevation behind it, and that text has to come through the renaming unaltered.
TEST(InsertLoadCaseToPrj, PerElevationSheetKeepsItsElevation) {
  LoadCaseProject p;
  p.AddLoadCases(2);
  Workbook& second = p.win.bvLCTbls[1];
  second.SetNumSheets(second.NumSheets() + 1);
  second.SetSheetName(second.NumSheets(), "LOAD_C2*WIND LOADING @120.5");
  ASSERT_TRUE(p.win.InsertLoadCaseToPrj(1));
  Workbook& moved = p.win.bvLCTbls[2];
  EXPECT_EQ(moved.SheetName(moved.NumSheets()), "LOAD_C3*WIND LOADING @120.5");
}

TEST(InsertLoadCaseToPrj, GridsThatShowedTheNumberShowTheNewLoadCase) {
  struct Case {
    std::int32_t mainShows;   // load case shown in bkLCTbls
    std::int32_t splitShows;  // in bkLCSplit
    bool splitVisible;
    // Tab 1 is the load-case tab. In the fourth case the main tab is 0, so no SelChange is logged,
    // yet bkLCTbls is still moved to the new load case.
    std::int16_t mainTab, splitTab;
    std::vector<std::string> calls;
  };
  // Inserting at 2 of 3.
  const Case cases[] = {
      {2, 0, false, 1, 0, {"bkLCTbls_SelChange"}},
      {3, 0, false, 1, 0, {"bkLCTbls_SelChange"}},
      {1, 2, true, 0, 1, {"bkLCSplit_SelChange"}},
      {2, 2, false, 0, 1, {}},  // a hidden split pane is left alone
      {2, 3, true, 1, 1, {"bkLCTbls_SelChange", "bkLCSplit_SelChange"}},
  };
  for (const Case& c : cases) {
    LoadCaseProject p;
    p.AddLoadCases(3);
    auto show = [&](Workbook& grid, std::int32_t lc) {
      if (lc == 0) return;
      grid.Attach(p.win.bvLCTbls[lc - 1].Handle());
      // Sheet 3 is chosen because a new load case opens at sheet 2: a grid that was switched can
      // then be told from one that kept its place.
      grid.SetSheet(3);
    };
    show(p.win.bkLCTbls, c.mainShows);
    show(p.win.bkLCSplit, c.splitShows);
    const WorkbookHandle splitBefore = p.win.bkLCSplit.Handle();
    p.win.tclSplit.Visible = c.splitVisible;
    p.win.tclMain.Tab = c.mainTab;
    p.win.tclSplit.Tab = c.splitTab;
    ASSERT_TRUE(p.win.InsertLoadCaseToPrj(2));
    // The menu's Undo and Redo follow the table then on screen, which has nothing to take back.
    std::vector<std::string> calls, menu;
    for (const std::string& call : p.host.log) (call.starts_with("enable ") ? menu : calls).push_back(call);
    EXPECT_EQ(calls, c.calls) << c.mainShows << c.splitShows;
    EXPECT_EQ(menu, (std::vector<std::string>{"enable mnuEditReDo off", "enable cMainToolbar.redo off",
                                              "enable mnuEditUnDo off", "enable cMainToolbar.undo off"}));
    const WorkbookHandle added = p.win.bvLCTbls[1].Handle();
    // The number the main grid's load case has afterwards: 1 stays 1, 2 is the new load case, and
    // 3 becomes 4 with the workbook it had.
    const std::int32_t mainNow = c.mainShows == 2 ? 2 : c.mainShows + (c.mainShows > 2);
    EXPECT_EQ(p.win.bkLCTbls.Handle(), p.win.bvLCTbls[mainNow - 1].Handle()) << c.mainShows;
    if (c.mainShows == 2) {
      EXPECT_EQ(p.win.bkLCTbls.Handle(), added);
      EXPECT_EQ(p.win.bkLCTbls.Sheet(), 2);
    } else {
      EXPECT_EQ(p.win.bkLCTbls.Sheet(), 3);
    }
    if (c.splitShows == 2 && c.splitVisible) {
      EXPECT_EQ(p.win.bkLCSplit.Handle(), added);
      EXPECT_EQ(p.win.bkLCSplit.Sheet(), 2);
    } else {
      // Holds for a visible pane on load case 3 too: that workbook moved up to number 4, but it is
      // the same one, so the handle is unchanged.
      EXPECT_EQ(p.win.bkLCSplit.Handle(), splitBefore);
    }
  }
}

TEST(InsertLoadCaseToPrj, RefusedCallsChangeNothing) {
  struct Case {
    const char* why;
    std::int32_t at;
    const char* standard;
  };
  const Case cases[] = {
      {"position 0", 0, "G"},
      {"after the last", 4, "G"},
      {"a standard without a list", 2, "Q"},
  };
  for (const Case& c : cases) {
    LoadCaseProject p;
    p.AddLoadCases(3);
    // Set after the load cases are built, so the fixture can still make their sheets from a
    // standard that has a list.
    p.win.prjStandard = c.standard;
    p.win.Flags = TrackFlags{true, true, true, true, true, true, true};
    EXPECT_FALSE(p.win.InsertLoadCaseToPrj(c.at)) << c.why;
    EXPECT_EQ(p.win.PrjNOfLC, 3) << c.why;
    EXPECT_EQ(p.win.bvLCTbls.size(), 3u) << c.why;
    EXPECT_EQ(SheetNames(p.win.bvLCTbls[2]), LoadCaseSheets(3)) << c.why;
    // Entry 4 is the first one a shift would fill, so 0 shows that the exposure arrays were not
    // moved before the call was refused.
    EXPECT_EQ(p.win.LCExpFormulaType[4], 0) << c.why;
    EXPECT_EQ(p.win.Flags, (TrackFlags{true, true, true, true, true, true, true})) << c.why;
  }
  // A project of 800 load cases takes no more: the exposure arrays end at 800.
  LoadCaseProject full;
  full.AddLoadCases(1);
  full.win.PrjNOfLC = 800;
  full.win.bvLCTbls.resize(800);
  full.win.LCTitles.resize(800);
  full.win.LCOverrideLoads.resize(800);
  full.win.LCGustOption.resize(800);
  full.win.LCExpFormulaType[800] = 7;
  EXPECT_FALSE(full.win.InsertLoadCaseToPrj(1));
  EXPECT_EQ(full.win.PrjNOfLC, 800);
  EXPECT_EQ(SheetNames(full.win.bvLCTbls[0]), LoadCaseSheets(1));
}

}  // namespace
