/*
 * Checks how GetTableInfo turns one block of reporttbl.txt into a TableLayout and how
 * AdjustColumnsWidth spreads the width of a dropped column. Each fixture test writes its own small
 * file into a private folder, looks up an id and compares the layout and the recorded messages.
 * GetTableInfo returns true when it fails, so a successful lookup is asserted with ASSERT_FALSE.
 * The file has to be written before the lookup, and messages pile up within a test until they are
 * cleared.
 */
#include "report_table_info.h"

#include "recorded_messages.h"

#include "file_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The worked example of a metric guy table, with CR LF line ends as the file is written on
// Windows, between a comment and a block of another id.
const char kGuyReadings[] =
    "Comment line before the blocks\r\n"
    "ID#70\r\n1,1,0\r\nOther\r\nX{100}\r\n\\ql\r\n\r\n"
    "ID#7\r\n"
    "1,3,1\r\n"
    "Guy readings\r\n"
    "Guy{1500},Elevation{3500},Tension{6000}\r\n"
    ",ft;m,kip;kN\r\n"
    "\\ql,\\qc,\\qr\r\n"
    ",0.0,0.00\r\n";

// Starts at column 1 because slot 0 of a row is no table column; an array without columns gives an
// empty list.
std::vector<int32_t> edgesOfRow(const TableLayout& t, int32_t row) {
  std::vector<int32_t> out;
  for (int32_t c = 1; c <= t.RightEdges.ColumnUpper(); ++c) out.push_back(t.RightEdges(row, c));
  return out;
}

std::vector<std::string> rowTexts(const ReportArray& a, int32_t row) {
  std::vector<std::string> out;
  for (int32_t c = 1; c <= a.ColumnUpper(); ++c) out.push_back(a(row, c));
  return out;
}

using Texts = std::vector<std::string>;
using Edges = std::vector<int32_t>;
using Codes = std::vector<int32_t>;

// Gives each test an empty folder and a fresh layout, on top of the message recording of the base
// class, whose SetUp runs first and TearDown last.
class TableLayouts : public RecordedMessages {
protected:
  void SetUp() override {
    RecordedMessages::SetUp();
    // Process id and test name together keep tests that run at the same time from sharing a
    // folder.
    folder = fs::temp_directory_path() /
             ("rapporta_layout_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    RecordedMessages::TearDown();
  }

  void writeFile(std::string_view bytes) {
    // Binary mode keeps the CR LF and code page bytes exactly as given. The unnamed stream closes
    // at the end of the statement, so the bytes are on disk before the lookup, and a second call
    // replaces the earlier file.
    std::ofstream(folder / "reporttbl.txt", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }

  // The result is passed on unchanged: true means the lookup failed. The argument order differs
  // from GetTableInfo, with the id first, so that units and dropping can be left out.
  bool lookUp(int16_t id, const char* units = "M", int16_t drop = 0, int16_t dropColumn = 0) {
    return GetTableInfo(platform::FromPath(folder), units, id, layout, drop, dropColumn);
  }

  fs::path folder;
  TableLayout layout;
};

}  // namespace

TEST_F(TableLayouts, WorkedExampleInBothUnitSystems) {
  writeFile(kGuyReadings);
  ASSERT_FALSE(lookUp(7));
  EXPECT_EQ(layout.HeaderRowCount, 1);
  EXPECT_EQ(layout.ColumnCount, 3);
  EXPECT_EQ(layout.TableTitle, "Guy readings");
  EXPECT_EQ(rowTexts(layout.Headings, 1), (Texts{"Guy", "Elevation", "Tension"}));
  EXPECT_EQ(edgesOfRow(layout, 1), (Edges{1500, 3500, 6000}));
  EXPECT_EQ(layout.RightEdges(0, 0), 0);
  EXPECT_EQ(rowTexts(layout.UnitTexts, 1), (Texts{"", "m", "kN"}));
  // Slot 0 is filler in both lists. The words \ql, \qc and \qr become 0, 2 and 1.
  EXPECT_EQ(layout.Alignments, (Codes{0, 0, 2, 1}));
  EXPECT_EQ(layout.Formats, (Texts{"", "", "0.0", "0.00"}));

  ASSERT_FALSE(lookUp(7, "I"));
  EXPECT_EQ(rowTexts(layout.UnitTexts, 1), (Texts{"", "ft", "kip"}));
  ASSERT_FALSE(lookUp(7, "i"));  // only a capital I is imperial
  EXPECT_EQ(rowTexts(layout.UnitTexts, 1), (Texts{"", "m", "kN"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(TableLayouts, DroppingAColumnSharesItsWidth) {
  writeFile(kGuyReadings);
  // Column 2 runs from 1500 to 3500, so 2000 is to be shared. The divisor is the column count less
  // two, here 1, so the first edge moves to 1500 + 2000 = 3500 and the last stays at 6000.
  ASSERT_FALSE(lookUp(7, "M", 1, 2));
  // The count stays that of the file, although headings, edges, units, alignments and formats have
  // all lost the column.
  EXPECT_EQ(layout.ColumnCount, 3);
  EXPECT_EQ(edgesOfRow(layout, 1), (Edges{3500, 6000}));
  EXPECT_EQ(rowTexts(layout.Headings, 1), (Texts{"Guy", "Tension"}));
  EXPECT_EQ(rowTexts(layout.UnitTexts, 1), (Texts{"", "kN"}));
  EXPECT_EQ(layout.Alignments, (Codes{0, 0, 1}));
  EXPECT_EQ(layout.Formats, (Texts{"", "", "0.00"}));
  EXPECT_TRUE(messages.empty());
}

// The share is the dropped width divided by the column count less two. Dropping column 2 of 1000,
// 2000, 3000, 4000 gives 1000 / 2 = 500: the first edge becomes 1500, the third 3000 - 1000 + 2 *
// 500 = 3000, and the outer edge stays. Halves round to even before the sum, so a width of 1001
// gives a share of 500 and a third edge of 3000 - 1001 + 1000 = 2999.
TEST(AdjustColumnsWidth, EdgesOfTheColumnsThatStay) {
  struct Case {
    const char* name;
    Edges edges;
    int16_t column;
    Edges want;  // before the column is removed: its own slot keeps the old edge
  };
  const Case cases[] = {
      {"second of four", {1000, 2000, 3000, 4000}, 2, {1500, 2000, 3000, 4000}},
      {"last of four", {1000, 2000, 3000, 4000}, 4, {1500, 3000, 4000, 4000}},
      {"first of three", {1000, 2500, 3000}, 1, {1000, 2500, 3000}},
      {"a share of 500.5 goes down to even", {1000, 2001, 3000, 4000}, 2, {1500, 2001, 2999, 4000}},
      {"a share of 501.5 goes up to even", {1000, 2003, 3000, 4000}, 2, {1502, 2003, 3001, 4000}},
  };
  for (const auto& c : cases) {
    Array2D<int32_t> e(2, int32_t(c.edges.size()));
    for (size_t k = 0; k < c.edges.size(); ++k) {
      e(1, int32_t(k) + 1) = c.edges[k];
      // The second row lies one higher, which shows that every heading row is adjusted from its
      // own edges.
      e(2, int32_t(k) + 1) = c.edges[k] + 1;
    }
    AdjustColumnsWidth(e, c.column);
    for (size_t k = 0; k < c.want.size(); ++k) {
      EXPECT_EQ(e(1, int32_t(k) + 1), c.want[k]) << c.name << " column " << k + 1;
      EXPECT_EQ(e(2, int32_t(k) + 1), c.want[k] + 1) << c.name << " second row, column " << k + 1;
    }
  }
}

TEST_F(TableLayouts, IdLinesTitlesAndAlignmentWords) {
  // A blank before ID# hides the first block, 30 does not match 3, blanks around the number are
  // accepted, and of two blocks with the same id the first wins. Text after a closing brace is
  // dropped, while a blank before the opening one stays in the heading. An alignment word in
  // capitals or after a blank falls back to 0.
  writeFile(
      " ID#3\n1,1,0\nBlank before the id\nA{100}\n\\qr\n0\n"
      "ID#30\n1,1,0\nThirty\nA{100}\n\\qr\n0\n"
      "ID# 3 \n1,3,0\nThree\nA{100}tail,B {200},C{300}\n\\qr,\\QC, \\qc\n0.0,,#\n"
      "ID#3\n1,1,0\nSecond three\nA{100}\n\\qr\n0\n");
  ASSERT_FALSE(lookUp(3));
  EXPECT_EQ(layout.TableTitle, "Three");
  EXPECT_EQ(rowTexts(layout.Headings, 1), (Texts{"A", "B ", "C"}));
  EXPECT_EQ(edgesOfRow(layout, 1), (Edges{100, 200, 300}));
  EXPECT_EQ(layout.UnitTexts.RowUpper(), 0);  // no unit rows: the alignments follow the headings
  EXPECT_EQ(layout.Alignments, (Codes{0, 1, 0, 0}));
  EXPECT_EQ(layout.Formats, (Texts{"", "0.0", "", "#"}));
  ASSERT_FALSE(lookUp(30));
  EXPECT_EQ(layout.TableTitle, "Thirty");
  EXPECT_TRUE(messages.empty());
}

TEST_F(TableLayouts, TextsKeepTheirCodePageBytes) {
  writeFile("ID#3\n2,2,1\n  Measured Guy Tensions\n"
            "Guy{900},Tension at X\xB0\x43{2000}\n/mv{900},/mh{2000}\n,\xB0\x43\n\\ql,\\qc\n,0.00\n");
  ASSERT_FALSE(lookUp(3));
  EXPECT_EQ(layout.TableTitle, "  Measured Guy Tensions");  // the title is not cleaned
  // The literal is split because C is a hex digit and would otherwise be read as part of the \xB0
  // escape.
  EXPECT_EQ(rowTexts(layout.Headings, 1), (Texts{"Guy", "Tension at X\xB0" "C"}));
  EXPECT_EQ(rowTexts(layout.Headings, 2), (Texts{"/mv", "/mh"}));
  EXPECT_EQ(rowTexts(layout.UnitTexts, 1), (Texts{"", "\xB0" "C"}));
}

TEST_F(TableLayouts, TwoColumnsCannotShareTheDroppedWidth) {
  writeFile("ID#5\n1,2,1\nPair\nA{1000},B{3000}\nft;m,kip;kN\n\\ql,\\qr\n,0.0\n");
  // With two columns the divisor is 2 - 2 = 0. The error is reported from AdjustColumnsWidth, yet
  // the lookup succeeds and the remaining column keeps its edge of 3000.
  ASSERT_FALSE(lookUp(5, "I", 1, 1));
  EXPECT_EQ(texts(), (Texts{"Error 11 (Division by zero) in procedure AdjustColumnsWidth of Module modCommon"}));
  EXPECT_EQ(rowTexts(layout.Headings, 1), (Texts{"B"}));
  EXPECT_EQ(edgesOfRow(layout, 1), (Edges{3000}));
  EXPECT_EQ(rowTexts(layout.UnitTexts, 1), (Texts{"kip"}));
  EXPECT_EQ(layout.Alignments, (Codes{0, 1}));
}

TEST_F(TableLayouts, MissingFileOrIdLeavesTheLayout) {
  layout.TableTitle = "as before";
  EXPECT_TRUE(lookUp(7));
  EXPECT_EQ(texts(), (Texts{"File " + platform::FromPath(folder) + "/reporttbl.txt not found"}));

  writeFile(kGuyReadings);
  messages.clear();
  // No block has id 8, so the search runs to the end of the file and reports that as the error.
  EXPECT_TRUE(lookUp(8));
  EXPECT_EQ(texts(), (Texts{"Error 62 (Input past end of file) in procedure GetTableInfo of Module modReportTableInfo"}));
  EXPECT_EQ(layout.TableTitle, "as before");
}

TEST_F(TableLayouts, BrokenBlocksAreLeftOut) {
  struct Case {
    const char* name;
    const char* file;
    const char* error;
  };
  const Case cases[] = {
      {"id not a number", "ID#x\n", "Error 13 (Type mismatch)"},
      {"ends in the headings", "ID#7\n2,2,0\nT\nA{1},B{2}\n", "Error 62 (Input past end of file)"},
      {"no closing brace", "ID#7\n1,2,0\nT\nA{1},B{2\n\\ql,\\ql\n,\n", "Error 5 (Invalid procedure call or argument)"},
      {"edge not a number", "ID#7\n1,2,0\nT\nA{1},B{x}\n\\ql,\\ql\n,\n", "Error 13 (Type mismatch)"},
      {"too few items", "ID#7\n1,3,0\nT\nA{1},B{2}\n\\ql,\\ql,\\ql\n,,\n", "Error 9 (Subscript out of range)"},
      {"metric variant missing", "ID#7\n1,1,1\nT\nA{1}\nft;\n\\ql\n\n", "Error 9 (Subscript out of range)"},
      {"count not a number", "ID#7\n1,two,0\nT\n", "Error 13 (Type mismatch)"},
      {"drop outside the columns", "ID#7\n1,1,0\nT\nA{1}\n\\ql\n\n", "Error 9 (Subscript out of Range)"},
  };
  for (const auto& c : cases) {
    writeFile(c.file);
    messages.clear();
    // A fresh layout with a marker title shows for each case that a failed lookup leaves the title
    // alone.
    layout = TableLayout{};
    layout.TableTitle = "as before";
    // The case name switches dropping on, so renaming that case changes what it checks. The bool
    // is passed as 1 or 0, and column 3 lies outside the single column of that block.
    const bool dropping = std::string_view(c.name).starts_with("drop");
    EXPECT_TRUE(lookUp(7, "M", dropping, 3)) << c.name;
    EXPECT_EQ(layout.TableTitle, "as before") << c.name;
    EXPECT_EQ(texts(), (Texts{std::string(c.error) + " in procedure GetTableInfo of Module modReportTableInfo"}))
        << c.name;
  }
}
