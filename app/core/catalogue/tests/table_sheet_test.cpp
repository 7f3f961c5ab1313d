#include "table_sheet.h"

#include "catalogue_fixtures.h"
#include "input_table.h"
#include "scripted_prompter.h"
#include "sheet_names.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using fixtures::entry;

// Four heading lines, five data columns.
TblInfo guyRecord(bool attach) {
  const HeaderFile hed = fixtures::file(
      hed::Variant::Input,
      {entry(5, {hed::Real, hed::Real, hed::Text, hed::Real, hed::Integer},
             {"GUY GEOMETRY", "  print-out only", "  ELEV    AZI  TYPE", "  (ft)  (deg)"},
             "(f8.2,f7.1,a8,f8.3,i4)")});
  TblInfo t;
  General::DefineInputTbl(hed, "GUY GEOMETRY", 5, 0, t, attach, true);
  return t;
}

struct TableSheet : ::testing::Test {
  Workbook book;
  ScriptedPrompter prompter;
};

TEST_F(TableSheet, SheetColumnsWithAndWithoutTheAttachmentColumn) {
  struct Case { bool attach; std::int32_t lastCol; };
  for (const Case c : {Case{true, 7}, Case{false, 6}}) {
    Workbook b;
    General::AddTblSheet(prompter, b, guyRecord(c.attach), 0, "U", 0, 0);
    ASSERT_EQ(b.NumSheets(), 2);
    EXPECT_EQ(b.Sheet(), 2);
    EXPECT_EQ(b.MaxCol(), c.lastCol);
    const std::int16_t widths[] = {8, 7, 8, 8, 4};
    for (std::int32_t k = 1; k <= 5; ++k) EXPECT_EQ(b.ColWidth(k), widths[k - 1] * 298) << k;
    if (c.attach) {
      EXPECT_EQ(b.ColWidth(6), 894);
      EXPECT_EQ(b.TextRC(4, 6), "  ");
    }
    EXPECT_EQ(b.ColWidth(c.lastCol), 23840);
    EXPECT_EQ(b.TextRC(4, c.lastCol), "  COMMENTS");
    EXPECT_EQ(b.ValueRC(2, c.lastCol), CellValue{0.0});
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TableSheet, FourHeadingLinesGiveFiveRowsWithLineTwoLeftOut) {
  const TblInfo t = guyRecord(true);
  General::AddTblSheet(prompter, book, t, 0, "U", 0, 0);
  EXPECT_EQ(book.SheetName(2), "GUY GEOMETRY");
  EXPECT_EQ(book.FixedRows(), 4);
  EXPECT_EQ(book.MaxRow(), 5);
  EXPECT_EQ(book.TextRC(1, 1), "GUY GEOMETRY");
  EXPECT_EQ(book.TextRC(2, 1), "");
  EXPECT_EQ(book.TextRC(3, 1), "  ELEV    AZI  TYPE");
  EXPECT_EQ(book.TextRC(4, 1), "  (ft)  (deg)");
  for (std::int32_t r = 1; r <= 5; ++r)
    for (std::int32_t c = 1; c <= 7; ++c)
      EXPECT_EQ(book.TextRC(r, c).find("print-out"), std::string::npos);
  // The empty data row is unlocked for typing.
  EXPECT_FALSE(book.FormatRC(5, 3).Locked);
}

TEST_F(TableSheet, HeadingBlockInCourierNewGreen) {
  General::AddTblSheet(prompter, book, guyRecord(true), 0, "U", 0, 0);
  const CellFormat& title = book.FormatRC(1, 3);
  EXPECT_EQ(title.Font.Name, "Courier New");
  EXPECT_EQ(title.Font.Color, 0x008000);
  EXPECT_TRUE(title.Font.Bold);
  EXPECT_EQ(title.Font.Size, 14);
  EXPECT_EQ(title.Border.Bottom, BorderStyle::Medium);
  EXPECT_EQ(title.Border.BottomColor, 0x008000);
  EXPECT_EQ(title.Fill, (CellFill{FillPattern::Solid, 0xFFFFFF, 0xFFFFFF}));
  const CellFormat& heading = book.FormatRC(3, 1);
  EXPECT_EQ(heading.Font.Size, 10);
  EXPECT_FALSE(heading.Font.Bold);
  EXPECT_EQ(heading.Border.Left, BorderStyle::Medium);
  EXPECT_EQ(heading.Border.LeftColor, 0x008000);
  for (std::int32_t col : {6, 7}) {
    const CellFormat& side = book.FormatRC(3, col);
    EXPECT_EQ(side.Font.Color, 0xFF0000) << col;
    EXPECT_TRUE(side.Font.Italic) << col;
  }
  EXPECT_EQ(book.FormatRC(2, 7).Font.Color, WorkbookColor::WindowText);
  for (const double status : {0.0, -1.0, 3.0}) {  // kept, but never shown
    book.SetNumberRC(2, 7, status);
    EXPECT_EQ(VB::Trim(book.FormattedTextRC(2, 7)), "") << status;
    EXPECT_EQ(book.NumberRC(2, 7), status);
  }
  CellFormat unlocked;
  unlocked.Locked = false;
  EXPECT_EQ(book.FormatRC(5, 1), unlocked);
}

TEST_F(TableSheet, TypeZeroGetsNoSheetAndTypeTwoHeadsBehindItsHiddenColumns) {
  TblInfo none = guyRecord(false);
  none.TblType = 0;
  General::AddTblSheet(prompter, book, none, 0, "U", 0, 0);
  EXPECT_EQ(book.NumSheets(), 1);

  TblInfo second = guyRecord(false);
  second.TblType = 2;
  second.FirstHiddenCol = 1;
  second.LastHiddenCol = 3;
  General::AddTblSheet(prompter, book, second, 0, "U", 0, 0);
  EXPECT_EQ(book.TextRC(1, 4), "GUY GEOMETRY");
  EXPECT_EQ(book.TextRC(1, 1), "");
  for (std::int32_t c = 1; c <= 14; ++c) EXPECT_EQ(book.ColHidden(c), c <= 3) << c;
}

TEST_F(TableSheet, SheetNamesReadBack) {
  struct Case { std::int32_t loadCase; float elevation; const char* name; std::int16_t number; const char* title; };
  const Case cases[] = {
      {0, 120, "GUY GEOMETRY", 0, "GUY GEOMETRY"},
      {3, 0, "LOAD_C3*GUY GEOMETRY", 3, "GUY GEOMETRY"},
      {3, 120, "LOAD_C3*GUY GEOMETRY @120", 3, "GUY GEOMETRY @120"},
      {12, 37.5f, "LOAD_C12*GUY GEOMETRY @37.5", 12, "GUY GEOMETRY @37.5"},
  };
  const TblInfo t = guyRecord(false);
  for (const Case& c : cases) {
    Workbook b;
    General::AddTblSheet(prompter, b, t, c.loadCase, "U", c.elevation, 0);
    const std::string name = b.SheetName(2);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(General::GetLoadCaseNum(name), c.number) << name;
    EXPECT_EQ(General::GetTitleFromSheetName(name), c.title) << name;
  }
}

// Rows of default values: title, standard, edition, values of columns 1 to 9 (0 for none).
struct DefaultCase {
  const char* title;
  const char* standard;
  std::int16_t edition;
  std::array<double, 9> values;
};
const DefaultCase kDefaults[] = {
    {"WIND LOADING", "I", 0, {0, 0, 0, 0, 0, 10.0, 1.0, 1.0, 1.0}},
    {"WIND LOADING", "H", 0, {0, 0, 0, 0, 0, 1.0, 10.0, 0, 0}},
    {"WIND LOADING", "G", 0, {0, 0, 0, 0, 0, 1.0, 10.0, 0, 0}},
    {"WIND LOADING", "C12", 0, {0, 0, 0, 0, 0, 1.0, 10.0, 0, 0}},
    {"WIND LOADING", "C18", 0, {0, 0, 0, 0, 0, 1.0, 10.0, 0, 0}},
    {"WIND LOADING", "A", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"LOAD FACTORS", "G", 0, {1.6, 1.2, 1.0, 1.0, 1.0, 0.01, 0, 0, 0}},
    {"LOAD FACTORS", "H", 0, {1.0, 1.2, 1.0, 1.0, 1.0, 0.01, 0, 0, 0}},
    {"LOAD FACTORS", "C12", 1, {1.4, 1.25, 1.45, 1.0, 1.0, 0.01, 0, 0, 0}},
    {"LOAD FACTORS", "C18", 0, {1.4, 1.25, 1.45, 1.0, 1.0, 0.01, 0, 0, 0}},
    {"LOAD FACTORS", "A", 0, {1.5, 1.25, 1.5, 1.0, 1.0, 0.01, 0, 0, 0}},
    {"LOAD FACTORS", "U", 2, {1.5, 1.25, 1.5, 1.0, 0.01, 0, 0, 0, 0}},
    {"GUY GEOMETRY", "I", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST_F(TableSheet, DefaultValuesOfTheEmptyDataRowByTitleStandardAndEdition) {
  for (const DefaultCase& d : kDefaults) {
    Workbook b;
    TblInfo t = guyRecord(false);
    t.Title = d.title;
    General::AddTblSheet(prompter, b, t, 1, d.standard, 0, d.edition);
    SCOPED_TRACE(std::string(d.title) + " " + d.standard + " edition " + std::to_string(d.edition));
    for (std::int32_t c = 1; c <= 9; ++c) {
      if (d.values[c - 1] == 0)
        EXPECT_EQ(b.ValueRC(5, c), CellValue{}) << c;
      else
        EXPECT_EQ(b.ValueRC(5, c), CellValue{d.values[c - 1]}) << c;
    }
  }
}

// The default row reads as the columns' formats show a value, as it does once saved and
// reopened; the set-up's selection is left where it was.
TEST_F(TableSheet, DefaultValuesShowInTheirColumnFormats) {
  const HeaderFile hed = fixtures::file(
      hed::Variant::Input,
      {entry(7, {hed::Real, hed::Real, hed::Real, hed::Real, hed::Real, hed::Real, hed::Real},
             {"LOAD FACTORS", "  print-out only", "  DEAD   WIND"}, "(5f6.2,f8.4,f6.2)")});
  TblInfo t;
  General::DefineInputTbl(hed, "LOAD FACTORS", 7, 0, t, false, true);
  t.CalcCols = {7};
  struct Case { const char* standard; std::int16_t edition; std::int32_t col; const char* shown; };
  const Case cases[] = {{"G", 0, 1, "1.60"}, {"G", 0, 2, "1.20"}, {"C12", 0, 3, "1.45"},
                        {"G", 0, 5, "1.00"}, {"G", 0, 6, "0.0100"}, {"U", 2, 5, "0.01"}};
  for (const Case& c : cases) {
    Workbook b;
    General::AddTblSheet(prompter, b, t, 1, c.standard, 0, c.edition);
    EXPECT_EQ(b.FormattedTextRC(4, c.col), c.shown) << c.standard << " column " << c.col;
    ASSERT_EQ(b.SelectionCount(), 1);
    EXPECT_EQ(b.GetSelection(1), (CellRange{4, 1, 4, 1})) << c.standard;
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TableSheet, CalculatedColumnIsMarkedInTheEmptyRow) {
  TblInfo t = guyRecord(true);
  t.CalcCols = {0, 4};
  General::AddTblSheet(prompter, book, t, 0, "U", 0, 0);
  EXPECT_EQ(book.FormatRC(5, 4).Fill.Pattern, FillPattern::Solid);
  EXPECT_EQ(book.FormatRC(5, 4).NumberFormat, "####0.000");
  EXPECT_EQ(book.FormatRC(5, 3).Fill.Pattern, FillPattern::None);
}

}  // namespace
