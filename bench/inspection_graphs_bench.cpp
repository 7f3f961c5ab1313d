// The inspection graphs of a guyed mast with 2 and 20 guy levels (3 azimuths each), painted as the
// program paints them and saved as PNG files: a save whose results changed (every graph new), a
// save whose results did not, and the physical floor, a write() of the PNG files the run leaves.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "graph_files.h"
#include "graph_fixture.h"
#include "painter_surface.h"
#include "physical_floor.h"
#include "time_ratio.h"

namespace {

namespace fs = std::filesystem;

struct Mast {
  explicit Mast(int levels) : folder(fs::temp_directory_path() / ("inspection_graphs_bench_" + std::to_string(levels))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // A level at every guy level with a span to the next: deviations growing up the mast.
    results.InspVerticalityRes.clear();
    results.InspTwistRes.clear();
    for (int k = 0; k <= levels; ++k) {
      const std::string elevation = VB::CStr(200 * k / (levels + 1)), d = VB::CStr(0.1 * k);
      if (k > 0) {
        results.InspVerticalityRes.push_back({elevation, "-99999", "-99999", "0", "0", "0.5", "1"});
        results.InspTwistRes.push_back({"", "0", "0", d, "1"});
      }
      results.InspVerticalityRes.push_back({elevation, d, "-" + d, d, "2", "0", "0"});
      results.InspTwistRes.push_back({"", d, "2", "0", "0"});
    }
    for (float az : {0.0F, 120.0F, 240.0F})
      for (int k = 1; k <= levels; ++k) guys.add(float(200 * k / (levels + 1)), az, float(10 * k));
    guys.strengths["EHS    "] = 400;
    measure("40");
    graphs.CurWorkSpace = folder.string();
    graphs.pbPrjName = "Mast";
    graphs.pbUnits = "I";
    graphs.prjTwrType = 1;
    graphs.pbTrueAzim = 20;
  }
  ~Mast() { fs::remove_all(folder); }
  // One run of the graphs; false, with the reason in the state, when it told the user of a failure.
  bool run(benchmark::State& state) {
    const std::size_t told = prompter.prompts().size();
    graphs.Form_Activate();
    if (prompter.prompts().size() == told) return true;
    state.SkipWithError(("the graphs run failed: " + prompter.prompts().back().text).c_str());
    return false;
  }
  // Every guy's adjusted tension set to the value.
  void measure(const char* adjusted) {
    results.InspGuyTensionRes.clear();
    for (size_t i = 0; i < guys.guys.size(); ++i)
      results.InspGuyTensionRes.push_back({"G" + std::to_string(i + 1), VB::CStr(guys.guys[i].elevation), "", "", "40",
                                           adjusted, "40", "30", "50", "A"});
  }
  // New results for every graph: the top level's deviation and every guy's adjusted tension.
  void change() {
    ++changes;
    results.InspVerticalityRes.back()[1] = VB::CStr(1 + changes % 7);
    measure(VB::CStr(31 + changes % 19).c_str());
  }
  // The bytes of every file the run left, each as it is.
  std::vector<std::pair<fs::path, std::string>> files() const {
    std::vector<std::pair<fs::path, std::string>> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      out.emplace_back(entry.path(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return out;
  }

  fs::path folder;
  int changes = 0;
  ScriptedPrompter prompter;
  PainterSurface surface{QSize(800, 1000), 12000, 15000};
  modOutputReport::InspectionResults results;
  ListedGuys guys;
  frmInspectionRepGraph graphs{prompter, surface, results, &guys};
};

Mast& mast(int levels) {
  static std::map<int, std::unique_ptr<Mast>> made;
  auto& m = made[levels];
  if (!m) m = std::make_unique<Mast>(levels);
  return *m;
}

// The counter encoded: the graphs encoded by a save, on average.
void encodedPerSave(benchmark::State& state, std::size_t before) {
  state.counters["encoded"] = double(GraphFiles::PngEncodings() - before) / double(std::max<int64_t>(state.iterations(), 1));
}

// The graphs' files written by write(): the floor of the run that leaves them.
void BM_WriteGraphFiles(benchmark::State& state) {
  Mast& m = mast(int(state.range(0)));
  if (!m.run(state)) return;
  const auto files = m.files();
  double bytes = 0;
  for (const auto& f : files) {
    bytes += double(f.second.size());
    if (!bench::readyFile(f.first, f.second)) state.SkipWithError("a graph file could not be made");
  }
  const bench::Stopwatch clock;
  for (auto _ : state)
    for (const auto& [path, content] : files)
      if (!bench::writeBytes(path, content)) state.SkipWithError("a graph file could not be written");
  bench::setBaselineCounters(state, "write", "write", bytes, clock);
  state.counters["files"] = double(files.size());
  state.counters["bytes"] = bytes;
}

// A save after the results changed: every graph drawn and encoded anew.
void BM_GraphsOfChangedResults(benchmark::State& state) {
  Mast& m = mast(int(state.range(0)));
  const std::size_t before = GraphFiles::PngEncodings();
  const bench::Stopwatch clock;
  for (auto _ : state) {
    m.change();
    if (!m.run(state)) return;
  }
  bench::setBaselineCounters(state, "changed", "write", double(m.guys.guys.size()), clock);
  encodedPerSave(state, before);
}

// A save whose results are those of the save before.
void BM_GraphsOfUnchangedResults(benchmark::State& state) {
  Mast& m = mast(int(state.range(0)));
  m.measure("40");
  if (!m.run(state)) return;
  const std::size_t before = GraphFiles::PngEncodings();
  const bench::Stopwatch clock;
  for (auto _ : state)
    if (!m.run(state)) return;
  bench::setBaselineCounters(state, "unchanged", "write", double(m.guys.guys.size()), clock);
  encodedPerSave(state, before);
}

BENCHMARK(BM_WriteGraphFiles)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphsOfChangedResults)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphsOfUnchangedResults)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

// Fonts and painting need the application object before any picture is made.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
