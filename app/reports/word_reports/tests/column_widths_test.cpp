// A report table's columns fitted to their words and lines, worked by hand from the serif widths
// (per mille of the size): A 722, B 734, E 729, L 664, V 722, T 666, I 395, O 819, N 875, X 711,
// the blank 317. Each column also holds its two side margins of 108 twips and 40 twips of slack.
#include "column_widths.h"
#include "word_document.h"

#include <gtest/gtest.h>

namespace {

WordDoc::Table TwoColumns(const std::string& first, const std::string& second) {
  WordDoc::Table table;
  table.rows.assign(1, std::vector<WordDoc::Cell>(2));
  table.cell(1, 1).paragraphs.front().text(first).size = 10;
  table.cell(1, 2).paragraphs.front().text(second).size = 10;
  return table;
}

}  // namespace

TEST(ColumnWidths, ATableThatFitsTakesItsLines) {
  // ELEVATION: 6321 per mille at 10 points = 63.21 points = 1264 twips, + 256 = 1520;
  // X: 7.11 points = 142 twips, + 256 = 398.
  EXPECT_EQ(WordDoc::FittedColumnWidths(TwoColumns("ELEVATION", "X"), 10800, 108), (std::vector<int>{1520, 398}));
}

TEST(ColumnWidths, TheRestIsSharedByWhatTheLinesAskBeyondTheirWords) {
  // AAAA 2888 per mille: 577 twips, a word's column 833; AAAA AAAA 6093: 1218, its line 1474.
  // BBBB 2936: 587, 843; BBBB BBBB 6189: 1237, 1493. Words 1676, lines 2967.
  const WordDoc::Table table = TwoColumns("AAAA AAAA", "BBBB BBBB");
  EXPECT_EQ(WordDoc::FittedColumnWidths(table, 3000, 108), (std::vector<int>{1474, 1493}));
  // In 2500: 824 to share, 641 and 650 of 1291 asked: 833 + 409 and 843 + 414.
  EXPECT_EQ(WordDoc::FittedColumnWidths(table, 2500, 108), (std::vector<int>{1242, 1257}));
  // Narrower than the words: the words break, each column by its share, 1000 x 833 / 1676 and
  // 1000 x 843 / 1676.
  EXPECT_EQ(WordDoc::FittedColumnWidths(table, 1000, 108), (std::vector<int>{497, 502}));
}

TEST(ColumnWidths, AMergedCellWidensTheColumnsItCovers) {
  // ELEVATION over two columns of X: 1520 against 398 + 398, the 724 more shared alike.
  WordDoc::Table table;
  table.rows.assign(2, std::vector<WordDoc::Cell>(2));
  table.cell(1, 1).paragraphs.front().text("ELEVATION").size = 10;
  table.merge({1, 1}, {1, 2});
  for (int c = 1; c <= 2; ++c) table.cell(2, c).paragraphs.front().text("X").size = 10;
  EXPECT_EQ(WordDoc::FittedColumnWidths(table, 10800, 108), (std::vector<int>{760, 760}));
}
