// Reading a cable network's results through the four readers of the analysis (loading titles, final
// node positions, element results, support actions) from a .BCA file of 1,000 and of 10,000 nodes,
// as many cable elements and as many supports in each of two loading conditions (the argument),
// beside its floor at the same size: the file's bytes read() into a buffer made ready for them.
// vs_baseline (wall) and vs_baseline_cpu put the readers beside the floor; growth_exponent (wall)
// and growth_exponent_cpu compare the two sizes (1 for linear work).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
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

  const int items;

  explicit Network(int count) : items(count) {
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
      for (int k = 1; k <= items; ++k) {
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

Network& network(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<Network>> made;
  auto& n = made[state.range(0)];
  if (!n) n = std::make_unique<Network>(static_cast<int>(state.range(0)));
  return *n;
}

void BM_ReadFileBytes(benchmark::State& state) { bench::ReadFileBytes(state, network(state).path, "read"); }

void BM_FourReaders(benchmark::State& state) {
  Network& net = network(state);
  frmPelmora& win = net.win;
  const int items = net.items;
  const auto bytes = static_cast<double>(std::filesystem::file_size(net.path));
  bench::timeBesideBaseline(state, "readers", "read", bytes, [&] {
    std::vector<std::string> titles;
    cable_network::Array2<cable_network::NodePos> nodes;
    cable_network::Array2<cable_network::ElementForce> forces;
    cable_network::Array2<cable_network::SupportAction> actions;
    modDataToColeection::collectLoadingTitles(win, titles);
    modDataToColeection::collectNetworkNodesFinalLC(win, nodes);
    modDataToColeection::collectElementForcesLC(win, forces);
    modDataToColeection::collectNetworkActioSupportLC(win, actions);
    if (nodes.UBound2() != items || forces.UBound2() != items || actions.UBound2() != items)
      state.SkipWithError("the results were not read");
    benchmark::DoNotOptimize(actions(kCases, items));
  });
}

}  // namespace

BENCHMARK(BM_ReadFileBytes)->Arg(kItems / 10)->Arg(kItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourReaders)->Arg(kItems / 10)->Arg(kItems)->Unit(benchmark::kMillisecond);
