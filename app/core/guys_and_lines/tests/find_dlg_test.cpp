// The find dialog over the transmission-line editor's grid: whole-cell matches, search orders with
// their wrap, and replace runs that the editor's checks may refuse.

#include "find_dlg.h"
#include "tx_line_db.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;

// The dialog works on the grid of the editor it is given, so the editor is declared before it and
// outlives it. X stands in three cells, (2,1), (3,1) and (4,5), which the order and replace tests
// count on.
struct FindDialog : ::testing::Test {
  ScriptedPrompter prompter;
  TxLineDb db{prompter};
  FindDlg dlg{prompter, &db};

  FindDialog() {
    const std::vector<std::array<const char*, 7>> rows = {{"ABC", "EW", "52", "0.5", "1", "1", "0"},
                                                         {"X", "EW", "63", "1", "1", "1", "1"},
                                                         {"X", "LD", "5", "1", "2", "0.5", "0"},
                                                         {"Y         ", "LD", "7", "1", "X", "1", "0"}};
    db.Book.SetMaxRow(4);
    for (std::int32_t r = 1; r <= 4; ++r)
      for (std::int32_t c = 1; c <= 7; ++c) db.Book.SetEntryRC(r, c, rows[r - 1][c - 1]);
    db.Book.SetSelection(1, 4, 1, 4);
    db.Book.SetNumberFormat("######0.0000");
  }
  Cell active() const { return {db.Book.Row(), db.Book.Col()}; }
  // Assigning the text raises no event as typing would, so the change handler is called by hand to
  // begin a new search. The selection is set first because searching starts from the active cell.
  void search(const char* text, Cell from) {
    db.Book.SetSelection(from.first, from.second, from.first, from.second);
    dlg.txtFindWh = text;
    dlg.txtFindWh_Change();
  }
};

TEST_F(FindDialog, WholeCellsMatchNumbersByValueAndLettersByCase) {
  const struct { const char* text; bool matchCase; Cell found; } kFinds[] = {
      {"0.5", false, {1, 4}}, {"0.50", false, {1, 4}}, {"ew", false, {1, 2}},
      {"y", false, {4, 1}},  // a name kept padded to its field, as the grid shows it
      {"EW", true, {1, 2}}};
  // The cases share one dialog, so each must set the case option itself; the last one leaves it
  // switched on for the checks below.
  for (const auto& f : kFinds) {
    search(f.text, {1, 1});
    dlg.chMatchCase = f.matchCase;
    dlg.cmdFind_Click();
    EXPECT_EQ(dlg.pFound, 1) << f.text;
    EXPECT_EQ(active(), f.found) << f.text;
  }
  EXPECT_TRUE(prompter.prompts().empty());
  // "AB" is only a part of the cell "ABC", and "ew" fails because case still counts from the last
  // find above. A failed search leaves the active cell where it was.
  for (const char* missing : {"AB", "ew"}) {
    search(missing, {2, 1});
    dlg.cmdFind_Click();
    EXPECT_EQ(dlg.pFound, 0) << missing;
    EXPECT_EQ(active(), (Cell{2, 1})) << missing;
    EXPECT_EQ(prompter.prompts().back().text, "Cannot find matching data!");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Exclamation);
  }
}

TEST_F(FindDialog, RowAndColumnOrdersGoOnFromTheActiveCellAndWrap) {
  // In these cases 0 searches along the rows and 1 down the columns. From (3,2) along the rows,
  // (3,1) is already behind, so the search finds (4,5) first, wraps to (2,1) and reaches (3,1)
  // last.
  const struct { std::int32_t by; Cell start; std::vector<Cell> steps; } kOrders[] = {
      {0, {2, 1}, {{2, 1}, {3, 1}, {4, 5}, {2, 1}}},  // new search includes the active cell
      {0, {3, 2}, {{4, 5}, {2, 1}, {3, 1}}},
      {1, {3, 1}, {{3, 1}, {4, 5}, {2, 1}}},
  };
  for (const auto& o : kOrders) {
    search("x", o.start);
    dlg.cbSearchBy = o.by;
    for (const Cell& want : o.steps) {
      dlg.cmdFind_Click();
      EXPECT_EQ(active(), want) << o.by << " from " << o.start.first << "," << o.start.second;
    }
  }
  search("ABC", {3, 3});
  // A single match is found again on each click, since the wrapped search comes back to its own
  // cell.
  for (int k = 0; k < 3; ++k) {
    dlg.cmdFind_Click();
    EXPECT_EQ(active(), (Cell{1, 1}));
  }
}

TEST_F(FindDialog, TheFirstReplaceClickOnlyShowsItsControlsAndLaterOnesReplace) {
  search("X", {1, 1});
  EXPECT_TRUE(dlg.Command1_Click());
  EXPECT_TRUE(dlg.replaceShown);
  EXPECT_EQ(db.Book.TextRC(2, 1), "X");
  dlg.txtRaplaceWith = "Z";
  // The return value tells the two kinds of click apart: true when the click only showed the
  // controls, false when it went on to replace. One match is replaced per click, so (3,1) keeps
  // its X.
  EXPECT_FALSE(dlg.Command1_Click());
  EXPECT_EQ(db.Book.TextRC(2, 1), "Z");
  EXPECT_EQ(db.Book.TextRC(3, 1), "X");
  EXPECT_TRUE(db.changes);
}

TEST_F(FindDialog, ReplaceAllReplacesEveryMatchAndStopsSilently) {
  search("x", {1, 1});
  dlg.txtRaplaceWith = "NEW";
  dlg.cmdReplaceAll_Click();
  EXPECT_EQ(db.Book.TextRC(2, 1), "NEW");
  EXPECT_EQ(db.Book.TextRC(3, 1), "NEW");
  EXPECT_EQ(db.Book.TextRC(4, 5), "X");  // a diameter: "NEW" is no number and is refused
  // The refused cell still counts as found; a refusal is not a failed search.
  EXPECT_EQ(dlg.pFound, 1);
}

TEST_F(FindDialog, ReplaceAllEndsWhenItComesBackToACellItHandled) {
  search("EW", {1, 1});
  // Replaced cells go on matching "ew" whatever happens to them, so the run cannot end by running
  // out of matches and has to notice a cell it has already handled.
  dlg.txtRaplaceWith = "ew";  // upper-cased by the editor: the cells still match
  dlg.cmdReplaceAll_Click();
  EXPECT_EQ(db.Book.TextRC(1, 2), "EW");
  EXPECT_EQ(db.Book.TextRC(2, 2), "EW");
  search("1", {1, 1});
  dlg.txtRaplaceWith = "0";  // refused in the diameter and weight columns, taken as a shape
  dlg.cmdReplaceAll_Click();
  // (2,7) is in the shape column, where 0 is a valid value, so this cell alone changes. The cells
  // checked below keep their 1.
  EXPECT_EQ(db.Book.NumberRC(2, 7), 0);
  for (const Cell& c : {Cell{1, 5}, Cell{2, 4}, Cell{2, 6}, Cell{3, 4}, Cell{4, 4}})
    EXPECT_EQ(db.Book.NumberRC(c.first, c.second), 1) << c.first << "," << c.second;
  EXPECT_EQ(prompter.prompts().back().text, "Weight Per Unit Must Be GREATER than Zero");
}

TEST_F(FindDialog, AfterAFailedSearchTheEditorRefusesReplacements) {
  search("nothing", {2, 1});
  dlg.txtRaplaceWith = "Z";
  dlg.Command1_Click();
  EXPECT_EQ(dlg.pFound, 0);
  EXPECT_EQ(db.Book.TextRC(2, 1), "X");
  EXPECT_FALSE(db.changes);
  FindDlg orphan{prompter, nullptr};
  orphan.txtFindWh = "X";
  // With a null owner there is no grid to search, and the click must return without touching one.
  orphan.cmdFind_Click();  // no editor owns it: nothing happens
  EXPECT_EQ(orphan.pFound, 0);
}

}  // namespace
