/*
 * Builds load cases in the window's workbooks and writes them to a loading file, either table by
 * table or through the driver's load-case section. LoadCases must run first, since Table and Put
 * reach into the workbooks it adds. Both ways of writing end by reopening the file for the
 * readers.
 */
#include "load_case_fixture.h"

#include "load_cases_only_steps.h"

#include "ladrixc/ladrixc.h"
#include "load_case_section.h"
#include "load_case_tables.h"
#include "row_loop.h"
#include "save_driver.h"
#include "writer_test_steps.h"

namespace save_test {

void LoadCaseWindow::LoadCases(std::int32_t count) {
  for (std::int32_t n = 1; n <= count; ++n) {
    win.bvLCTbls.emplace_back().SetNumSheets(1);
    // These lists run parallel to the workbooks and need one entry for each load case.
    win.LCTitles.push_back("LC " + std::to_string(n));
    win.LCOverrideLoads.push_back(0);
    win.LCGustOption.push_back(0);
  }
  win.PrjNOfLC = static_cast<std::int16_t>(count);
}

void LoadCaseWindow::Table(std::int32_t n, std::string_view title, std::int16_t cols,
                           const std::vector<std::int16_t>& textCols) {
  std::vector<std::int16_t> kinds(static_cast<std::size_t>(cols), kRealCol);
  // textCols counts columns from 1, the kinds from 0.
  for (const auto c : textCols) kinds[static_cast<std::size_t>(c - 1)] = kTextCol;
  AddTable(save::LoadCaseSheet(n, title), kinds, &LC(n));
}

void LoadCaseWindow::Put(std::int32_t n, std::string_view title, std::int32_t r, const std::vector<Given>& cells,
                         std::string_view comment, bool ignored) {
  PutRow(save::LoadCaseSheet(n, title), r, cells, comment, ignored, &LC(n));
}

void LoadCaseWindow::WriteAll(bool writeComm, bool writeError) {
  Create(save::StandardNumber(win), win.PrjTowerType, true, writeComm);
  const auto count = static_cast<std::int32_t>(win.bvLCTbls.size());
  state.lastLoadCase = count;
  const save::SaveRun run = Run(writeComm, writeError);
  for (std::int32_t n = 1; n <= count; ++n) {
    // A failed ASSERT leaves only this function: the file is then not reopened, and the calling
    // test goes on.
    ASSERT_EQ(WriteLoadingTitle(("LC " + std::to_string(n)).c_str()), 0);
    save::WriteLoadCaseTables(run, state, n, LC(n));
  }
  Reopen();
}

void LoadCaseWindow::WriteSection(bool writeComm, bool writeError) {
  Create(save::StandardNumber(win), win.PrjTowerType, true, writeComm);
  NoOtherTables steps;
  save::WriteLoadCases(Run(writeComm, writeError), state, steps);
  Reopen();
}

}  // namespace save_test
