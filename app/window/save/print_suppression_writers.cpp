#include "print_suppression_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"

namespace save {

namespace {

using FlagWriter = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t, std::int32_t);

struct FlagTable {
  const char* title;
  FlagWriter write;
};

constexpr FlagTable kLoading{"SUPPRESS PRINTING - LOADING CALCULATIONS", &WriteSuppressPrinting};
constexpr FlagTable kPoleAnalysis{"SUPPRESS PRINTING - ANALYSIS", &WriteTorvaleSuppressPrinting};
constexpr FlagTable kSelfSupporting{"SUPPRESS PRINTING - SELF SUPPORTING", &WriteMastSuppressPrinting};
constexpr FlagTable kGuyed{"SUPPRESS PRINTING - GUYED", &WriteTorvaleSuppressPrinting};

void writeTable(const SaveRun& run, std::int32_t n, Workbook& book, const FlagTable& table) {
  // A blank row is passed over: below the filled one it would clear the load case's flags.
  LoopOptions options = LoadCaseTableLoop();
  options.rows = RowFilter::SkipBlank;
  options.progress = Progress::PerFilledTable;
  // The flags record has no comment field: a comment would be a record no reader takes back.
  options.comments = false;
  RunRowLoop(run, book, LoadCaseSheet(n, table.title), table.title, options, [&](const RowCells& c) {
    return table.write(n, c.Whole(1), c.Whole(2), c.Whole(3), c.Whole(4), c.Whole(5), c.Whole(6), c.Whole(7),
                       c.Whole(8));
  });
}

}  // namespace

void WriteSuppressPrintingTbls(const SaveRun& run, const SaveState& state, std::int32_t n, Workbook& book) {
  writeTable(run, n, book, kLoading);
  if (run.win.PrjTowerType == 3) {
    writeTable(run, n, book, kPoleAnalysis);
    return;
  }
  writeTable(run, n, book, kSelfSupporting);
  // The intermediate guys are no guys of the guyed-mast analysis: its flags are all cleared.
  if (state.guys.guys.size() > 1)
    WriteTorvaleSuppressPrinting(n, 0, 0, 0, 0, 0, 0, 0, 0);
  else
    writeTable(run, n, book, kGuyed);
}

}  // namespace save
