#include "row_shading.h"

#include "workbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::int32_t kHeadRows = 2;
constexpr std::int32_t kCols = 3;
constexpr CellFill kWhite{FillPattern::Solid, WorkbookColor::White, WorkbookColor::White};
constexpr CellFill kGrey{FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey};
constexpr CellFill kSeparator{kSeparatorPattern, WorkbookColor::LightGrey, WorkbookColor::White};
constexpr CellFill kNone{};

// A result sheet (sheet 2, behind another one) as a reader leaves it: two heading rows, a data row
// per key with its key in column 1 and its number in column 2, then the empty spare row.
struct Sheet {
  Workbook book;
  std::int32_t sheet = 2;
  explicit Sheet(const std::vector<std::string>& keys) {
    book.SetNumSheets(2);
    book.SetSheet(sheet);
    book.SetMaxCol(kCols);
    book.SetFixedRows(kHeadRows);
    book.SetMaxRow(kHeadRows + static_cast<std::int32_t>(keys.size()) + 1);
    book.SetTextRC(1, 1, "TITLE");
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const auto row = kHeadRows + 1 + static_cast<std::int32_t>(k);
      book.SetEntryRC(row, 1, keys[k]);
      book.SetNumberRC(row, 2, static_cast<double>(k + 1));
    }
    book.SetSheet(1);  // the shading makes its sheet the active one
  }
  // Data rows as (key, number) and their fill, every column alike.
  struct Row {
    std::string key;
    std::string number;
    CellFill fill;
    bool operator==(const Row&) const = default;
  };
  // Read on the table's sheet; the active sheet is left as it was.
  std::vector<Row> rows() {
    const std::int32_t active = book.Sheet();
    book.SetSheet(sheet);
    std::vector<Row> all;
    for (std::int32_t r = kHeadRows + 1; r <= book.MaxRow(); ++r) {
      const CellFill fill = book.FormatRC(r, 1).Fill;
      for (std::int32_t c = 2; c <= kCols; ++c) EXPECT_EQ(book.FormatRC(r, c).Fill, fill) << "row " << r;
      all.push_back({book.TextRC(r, 1), book.TextRC(r, 2), fill});
    }
    book.SetSheet(active);
    return all;
  }
  void band() { ShadeOutputTblRows(book, sheet, false, 1, 0, WorkbookColor::White); }
};

void PrintTo(const Sheet::Row& row, std::ostream* os) {
  *os << "{" << row.key << ", " << row.number << ", pattern " << row.fill.Pattern << " " << std::hex
      << row.fill.Foreground << "/" << row.fill.Background << std::dec << "}";
}

TEST(ShadeOutputTblRows, DistributedRowsPairAndNewGroupsGetSeparators) {
  Sheet s({"C", "C", "D", "D", "D", "D", "C"});
  s.band();
  const std::vector<Sheet::Row> want{
      {"C", "1", kWhite}, {"C", "2", kGrey},  {"", "", kSeparator}, {"D", "3", kWhite}, {"D", "4", kWhite},
      {"D", "5", kGrey},  {"D", "6", kGrey},  {"", "", kSeparator}, {"C", "7", kWhite}, {"", "", kGrey}};
  EXPECT_EQ(s.rows(), want);
  EXPECT_EQ(s.book.Sheet(), s.sheet);
  // The headings are left alone; the selection is the first cell of the last band (the spare row).
  EXPECT_EQ(s.book.TextRC(1, 1), "TITLE");
  EXPECT_EQ(s.book.FormatRC(kHeadRows, 1).Fill, kNone);
  EXPECT_EQ(s.book.Row(), kHeadRows + 10);
  EXPECT_EQ(s.book.GetSelection(1), (CellRange{kHeadRows + 10, 1, kHeadRows + 10, 1}));
}

TEST(ShadeOutputTblRows, KeysAreTrimmedAndCompareExactly) {
  // A lower-case c or d starts no group and takes no partner; " D " is a D; a D on the last data
  // row shares its band with the spare row.
  Sheet s({"C", "c", "d", " D "});
  s.band();
  const std::vector<Sheet::Row> want{{"C", "1", kWhite},     {"c", "2", kGrey},   {"d", "3", kWhite},
                                     {"", "", kSeparator},   {" D ", "4", kGrey}, {"", "", kGrey}};
  EXPECT_EQ(s.rows(), want);
}

TEST(ShadeOutputTblRows, PlainRowsAlternateFromWhite) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<CellFill> fills;
  };
  const Case cases[] = {
      // A numeric first column: plain alternation, no separator, no pairs.
      {{"12.5", "3", "7"}, {kWhite, kGrey, kWhite, kGrey}},
      // The first data row never gets a separator, whatever its key.
      {{"D", "D"}, {kWhite, kWhite, kGrey}},
      // Only the spare row.
      {{}, {kWhite}},
  };
  for (const Case& c : cases) {
    Sheet s(c.keys);
    s.band();
    std::vector<CellFill> fills;
    for (const auto& row : s.rows()) fills.push_back(row.fill);
    EXPECT_EQ(fills, c.fills) << c.keys.size() << " data rows";
    EXPECT_EQ(s.book.MaxRow(), kHeadRows + static_cast<std::int32_t>(c.keys.size()) + 1);
  }
}

TEST(ShadeOutputTblRows, StartGreyAndBandSize) {
  Sheet grey({"1", "2"});
  ShadeOutputTblRows(grey.book, grey.sheet, true, 1, 0, WorkbookColor::White);
  std::vector<CellFill> fills;
  for (const auto& row : grey.rows()) fills.push_back(row.fill);
  EXPECT_EQ(fills, (std::vector<CellFill>{kGrey, kWhite, kGrey}));

  // Two rows in the other colour after each plain row, stopping at the sheet's last row.
  Sheet bands({"1", "2", "3", "4"});
  ShadeOutputTblRows(bands.book, bands.sheet, false, 2, 0, WorkbookColor::White);
  fills.clear();
  for (const auto& row : bands.rows()) fills.push_back(row.fill);
  EXPECT_EQ(fills, (std::vector<CellFill>{kWhite, kGrey, kGrey, kWhite, kGrey}));
  EXPECT_EQ(bands.book.MaxRow(), kHeadRows + 5);
  EXPECT_LE(bands.book.Row(), bands.book.MaxRow());
}

TEST(ShadeOutputTblRows, SingleRowModePaintsOnlyThatRow) {
  Sheet s({"C", "C", "D", "D", "C", "C"});  // data rows 3 to 8, spare row 9
  const auto before = s.rows();
  ShadeOutputTblRows(s.book, s.sheet, false, 0, 7, WorkbookColor::LightGrey);
  auto after = s.rows();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < after.size(); ++k) {
    const std::int32_t row = kHeadRows + 1 + static_cast<std::int32_t>(k);
    Sheet::Row want = before[k];
    if (row == 7) want.fill = kGrey;
    EXPECT_EQ(after[k], want) << "row " << row;
  }
  EXPECT_EQ(s.book.Sheet(), s.sheet);
  EXPECT_EQ(s.book.GetSelection(1), (CellRange{7, 1, 7, 1}));

  // A colour of the filler's own.
  ShadeOutputTblRows(s.book, s.sheet, false, 0, 4, 0x00FFFF);
  EXPECT_EQ(s.book.FormatRC(4, kCols).Fill, (CellFill{FillPattern::Solid, 0x00FFFF, 0x00FFFF}));
}

TEST(InsertSeparatorRow, OpensAHatchedEmptyRowAcrossTheSheet) {
  Sheet s({"C", "D"});
  InsertSeparatorRow(s.book, s.sheet, kHeadRows + 2);
  const std::vector<Sheet::Row> want{{"C", "1", kNone}, {"", "", kSeparator}, {"D", "2", kNone}, {"", "", kNone}};
  EXPECT_EQ(s.rows(), want);
  EXPECT_EQ(s.book.MaxRow(), kHeadRows + 4);
}

}  // namespace
