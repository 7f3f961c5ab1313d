// The frame that every report fill of the report view shares (calculated loads, mast, guyed mast,
// pole): the whole results tree first, then the project-wide tables, then per load case its report
// workbook, its cleaned title and a fixed list of table readers, then the maxima as the load case
// N + 1 titled "Maximum Results", the conversion of a metric project's workbooks and the removal
// of each sheet's spare last row. A fill is the frame's options; the readers report their own
// errors and the frame goes on past them.
#pragma once

#include "program_runner.h"  // RunFolders

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class dlgWait;
class frmPelmora;
class Prompter;

// What a report opening takes from around the project window, as the runs take RunContext.
struct ReportContext {
  Prompter& Prompt;
  dlgWait& Wait;
  RunFolders Folders;  // the table headers in the program folder, the databases in the user's
};

inline constexpr std::string_view kMaximumResultsTitle = "Maximum Results";

// Reads its tables of load case lc (from 1; the maxima's number for a maxima reader).
using ReportTableReader = std::function<void(std::int16_t lc)>;

// When a metric project's load-case workbooks are converted: each right after its own tables, or
// all of them once every table is read.
enum class ReportConversion : std::uint8_t { PerLoadCase, AtEnd };

struct ReportFill {
  std::int32_t RepType = 0;        // the report kind of the table definitions: 0 loads, 1 guyed and pole, 2 mast
  bool AddToMast = false;          // adds to the open mast report instead of replacing the report
  std::int32_t LoadCases = 0;      // N, as the open reader counts them
  std::int32_t ProgressStep = 12;  // bar units per load case

  // The tree's nodes: the input group (none: the tree has none), load case n's, the maxima's.
  std::function<void()> TreeOfInput = {};
  std::function<void(std::int16_t n)> TreeOfLoadCase = {};
  std::function<void(std::int16_t maxLc)> TreeOfMaxima = {};
  // Whether the report has maxima, asked once the load cases' nodes are in; none: never.
  std::function<bool()> HasMaxima = {};

  // The project-wide tables into bvRepTbls once its sheets are made; none: the report has none,
  // and bvRepTbls is neither converted nor trimmed.
  std::function<void()> ReadProjectWide = {};

  // Load case n's title as the reader holds it (the frame cleans it).
  std::function<std::string(std::int16_t n)> LoadCaseTitle = {};
  // Whether load case n's tables are read; none: every load case's.
  std::function<bool(std::int16_t n)> ReadsLoadCase = {};
  std::vector<ReportTableReader> LoadCaseReaders = {};
  std::vector<ReportTableReader> MaximaReaders = {};
  // Put after the wait text of the opening while the maxima are read; empty: the text stays.
  std::string_view MaximaWaitText = {};

  ReportConversion Conversion = ReportConversion::AtEnd;
  // The wait text while a load case's workbook converts, the load case's number after it when
  // NumberedConversion.
  std::string_view ConvertingLoadCase = "Converting data units ... ";
  bool NumberedConversion = true;
};

// Builds the report of the open reader into the window, the wait dialog showing its progress.
// Unless AddToMast, the tree, the report workbooks and titles of the report shown before are
// emptied first, so that nothing of it stays beside a report of no load case. True when it ran
// to the end; an error of the frame's own steps ends it with the error's description (tables
// written before it stay) and gives false.
bool FillReport(frmPelmora& win, ReportContext& report, const ReportFill& fill);

// The wait dialog of a report opening: shown with "Generating "<report>"" and refreshed.
void ShowReportWait(dlgWait& wait, std::string_view report);

// The wait dialog of one report opening closes on every way out of it.
struct ReportWaitClosing {
  dlgWait& wait;
  ~ReportWaitClosing();
};
