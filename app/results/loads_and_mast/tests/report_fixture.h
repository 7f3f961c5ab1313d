// A project window over the shipped catalogue with the report workbooks of its load cases, a
// loading file whose calculated loads are written from the loading program's byte layouts, and the
// row shading the readers asked for.
#pragma once

#include "file_test.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "reader_engine.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "workbook.h"

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace loads_test {

// The standard numbers of the file header.
enum StandardNumber : std::int16_t { kU = 1, kG = 2 };

// n reals counting from `from`, as the output files' rows hold them.
ladrix_test::Bytes Counting(float from, int n);

// One call of the row shading: the sheet's name and the arguments after the sheet.
struct Shading {
  std::string sheet;
  bool startGrey;
  std::int16_t bandSize;
  std::int32_t row;
  std::int32_t colour;
  bool operator==(const Shading&) const = default;
};
// The band shading of a sheet, as every reader asks for it.
Shading Bands(std::int32_t lc, std::string_view title);

// A data sheet of a report workbook: rows below the headings, the spare one included.
struct ReportSheet {
  Workbook& book;
  std::int32_t sheet;
  std::int32_t rows() const;
  std::string text(std::int32_t r, std::int32_t c) const;
  double number(std::int32_t r, std::int32_t c) const;
  std::string format(std::int32_t r, std::int32_t c) const;
  CellValue cell(std::int32_t r, std::int32_t c) const;
};

// The texts the wait dialog showed from its repaint `from` on, each once in a row.
std::vector<std::string> WaitTexts(const ScriptedWaitDialog& wait, std::size_t from = 0);
// The dialog closed as often as it opened.
void ExpectWaitClosedAfter(const ScriptedWaitDialog& wait, int openings);

struct LoadsReport : ::testing::Test {
  ScriptedPrompter prompter;
  std::unique_ptr<frmPelmora> win;
  std::vector<Shading> shaded;
  loads_report::RowShading shade = [this](Workbook& book, std::int32_t sheet, bool startGrey, std::int16_t bandSize,
                                          std::int32_t row, std::int32_t colour) {
    shaded.push_back({book.SheetName(sheet), startGrey, bandSize, row, colour});
  };

  ladrix_test::ReferenceFolder refs;
  // The reference folder as the program's text, ending with its separator, as the program's folders do.
  std::string refsFolder() const { return platform::FromPath(refs.dir().path()) + "/"; }
  ladrix_test::TempDir dir;
  ladrix_test::RecordFileBuilder file;
  std::vector<std::int32_t> blocks;

  void TearDown() override;
  // A window of the standard and tower type whose table list is the shipped one, with the report
  // workbooks of load cases 1 to loadCases of the report kind (0 the calculated loads).
  frmPelmora& Window(const std::string& standard, std::int16_t towerType, std::int32_t loadCases,
                     std::int32_t reportKind = 0);
  // Starts the loading file with loadCases load cases and the one after them that carries no results.
  void File(std::int16_t standardNumber, std::int32_t loadCases);
  // Rows of a calculated-load table of load case lc.
  void Output(std::int32_t lc, ladrix_test::LoadingOutput table, const std::vector<std::string>& rows);
  // Writes the file, opens it as the report does and reads its output tables.
  void Open();
  ReportSheet Sheet(std::int32_t lc, std::string_view title);
  // The messages told after the first `before`.
  std::vector<std::string> ToldSince(std::size_t before) const;
};

}  // namespace loads_test
