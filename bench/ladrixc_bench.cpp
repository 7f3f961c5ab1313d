// A whole project written through the flat functions and read back (ReadPlm and every Size and At),
// beside the copy of a file of the same size, at three sizes: 100, 200 and 800 load cases (the
// argument is the factor; a loading file holds no more than 800 and the static case), some 20,000
// table rows at the smallest. What is read back is compared with what was written once per size,
// before the timed reads, which only walk the lists.
//
// With BENCH_KEEP_DIR set to a folder, each size's file and the logs of writing and reading it are
// copied there (<size>x.krx, <size>x-write.log, <size>x-read.log), for comparing two builds.
//
// peak_MB is the resident memory one more run needs at its peak; peak_ratio puts it beside the bytes
// of the file and of its log together.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "flat_project.h"
#include "peak_memory.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"

namespace {

// 99 counted load cases and the static case at factor 1; the project-wide rows stay as they are.
flat_project::Project project(int64_t factor) {
  return {"GuyedMastG", 7, 1, 0, 700, /*rows*/ 375, /*loadCases*/ static_cast<int32_t>(100 * factor - 1),
          /*loadCaseRows*/ 5};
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
  const std::string name = std::to_string(factor) + "x";
  const auto overwrite = std::filesystem::copy_options::overwrite_existing;
  std::filesystem::copy_file(f.project, to / (name + ".krx"), overwrite);
  std::filesystem::copy_file(f.refs.file("LadrixError.log"), to / (name + "-" + what + ".log"), overwrite);
}

void BM_FlatWriteProject(benchmark::State& state) {
  const int64_t factor = state.range(0);
  Files& f = files(factor);
  const auto p = project(factor);
  for (auto _ : state) {
    const auto written = flat_project::writeProject(p, f.project, f.refs.text());
    if (!written.faults.empty()) {
      state.SkipWithError(written.faults.front().c_str());
      return;
    }
  }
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
  for (auto _ : state) {
    int64_t entries = 0;
    if (const std::string fault = readOnce(f, &p, After::Walk, &entries); !fault.empty() || entries != walked) {
      state.SkipWithError(fault.empty() ? "the walk read other entries" : fault.c_str());
      return;
    }
  }
  setCounters(state, f);
  state.counters["entries"] = static_cast<double>(walked);
  int64_t entries = 0;
  setPeakCounters(state, f, [&] { readOnce(f, &p, After::Walk, &entries); });
  keep(f, factor, "read");
}

// The library's part of the read alone: the whole-file read, without walking the lists.
void BM_FlatReadPlmOnly(benchmark::State& state) {
  Files& f = files(state.range(0));
  for (auto _ : state)
    if (const std::string fault = readOnce(f, nullptr); !fault.empty()) {
      state.SkipWithError(fault.c_str());
      return;
    }
  setCounters(state, f);
  setPeakCounters(state, f, [&] { readOnce(f, nullptr); });
}

// The floor for both: a plain copy of a file of the project's size.
void BM_CopyFileOfTheSameSize(benchmark::State& state) {
  Files& f = files(state.range(0));
  for (auto _ : state)
    std::filesystem::copy_file(f.project, f.copy, std::filesystem::copy_options::overwrite_existing);
  setCounters(state, f);
}

// For comparison with the write, which also writes its log: as many bytes as the file and the write's
// log hold, written from memory in blocks of a megabyte.
void BM_WriteFileAndLogBytes(benchmark::State& state) {
  const int64_t factor = state.range(0);
  Files& f = files(factor);
  flat_project::writeProject(project(factor), f.project, f.refs.text());  // the write's log
  const int64_t bytes = fileAndLogBytes(f);
  const std::string block(1 << 20, 'x');
  for (auto _ : state) {
    std::ofstream out(f.copy, std::ios::binary | std::ios::trunc);
    for (int64_t left = bytes; left > 0; left -= static_cast<int64_t>(block.size()))
      out.write(block.data(), static_cast<std::streamsize>(std::min<int64_t>(left, block.size())));
    if (!out) {
      state.SkipWithError("the bytes were not written");
      return;
    }
  }
  setCounters(state, f);
}

}  // namespace

BENCHMARK(BM_FlatWriteProject)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatReadProject)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatReadPlmOnly)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFileOfTheSameSize)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileAndLogBytes)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
