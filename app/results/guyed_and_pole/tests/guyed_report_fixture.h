// A guyed-mast or pole analysis output written for the test with the output writer, opened and read
// through the bound TorvixC as the report loader does, and a project window over the shipped
// catalogue with the report workbooks the readers fill. Records are built from their byte layouts
// in the reader's records and placed where the output file keeps their fields.
#pragma once

#include "report_fill.h"
#include "report_fixture.h"
#include "scripted_wait_dialog.h"

#include "torvix_test/tvq_writer.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace guyed_test {

using torvix_test::Bytes;

// Where the output file keeps a record's bytes: record bytes [to, to + length) come from the
// file's data bytes [from, from + length).
struct Move {
  int to, from, length;
};
// The file's data record that gives the record's bytes.
std::string Placed(const Bytes& record, std::initializer_list<Move> moves);

// The layouts of the tables the tests write (the reader library's mapping, inverted).
extern const std::initializer_list<Move> kLegLoadsInFile, kGuyForcesInFile, kAnchorLoadsInFile, kDeformationsInFile,
    kAntennaInFile, kMaxDeformationsInFile, kMaxInternalForcesInFile, kMaxLegLoadsInFile, kMaxGuyForcesMastInFile,
    kMaxAnchorLoadsInFile, kMaxResistRatioInFile;

// A record of a tag, a flag and an elevation, then reals counting from `from`.
Bytes Flagged(std::int32_t flag, float elevation, float from, int reals);

// One row of a sheet: its cells (numbers as "%g", texts as they are, "-" for an empty cell) and the
// fill colour of its first cell by name ("white", "grey", "guy", "sum", or the value).
struct Row {
  std::vector<std::string> cells;
  std::string fill;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& row);
// A row as the tests expect it; "-" for the fill of a table that is not shaded.
Row row(std::vector<std::string> cells, std::string fill = "-");

struct GuyedReport : loads_test::LoadsReport {
  torvix_test::TvqWriter w;

  void TearDown() override;
  // Writes the output and opens it as the guyed-mast (or pole) report does; reads its tables.
  void open(bool pole = false);
  // The window of the tower type with the analysis report's workbooks of load cases 1 to books.
  frmPelmora& window(std::int16_t towerType, std::int32_t books);
  // The data rows of the table's sheet in load case lc's workbook (the spare row left out), each
  // with its first `cells` cells.
  std::vector<Row> rows(std::int32_t lc, std::string_view title, int cells);
};

inline constexpr const char* kNoOutput =
    "Analysis report is not available. Run Analyze Tower in order to see the report.";
inline const std::string kReportOpening = "Generating \"Report Results \"";

// An analysis report opened from the run's output of the project "Tower 1" in the test folder,
// with a scripted wait dialog.
struct ReportOpening : GuyedReport {
  ScriptedWaitDialog wait;
  ReportContext context{prompter, wait, {refsFolder(), refsFolder()}};

  frmPelmora& Project(const std::string& units = "I", std::int16_t towerType = 1);
  std::string OutputName() const;
  // Writes the output as the run leaves it.
  void writeOutput();
  // The wait texts, each once in a row.
  std::vector<std::string> WaitTexts() const;
  // The dialog closed as often as it opened, and no reader object is left.
  void ExpectClosedAfter(int openings);
};

}  // namespace guyed_test
