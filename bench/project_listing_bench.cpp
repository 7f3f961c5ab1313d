// The project manager's listing of a workspace of 500, 5,000 and 20,000 project files (LoadPrjLst,
// as the dialog calls it, both kinds shown and the list sorted by name), the names as awkward as the
// listing's tests make them. Its instructions are counted as "listing SIZE 0 manager"
// (scripts/bench-instructions gives the growth exponent between the sizes, 1 for linear work);
// cpu_ms and growth_exponent_cpu give the same by processor time.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "instruction_count.h"
#include "listing_workspace.h"
#include "project_manager_fixture.h"
#include "time_ratio.h"

namespace {

struct Workspace {
  manager_test::ManagerFixture f;
  std::string folder = f.Folder("ws");
  std::size_t listed = 0;
  explicit Workspace(std::size_t files) {
    const auto made = manager_test::ListingWorkspaceFiles(files);
    manager_test::WriteListingWorkspace(f.refs, platform::ToPath(folder), made);
    for (const auto& file : made) listed += file.listed.empty() ? 0 : 1;
    f.Make();
    f.dlg->Load();
    f.dlg->chkDisplTorvaleer = f.dlg->chkDisplInspec = true;
  }
};

Workspace& workspace(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<Workspace>> made;
  auto& one = made[state.range(0)];
  if (!one) one = std::make_unique<Workspace>(static_cast<std::size_t>(state.range(0)));
  return *one;
}

void BM_LoadPrjLst(benchmark::State& state) {
  Workspace& w = workspace(state);
  const std::string stretch = "listing " + std::to_string(state.range(0)) + " 0 manager";
  const bench::Stopwatch clock;
  for (auto _ : state) {
    {
      bench::CountedStretch counted(stretch);
      w.f.dlg->LoadPrjLst(w.folder);
    }
    if (w.f.dlg->lstProjects.Items.size() != w.listed) return state.SkipWithError("the listing left out projects");
  }
  bench::setBaselineCounters(state, "listing", "", static_cast<double>(state.range(0)), clock);
  state.counters["projects"] = static_cast<double>(w.listed);
}
BENCHMARK(BM_LoadPrjLst)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
