// "Report Results" of a guyed-mast and of a pole analysis output of 10 and of 100 load cases (the
// whole opening: the output read through TorvixC, the tree, the workbooks, every table of every
// load case and the maxima, the sheets trimmed), each beside the time it takes only to read the
// file's bytes at the same size, and its growth over the two sizes. Each load case holds rows in
// the response tables the report fill reads.
#include "guyed_report.h"
#include "pole_report.h"
#include "report_bench_files.h"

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

std::int16_t guyedFill(frmPelmora& win, ReportContext& context) { return TorvaleOutTbls(win, context, false); }

// With the maxima's workbook after the load cases'.
report_bench::ReportOf guyed(const benchmark::State& state) {
  const auto loadCases = static_cast<std::int32_t>(state.range(0));
  return {"guyed", report_bench::OutputOf("guyed", loadCases, ".TVQ", "U", guyedOutput), 1,
          static_cast<std::size_t>(loadCases) + 1, guyedFill};
}
report_bench::ReportOf pole(const benchmark::State& state) {
  const auto loadCases = static_cast<std::int32_t>(state.range(0));
  return {"pole", report_bench::OutputOf("pole", loadCases, ".TVQ", "U", poleOutput), 3,
          static_cast<std::size_t>(loadCases) + 1, VandrellOutTbls};
}

// The floors first, then the fill: its ratios are taken against them.
void BM_ReadGuyedOutputBytes(benchmark::State& state) {
  report_bench::ReadOutputBytes(state, guyed(state).file, "read guyed");
}
BENCHMARK(BM_ReadGuyedOutputBytes)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
void BM_PassOverGuyedReportCells(benchmark::State& state) { report_bench::PassOverCells(state, guyed(state)); }
BENCHMARK(BM_PassOverGuyedReportCells)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
void BM_ReportResults(benchmark::State& state) { report_bench::TimeFill(state, guyed(state)); }
// The first report of a process takes several times as long as the next: all are timed warm.
BENCHMARK(BM_ReportResults)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

void BM_ReadPoleOutputBytes(benchmark::State& state) {
  report_bench::ReadOutputBytes(state, pole(state).file, "read pole");
}
BENCHMARK(BM_ReadPoleOutputBytes)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
void BM_PassOverPoleReportCells(benchmark::State& state) { report_bench::PassOverCells(state, pole(state)); }
BENCHMARK(BM_PassOverPoleReportCells)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
void BM_PoleReportResults(benchmark::State& state) { report_bench::TimeFill(state, pole(state)); }
BENCHMARK(BM_PoleReportResults)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

}  // namespace
