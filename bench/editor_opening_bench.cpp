// The 3-D editor's opening (Form_Load: the model built from the tables, the extents, the first
// redraw) of a lattice of 500 and of 5,000 panels in sections of ten, each section with its own
// materials row as a real tower has, beside one plain copy of its scene's faces.
// growth_exponent is the opening's time ratio over the panel ratio in log scale (1 for linear
// work); vs_baseline puts the opening beside the copy at the same size.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "time_ratio.h"

namespace {

constexpr double kPanelHeight = 10;
constexpr int64_t kPanelsPerSection = 10;

struct Lattice : EditorFixture {
  explicit Lattice(int64_t panels) {
    win.PrjTowerType = 2;
    table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    // Tapering from 6 ft at the base to 1.5 ft at the top.
    const double height = kPanelHeight * double(panels);
    const auto width = [&](double elevation) { return 6.0 - 4.5 * elevation / height; };
    std::vector<TestRow> sections, materials;
    for (int64_t p = 0; p < panels; p += kPanelsPerSection) {
      const double bottom = kPanelHeight * double(p), top = kPanelHeight * double(p + kPanelsPerSection);
      sections.push_back({S("X"), 3.0, 1.0, bottom, top, width(bottom), width(top), kPanelHeight});
      materials.push_back({bottom, top, S("12"), S("12"), 12.0, 0.0, 12.0, 12.0, 0.0});
    }
    table("LATTICE PANEL GEOMETRY", 8, {1}, sections);
    table("LATTICE MAST MATERIALS", 9, {3, 4}, materials);
    editor.Form_Load();
  }
};

Lattice& lattice(int64_t panels) {
  static std::map<int64_t, std::unique_ptr<Lattice>> made;
  auto& one = made[panels];
  if (!one) one = std::make_unique<Lattice>(panels);
  return *one;
}

double faceCount(int64_t panels) {
  double faces = 0;
  for (const auto& s : lattice(panels).editor.model().colMastGeometry) {
    std::vector<Face3D> own;
    s->GetCoord(own);
    faces += double(own.size());
  }
  return faces;
}

void BM_SceneFacesCopy(benchmark::State& state) {
  TowerModel& m = lattice(state.range(0)).editor.model();
  const bench::Stopwatch clock;
  for (auto _ : state) {
    std::vector<Face3D> scene, faces;
    for (const auto& s : m.colMastGeometry) {
      s->GetCoord(faces);
      scene.insert(scene.end(), faces.begin(), faces.end());
    }
    benchmark::DoNotOptimize(scene.data());
  }
  bench::setBaselineCounters(state, "copy", "", faceCount(state.range(0)), clock);
}
BENCHMARK(BM_SceneFacesCopy)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_EditorOpening(benchmark::State& state) {
  Lattice& l = lattice(state.range(0));
  if (!l.prompter.prompts().empty() || l.editor.model().colMastGeometry.Count() != state.range(0))
    state.SkipWithError("the lattice did not load whole");
  const bench::Stopwatch clock;
  for (auto _ : state) {
    l.views.profile.lines.clear();
    l.views.plan.lines.clear();
    l.views.texts.clear();
    l.editor.Form_Load();
  }
  bench::setBaselineCounters(state, "opening", "copy", faceCount(state.range(0)), clock);
  state.counters["faces"] = faceCount(state.range(0));
}
BENCHMARK(BM_EditorOpening)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
