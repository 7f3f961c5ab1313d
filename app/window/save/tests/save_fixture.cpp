/*
 * Sets up the sheets and files that the writer tests share. Rows go into a project window's
 * sheets, Create opens a new file at path for a writer to fill, and Reopen closes that file,
 * checks it and loads it for the loader's readers. A test therefore runs Create, a writer, then
 * Reopen, and closes the store before the next Create.
 */
#include "save_fixture.h"

#include "find_tables.h"
#include "record_file_check.h"
#include "ladrixc/ladrixc.h"
#include "workbook.h"

namespace save_test {

std::vector<std::int16_t> Kinds(std::size_t n, std::initializer_list<std::pair<std::size_t, std::int16_t>> other) {
  std::vector<std::int16_t> k(n, kRealCol);
  // Columns count from 1, so {1, kTextCol} sets k[0]; a column of 0 or above n would index outside
  // the vector.
  for (const auto& [col, kind] : other) k[col - 1] = kind;
  return k;
}

void SaveWindow::AddLatticePanel() {
  AddTable("LATTICE PANEL GEOMETRY", Kinds(8, {{1, kTextCol}, {2, kIntegerCol}, {3, kIntegerCol}}));
  PutRow("LATTICE PANEL GEOMETRY", 1, {std::string("X"), 3.0, 2.0, 0.0, 200.0, 5.0, 5.0, 10.0});
}

SaveWindow::~SaveWindow() {
  // Repeats until DeleteObj stops returning 0, so a test that ended early leaves no store open for
  // the next one.
  while (DeleteObj() == 0) {
  }
}

void SaveWindow::PutRow(std::string_view title, std::int32_t r, const std::vector<Given>& cells,
                        std::string_view comment, bool ignored, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  FillSheetRow(book, kHeadRows + r, cells, comment, ignored);
}

void SaveWindow::ClearRows(std::string_view title, Workbook* into) {
  Workbook& book = Book(into);
  book.SetSheet(Sheet(title, into));
  // Clears up to the old last row, so it must come before the sheet is cut to one blank data row.
  book.ClearRange(kHeadRows + 1, 1, book.MaxRow(), book.MaxCol(), ClearWhat::All);
  book.SetMaxRow(kHeadRows + 1);
}

save::SaveRun SaveWindow::Run(bool writeComm, bool writeError) {
  return save::SaveRun{.win = win, .WriteComm = writeComm, .WriteError = writeError, .ShowProgress = true,
                       .wait = &wait, .progressStep = 1};
}

void SaveWindow::Create(std::int32_t standard, std::int32_t structureType, bool accept, bool comments) {
  ASSERT_EQ(createCLadrix(platform::SystemText(path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 0, standard, structureType,
                          comments ? 1 : 0,
                          "I", 0),
            0);
  SetDataValidate(accept ? 1 : 0);
  ASSERT_EQ(WriteFileVersion(700), 0);
}

void SaveWindow::Reopen() {
  DeleteObj();  // the save has closed its store already
  // Every file the tests read back is first checked as a record file.
  const RecordFileCheck check = CheckRecordFile(path);
  // Non-fatal, so each problem is listed and the file is still opened.
  for (const auto& problem : check.problems) ADD_FAILURE() << path << ": " << problem;
  ASSERT_EQ(createCLadrix(platform::SystemText(path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlm(), 0);
}

}  // namespace save_test
