// Opening and saving a project file of 50 load cases and of 500 (96 rows a table), beside their
// floors timed in the same run (the file's bytes read into a ready buffer, the same bytes written,
// and every byte a save writes written again):
// how the cost of the project file grows; and the peak memory of opening beside the file's size.
// What a run opened or saved is compared once with the project it came from; a project of more load cases than a project holds is refused.
// With BENCH_KEEP_DIR set to a folder, each size's saved file is copied there (<load cases>_Tower.KRX).
#include "build_paths.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "round_trip_project.h"
#include "time_ratio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMostLoadCases = 800;  // what a project holds
constexpr std::int32_t kRowsPerTable = 96;

// Argument: the load cases.
struct SizedProject {
  fs::path folder;
  std::unique_ptr<round_trip::RoundTripProject> project;
  fs::path file;
  std::int64_t rows = 0;
  std::vector<std::string> snapshot;  // of the project as its first save opens
  ~SizedProject() {
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
  }
};

SizedProject* ProjectOf(benchmark::State& state) {
  const std::int64_t loadCases = state.range(0);
  if (loadCases > kMostLoadCases) {
    state.SkipWithError("refused: a project holds at most 800 load cases");
    return nullptr;
  }
  static std::map<std::int64_t, SizedProject> projects;
  SizedProject& p = projects[loadCases];
  if (!p.project) {
    // A folder of this run's own: runs of the benchmark at once never share one.
    p.folder = fs::temp_directory_path() /
               ("project_file_bench_" + std::to_string(getpid()) + "_" + std::to_string(loadCases));
    fs::remove_all(p.folder);
    fs::create_directories(p.folder);
    p.project = std::make_unique<round_trip::RoundTripProject>(
        round_trip::ProjectKind{.edition = 0, .standard = "G", .towerType = 1, .units = "I"}, p.folder,
        PROGRAM_DATA_DIR);
    p.project->MakeNew(static_cast<std::int32_t>(loadCases));
    p.project->Fill(kRowsPerTable, false);
    p.rows = p.project->DataRows();
    p.file = p.folder / "Tower.KRX";
    if (p.project->Save(p.file) != 0 || !p.project->Reopen(p.file)) {
      p.project.reset();
      state.SkipWithError("the benchmark project did not save and open");
      return nullptr;
    }
    p.snapshot = round_trip::Snapshot(p.project->win());
  }
  return &p;
}

double Bytes(const SizedProject& p) { return static_cast<double>(fs::file_size(p.file)); }

void Counters(benchmark::State& state, const SizedProject& p) {
  state.counters["rows"] = static_cast<double>(p.rows);
  state.counters["bytes"] = Bytes(p);
}

// The window holds what the project's first save held.
void CheckWindow(benchmark::State& state, SizedProject& p, const char* what) {
  const std::string difference = round_trip::FirstDifference(p.snapshot, round_trip::Snapshot(p.project->win()));
  if (!difference.empty()) state.SkipWithError((std::string(what) + " project differs: " + difference).c_str());
}

// The work timed on the argument's project, beside its floor (timed first).
template <class Work>
SizedProject* Timed(benchmark::State& state, const std::string& name, const std::string& floor, Work&& work) {
  SizedProject* p = ProjectOf(state);
  if (!p) return nullptr;
  const bench::Stopwatch clock;
  for (auto _ : state) benchmark::DoNotOptimize(work(*p));
  bench::setBaselineCounters(state, name, floor, Bytes(*p), clock);
  Counters(state, *p);
  return p;
}

// The opening's floor: the file's bytes read into a ready buffer.
void BM_ReadProjectBytes(benchmark::State& state) {
  std::string ready;
  Timed(state, "read", "read", [&](SizedProject& q) {
    if (ready.empty()) ready = bench::readyBufferFor(q.file);
    return bench::readInto(q.file, ready);
  });
}

// The save's floor: the same bytes written to a file beside it.
void BM_WriteProjectBytes(benchmark::State& state) {
  const SizedProject* p = ProjectOf(state);
  if (!p) return;
  std::string bytes = bench::readyBufferFor(p->file);
  bench::readInto(p->file, bytes);
  if (!bench::readyFile(p->folder / "Copy.KRX", bytes)) state.SkipWithError("the copy was not made");
  Timed(state, "write", "write", [&](SizedProject& q) { return bench::writeBytes(q.folder / "Copy.KRX", bytes); });
}

// Everything a save writes: the project file, its pictures index and the store's trace log, whose
// bytes are part of what the save does; each written again beside it.
std::vector<fs::path> SavedFiles(const SizedProject& p) {
  return {p.file, p.folder / "Tower_pic" / "Tower.XML", fs::path(PROGRAM_DATA_DIR) / "LadrixError.log"};
}

void BM_WriteSavedBytes(benchmark::State& state) {
  const SizedProject* p = ProjectOf(state);
  if (!p) return;
  std::vector<std::string> bytes;
  for (const fs::path& file : SavedFiles(*p)) {
    bytes.push_back(bench::readyBufferFor(file));
    bench::readInto(file, bytes.back());
    if (!bench::readyFile(p->folder / ("Copy" + std::to_string(bytes.size() - 1)), bytes.back()))
      state.SkipWithError("a copy was not made");
  }
  Timed(state, "write_all", "write_all", [&](SizedProject& q) {
    bool written = true;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      written = bench::writeBytes(q.folder / ("Copy" + std::to_string(i)), bytes[i]) && written;
    return written;
  });
}

void BM_SaveProject(benchmark::State& state) {
  SizedProject* p = Timed(state, "save", "write", [](SizedProject& q) { return q.project->Save(q.file); });
  if (!p) return;
  // Beside the write of every byte it wrote, too.
  const auto& times = bench::runTimes();
  const auto save = times.find({"save", state.range(0)}), all = times.find({"write_all", state.range(0)});
  if (save != times.end() && all != times.end() && all->second.time.wall > 0 && all->second.time.cpu > 0) {
    state.counters["vs_all_written"] = save->second.time.wall / all->second.time.wall;
    state.counters["vs_all_written_cpu"] = save->second.time.cpu / all->second.time.cpu;
  }
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    fs::copy_file(p->file, fs::path(keepDir) / (std::to_string(state.range(0)) + "_Tower.KRX"),
                  fs::copy_options::overwrite_existing);
  if (!p->project->Reopen(p->file)) return state.SkipWithError("the saved project did not open");
  CheckWindow(state, *p, "the saved");
}

// peak_ratio: the memory an opening needs at its peak, no project open before it, beside the file.
void BM_OpenProject(benchmark::State& state) {
  SizedProject* p = Timed(state, "open", "read", [](SizedProject& q) { return q.project->Reopen(q.file); });
  if (!p) return;
  CheckWindow(state, *p, "the opened");
  p->project->Close();
  bench::setPeakCounters(state, static_cast<std::int64_t>(Bytes(*p)), [&] {
    if (!p->project->Reopen(p->file)) state.SkipWithError("the project did not open again");
  });
}

// The floors first: the others' ratios are taken against them.
BENCHMARK(BM_ReadProjectBytes)->Arg(50)->Arg(500)->Arg(kMostLoadCases + 100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProjectBytes)->Arg(50)->Arg(500)->Arg(kMostLoadCases + 100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSavedBytes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Arg(50)->Arg(500)->Arg(kMostLoadCases + 100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Arg(50)->Arg(500)->Arg(kMostLoadCases + 100)->Unit(benchmark::kMillisecond);

}  // namespace
