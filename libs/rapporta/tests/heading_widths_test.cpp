// Columns as wide as the words of their headings: the program folder's layouts fitted at the
// report's heading size, and the sharing of room between the columns.

#include "build_paths.h"
#include "heading_widths.h"
#include "recorded_messages.h"
#include "report_table_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

constexpr int32_t kHeadingSize = 20;  // the report's heading font, 10 points, in half-points

int32_t Width(const Array2D<int32_t>& edges, int32_t j) {
  const int32_t R = edges.RowUpper();
  return edges(R, j) - (j > 1 ? edges(R, j - 1) : 0);
}

bool OwnColumn(const ReportArray& headings, int32_t r, int32_t j) {
  return headings(r, j) != "/mh" && (j == headings.ColumnUpper() || headings(r, j + 1) != "/mh");
}

// The cells whose heading word does not fit their column: "r,c heading" each.
std::vector<std::string> ShortCells(const TableLayout& t) {
  std::vector<std::string> found;
  for (int32_t r = 1; r <= t.Headings.RowUpper(); ++r)
    for (int32_t j = 1; j <= t.Headings.ColumnUpper(); ++j)
      if (OwnColumn(t.Headings, r, j) && HeadingWordWidth(t.Headings(r, j), kHeadingSize) > Width(t.RightEdges, j))
        found.push_back(std::to_string(r) + "," + std::to_string(j) + " " + t.Headings(r, j));
  return found;
}

std::vector<int16_t> ShippedIds() {
  std::ifstream in(std::string(PROGRAM_DATA_SOURCE) + "/reporttbl.txt", std::ios::binary);
  std::vector<int16_t> ids;
  const std::regex id("^ID#([0-9]+)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, id)) ids.push_back(int16_t(std::stoi(m[1])));
  return ids;
}

class HeadingWidths : public RecordedMessages {};

}  // namespace

TEST(HeadingWordWidth, TheLongestWordDecidesAndGrowsWithTheFont) {
  EXPECT_EQ(HeadingWordWidth("Guy Elevation", kHeadingSize), HeadingWordWidth("Elevation", kHeadingSize));
  EXPECT_GT(HeadingWordWidth("Elevation", kHeadingSize), HeadingWordWidth("Guy", kHeadingSize));
  EXPECT_GT(HeadingWordWidth("Transit", 24), HeadingWordWidth("Transit", kHeadingSize));
  EXPECT_GT(HeadingWordWidth("Gap", kHeadingSize), 2 * kCellPadding);
  for (const char* none : {"", "   ", "/mh", "/mv"}) EXPECT_EQ(HeadingWordWidth(none, kHeadingSize), 0) << none;
}

TEST_F(HeadingWidths, EveryShippedLayoutFitsItsHeadingWordsInItsWidth) {
  const std::vector<int16_t> ids = ShippedIds();
  ASSERT_GE(ids.size(), 12u);
  bool someWasShort = false;
  for (int16_t id : ids) {
    for (const char* units : {"I", "M"}) {
      TableLayout t;
      ASSERT_FALSE(GetTableInfo(PROGRAM_DATA_SOURCE, units, id, t, 0, 0)) << id;
      const TableLayout read = t;
      const int32_t R = t.RightEdges.RowUpper(), C = t.RightEdges.ColumnUpper();
      someWasShort |= !ShortCells(t).empty();
      FitHeadingWords(t.RightEdges, t.Headings, kHeadingSize);
      EXPECT_EQ(ShortCells(t), std::vector<std::string>{}) << "table " << id;
      EXPECT_EQ(t.RightEdges(R, C), read.RightEdges(R, C)) << "table " << id << " keeps its width";
      if (ShortCells(read).empty()) {
        EXPECT_EQ(t.RightEdges, read.RightEdges) << "table " << id << " had room";
      }
      for (int32_t r = 1; r <= R; ++r)
        for (int32_t j = 1; j <= C; ++j) {
          // A merged heading ends where the last column of its area ends.
          int32_t end = j;
          while (end < C && t.Headings(r, end + 1) == "/mh") ++end;
          if (t.Headings(r, j) != "/mh") {
            EXPECT_EQ(t.RightEdges(r, j), t.RightEdges(R, end)) << id << ": " << r << "," << j;
          }
        }
    }
  }
  EXPECT_TRUE(someWasShort) << "the layouts alone break a heading word";
  EXPECT_TRUE(messages.empty());
}

TEST(FitHeadingWords, RoomyColumnsGiveInProportionAndNeverBelowTheirOwnWords) {
  ReportArray headings(1, 3);
  headings(1, 1) = "Transit", headings(1, 2) = "Thimble", headings(1, 3) = "A";
  Array2D<int32_t> edges(1, 3);
  const int32_t need = HeadingWordWidth("Transit", kHeadingSize), small = HeadingWordWidth("A", kHeadingSize);
  // Column 1 short by 200; column 2 has no room, column 3 all of it.
  edges(1, 1) = need - 200, edges(1, 2) = 2 * need - 200, edges(1, 3) = 2 * need - 200 + small + 1000;
  const Array2D<int32_t> read = edges;
  FitHeadingWords(edges, headings, kHeadingSize);
  EXPECT_EQ(Width(edges, 1), need);
  EXPECT_EQ(Width(edges, 2), need);
  EXPECT_EQ(Width(edges, 3), small + 800);
  EXPECT_EQ(edges(1, 3), read(1, 3));

  // Less room than wanted: every column holds its words, and the table grows by what was missing.
  edges(1, 1) = need - 200, edges(1, 2) = 2 * need - 200, edges(1, 3) = 2 * need - 200 + small + 50;
  FitHeadingWords(edges, headings, kHeadingSize);
  EXPECT_EQ(Width(edges, 1), need);
  EXPECT_EQ(Width(edges, 3), small);
  EXPECT_EQ(edges(1, 3), 2 * need + small);
}
