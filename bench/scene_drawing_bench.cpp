// The editor's redraw (DrawTower: gathering, turning, sorting both views and painting them) of a
// 150 m lattice tower with 40 appurtenances, beside one plain copy of its scene faces, in one run;
// time_vs_copy puts the redraw's time beside the copy's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "editor_fixture.h"

namespace {

struct Tower : EditorFixture {
  Tower() {
    win.PrjTowerType = 2;
    table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 150.0, 6.0, 1.5, 3.0}});
    std::vector<TestRow> apps;
    for (int k = 0; k < 40; ++k)
      apps.push_back({3.5 * k + 2, S("12"), 2.0, 3.0, 9.0 * k, 0.0, 0.0, 0.0, 0.0});
    table("DISCRETE APPURTENANCES", 9, {2}, apps);
    editor.Form_Load();
  }
};

Tower& tower() {
  static Tower made;
  return made;
}

double& copySeconds() {
  static double seconds = 0;
  return seconds;
}

template <class Work>
void timed(benchmark::State& state, bool copyOnly, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  if (copyOnly) copySeconds() = seconds;
  else if (copySeconds() > 0) state.counters["time_vs_copy"] = seconds / copySeconds();
}

void BM_SceneFacesCopy(benchmark::State& state) {
  TowerModel& m = tower().editor.model();
  timed(state, true, [&] {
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
BENCHMARK(BM_SceneFacesCopy)->Unit(benchmark::kMicrosecond);

void BM_DrawTower(benchmark::State& state) {
  Tower& t = tower();
  if (!t.prompter.prompts().empty() || t.editor.model().colDiscreteApp.Count() != 40)
    state.SkipWithError("the tower did not load whole");
  timed(state, false, [&] { t.redraw(); });  // the recorded lines are dropped first
  state.counters["faces"] = t.editor.FaceCount / 2;
}
BENCHMARK(BM_DrawTower)->Unit(benchmark::kMicrosecond);

}  // namespace
