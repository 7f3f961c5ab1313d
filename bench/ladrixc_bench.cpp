// A whole project written through the flat functions and read back (ReadPlm and every Size and At),
// at four sizes: 80, 100, 200 and 800 load cases (the argument; a loading file holds no more than 800
// and the static case), some 20,000 table rows at 100; the file of 80 is a tenth of the 800's. What is read back is compared with what was
// written once per size, before the timed reads, which only walk the lists.
//
// Beside each, its floor at the same size: for the reads the file's bytes read() into a buffer made
// ready for them, for the write the bytes of the file and of its log given to write(). vs_baseline
// (wall) and vs_baseline_cpu put a run beside its floor; growth_exponent (wall) and
// growth_exponent_cpu compare each size with 80 load cases, by the file's bytes (1 for linear work).
//
// With BENCH_KEEP_DIR set to a folder, each size's file and the logs of writing and reading it are
// copied there (<load cases>.krx, <load cases>-write.log, <load cases>-read.log), for comparing two
// builds.
//
// peak_MB is the resident memory one more run needs at its peak; peak_ratio puts it beside the bytes
// of the file and of its log together.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "flat_project.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "time_ratio.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"

namespace {

// The counted load cases and the static case. From 100 load cases on the project-wide rows stay as
// they are; below, they shrink with the load cases, so that the 80 load cases' file is a tenth of
// the 800's, as its load cases are.
flat_project::Project project(int64_t loadCases) {
  const auto rows = static_cast<int32_t>(loadCases >= 100 ? 375 : 375 * loadCases / 800);
  return {"GuyedMastG", 7, 1, 0, 700, rows, /*loadCases*/ static_cast<int32_t>(loadCases - 1), /*loadCaseRows*/ 5};
}

struct Files {
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  std::string project = dir.file("bench.krx");
  std::string copy = dir.file("copy.krx");
  int32_t rows = 0;
  Files() { flat_project::writeDatabases(refs); }
};

// One folder per size, its project written once before the first benchmark of that size.
Files& files(int64_t factor) {
  static std::map<int64_t, std::unique_ptr<Files>> all;
  auto& f = all[factor];
  if (!f) {
    f = std::make_unique<Files>();
    f->rows = flat_project::writeProject(project(factor), f->project, f->refs.text()).rows;
  }
  return *f;
}

double fileBytes(const Files& f) { return static_cast<double>(std::filesystem::file_size(f.project)); }

void setCounters(benchmark::State& state, Files& f) {
  state.counters["rows"] = f.rows;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(f.project)) / 1e6;
}

// The file's and its last log's bytes together.
int64_t fileAndLogBytes(Files& f) {
  return static_cast<int64_t>(std::filesystem::file_size(f.project) +
                              std::filesystem::file_size(f.refs.file("LadrixError.log")));
}

template <class Run> void setPeakCounters(benchmark::State& state, Files& f, Run&& run) {
  bench::setPeakCounters(state, fileAndLogBytes(f), run);
}

enum class After { Nothing, Walk, Compare };

// One read of the project: open and ReadPlm, then with p every list through its Size and At, compared
// with what was written or only walked (entries gets the count). The first fault, or empty.
std::string readOnce(Files& f, const flat_project::Project* p, After after = After::Nothing,
                     int64_t* entries = nullptr) {
  const std::string folder = f.refs.text();
  std::string fault;
  if (createCLadrix(f.project.c_str(), folder.c_str(), folder.c_str(), "I", 1, 0, 0, 0, "I", 0) != 0 ||
      ReadPlm() != 0)
    fault = "the project did not read";
  else if (after == After::Compare) {
    if (const auto faults = flat_project::checkProject(*p); !faults.empty()) fault = faults.front();
  } else if (after == After::Walk) {
    *entries = flat_project::walkProject(*p);
  }
  DeleteObj();
  return fault;
}

void keep(Files& f, int64_t factor, const char* what) {
  const char* keepDir = std::getenv("BENCH_KEEP_DIR");
  if (!keepDir) return;
  const std::filesystem::path to(keepDir);
  const std::string name = std::to_string(factor);
  const auto overwrite = std::filesystem::copy_options::overwrite_existing;
  std::filesystem::copy_file(f.project, to / (name + ".krx"), overwrite);
  std::filesystem::copy_file(f.refs.file("LadrixError.log"), to / (name + "-" + what + ".log"), overwrite);
}

void BM_FlatWriteProject(benchmark::State& state) {
  const int64_t factor = state.range(0);
  Files& f = files(factor);
  const auto p = project(factor);
  bench::timeBesideBaseline(state, "write", "write floor", fileBytes(f), [&] {
    const auto written = flat_project::writeProject(p, f.project, f.refs.text());
    if (!written.faults.empty()) state.SkipWithError(written.faults.front().c_str());
  });
  setCounters(state, f);
  setPeakCounters(state, f, [&] { flat_project::writeProject(p, f.project, f.refs.text()); });
  keep(f, factor, "write");
}

void BM_FlatReadProject(benchmark::State& state) {
  const int64_t factor = state.range(0);
  Files& f = files(factor);
  const auto p = project(factor);
  if (const std::string fault = readOnce(f, &p, After::Compare); !fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  int64_t walked = -1;
  readOnce(f, &p, After::Walk, &walked);
  bench::timeBesideBaseline(state, "read", "read floor", fileBytes(f), [&] {
    int64_t entries = 0;
    if (const std::string fault = readOnce(f, &p, After::Walk, &entries); !fault.empty() || entries != walked)
      state.SkipWithError(fault.empty() ? "the walk read other entries" : fault.c_str());
  });
  setCounters(state, f);
  state.counters["entries"] = static_cast<double>(walked);
  int64_t entries = 0;
  setPeakCounters(state, f, [&] { readOnce(f, &p, After::Walk, &entries); });
  keep(f, factor, "read");
}

// The library's part of the read alone: the whole-file read, without walking the lists.
void BM_FlatReadPlmOnly(benchmark::State& state) {
  Files& f = files(state.range(0));
  bench::timeBesideBaseline(state, "ReadPlm", "read floor", fileBytes(f), [&] {
    if (const std::string fault = readOnce(f, nullptr); !fault.empty()) state.SkipWithError(fault.c_str());
  });
  setCounters(state, f);
  setPeakCounters(state, f, [&] { readOnce(f, nullptr); });
}

// The floor of both reads: the file's bytes read() into a buffer made ready for them.
void BM_ReadFileBytes(benchmark::State& state) {
  Files& f = files(state.range(0));
  std::string ready = bench::readyBufferFor(f.project);
  bool whole = true;
  bench::timeBesideBaseline(state, "read floor", "read floor", fileBytes(f), [&] {
    whole &= bench::readInto(f.project, ready) == static_cast<int64_t>(ready.size());
    benchmark::DoNotOptimize(ready.data());
  });
  if (!whole) state.SkipWithError("the file was not read");
  setCounters(state, f);
}

// The floor of the write, which also writes its log: the file's and the write's log's bytes given to
// write().
void BM_WriteFileAndLogBytes(benchmark::State& state) {
  const int64_t factor = state.range(0);
  Files& f = files(factor);
  flat_project::writeProject(project(factor), f.project, f.refs.text());  // the write's log
  std::string file = bench::readyBufferFor(f.project), log = bench::readyBufferFor(f.refs.file("LadrixError.log"));
  bench::readInto(f.project, file);
  bench::readInto(f.refs.file("LadrixError.log"), log);
  const std::string logCopy = f.dir.file("copy.log");
  bool written = bench::readyFile(f.copy, file) && bench::readyFile(logCopy, log);
  bench::timeBesideBaseline(state, "write floor", "write floor", fileBytes(f), [&] {
    written &= bench::writeBytes(f.copy, file) && bench::writeBytes(logCopy, log);
  });
  if (!written) state.SkipWithError("the bytes were not written");
  setCounters(state, f);
}

}  // namespace

// The floors first: each run's ratio is taken against its floor's.
BENCHMARK(BM_WriteFileAndLogBytes)->Arg(80)->Arg(100)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatWriteProject)->Arg(80)->Arg(100)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Arg(80)->Arg(100)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatReadProject)->Arg(80)->Arg(100)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatReadPlmOnly)->Arg(80)->Arg(100)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
