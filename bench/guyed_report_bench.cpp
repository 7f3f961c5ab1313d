// "Report Results" of a guyed-mast and of a pole analysis output of 10 and of 100 load cases (the
// whole opening: the output read through TorvixC, the tree, the workbooks, every table of every
// load case and the maxima, the sheets trimmed), each beside the time it takes only to read the
// file's bytes at the same size, and its growth over the two sizes. Each load case holds rows in
// the response tables the report fill reads.
#include "guyed_report.h"
#include "pelmora.h"
#include "pole_report.h"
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

std::string guyedOutput(std::int32_t loadCases) {
  TvqWriter w(15);
  for (std::int32_t lc = 1; lc <= loadCases; ++lc) {
    const std::int32_t block = w.addLoadCase("LOAD CASE", 5);
    w.caseRuns(block, {rows(11), rows(11), rows(7), rows(15), rows(11)});
    for (const std::int64_t table : {696, 704, 712}) w.closedRun(TvqWriter::caseWord(block, table), rows(9));
  }
  w.maxRuns({rows(11), rows(11), rows(9), rows(11), rows(15), rows(11)});
  return w.bytes();
}

// A pole's load cases: deformations, antenna rotations and forces, then its own shell, flange,
// foundation and lap-splice tables; one pole geometry record.
std::string poleOutput(std::int32_t loadCases) {
  TvqWriter w(15);
  for (std::int32_t lc = 1; lc <= loadCases; ++lc) {
    const std::int32_t block = w.addLoadCase("LOAD CASE", 5);
    w.caseRuns(block, {rows(15), rows(11), rows(15), {}, {}});
    for (const std::int64_t table : {240, 248, 256, 264, 272, 304, 312})
      w.closedRun(TvqWriter::caseWord(block, table), rows(15));
  }
  w.closedRun(624, {Bytes().zeros(19).f32(12.5f).str()});
  return w.bytes();
}

const report_bench::RunOutputFile& guyedFile(const benchmark::State& state) {
  return report_bench::OutputOf("guyed", static_cast<std::int32_t>(state.range(0)), ".TVQ", "U", guyedOutput);
}
const report_bench::RunOutputFile& poleFile(const benchmark::State& state) {
  return report_bench::OutputOf("pole", static_cast<std::int32_t>(state.range(0)), ".TVQ", "U", poleOutput);
}

// The report of the output, built with no reader having anything to tell, and its workbooks.
template <class Fill>
void timeReport(benchmark::State& state, const std::string& name, const report_bench::RunOutputFile& f,
                std::int16_t towerType, std::size_t workbooks, Fill&& fill) {
  const ProgramCatalogue& lists = report_bench::ShippedCatalogue();
  report_bench::TimeFill(state, name, "read " + name, f, [&] {
    ScriptedPrompter prompter;
    ScriptedWaitDialog wait;
    ReportContext context{prompter, wait, {f.folder, f.folder}};
    frmPelmora win(prompter, lists);
    report_bench::SetUpReportWindow(win, f, towerType);
    const bool built = fill(win, context) == 0 && prompter.prompts().empty() && win.bvLCRepTbls.size() == workbooks;
    benchmark::DoNotOptimize(win.bvLCRepTbls.data());
    return built;
  });
}

void BM_ReadGuyedOutputBytes(benchmark::State& state) {
  report_bench::ReadOutputBytes(state, guyedFile(state), "read guyed");
}
BENCHMARK(BM_ReadGuyedOutputBytes)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);

// With the maxima's workbook after the load cases'.
void BM_ReportResults(benchmark::State& state) {
  timeReport(state, "guyed", guyedFile(state), 1, static_cast<std::size_t>(state.range(0)) + 1,
             [](frmPelmora& win, ReportContext& context) { return TorvaleOutTbls(win, context, false); });
}
// The first report of a process takes several times as long as the next: all are timed warm.
BENCHMARK(BM_ReportResults)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

void BM_ReadPoleOutputBytes(benchmark::State& state) {
  report_bench::ReadOutputBytes(state, poleFile(state), "read pole");
}
BENCHMARK(BM_ReadPoleOutputBytes)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);

void BM_PoleReportResults(benchmark::State& state) {
  timeReport(state, "pole", poleFile(state), 3, static_cast<std::size_t>(state.range(0)) + 1,
             [](frmPelmora& win, ReportContext& context) { return VandrellOutTbls(win, context); });
}
BENCHMARK(BM_PoleReportResults)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

}  // namespace
