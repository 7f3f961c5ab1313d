// "Report Results" of a guyed-mast analysis output of 100 load cases (the whole opening: the output
// read through TorvixC, the tree, the workbooks, every table of every load case and the maxima, the
// sheets trimmed), and the time it takes only to read the file's bytes, in one run. Each load case
// holds rows in the response tables the report fill reads.
#include "guyed_report.h"
#include "pelmora.h"
#include "report_bench_files.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"

#include "torvix_test/tvq_writer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using torvix_test::Bytes;
using torvix_test::Records;
using torvix_test::TvqWriter;

constexpr std::int32_t kLoadCases = 100;
constexpr int kRows = 20;  // per table and load case

// Rows at kRows / 4 elevations, four to a guy level or panel, their values counting from the row.
Records rows(int values) {
  Records records;
  for (int r = 0; r < kRows; ++r) {
    Bytes b;
    b.i32(0).i32(r % 7 == 0 ? 1 : 0).f32(static_cast<float>(100 - 10 * (r / 4)));
    for (int v = 0; v < values; ++v) b.f32(static_cast<float>(r + v));
    records.push_back(b.str());
  }
  return records;
}

std::string guyedOutput() {
  TvqWriter w(15);
  for (std::int32_t lc = 1; lc <= kLoadCases; ++lc) {
    const std::int32_t block = w.addLoadCase("LOAD CASE", 5);
    w.caseRuns(block, {rows(11), rows(11), rows(7), rows(15), rows(11)});
    for (const std::int64_t table : {696, 704, 712}) w.closedRun(TvqWriter::caseWord(block, table), rows(9));
  }
  w.maxRuns({rows(11), rows(11), rows(9), rows(11), rows(15), rows(11)});
  return w.bytes();
}

const report_bench::RunOutputFile& file() {
  static const report_bench::RunOutputFile f(".TVQ", guyedOutput(), "U");
  return f;
}

void BM_ReportResults(benchmark::State& state) {
  const report_bench::RunOutputFile& f = file();
  const ProgramCatalogue& lists = report_bench::ShippedCatalogue();
  bool built = true;
  std::size_t workbooks = 0;
  for (auto _ : state) {
    ScriptedPrompter prompter;
    ScriptedWaitDialog wait;
    ReportContext context{prompter, wait, {f.folder, f.folder}};
    frmPelmora win(prompter, lists);
    report_bench::SetUpReportWindow(win, f);
    // Built, and no reader had anything to tell.
    built = TorvaleOutTbls(win, context, false) == 0 && prompter.prompts().empty() && built;
    workbooks = win.bvLCRepTbls.size();
    benchmark::DoNotOptimize(win.bvLCRepTbls.data());
  }
  if (!built || workbooks != static_cast<std::size_t>(kLoadCases) + 1) state.SkipWithError("the report was not built");
  state.counters["workbooks"] = static_cast<double>(workbooks);
}
// The first report of a process takes several times as long as the next: both are timed warm.
BENCHMARK(BM_ReportResults)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

void BM_ReadGuyedOutputBytes(benchmark::State& state) { report_bench::ReadOutputBytes(state, file()); }
BENCHMARK(BM_ReadGuyedOutputBytes)->Unit(benchmark::kMillisecond);

}  // namespace
