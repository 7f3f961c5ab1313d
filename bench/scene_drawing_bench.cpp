// The editor's redraw (DrawTower: gathering, turning, sorting both views and painting them) of a
// lattice tower of 150 m with 40 appurtenances and of 1,500 m with 400 (the argument is the factor),
// beside one plain copy of its scene faces at the same size, the one pass over the faces a redraw
// must make at least. vs_baseline (wall) and vs_baseline_cpu put the redraw beside the copy;
// growth_exponent (wall) and growth_exponent_cpu compare the sizes by the scene's faces (1 for
// linear work).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "editor_fixture.h"
#include "time_ratio.h"

namespace {

constexpr int kAppurtenances = 40;  // at factor 1, with 150 m of tower

struct Tower : EditorFixture {
  explicit Tower(int factor) {
    win.PrjTowerType = 2;
    table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 150.0 * factor, 6.0, 1.5, 3.0}});
    std::vector<TestRow> apps;
    for (int k = 0; k < kAppurtenances * factor; ++k)
      apps.push_back({3.5 * k + 2, S("12"), 2.0, 3.0, 9.0 * (k % 40), 0.0, 0.0, 0.0, 0.0});
    table("DISCRETE APPURTENANCES", 9, {2}, apps);
    editor.Form_Load();
  }
};

Tower& tower(int64_t factor) {
  static std::map<int64_t, std::unique_ptr<Tower>> made;
  auto& t = made[factor];
  if (!t) t = std::make_unique<Tower>(static_cast<int>(factor));
  return *t;
}

// The scene's faces, counted once per size: the measure both runs grow by.
double sceneFaces(TowerModel& m) {
  std::size_t count = 0;
  std::vector<Face3D> faces;
  for (const auto& s : m.colMastGeometry) {
    s->GetCoord(faces);
    count += faces.size();
  }
  for (const auto& a : m.colDiscreteApp) {
    a->GetCoord(faces, -99999, 99999);
    count += faces.size();
  }
  return static_cast<double>(count);
}

void BM_SceneFacesCopy(benchmark::State& state) {
  TowerModel& m = tower(state.range(0)).editor.model();
  bench::timeBesideBaseline(state, "copy", "copy", sceneFaces(m), [&] {
    std::vector<Face3D> scene, faces;
    for (const auto& s : m.colMastGeometry) {
      s->GetCoord(faces);
      scene.insert(scene.end(), faces.begin(), faces.end());
    }
    for (const auto& a : m.colDiscreteApp) {
      a->GetCoord(faces, -99999, 99999);
      scene.insert(scene.end(), faces.begin(), faces.end());
    }
    benchmark::DoNotOptimize(scene.data());
  });
}
BENCHMARK(BM_SceneFacesCopy)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_DrawTower(benchmark::State& state) {
  Tower& t = tower(state.range(0));
  if (!t.prompter.prompts().empty() || t.editor.model().colDiscreteApp.Count() != kAppurtenances * state.range(0))
    state.SkipWithError("the tower did not load whole");
  // The recorded lines are dropped first.
  bench::timeBesideBaseline(state, "redraw", "copy", sceneFaces(t.editor.model()), [&] { t.redraw(); });
  state.counters["faces"] = t.editor.FaceCount / 2;
}
BENCHMARK(BM_DrawTower)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
