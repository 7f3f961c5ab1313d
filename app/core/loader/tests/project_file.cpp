/*
 * Writes a project file through the flat calls of the loading-file library and opens it in a
 * project window, so that tests can compare what comes back. Create starts the file with its first
 * header values, and Close has to come before Open because it ends the writing. Open builds a new
 * window each time, and the row views from Sheet refer to that window's workbooks, so they must
 * not outlive it.
 */
#include "build_paths.h"
#include "file_test.h"
#include "project_file.h"

#include "find_tables.h"

#include "ladrixc/ladrixc.h"

#include <fstream>
#include <iterator>

namespace loading_test {

std::int32_t SheetRows::rows() const {
  // MaxRow answers for the current sheet, so the sheet is selected first. The book is a reference,
  // so even this const method moves its selection.
  book.SetSheet(sheet);
  return book.MaxRow() - fixed;
}
double SheetRows::number(std::int32_t r, std::int32_t c) const { return book.NumberSRC(sheet, fixed + r, c); }
std::string SheetRows::text(std::int32_t r, std::int32_t c) const { return book.TextSRC(sheet, fixed + r, c); }
std::string SheetRows::comment(std::int32_t r) const {
  book.SetSheet(sheet);
  return book.TextRC(fixed + r, book.MaxCol());
}
bool SheetRows::isComment(std::int32_t r) const {
  book.SetSheet(sheet);
  return book.FormatRC(fixed + r, 1).Font.Color == WorkbookColor::Comment;
}

void ProjectFile::Create(std::int32_t standardNumber, std::int32_t towerType, std::int32_t version) {
  ASSERT_EQ(createCLadrix(platform::ToPath(path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 0,
                          standardNumber, towerType, 1, "I", 0),
            0);
  SetDataValidate(1);
  ASSERT_EQ(WriteFileVersion(version), 0);
  ASSERT_EQ(WriteProjType(0), 0);
}

void ProjectFile::LoadCase(const char* title, std::int16_t keep) {
  ASSERT_EQ(WriteLoadingTitle(title), 0);
  ASSERT_EQ(WriteKeepELFlag(keep), 0);
}

void ProjectFile::Close() { ASSERT_EQ(DeleteObj(), 0); }

frmPelmora& ProjectFile::Window(std::int16_t edition) {
  // The old window goes first, since it was built on the catalogue that is replaced next.
  win.reset();
  catalogue = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, edition);
  catalogue->SetUpAtOpening();
  win = std::make_unique<frmPelmora>(prompter, *catalogue);
  win->PrjType = edition;
  return *win;
}

bool ProjectFile::Open(std::int16_t edition) {
  Window(edition);
  return LoadPLMFile(*win, opening, path, standard, units);
}

SheetRows ProjectFile::Sheet(std::string_view title, std::int32_t loadCase) {
  // Load case 0 means the general tables; case n is at index n - 1.
  Workbook& book = loadCase == 0 ? win->bvGenTbls : win->bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
  const std::int32_t s = FindTblInWBook(book, title);
  EXPECT_GT(s, 0) << title;
  book.SetSheet(s > 0 ? s : 1);
  return {book, s, book.FixedRows()};
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace loading_test
