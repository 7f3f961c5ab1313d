// The 3-D editor's opening (Form_Load: the model built from the tables, the extents, the first
// redraw) of a lattice of 500 and of 5,000 panels in sections of ten, each section with its own
// materials row as a real tower has (lattice_tower.h), beside one plain copy of its scene's faces;
// and the same opening with a material type of its own for each section's members.
// growth_exponent is the opening's time ratio over the panel ratio in log scale (1 for linear
// work); vs_baseline puts the opening beside the copy at the same size.
//
// With BENCH_KEEP_DIR set to a folder, the lines each opening drew are written there
// (<panels>_opening.txt, <panels>_opening_types.txt), for comparing what two builds draw.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "lattice_tower.h"
#include "time_ratio.h"

namespace {

struct Lattice : EditorFixture {
  Lattice(int64_t panels, bool typePerSection) {
    win.PrjTowerType = 2;
    std::vector<TestRow> types{bench::RoundTypeRow(12, 1.0)}, sections, materials;
    for (const bench::LatticeSection& s : bench::LatticeSections(panels)) {
      sections.push_back(bench::GeometryRow(s, 3.0, 1.0));
      if (!typePerSection) {
        materials.push_back(bench::MaterialsRow(s, {S("12"), S("12"), 12.0, 0.0, 12.0, 12.0, 0.0}));
        continue;
      }
      const double type = s.Type();
      materials.push_back(bench::MaterialsRow(s, {std::to_string(s.Type()), std::to_string(s.Type()), type, 0.0,
                                                  type, type, 0.0}));
      types.push_back(bench::RoundTypeRow(s.Type(), 1.0));
    }
    table("MATERIAL TYPES", 10, {1}, types);
    table("LATTICE PANEL GEOMETRY", 8, {1}, sections);
    table("LATTICE MAST MATERIALS", 9, {3, 4}, materials);
    editor.Form_Load();
  }
};

Lattice& lattice(int64_t panels, bool typePerSection = false) {
  static std::map<std::pair<int64_t, bool>, std::unique_ptr<Lattice>> made;
  auto& one = made[{panels, typePerSection}];
  if (!one) one = std::make_unique<Lattice>(panels, typePerSection);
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

void Opening(benchmark::State& state, const std::string& name, bool typePerSection) {
  Lattice& l = lattice(state.range(0), typePerSection);
  if (!l.prompter.prompts().empty() || l.editor.model().colMastGeometry.Count() != state.range(0))
    state.SkipWithError("the lattice did not load whole");
  const bench::Stopwatch clock;
  for (auto _ : state) {
    l.views.profile.lines.clear();
    l.views.plan.lines.clear();
    l.views.texts.clear();
    l.editor.Form_Load();
  }
  bench::setBaselineCounters(state, name, "copy", faceCount(state.range(0)), clock);
  state.counters["faces"] = faceCount(state.range(0));
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR")) {
    std::ofstream out(std::filesystem::path(keepDir) / (std::to_string(state.range(0)) + "_" + name + ".txt"));
    out.precision(9);
    for (const RecordingCanvas* view : {&l.views.profile, &l.views.plan})
      for (const RecordedLine& line : view->lines)
        out << line.x1 << ' ' << line.y1 << ' ' << line.x2 << ' ' << line.y2 << ' ' << line.colour << '\n';
  }
}

void BM_EditorOpening(benchmark::State& state) { Opening(state, "opening", false); }
BENCHMARK(BM_EditorOpening)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Every section's members of a material type of its own: the opening looks up one type a section.
void BM_EditorOpeningTypePerSection(benchmark::State& state) { Opening(state, "opening_types", true); }
BENCHMARK(BM_EditorOpeningTypePerSection)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
