// A whole project of 100 load cases and some 20,000 table rows written through the flat functions and
// read back (ReadPlm and every Size and At), beside the copy of a file of the same size.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "flat_project.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"

namespace {

// 99 counted load cases and the static case; rows per table chosen for about 20,000 rows in all.
const flat_project::Project kProject{"GuyedMastG", 7, 1, 0, 700, /*rows*/ 375, /*loadCases*/ 99, /*loadCaseRows*/ 5};

struct Files {
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  std::string project = dir.file("bench.krx");
  std::string copy = dir.file("copy.krx");
  Files() { flat_project::writeDatabases(refs); }
};

Files& files() {
  static Files f;
  return f;
}

void setCounters(benchmark::State& state, int32_t rows) {
  if (rows > 0) state.counters["rows"] = rows;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(files().project));
}

void BM_FlatWriteProject(benchmark::State& state) {
  int32_t rows = 0;
  for (auto _ : state) {
    const auto written = flat_project::writeProject(kProject, files().project, files().refs.text());
    if (!written.faults.empty()) {
      state.SkipWithError(written.faults.front().c_str());
      return;
    }
    rows = written.rows;
  }
  setCounters(state, rows);
}

void BM_FlatReadProject(benchmark::State& state) {
  const auto written = flat_project::writeProject(kProject, files().project, files().refs.text());
  if (!written.faults.empty()) {
    state.SkipWithError(written.faults.front().c_str());
    return;
  }
  const std::string folder = files().refs.text();
  for (auto _ : state) {
    if (createCLadrix(files().project.c_str(), folder.c_str(), folder.c_str(), "I", 1, 0, 0, 0, "I", 0) != 0 ||
        ReadPlm() != 0) {
      DeleteObj();
      state.SkipWithError("the project did not read");
      return;
    }
    // Every list through its Size and At, compared with what was written.
    const auto faults = flat_project::checkProject(kProject);
    DeleteObj();
    if (!faults.empty()) {
      state.SkipWithError(faults.front().c_str());
      return;
    }
  }
  setCounters(state, written.rows);
}

// The floor for both: a plain copy of a file of the project's size.
void BM_CopyFileOfTheSameSize(benchmark::State& state) {
  if (!std::filesystem::exists(files().project)) flat_project::writeProject(kProject, files().project, files().refs.text());
  for (auto _ : state)
    std::filesystem::copy_file(files().project, files().copy, std::filesystem::copy_options::overwrite_existing);
  setCounters(state, 0);
}

}  // namespace

BENCHMARK(BM_FlatWriteProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatReadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFileOfTheSameSize)->Unit(benchmark::kMillisecond);
