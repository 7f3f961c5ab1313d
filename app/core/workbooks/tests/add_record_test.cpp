#include "add_record.h"
#include "build_paths.h"
#include "file_test.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "project_images_index.h"
#include "scripted_prompter.h"
#include "xml_document.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A table of a text, a real and an integer column, an attachment column and the comments column.
TblInfo guyTable() {
  TblInfo def;
  def.Title = "GUY GEOMETRY";
  def.ColKinds = {kTextCol, kRealCol, kIntegerCol};
  def.ColFormats = {"@", "0.00", "0"};
  def.ColWidths = {8, 8, 8};
  def.HasAttachCol = true;
  def.TblType = -1;
  return def;
}

// The table's sheet as the catalogue lays it out: two heading rows and the blank row.
void addSheet(Workbook& book, std::string_view name) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, name);
  book.SetSheet(s);
  book.SetFixedRows(2);
  book.SetMaxCol(5);
  book.SetMaxRow(3);
  book.SetTextRC(1, 1, "GUY GEOMETRY");
}

struct RecordWindow : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook& book = win.bvGenTbls;
  fs::path workspace;
  void SetUp() override {
    addSheet(book, "GUY GEOMETRY");
    workspace = fs::temp_directory_path() /
                ("add_record_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(workspace);
    fs::create_directories(workspace);
    win.PrjWorkspace = platform::FromPath(workspace);
  }
  void TearDown() override { fs::remove_all(workspace); }
  std::int16_t add(std::vector<CellValue>& values, const TblInfo& def, std::int32_t lc = 0,
                   bool comment = false, bool pictures = false, float elevation = 0,
                   Workbook* into = nullptr) {
    return AddRecordToTbl(win, into ? *into : book, lc, values, "note", def, comment, pictures, 0, elevation);
  }
};

TEST_F(RecordWindow, WritesTypedCellsAndGivesNumbersBack) {
  std::vector<CellValue> values{std::string(" \tabc d\t"), std::string("12.5 ft"), std::string(""),
                                std::string("extra")};
  ASSERT_EQ(add(values, guyTable()), 0);
  EXPECT_EQ(book.TextRC(3, 1), "ABC D");
  EXPECT_EQ(book.ValueRC(3, 2), CellValue(12.5));
  EXPECT_EQ(book.ValueRC(3, 3), CellValue(0.0));
  EXPECT_EQ(values[1], CellValue(12.5));  // given back as numbers
  EXPECT_EQ(values[2], CellValue(0.0));
  EXPECT_EQ(values[0], CellValue(std::string(" \tabc d\t")));
  EXPECT_EQ(values[3], CellValue(std::string("extra")));  // beyond the formats: not written
  EXPECT_EQ(book.TextRC(3, 4), "");
  EXPECT_EQ(book.FormatRC(3, 2).NumberFormat, "0.00");
  EXPECT_EQ(book.FormattedTextRC(3, 2), "12.50");
  EXPECT_EQ(book.TextRC(3, 5), "note");
  EXPECT_EQ(book.FormatRC(3, 5).Font.Color, WorkbookColor::Comment);
  EXPECT_TRUE(book.FormatRC(3, 5).Font.Italic);
  EXPECT_EQ(book.FormatRC(3, 1).Font.Color, WorkbookColor::WindowText);
  EXPECT_EQ(book.MaxRow(), 4);  // a new blank row at the end
  EXPECT_EQ(book.Row(), 3);
  std::vector<CellValue> next{std::string("x"), 1.0, 2.0};
  ASSERT_EQ(add(next, guyTable()), 0);
  EXPECT_EQ(book.TextRC(4, 1), "X");
  EXPECT_EQ(book.MaxRow(), 5);
  // A number in the text column is written as its text; letters beyond ASCII are raised too.
  std::vector<CellValue> numbered{2.5, 1.0, 2.0};
  ASSERT_EQ(add(numbered, guyTable()), 0);
  EXPECT_EQ(book.TextRC(5, 1), "2.5");
  std::vector<CellValue> accented{std::string("\t \xe9t\xe9 long enough to be kept apart\t "), 1.0, 2.0};
  ASSERT_EQ(add(accented, guyTable()), 0);
  EXPECT_EQ(book.TextRC(6, 1), "\xc9T\xc9 LONG ENOUGH TO BE KEPT APART");
}

TEST_F(RecordWindow, CommentRowsLookAndLastColumnOfTheLoadTables) {
  std::vector<CellValue> values{std::string("c"), 1.0, 2.0};
  ASSERT_EQ(add(values, guyTable(), 0, true), 0);
  for (std::int32_t c = 1; c <= 3; ++c) {
    EXPECT_EQ(book.FormatRC(3, c).Font.Color, 0xFF0000) << c;
    EXPECT_EQ(book.FormatRC(3, c).Fill, (CellFill{FillPattern::Solid, 0xE0E0E0, 0xE0E0E0})) << c;
  }
  EXPECT_EQ(book.TextRC(3, 5), "note");

  TblInfo torvale = guyTable();
  torvale.Title = "TORVALE LOADING DISTRIBUTED";
  torvale.ColKinds = {kTextCol, kTextCol, kTextCol};
  addSheet(book, torvale.Title);
  std::vector<CellValue> loads{std::string("a"), std::string("b"), std::string("7.6 kip")};
  ASSERT_EQ(add(loads, torvale), 0);
  EXPECT_EQ(book.ValueRC(3, 3), CellValue(7.6));
  EXPECT_EQ(book.FormatRC(3, 3).NumberFormat, "#");
  EXPECT_EQ(book.FormattedTextRC(3, 3), "8");
}

// A report sheet has no comments column: its last column is the table's last, which keeps its value.
TEST_F(RecordWindow, ASheetWithoutCommentsColumnKeepsItsLastValue) {
  Workbook report;
  addSheet(report, "LOAD_C1*GUY GEOMETRY");
  report.SetMaxCol(3);
  std::vector<CellValue> values{std::string("a"), 1.5, 7.0};
  ASSERT_EQ(add(values, guyTable(), 1, false, false, 0, &report), 0);
  EXPECT_EQ(report.ValueRC(3, 3), CellValue(7.0));
  EXPECT_EQ(report.FormatRC(3, 3).Font.Color, WorkbookColor::WindowText);
}

TEST_F(RecordWindow, LoadCaseSheetsWithAndWithoutElevation) {
  Workbook lc;
  addSheet(lc, "LOAD_C2*GUY GEOMETRY");
  addSheet(lc, "LOAD_C2*GUY GEOMETRY @150");
  std::vector<CellValue> a{std::string("a"), 1.0, 1.0}, b{std::string("b"), 2.0, 2.0};
  ASSERT_EQ(add(a, guyTable(), 2, false, true, 0, &lc), 0);
  ASSERT_EQ(add(b, guyTable(), 2, false, false, 150, &lc), 0);
  EXPECT_EQ(lc.TextSRC(2, 3, 1), "A");
  EXPECT_EQ(lc.TextSRC(3, 3, 1), "B");
  EXPECT_EQ(win.cmdPrjAttach.Picture, 101);  // no index read for a load case
  std::vector<CellValue> c{std::string("c"), 3.0, 3.0};
  EXPECT_EQ(add(c, guyTable(), 3, false, false, 0, &lc), -1);
}

TEST_F(RecordWindow, PicturesFromTheImagesIndex) {
  win.prjName = "Site A/B";
  const auto path = ProjectImages::IndexPath(win.PrjWorkspace, win.prjName);
  ASSERT_TRUE(path);
  fs::create_directories(path->parent_path());
  // An index of the project's pictures and one row's of GUY GEOMETRY.
  const auto writeIndex = [&](const char* project, const char* row, const char* pictures) {
    clsXML xml(prompter, XML_TEMPLATE_DIR);
    xml.Initialize(99);
    ASSERT_TRUE(xml.OpenFromFile(platform::FromPath(*path), false, false));
    ASSERT_TRUE(xml.InsertNode("/structure", "ProjectImages", project, "", std::nullopt, 1));
    ASSERT_TRUE(xml.InsertNode("/structure", "GUY_GEOMETRY", std::nullopt, "", std::nullopt, 1));
    ASSERT_TRUE(xml.InsertNode("/structure/GUY_GEOMETRY", row, pictures, "", std::nullopt, 1));
    ASSERT_TRUE(xml.Save(platform::FromPath(*path)));
  };
  writeIndex("plan.jpg;", "row4", "anchor.jpg;");
  std::vector<CellValue> first{std::string("a"), 1.0, 1.0}, second{std::string("b"), 2.0, 2.0};
  ASSERT_EQ(add(first, guyTable(), 0, false, true), 0);
  EXPECT_EQ(win.cmdPrjAttach.Tag, "plan.jpg;");
  EXPECT_EQ(win.cmdPrjAttach.Picture, 103);
  EXPECT_EQ(book.ValidationRC(3, 4), nullptr);  // row 3 has no node
  ASSERT_EQ(add(second, guyTable(), 0, false, true), 0);
  ASSERT_NE(book.ValidationRC(4, 4), nullptr);
  EXPECT_EQ(*book.ValidationRC(4, 4), (CellValidation{"1", "anchor.jpg;"}));
  EXPECT_EQ(book.FormatRC(4, 4).Fill.Pattern, 16);
  // The attachments button is refreshed even when the sheet is missing.
  win.cmdPrjAttach = {};
  TblInfo other = guyTable();
  other.Title = "MATERIAL TYPES";
  EXPECT_EQ(add(first, other, 0, false, true), -1);
  EXPECT_EQ(win.cmdPrjAttach.Tag, "plan.jpg;");

  // The index is parsed once for the rows of an opening, but one written anew is read again.
  fs::remove(*path);
  writeIndex("site.jpg;", "row5", "mast.jpg;");
  std::vector<CellValue> third{std::string("c"), 3.0, 3.0};
  ASSERT_EQ(add(third, guyTable(), 0, false, true), 0);
  EXPECT_EQ(win.cmdPrjAttach.Tag, "site.jpg;");
  ASSERT_NE(book.ValidationRC(5, 4), nullptr);
  EXPECT_EQ(*book.ValidationRC(5, 4), (CellValidation{"1", "mast.jpg;"}));
}

TEST_F(RecordWindow, FailedWriteLeavesNothingWritten) {
  book.SetSheet(2);
  book.SetSelection(3, 1, 3, 5);
  book.SetPattern(FillPattern::Solid, 0x123456, 0x123456);
  const CellFormat before = book.FormatRC(3, 1);
  TblInfo bad = guyTable();
  bad.ColKinds = {kTextCol, kRealCol};  // the third column has no kind
  std::vector<CellValue> values{std::string("a"), std::string("2.5"), 3.0};
  EXPECT_EQ(add(values, bad, 0, true), -1);
  EXPECT_EQ(book.TextRC(3, 1), "");
  EXPECT_EQ(book.ValueRC(3, 2), CellValue());
  EXPECT_EQ(book.FormatRC(3, 1), before);
  EXPECT_EQ(book.FormatRC(3, 2), before);
  EXPECT_EQ(book.MaxRow(), 3);
  EXPECT_EQ(book.MaxCol(), 5);
  EXPECT_EQ(values[1], CellValue(std::string("2.5")));
  std::vector<CellValue> good{std::string("a"), 1.0, 2.0};
  EXPECT_EQ(add(good, guyTable()), 0);
  EXPECT_EQ(book.MaxRow(), 4);
}

TEST_F(RecordWindow, FailedWriteOnANewRowLeavesItBlank) {
  book.SetSheet(2);
  TblInfo bad = guyTable();
  bad.ColKinds = {kTextCol, kRealCol};  // the number is written and formatted before the failure
  std::vector<CellValue> values{std::string("a"), 2.5, 3.0};
  EXPECT_EQ(add(values, bad, 0, true), -1);
  for (std::int32_t col = 1; col <= 5; ++col) {
    EXPECT_EQ(book.ValueRC(3, col), CellValue()) << col;
    EXPECT_EQ(book.FormatRC(3, col), CellFormat()) << col;
  }
  EXPECT_TRUE(book.Untouched(3, 1, 3, 5));
  EXPECT_EQ(book.MaxRow(), 3);
  EXPECT_EQ(book.MaxCol(), 5);
}


// Everything a row shows: each cell's value, format and note, and the cell the row leaves selected.
std::vector<std::string> rowLook(Workbook& book, std::int32_t row) {
  std::vector<std::string> out{"selected " + std::to_string(book.Row()) + " " + std::to_string(book.Col()) + " " +
                               std::to_string(book.GetSelection(1).Col2)};
  for (std::int32_t c = 1; c <= book.MaxCol(); ++c) {
    const CellFormat& f = book.FormatRC(row, c);
    const CellValidation* v = book.ValidationRC(row, c);
    out.push_back(book.TextRC(row, c) + "|" + f.NumberFormat + "|" + std::to_string(f.Font.Color) + "|" +
                  std::to_string(f.Font.Italic) + "|" + std::to_string(f.Fill.Pattern) + "|" +
                  std::to_string(f.Fill.Foreground) + "|" + std::to_string(f.Border.Left) + "|" +
                  std::to_string(f.Locked) + "|" + (v ? v->Text : "-"));
  }
  return out;
}

// Rows appended in one run look as each would appended on its own, whatever their kinds follow
// one another: comment rows, line variants, an empty text, a calculated column, a column the
// set-up cannot place (its error told for every row) and a row with pictures.
TEST_F(RecordWindow, RowsOfOneRunLookAsRowsAppendedOneByOne) {
  win.prjName = "Run";
  const auto path = ProjectImages::IndexPath(win.PrjWorkspace, win.prjName);
  ASSERT_TRUE(path);
  fs::create_directories(path->parent_path());
  {
    clsXML xml(prompter, XML_TEMPLATE_DIR);
    xml.Initialize(99);
    ASSERT_TRUE(xml.OpenFromFile(platform::FromPath(*path), false, false));
    ASSERT_TRUE(xml.InsertNode("/structure", "GUY_GEOMETRY", std::nullopt, "", std::nullopt, 1));
    // The first row of its kind and a later one.
    ASSERT_TRUE(xml.InsertNode("/structure/GUY_GEOMETRY", "row3", "base.jpg;", "", std::nullopt, 1));
    ASSERT_TRUE(xml.InsertNode("/structure/GUY_GEOMETRY", "row6", "anchor.jpg;", "", std::nullopt, 1));
    ASSERT_TRUE(xml.Save(platform::FromPath(*path)));
  }
  TblInfo def = guyTable();
  def.ColMap = {{}, {0, kRealCol, kTextCol, kIntegerCol}, {0, kTextCol, kTextCol, kRealCol}};
  def.CalcCols = {0, 3};
  TblInfo misplaced = def;
  misplaced.ColWidths = {8, 8, 8, 8, 8, 8, 8};
  misplaced.TblType = 2;  // its calculated columns counted from the sheet's right end
  misplaced.CalcCols = {0, 1};  // which places column 1 left of the sheet's first column

  struct Row {
    std::vector<CellValue> values;
    bool comment;
    std::int16_t variant;
  };
  const std::vector<Row> rows{
      {{std::string("a"), 1.0, 2.0}, false, 0},      {{std::string("b"), 1.5, 3.0}, false, 0},
      {{std::string("c"), 2.0, 4.0}, true, 0},       {{std::string("d"), 2.5, 5.0}, false, 0},
      {{std::string("e"), 3.0, 6.0}, false, 0},      {{std::string("f"), 3.5, 7.0}, true, 0},
      {{4.0, std::string("x"), 8.0}, false, 1},      {{std::string("g"), std::string("h"), 9.0}, false, 2},
      {{5.0, std::string("y"), 10.0}, false, 1},     {{std::string(""), 5.5, 11.0}, false, 0},
      {{std::string("i"), 6.0, 12.0}, false, 0},     {{std::string("j"), std::string("k"), 13.0}, false, 2},
  };
  for (const TblInfo* table : {&def, &misplaced}) {
    ScriptedPrompter oneByOnePrompter, runPrompter;
    FixedCatalogue otherCatalogue;
    frmPelmora oneByOne{oneByOnePrompter, otherCatalogue}, run{runPrompter, otherCatalogue};
    for (frmPelmora* w : {&oneByOne, &run}) {
      addSheet(w->bvGenTbls, "GUY GEOMETRY");
      w->PrjWorkspace = win.PrjWorkspace;
      w->prjName = win.prjName;
    }
    RecordAppender appender(run, run.bvGenTbls, 0, *table, true, 0);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      std::vector<CellValue> a = rows[k].values, b = rows[k].values;
      ASSERT_EQ(AddRecordToTbl(oneByOne, oneByOne.bvGenTbls, 0, a, "note", *table, rows[k].comment, true,
                               rows[k].variant, 0), 0) << k;
      ASSERT_EQ(appender.Append(b, "note", rows[k].comment, rows[k].variant), 0) << k;
      EXPECT_EQ(b, a) << k;
      const auto row = static_cast<std::int32_t>(k) + 3;
      EXPECT_EQ(rowLook(run.bvGenTbls, row), rowLook(oneByOne.bvGenTbls, row)) << "row " << row;
    }
    EXPECT_EQ(runPrompter.texts(), oneByOnePrompter.texts());
    if (table == &misplaced) {
      EXPECT_EQ(runPrompter.texts().size(), rows.size()) << "each row tells its error";
    }
    ASSERT_NE(run.bvGenTbls.ValidationRC(6, 4), nullptr);
    EXPECT_EQ(run.bvGenTbls.ValidationRC(6, 4)->Text, "anchor.jpg;");
    EXPECT_EQ(run.bvGenTbls.ValidationRC(4, 4), nullptr);
    EXPECT_EQ(run.bvGenTbls.MaxRow(), oneByOne.bvGenTbls.MaxRow());
  }
}

// The row kept aside is the window's for every write: a failed write over a row puts back that
// row, not one kept for an earlier write, also where the earlier row held more.
TEST_F(RecordWindow, FailedWritesOverRowsPutBackEachItsOwnRow) {
  addSheet(book, "MATERIAL TYPES");
  TblInfo bad = guyTable();
  bad.ColKinds = {kTextCol, kRealCol};
  const auto fill = [&](std::int32_t sheet, std::int32_t cols, std::int32_t colour, const char* text) {
    book.SetSheet(sheet);
    for (std::int32_t c = 1; c <= cols; ++c) book.SetTextRC(3, c, text + std::to_string(c));
    book.SetSelection(3, 1, 3, cols);
    book.SetPattern(FillPattern::Solid, colour, colour);
  };
  fill(2, 5, 0x123456, "g");
  fill(3, 2, 0x654321, "m");
  const auto look = [&](std::int32_t sheet) {
    book.SetSheet(sheet);
    book.SetSelection(1, 1, 1, 1);
    return rowLook(book, 3);
  };
  const std::vector<std::string> guys = look(2), materials = look(3);
  for (const char* title : {"GUY GEOMETRY", "MATERIAL TYPES"}) {
    bad.Title = title;
    std::vector<CellValue> values{std::string("a"), std::string("2.5"), 3.0};
    EXPECT_EQ(add(values, bad), -1) << title;
  }
  EXPECT_EQ(look(2), guys);
  EXPECT_EQ(look(3), materials) << "the material row's columns 3 to 5 stay blank";
}

}  // namespace

// A run's rows look as rows appended one by one on sheets of every width beside the row's three
// values: no comments column (4 would be the values' last column plus one, so 3), the comments
// column right after the values (4), one column between (5), and a sheet narrower than the row (2);
// with comments empty, short, longer than a text kept in place, and a row that fails among them.
TEST_F(RecordWindow, RowsOfOneRunLookAsRowsAppendedOneByOneWhateverTheirComments) {
  TblInfo def = guyTable();
  def.ColMap = {{}, {0, kRealCol, kTextCol, kIntegerCol}, {0, kTextCol}};  // variant 2 fails at column 2
  struct Row {
    std::vector<CellValue> values;
    std::string comment;
    bool isComment;
    std::int16_t variant;
  };
  const std::string longComment = "a comment longer than any text a cell keeps in place";
  const std::vector<Row> rows{
      {{std::string("a"), 1.0, 2.0}, "", false, 0},
      {{std::string("b"), 1.5, 3.0}, "note", false, 0},
      {{std::string("c"), std::string("2.5"), 4.0}, longComment, false, 0},
      {{std::string("d"), 2.5, 5.0}, "", false, 0},
      {{std::string("e"), 3.0, 6.0}, longComment, true, 0},
      {{std::string("f"), 3.5, 7.0}, "x", true, 0},
      {{std::string("g"), std::string("h"), 9.0}, "fails", false, 2},
      {{4.0, std::string("y"), 8.0}, longComment, false, 1},
      {{5.0, std::string("z"), 9.0}, "", false, 1},
      {{std::string(""), 5.5, 11.0}, "after", false, 0},
  };
  for (const std::int32_t width : {3, 4, 5, 2}) {
    ScriptedPrompter oneByOnePrompter, runPrompter;
    FixedCatalogue otherCatalogue;
    frmPelmora oneByOne{oneByOnePrompter, otherCatalogue}, run{runPrompter, otherCatalogue};
    for (frmPelmora* w : {&oneByOne, &run}) {
      addSheet(w->bvGenTbls, "GUY GEOMETRY");
      w->bvGenTbls.SetMaxCol(width);
    }
    RecordAppender appender(run, run.bvGenTbls, 0, def, false, 0);
    std::int32_t row = 3;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      std::vector<CellValue> a = rows[k].values, b = rows[k].values;
      const std::int16_t written = AddRecordToTbl(oneByOne, oneByOne.bvGenTbls, 0, a, rows[k].comment, def,
                                                  rows[k].isComment, false, rows[k].variant, 0);
      ASSERT_EQ(appender.Append(b, rows[k].comment, rows[k].isComment, rows[k].variant), written) << k;
      EXPECT_EQ(written, rows[k].variant == 2 ? -1 : 0) << k;
      EXPECT_EQ(b, a) << k;
      EXPECT_EQ(rowLook(run.bvGenTbls, row), rowLook(oneByOne.bvGenTbls, row)) << "width " << width << " row " << row;
      if (written == 0) ++row;
    }
    EXPECT_EQ(run.bvGenTbls.MaxRow(), row);
    EXPECT_EQ(oneByOne.bvGenTbls.MaxRow(), row);
    EXPECT_EQ(run.bvGenTbls.MaxCol(), oneByOne.bvGenTbls.MaxCol());
    EXPECT_EQ(runPrompter.texts(), oneByOnePrompter.texts());
  }
  // Worked by hand on the sheet with the comments column right after the values: row 5 holds
  // "C", 2.5 given back as a number, 4 and the long comment; row 6 "D" and an empty comment.
  Workbook& sheet = book;
  sheet.SetMaxCol(4);
  RecordAppender appender(win, sheet, 0, def, false, 0);
  for (std::size_t k = 0; k < 4; ++k) {
    std::vector<CellValue> values = rows[k].values;
    ASSERT_EQ(appender.Append(values, rows[k].comment, rows[k].isComment, rows[k].variant), 0);
  }
  EXPECT_EQ(sheet.TextRC(5, 1), "C");
  EXPECT_EQ(sheet.ValueRC(5, 2), CellValue(2.5));
  EXPECT_EQ(sheet.TextRC(5, 4), longComment);
  EXPECT_TRUE(sheet.FormatRC(5, 4).Font.Italic);
  EXPECT_EQ(sheet.TextRC(6, 1), "D");
  EXPECT_EQ(sheet.ValueRC(6, 4), CellValue());
  EXPECT_EQ(sheet.MaxRow(), 7);
}
