#include "key_filter.h"

#include "grid_fixture.h"

namespace {

struct KeyFilter : GridWindow {
  void SetUp() override {
    win.TblInfoList = {Table("ANTENNAS", {1, 2, 3, 1}), Table("WIND LOADING", {2, 2, 2, 2, 2, 1, 2})};
    AddSheet(win.bkGenTbls, "ANTENNAS", 6);
    win.GenTblsHasFocus = true;
  }
  // What the filters leave of each character typed into column col.
  std::string Typed(Workbook& grid, std::int32_t col, std::string_view keys) {
    grid.SetCol(col);
    std::string out;
    for (char ch : keys) {
      std::int16_t key = static_cast<unsigned char>(ch);
      Form_KeyPress(win, host, key);
      if (key != 0) BookKeyPress(win, host, grid, key);
      if (key != 0) out += static_cast<char>(key);
    }
    return out;
  }
};

TEST_F(KeyFilter, ColumnKindsDecideTheKeys) {
  struct Case {
    std::int32_t col;
    const char* keys;
    const char* passed;
    int beeps;
  };
  const Case cases[] = {
      {1, "abc 1,.?", "ABC 1,.?", 0},          // text: upper-cased, all else passes
      {2, "1.5e-3", "1.5e-3", 0},              // real
      {2, "3x5", "35", 1},                     // a letter other than e is dropped with a beep
      {2, "1,5+2Ex", "152E", 3},               // so are a comma and a plus sign
      {3, "12-3", "12-3", 0},                  // integer
      {3, "1.5e", "15", 2},
  };
  for (const Case& c : cases) {
    host.commands.beeps = 0;
    EXPECT_EQ(Typed(win.bkGenTbls, c.col, c.keys), c.passed) << c.keys;
    EXPECT_EQ(host.commands.beeps, c.beeps) << c.keys;
  }
}

TEST_F(KeyFilter, WindLoadingColumnSixTakesDigitsAndRUnderC12AndC18) {
  AddSheet(win.bkLCTbls, "LOAD_C1*WIND LOADING", 8);
  win.GenTblsHasFocus = false;
  win.LCTblsHasFocus = true;
  for (const char* standard : {"C12", "C18"}) {
    win.prjStandard = standard;
    EXPECT_EQ(Typed(win.bkLCTbls, 6, "12rRxa"), "12RR") << standard;
  }
  win.prjStandard = "G";
  EXPECT_EQ(Typed(win.bkLCTbls, 6, "12rxa"), "12RXA");
}

TEST_F(KeyFilter, CommentAndPicturesColumnsKeepThePendingCharacter) {
  // Project-wide: the last two columns; the comment column itself takes no typing.
  EXPECT_EQ(Typed(win.bkGenTbls, 5, "q"), "q");
  EXPECT_EQ(win.PendingCommentText, "q");
  EXPECT_EQ(Typed(win.bkGenTbls, 6, "w"), "");
  EXPECT_EQ(win.PendingCommentText, "w");
  // A load-case sheet filters the column before the last by its kind.
  AddSheet(win.bkLCTbls, "LOAD_C1*WIND LOADING", 8);
  win.GenTblsHasFocus = false;
  win.LCTblsHasFocus = true;
  EXPECT_EQ(Typed(win.bkLCTbls, 7, "x5"), "5");
  EXPECT_EQ(win.PendingCommentText, "w");
  // Another column leaves the pending character alone.
  Typed(win.bkLCTbls, 1, "7");
  EXPECT_EQ(win.PendingCommentText, "w");
}

TEST_F(KeyFilter, ControlKeys) {
  // Backspace, Enter and Esc pass every filter of a data column.
  EXPECT_EQ(Typed(win.bkGenTbls, 2, "\b\r\x1b"), "\b\r\x1b");
  EXPECT_EQ(Typed(win.bkGenTbls, 2, "\x03"), "\x03");
  EXPECT_EQ(host.copies, std::vector<Workbook*>{&win.bkGenTbls});
  EXPECT_EQ(Typed(win.bkGenTbls, 6, "\x03\x1a"), "");
  EXPECT_EQ(host.copies.size(), 1u);
}

TEST_F(KeyFilter, UncataloguedSheetIsNotFiltered) {
  AddSheet(win.bkGenTbls, "NOT A TABLE", 6);
  EXPECT_EQ(Typed(win.bkGenTbls, 2, "a,"), "a,");
}

}  // namespace
