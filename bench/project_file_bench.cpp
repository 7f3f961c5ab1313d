// Opening and saving a project file of 100 load cases and about 20,000 table rows, and of four
// times that, beside a plain copy of the same file: how the cost of the project file grows.
#include "build_paths.h"
#include "round_trip_project.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Argument: the size factor (1: 100 load cases, 96 rows a table; 4: 400 load cases).
struct SizedProject {
  fs::path folder;
  std::unique_ptr<round_trip::RoundTripProject> project;
  fs::path file;
  std::int64_t rows = 0;
};

SizedProject& ProjectOf(std::int64_t factor) {
  static std::map<std::int64_t, SizedProject> projects;
  SizedProject& p = projects[factor];
  if (!p.project) {
    p.folder = fs::temp_directory_path() / ("project_file_bench_" + std::to_string(factor));
    fs::remove_all(p.folder);
    fs::create_directories(p.folder);
    p.project = std::make_unique<round_trip::RoundTripProject>(
        round_trip::ProjectKind{.edition = 0, .standard = "G", .towerType = 1, .units = "I"}, p.folder,
        PROGRAM_DATA_DIR);
    p.project->MakeNew(static_cast<std::int32_t>(100 * factor));
    p.project->Fill(96, false);
    p.rows = p.project->DataRows();
    p.file = p.folder / "Tower.KRX";
    p.project->Save(p.file);
  }
  return p;
}

void Counters(benchmark::State& state, const SizedProject& p) {
  state.counters["rows"] = static_cast<double>(p.rows);
  state.counters["bytes"] = static_cast<double>(fs::file_size(p.file));
}

void BM_SaveProject(benchmark::State& state) {
  SizedProject& p = ProjectOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(p.project->Save(p.file));
  Counters(state, p);
}

void BM_OpenProject(benchmark::State& state) {
  SizedProject& p = ProjectOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(p.project->Reopen(p.file));
  Counters(state, p);
}

void BM_CopyProjectFile(benchmark::State& state) {
  SizedProject& p = ProjectOf(state.range(0));
  const fs::path copy = p.folder / "Copy.KRX";
  for (auto _ : state) fs::copy_file(p.file, copy, fs::copy_options::overwrite_existing);
  Counters(state, p);
}

BENCHMARK(BM_SaveProject)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyProjectFile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
