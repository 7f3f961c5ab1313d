// The transmission-line database file through a grid sheet: exact bytes of small sheets, files read
// back, and the library finding what the editor wrote.

#include "database_lookups.h"
#include "file_test.h"
#include "tx_line_file.h"

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "vb_rules.h"
#include "workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using ladrix_test::Bytes;
using ladrix_test::readFile;

struct Line {
  std::string name, type;
  double size, dv, dh, weight, shape;
};

// Keeps at least one row, since an empty list still has to leave a sheet to write. In that case no
// cell is set, so row 1 holds whatever it held before. The five numbers go to columns 3 to 7 in
// the order of the fields.
void put(Workbook& grid, const std::vector<Line>& lines) {
  grid.SetMaxRow(std::max<std::int32_t>(1, static_cast<std::int32_t>(lines.size())));
  for (std::int32_t r = 1; r <= static_cast<std::int32_t>(lines.size()); ++r) {
    const Line& l = lines[static_cast<std::size_t>(r - 1)];
    grid.SetTextRC(r, 1, l.name);
    grid.SetTextRC(r, 2, l.type);
    const double numbers[] = {l.size, l.dv, l.dh, l.weight, l.shape};
    for (std::int32_t c = 3; c <= 7; ++c) grid.SetNumberRC(r, c, numbers[c - 3]);
  }
}

// Joins the three values the sheet is sorted by, type, nominal size and vertical diameter, so a
// row of EW, 63 and 1.5 gives "EW63/1.5". The name is left out because it takes no part in the
// order.
std::vector<std::string> rowKeys(const Workbook& grid) {
  std::vector<std::string> keys;
  for (std::int32_t r = 1; r <= grid.MaxRow(); ++r)
    keys.push_back(grid.TextRC(r, 2) + VB::CStr(grid.NumberRC(r, 3)) + "/" + VB::CStr(grid.NumberRC(r, 4)));
  return keys;
}

// A record's slot as the file lays it out; the last one ends after the name.
std::string lineSlot(std::string_view type, float size, float dv, float dh, float w, std::int16_t shape,
                 std::string_view name) {
  // Makes 32 bytes: 2 of type, 16 for the four singles, 2 of shape, 2 zeros and 10 of name. Slots
  // lie 40 bytes apart, so a test that puts another slot behind this one must add the 8 zero bytes
  // itself.
  return Bytes().text(type, 2).f32(size).f32(dv).f32(dh).f32(w).i16(shape).zeros(2).text(name, 10).str();
}
// The mark 1 in 4 bytes and 36 zeros, 40 bytes in all, so the first record starts at offset 40.
const std::string kLineHeader = Bytes().i32(1).zeros(36).str();

struct TxLineFile : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  Workbook grid;
  // A value that none of the files here carries and that writing never sets, so a mark still at 7
  // proves that nothing assigned it.
  std::int32_t mark = 7;
  std::string path = platform::FromPath(dir.path() / "TxlineI.db");

  // Reads into a grid and a mark of its own, so the fixture's grid and mark stay as the write left
  // them.
  Workbook readBack(const std::string& file) {
    Workbook back;
    std::int32_t m = 0;
    ReadTxLineFile(back, file, m, prompter);
    return back;
  }
};

TEST_F(TxLineFile, OneLineIsAHeaderAndAShortSlot) {
  put(grid, {{"EW63", "EW", 63, 1.5, 2.5, 0.75, 1}});
  ASSERT_TRUE(WriteTxLineFile(grid, path, mark));
  EXPECT_EQ(mark, 1);
  const std::string bytes = readFile(platform::SystemText(path));
  // 40 bytes of header and 32 of the last slot.
  ASSERT_EQ(bytes.size(), 72u);
  EXPECT_EQ(bytes, kLineHeader + lineSlot("EW", 63, 1.5f, 2.5f, 0.75f, 1, "EW63"));
}

TEST_F(TxLineFile, LinesAreSavedSortedAndReadBackInThatOrder) {
  put(grid, {{"B", "LD", 5, 2, 2, 1, 0}, {"A", "EW", 63, 1.5, 2.5, 0.75, 1}, {"C", "LD", 5, 1, 1, 1, 0}});
  ASSERT_TRUE(WriteTxLineFile(grid, path, mark));
  const std::string bytes = readFile(platform::SystemText(path));
  // The header, two full slots of 40 and a last one of 32: 40 + 80 + 32 = 152.
  ASSERT_EQ(bytes.size(), 152u);
  EXPECT_EQ(bytes.substr(40, 40), lineSlot("EW", 63, 1.5f, 2.5f, 0.75f, 1, "A") + std::string(8, '\0'));
  EXPECT_EQ(bytes.substr(120), lineSlot("LD", 5, 2, 2, 1, 0, "B"));
  // The two LD lines tie on type and size, so the vertical diameter decides: C with 1 comes before
  // B with 2.
  const std::vector<std::string> sorted = {"EW63/1.5", "LD5/1", "LD5/2"};
  EXPECT_EQ(rowKeys(grid), sorted);  // the window shows the order saved
  EXPECT_EQ(rowKeys(readBack(path)), sorted);
}

TEST_F(TxLineFile, AnEmptySheetMakesAnEmptyFileThatReadsAsNothing) {
  // Both forms of an empty sheet: a row never filled, and a single row with a name and numbers but
  // a blank type. The type alone decides.
  for (const std::vector<Line>& sheet : {std::vector<Line>{}, std::vector<Line>{{"NAME", " ", 1, 1, 1, 1, 0}}}) {
    Workbook g;
    put(g, sheet);
    // An old record is put in place first, so the empty result shows that the write replaced the
    // content and did not merely skip the file.
    dir.write("TxlineI.db", kLineHeader + lineSlot("EW", 1, 1, 1, 1, 0, "OLD"));
    ASSERT_TRUE(WriteTxLineFile(g, path, mark));
    EXPECT_EQ(readFile(platform::SystemText(path)), "");
    EXPECT_EQ(mark, 7);
  }
  // The second half reads the empty file just written. The row and the mark must survive, and
  // unlike a missing file it raises no message.
  put(grid, {{"KEPT", "EW", 63, 1, 1, 1, 0}});
  ReadTxLineFile(grid, path, mark, prompter);
  EXPECT_EQ(grid.MaxRow(), 1);
  EXPECT_EQ(grid.TextRC(1, 1), "KEPT");
  EXPECT_EQ(mark, 7);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TxLineFile, AHeaderAloneGivesNoRows) {
  // A header cut to its first 4 bytes and a whole one of 40 bytes. Both carry the mark 2 and no
  // record, so the mark is taken while the old row is cleared.
  for (const std::string& file : {Bytes().i32(2).str(), Bytes().i32(2).zeros(36).str()}) {
    put(grid, {{"GONE", "EW", 63, 1, 1, 1, 0}});
    dir.write("TxlineI.db", file);
    ReadTxLineFile(grid, path, mark, prompter);
    EXPECT_TRUE(IsEmptyDB(grid)) << file.size();
    EXPECT_EQ(grid.TextRC(1, 1), "") << file.size();
    EXPECT_EQ(mark, 2);
  }
}

TEST_F(TxLineFile, CellsShowTheStoredFieldsAsTheirColumnsFormatThem) {
  // The first slot is filled up to 40 bytes and the second ends after its name. They are already
  // in sorted order, E before LD, so rows and records match one to one.
  dir.write("TxlineI.db", kLineHeader + lineSlot("E ", 1.2f, 0.5f, 0.25f, 2.71828f, 1, "ABCDE") + std::string(8, '\0') +
                              lineSlot("LD", 0.5f, 1, 1, 1, 0, "  LDF4"));
  ReadTxLineFile(grid, path, mark, prompter);
  EXPECT_EQ(mark, 1);
  ASSERT_EQ(grid.MaxRow(), 2);
  EXPECT_EQ(grid.TextRC(1, 2), "E");
  // The exact comparison holds only because reading rounds the stored single to four decimals.
  EXPECT_EQ(grid.NumberRC(1, 3), 1.2);
  EXPECT_EQ(grid.FormattedTextRC(1, 3), "1.2");
  EXPECT_EQ(grid.FormattedTextRC(1, 4), "0.5000");
  // Rounded, not cut: 2.71828 gives 2.7183, where cutting would give 2.7182.
  EXPECT_EQ(grid.NumberRC(1, 6), 2.7183);
  EXPECT_EQ(grid.FormattedTextRC(1, 7), "1");
  // The name keeps the blanks that fill its ten bytes, while the type above comes back trimmed.
  EXPECT_EQ(grid.TextRC(1, 1), "ABCDE     ");
  EXPECT_EQ(grid.TextRC(2, 1), "  LDF4    ");
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  // Font and alignment are asked of the selection, so the cell has to be selected first.
  grid.SetSelection(1, 2, 1, 2);
  EXPECT_EQ(grid.GetFont().Color, 0xFF0000);
  grid.SetSelection(1, 7, 1, 7);
  EXPECT_EQ(grid.GetAlignment(), HAlign::Center);
}

TEST_F(TxLineFile, ShapesAreStoredAsTheNearestWholeNumberHalvesToEven) {
  // The last case lies far outside 16 bits and must stop at the largest value instead of wrapping
  // round.
  const struct { double cell; std::int16_t stored; } kShapes[] = {{0.5, 0}, {1.5, 2}, {0.6, 1}, {1e9, 32767}};
  for (const auto& c : kShapes) {
    put(grid, {{"X", "EW", 63, 1, 1, 1, c.cell}});
    ASSERT_TRUE(WriteTxLineFile(grid, path, mark));
    // The shape follows the header, the type and four singles: 40 + 2 + 16 = 58.
    EXPECT_EQ(readFile(platform::SystemText(path)).substr(58, 2), Bytes().i16(c.stored).str()) << c.cell;
  }
}

TEST_F(TxLineFile, AMissingFileIsToldAndChangesNothing) {
  put(grid, {{"KEPT", "EW", 63, 1, 1, 1, 0}});
  ReadTxLineFile(grid, path, mark, prompter);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Database source " + path + " is not found.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_EQ(grid.MaxRow(), 1);
  EXPECT_EQ(mark, 7);
}

TEST_F(TxLineFile, ManyLinesHaveNoCap) {
  std::vector<Line> lines;
  for (int k = 1; k <= 1000; ++k) lines.push_back({"L", "EW", double(k), 1, 1, 1, 0});
  put(grid, lines);
  ASSERT_TRUE(WriteTxLineFile(grid, path, mark));
  // 999 full slots, the header's 40 bytes and a last slot of 32.
  EXPECT_EQ(readFile(platform::SystemText(path)).size(), 40u * 1000 + 32);
  const Workbook back = readBack(path);
  ASSERT_EQ(back.MaxRow(), 1000);
  EXPECT_EQ(back.NumberRC(1000, 3), 1000);
}

TEST_F(TxLineFile, TheLibraryFindsTheLastLineTheEditorWrote) {
  // LDF5 sorts last, so its slot is the short one. Finding it shows that the lookup accepts a
  // record without the 8 bytes of filling.
  put(grid, {{"LDF4", "LD", 4, 1, 1, 1, 0}, {"LDF5", "LD", 5, 1.25, 0.5, 0.3, 1}});
  ASSERT_TRUE(WriteTxLineFile(grid, path, mark));
  TxLineEntry entry;
  ASSERT_TRUE(General::GetTxLineFromDB({platform::FromPath(dir.path()), platform::FromPath(dir.path())}, "LDF5", "I", entry));
  EXPECT_FLOAT_EQ(entry.DV, 1.25f);
  EXPECT_FLOAT_EQ(entry.weight, 0.3f);
}

TEST_F(TxLineFile, BothSheetsLoadAndSaveTogether) {
  // Only the imperial file exists, so loading raises exactly one message, for the metric one.
  dir.write("TxlineI.db", kLineHeader + lineSlot("EW", 63, 1, 1, 1, 0, "I"));
  std::int32_t imperial = 0, metric = 0;
  grid.SetNumSheets(2);
  LoadDatabases(grid, platform::FromPath(dir.path()), imperial, metric, prompter);
  EXPECT_EQ(grid.Sheet(), 1);
  EXPECT_EQ(grid.TextRC(1, 1), "I         ");
  EXPECT_EQ(imperial, 1);
  EXPECT_EQ(metric, 1);  // the missing metric file leaves the imperial mark
  ASSERT_EQ(prompter.prompts().size(), 1u);
  grid.SetSheet(2);
  put(grid, {{"M", "EW", 63, 25, 25, 1, 0}});
  // Both marks start at 2 so that the 1 set by a successful write can be told from a mark left
  // alone.
  imperial = metric = 2;
  ASSERT_TRUE(SaveDatabases(grid, platform::FromPath(dir.path()), imperial, metric));
  EXPECT_EQ(grid.Sheet(), 2);
  EXPECT_EQ(imperial, 1);
  EXPECT_EQ(metric, 1);
  EXPECT_EQ(readFile(dir.file("TxlineM.db")), kLineHeader + lineSlot("EW", 63, 25, 25, 1, 0, "M"));
}

}  // namespace
