#include "reader_fixture.h"

#include "find_tables.h"

#include "ladrixc/ladrixc.h"

#include <fstream>

namespace loader_test {

namespace {

std::int16_t gCode = 1;

std::int32_t scriptedNewOption(std::int16_t* code) {
  if (gCode < 0) return -1;
  *code = gCode;
  return 0;
}

}  // namespace

TblInfo& ReaderWindow::AddTable(std::string_view title, std::vector<std::int16_t> kinds, Workbook* into,
                                std::int32_t repType) {
  TblInfo def;
  def.Title = std::string(title);
  def.NumCols = static_cast<std::int16_t>(kinds.size());
  def.ColKinds = kinds;
  for (const auto k : kinds) {
    def.ColFormats.push_back(k == kTextCol ? "@" : k == kRealCol ? "0.000" : "0");
    def.ColWidths.push_back(8);
  }
  def.HasAttachCol = true;
  def.TblType = -1;
  def.RepType = repType;
  win.TblInfoList.push_back(def);

  Workbook& book = Book(into);
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, title);
  book.SetSheet(s);
  book.SetFixedRows(kHeadRows);
  book.SetMaxCol(def.NumCols + 2);
  book.SetMaxRow(kHeadRows + 1);
  return win.TblInfoList.back();
}

TblInfo& ReaderWindow::AddRealTable(std::string_view title, std::int16_t n, Workbook* book, std::int32_t repType) {
  return AddTable(title, std::vector<std::int16_t>(static_cast<std::size_t>(n), kRealCol), book, repType);
}

std::int32_t ReaderWindow::Sheet(std::string_view title, Workbook* book) {
  const std::int32_t s = FindTblInBook(Book(book), title);
  EXPECT_GT(s, 0) << title;
  return s;
}

std::int32_t ReaderWindow::Rows(std::string_view title, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  return book.MaxRow() - kHeadRows - 1;
}

CellValue ReaderWindow::Cell(std::string_view title, std::int32_t r, std::int32_t c, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  return book.ValueRC(kHeadRows + r, c);
}

std::string ReaderWindow::Text(std::string_view title, std::int32_t r, std::int32_t c, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  return book.TextRC(kHeadRows + r, c);
}

std::string ReaderWindow::CommentOf(std::string_view title, std::int32_t r, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  return book.TextRC(kHeadRows + r, book.MaxCol());
}

bool ReaderWindow::IsCommentRow(std::string_view title, std::int32_t r, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  return book.FormatRC(kHeadRows + r, 1).Font.Color == WorkbookColor::Comment;
}

std::vector<CellValue> ReaderWindow::RowCells(std::string_view title, std::int32_t r, std::int32_t last,
                                              Workbook* book) {
  std::vector<CellValue> out;
  for (std::int32_t c = 1; c <= last; ++c) out.push_back(Cell(title, r, c, book));
  return out;
}

loader::ReadContext ReaderWindow::Context(std::string_view standard, std::int16_t towerType, std::int16_t code) {
  gCode = code;
  return {.standard = std::string(standard), .towerType = towerType, .readNewOption = scriptedNewOption};
}

LoadingFile::~LoadingFile() {
  while (DeleteObj() == 0) {
  }
}

void LoadingFile::Create(std::int32_t standard, std::int32_t structureType) {
  ASSERT_EQ(createCLadrix(path_.c_str(), refs_.text().c_str(), refs_.text().c_str(), "I", 0, standard, structureType, 1, "I", 0),
            0);
  SetDataValidate(1);
  ASSERT_EQ(WriteFileVersion(700), 0);
}

void LoadingFile::Reopen(std::optional<std::int16_t> newOption) {
  ASSERT_EQ(DeleteObj(), 0);
  if (newOption) {
    std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(659);
    f.write(reinterpret_cast<const char*>(&*newOption), sizeof *newOption);
  }
  ASSERT_EQ(createCLadrix(path_.c_str(), refs_.text().c_str(), refs_.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlm(), 0);
}

double Number(const CellValue& v) {
  const auto* d = std::get_if<double>(&v);
  return d ? *d : -123456;
}

}  // namespace loader_test
