// A project window whose sheets the test fills, a loading file the save writes through the flat
// interface, and the file opened again so that the loader's readers can read the tables back.
#pragma once

#include "file_test.h"
#include "reader_fixture.h"
#include "row_loop.h"
#include "scripted_wait_dialog.h"
#include "sheet_row_fill.h"

#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"

#include <string>
#include <variant>
#include <vector>

namespace save_test {

using loader_test::kHeadRows;

// n real columns, with the listed columns (from 1) of other kinds.
std::vector<std::int16_t> Kinds(std::size_t n,
                                std::initializer_list<std::pair<std::size_t, std::int16_t>> other = {});

struct SaveWindow : loader_test::ReaderWindow {
  ScriptedWaitDialog wait;
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  // The project file as the program's text; the flat interface takes it as the system spells it.
  std::string path = platform::FromPath(dir.path() / "project.krx");
  // The reference folder as the program's text, ending with its separator.
  std::string refsText = platform::FromPath(refs.dir().path()) + "/";

  // A file or folder of the test's folder as the program's text.
  std::string InDir(std::string_view relative) const { return platform::FromPath(dir.path() / relative); }

  ~SaveWindow() override;

  // Data row r (from 1) of the table: its cells from column 1, the comment in the last column,
  // the comment colour on column 1 when ignored; the sheet grows to keep one blank row below.
  void PutRow(std::string_view title, std::int32_t r, const std::vector<Given>& cells,
              std::string_view comment = "", bool ignored = false, Workbook* book = nullptr);
  // The data rows of the table emptied, so that a reader appends to a clean sheet.
  void ClearRows(std::string_view title, Workbook* book = nullptr);

  save::SaveRun Run(bool writeComm, bool writeError);
  // "LATTICE PANEL GEOMETRY" with one three-legged panel 5 wide from 0 to 200, for the
  // conversions between the offset and polar forms.
  void AddLatticePanel();

  // A new loading file of the standard code and structure type; range checks on unless accept;
  // comment fields as a project file has them unless comments is clear.
  void Create(std::int32_t standard, std::int32_t structureType, bool accept = true, bool comments = true);
  // Closes the written file and opens it again for reading (ReadPlm).
  void Reopen();
};

}  // namespace save_test
