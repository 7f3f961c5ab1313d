// Reading a cable network's results through the four readers of the analysis (loading titles, final
// node positions, element results, support actions) from a .BCA file of 10,000 nodes, 10,000 cable
// elements and 10,000 supports in each of two loading conditions, beside reading the file's bytes
// alone (time_vs_bytes).
#include <benchmark/benchmark.h>

#include <string>

#include "physical_floor.h"
#include "fixed_catalogue.h"
#include "hand_over_files.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "result_readers.h"
#include "scripted_prompter.h"
#include "time_ratio.h"
#include "virudud/virudud.h"

namespace {

using namespace virudud::g_structures;

constexpr int kItems = 10000;
constexpr int kCases = 2;

struct Network {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  ladrix_test::TempDir workspace;
  std::string path;

  Network() {
    win.prjName = "Net";
    win.PrjWorkspace = workspace.path().string();
    path = ProjectRunFile(win, ".BCA");
    {
      CVirudud input(path.c_str(), "", "", 'I', false, 0, 0, false, 'I', false);
      for (int c = 1; c <= kCases; ++c) input.WriteLoadingTitle(("Loading " + std::to_string(c)).c_str());
      input.Close();
    }
    CVirudud solver(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    solver.ReadQuarvent();
    for (int c = 1; c <= kCases; ++c)
      for (int k = 1; k <= kItems; ++k) {
        const float f = static_cast<float>(k) * 0.5f + static_cast<float>(c);
        NetworkNodeFinal n{};
        n.node = k;
        n.x = f, n.y = -f, n.z = 2 * f;
        solver.WriteNetworkNodesFinal(c, n);
        solver.WriteElementForces(c, ElementForce{{k, k, k + 1}, f, f, f, f, f, f});
        solver.WriteActionOntoSupport(c, SupportAction{k, {f, f, f}});
      }
    solver.WriteOutputQuarvent();
  }
};

Network& network() {
  static Network n;
  return n;
}

void BM_ReadFileBytes(benchmark::State& state) {
  const std::string& path = network().path;
  std::string ready = bench::readyBufferFor(path);
  bench::timedBesideBytes(state, true, [&] {
    benchmark::DoNotOptimize(bench::readInto(path, ready));
  });
}

void BM_FourReaders(benchmark::State& state) {
  frmPelmora& win = network().win;
  bench::timedBesideBytes(state, false, [&] {
    std::vector<std::string> titles;
    cable_network::Array2<cable_network::NodePos> nodes;
    cable_network::Array2<cable_network::ElementForce> forces;
    cable_network::Array2<cable_network::SupportAction> actions;
    modDataToColeection::collectLoadingTitles(win, titles);
    modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
    modDataToColeection::collectElementForcesLC(win, forces);
    modDataToColeection::collectNetworkActioSupportLC(win, actions);
    if (nodes.UBound2() != kItems || forces.UBound2() != kItems || actions.UBound2() != kItems)
      state.SkipWithError("the results were not read");
    benchmark::DoNotOptimize(actions(kCases, kItems));
  });
}

}  // namespace

BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourReaders)->Unit(benchmark::kMillisecond);
