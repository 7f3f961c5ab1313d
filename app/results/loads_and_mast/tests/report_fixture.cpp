/*
 * Builds the project window, the loading file and the sheet readings that the report tests share.
 * Window makes the window over one catalogue common to the tests, with its table list and
 * load-case workbooks. File, then Output, then Open write a loading file, open it and read its
 * tables. Sheet then finds a result sheet by title in the workbook of a load case, and the
 * ReportSheet it returns reads cells by row below the headings.
 */
#include "report_fixture.h"

#include "build_paths.h"
#include "find_tables.h"
#include "report_sheets.h"
#include "table_definitions.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>

namespace loads_test {

namespace {

// The catalogue is built once: every test reads the same shipped files.
ProgramCatalogue& shippedCatalogue() {
  // Declared before the catalogue that is built with it, so it is destroyed after it. What the
  // catalogue tells goes here and not to the fixture's own prompter.
  static ScriptedPrompter prompter;
  static const std::unique_ptr<ProgramCatalogue> catalogue = [] {
    auto c = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, 0);
    c->SetUpAtOpening();
    return c;
  }();
  return *catalogue;
}

}  // namespace

// Counting(2, 3) gives the reals 2, 3 and 4; n of 0 gives no bytes.
ladrix_test::Bytes Counting(float from, int n) {
  ladrix_test::Bytes b;
  for (int k = 0; k < n; ++k) b.f32(from + static_cast<float>(k));
  return b;
}

Shading Bands(std::int32_t lc, std::string_view title) {
  return {"LOAD_C" + std::to_string(lc) + "*" + std::string(title), false, 1, 0, 0xFFFFFF};
}

std::vector<std::string> WaitTexts(const ScriptedWaitDialog& wait, std::size_t from) {
  std::vector<std::string> texts;
  for (std::size_t k = from; k < wait.repaints().size(); ++k) {
    const std::string& message = wait.repaints()[k].message;
    // Only neighbours are compared, so a text that comes back after another one is listed again.
    if (texts.empty() || texts.back() != message) texts.push_back(message);
  }
  return texts;
}

void ExpectWaitClosedAfter(const ScriptedWaitDialog& wait, int openings) {
  EXPECT_EQ(wait.openings(), openings);
  EXPECT_EQ(wait.closings(), openings);
  EXPECT_FALSE(wait.isOpen());
}

std::int32_t ReportSheet::rows() const {
  // The row counts are those of the active sheet, so each reading first makes its sheet active and
  // leaves it so, though the method is const.
  book.SetSheet(sheet);
  return book.MaxRow() - book.FixedRows();
}
std::string ReportSheet::text(std::int32_t r, std::int32_t c) const {
  book.SetSheet(sheet);
  return book.TextSRC(sheet, book.FixedRows() + r, c);
}
double ReportSheet::number(std::int32_t r, std::int32_t c) const {
  book.SetSheet(sheet);
  return book.NumberSRC(sheet, book.FixedRows() + r, c);
}
std::string ReportSheet::format(std::int32_t r, std::int32_t c) const {
  book.SetSheet(sheet);
  return book.FormatRC(book.FixedRows() + r, c).NumberFormat;
}
CellValue ReportSheet::cell(std::int32_t r, std::int32_t c) const {
  book.SetSheet(sheet);
  return book.ValueRC(book.FixedRows() + r, c);
}

void LoadsReport::TearDown() {
  // Repeated until DeleteObj returns non-zero, so nothing a test opened is carried into the next
  // one.
  while (DeleteObj() == 0) {
  }
}

frmPelmora& LoadsReport::Window(const std::string& standard, std::int16_t towerType, std::int32_t loadCases,
                                std::int32_t reportKind) {
  // A second call destroys the earlier window, and references taken from it with it.
  win = std::make_unique<frmPelmora>(prompter, shippedCatalogue());
  win->prjStandard = standard;
  win->PrjTowerType = towerType;
  GetTblInfoLst(*win, standard, towerType, "I");
  for (std::int16_t lc = 1; lc <= loadCases; ++lc) AddLoadCaseToLoadsRep(*win, reportKind, lc, standard, towerType, "I", false);
  return *win;
}

void LoadsReport::File(std::int16_t standardNumber, std::int32_t loadCases) {
  file.project(standardNumber, 1, 'I', false);
  for (std::int32_t lc = 0; lc <= loadCases; ++lc) blocks.push_back(file.addLoadCase("lc"));
}

// File must have run before, since blocks is filled there; load case 1 is blocks[0].
void LoadsReport::Output(std::int32_t lc, ladrix_test::LoadingOutput table, const std::vector<std::string>& rows) {
  ladrix_test::writeLoadingOutput(file, blocks.at(static_cast<std::size_t>(lc - 1)), table,
                                  std::vector<std::string_view>(rows.begin(), rows.end()));
}

void LoadsReport::Open() {
  const std::string path = dir.write("Tower 1.plm", file.bytes());
  // A failed ASSERT leaves Open only; the calling test goes on.
  ASSERT_EQ(createCLadrix(path.c_str(), refs.text().c_str(), refs.text().c_str(), "I", -1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlmOutputTbl(), 0);
}

ReportSheet LoadsReport::Sheet(std::int32_t lc, std::string_view title) {
  Workbook& book = win->bvLCRepTbls.at(static_cast<std::size_t>(lc - 1));
  const std::int32_t s = FindTblInWBook(book, title);
  EXPECT_GT(s, 0) << title;
  // A missing title fails the test but still yields sheet 1, so the test can run on to its end.
  return {book, s > 0 ? s : 1};
}

std::vector<std::string> LoadsReport::ToldSince(std::size_t before) const {
  // One copy supplies both iterators, and the clamp makes a count beyond the end give an empty
  // list.
  const std::vector<std::string> all = prompter.texts();
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
}

}  // namespace loads_test
