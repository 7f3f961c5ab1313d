// "Analysis Results" of a self-supporting mast's .MST output of 10 and of 100 load cases (the whole
// opening: the output read through SelrixC, the tree, the project-wide tables, every load case's
// workbook and the maxima, the sheets trimmed), beside the time it takes only to read the file's
// bytes at the same size, and its growth over the two sizes. Each load case holds a node block of
// kNodes nodes and kAntennas antennas.
#include "mast_report.h"
#include "report_bench_files.h"

#include "selrix_test/mast_output_builder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using selrix_test::Bytes;
using selrix_test::MastOutputBuilder;

constexpr int kNodes = 20;
constexpr int kAntennas = 4;
constexpr float kSpacing = 1.5f;  // node spacing, the top node at kNodes * kSpacing

std::string mastOutput(std::int32_t loadCases) {
  MastOutputBuilder b(15);
  b.addMastGeometry(Bytes().byte('L').i32(3).zeros(4).f32(10).f32(1).f32(2).f32(3).f32(4).str());
  b.addMemberProperty(0, Bytes().text("LEG", 4).zeros(4).f32(1.5f).zeros(60).str());
  for (std::int32_t lc = 1; lc <= loadCases; ++lc) {
    const std::int32_t block = b.addLoadCase("WIND CASE " + std::to_string(lc));
    for (int a = 0; a < kAntennas; ++a)
      b.addAntenna(block, kSpacing * static_cast<float>(kNodes - 3 - 4 * a), 36.0f * static_cast<float>(a),
                   "ANT" + std::to_string(a));
    std::vector<selrix_test::NodeRowBytes> nodes(kNodes);
    for (int n = 0; n < kNodes; ++n) {
      for (int k = 1; k < 39; ++k) nodes[n].values[k] = 0.001f * static_cast<float>(k * (kNodes - n) + lc);
      nodes[n].values[0] = kSpacing * static_cast<float>(kNodes - 1 - n);
      nodes[n].codes = {1, 3, 3, 3};
    }
    nodes.back().codes = {0, 3, 0, 0};  // the base, of a three-legged mast
    b.setNodeBlock(block, nodes);
  }
  std::array<char, 14> marks;
  marks.fill('7');
  std::vector<std::string> members, antennas;
  for (int r = 0; r < kNodes; ++r) {
    std::array<float, 15> v{};
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = static_cast<float>(r) + static_cast<float>(k);
    members.push_back(MastOutputBuilder::maxMemberRecord(v, marks));
  }
  for (int a = 0; a < kAntennas; ++a)
    antennas.push_back(
        MastOutputBuilder::maxAntennaRecord("ANT" + std::to_string(a), {1, 2, 3, 4, 5, 6}, {'1', '2', '3', '4'}));
  b.setMaxMembers(members);
  b.setMaxAntennas(antennas);
  b.setMaxFoundation(
      MastOutputBuilder::maxFoundationRecord({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, marks));
  return b.file().bytes();
}

report_bench::ReportOf mast(const benchmark::State& state) {
  const auto loadCases = static_cast<std::int32_t>(state.range(0));
  return {"mast", report_bench::OutputOf("mast", loadCases, ".MST", "G", mastOutput), 2,
          static_cast<std::size_t>(loadCases) + 1, MastOutTbls};
}

// The floors first, then the fill: its ratios are taken against them.
void BM_ReadMastOutputBytes(benchmark::State& state) {
  report_bench::ReadOutputBytes(state, mast(state).file, "read mast");
}
BENCHMARK(BM_ReadMastOutputBytes)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
void BM_PassOverMastReportCells(benchmark::State& state) { report_bench::PassOverCells(state, mast(state)); }
BENCHMARK(BM_PassOverMastReportCells)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
// With the maxima's workbook after the load cases'.
void BM_MastReportResults(benchmark::State& state) { report_bench::TimeFill(state, mast(state)); }
// The first report of a process takes several times as long as the next: both are timed warm.
BENCHMARK(BM_MastReportResults)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

}  // namespace
