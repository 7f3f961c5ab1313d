// A project window with catalogue records and sheets made by the test, rows fed without a file,
// and a loading file written by the loading-file library and opened again for reading.
#pragma once

#include "pelmora.h"
#include "scripted_prompter.h"
#include "table_reader.h"

#include "fixed_catalogue.h"
#include "ladrix_test/reference_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace loader_test {

constexpr std::int32_t kHeadRows = 2;

// Fills a fixed-width text field with the text and NULs behind it (no NUL when the text fills it).
template <std::size_t N> void SetText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(N, text.size()));
}

// The comment text and flag of a loading-file record.
template <class Record> void SetComment(Record& r, std::string_view text, std::string_view flag) {
  SetText(r.comment.text, text);
  SetText(r.comment.isComment, flag);
}

// Rows given by the test; an empty entry is a row whose copy fails. size overrides the count.
template <class Record> class FedRows final : public loader::RowSource {
public:
  FedRows(std::vector<std::optional<Record>> rows, std::optional<std::int32_t> size = {})
      : rows_(std::move(rows)), size_(size) {}
  std::int32_t Size() const override { return size_ ? *size_ : static_cast<std::int32_t>(rows_.size()); }
  std::int32_t At(std::int32_t i, void* record) const override {
    if (i < 0 || i >= static_cast<std::int32_t>(rows_.size()) || !rows_[static_cast<std::size_t>(i)]) return -1;
    std::memcpy(record, &*rows_[static_cast<std::size_t>(i)], sizeof(Record));
    return 0;
  }

private:
  std::vector<std::optional<Record>> rows_;
  std::optional<std::int32_t> size_;
};

struct ReaderWindow : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};

  // A catalogue record of columns of the given kinds and its empty sheet in the book (the
  // project-wide book unless given), with the attachment column and the comments column.
  TblInfo& AddTable(std::string_view title, std::vector<std::int16_t> kinds, Workbook* book = nullptr,
                    std::int32_t repType = 0);
  // The same with n real columns.
  TblInfo& AddRealTable(std::string_view title, std::int16_t n, Workbook* book = nullptr, std::int32_t repType = 0);

  Workbook& Book(Workbook* book) { return book ? *book : win.bvGenTbls; }
  std::int32_t Sheet(std::string_view title, Workbook* book = nullptr);
  // Data rows appended to the table's sheet.
  std::int32_t Rows(std::string_view title, Workbook* book = nullptr);
  // Cell of data row r (from 1) and column c.
  CellValue Cell(std::string_view title, std::int32_t r, std::int32_t c, Workbook* book = nullptr);
  std::string Text(std::string_view title, std::int32_t r, std::int32_t c, Workbook* book = nullptr);
  // The comments column of data row r, and whether the row carries the comment colours.
  std::string CommentOf(std::string_view title, std::int32_t r, Workbook* book = nullptr);
  bool IsCommentRow(std::string_view title, std::int32_t r, Workbook* book = nullptr);
  // The data cells of row r from column 1 to last.
  std::vector<CellValue> RowCells(std::string_view title, std::int32_t r, std::int32_t last,
                                  Workbook* book = nullptr);

  // A context of the standard and tower type whose new-option code reads as code (-1: the read fails).
  loader::ReadContext Context(std::string_view standard, std::int16_t towerType = 1, std::int16_t code = 1);
};

// A loading file written through the flat interface and opened again with ReadPlm; the store
// object stays open for the readers until the test ends.
class LoadingFile {
public:
  ~LoadingFile();
  // Creates the file for the standard code and structure type; the rows are written next.
  void Create(std::int32_t standard, std::int32_t structureType);
  // Closes the written file, sets its new-option code when given, and opens it for reading.
  void Reopen(std::optional<std::int16_t> newOption = {});

private:
  ladrix_test::ReferenceFolder refs_;
  ladrix_test::TempDir dir_;
  std::string path_ = dir_.file("project.krx");
};

double Number(const CellValue& v);

}  // namespace loader_test
