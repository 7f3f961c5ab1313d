// The whole-file read of a loading file (opening the store and ReadPlm) at two sizes: 50 load cases
// of 40 rows each and 80 rows in each of a few project tables, and 10 times that (500 cases), beside
// the read() of the file's bytes at the same size (vs_baseline, vs_baseline_cpu) and with its growth
// over the two sizes. A reader linear in its file takes about 10 times as long for the larger one;
// BM_ReadLoadingFileGrowth states the ratio of the two times and fails above 12.5.
//
// The allocator keeps what a read frees for the next read: each read is timed on pages already faulted
// in, as the smaller file's always are, not on the kernel's faulting in of fresh pages, which on a
// virtual machine costs more than the read itself (some 50 ms of the larger read here).
//
// peak_MB is the resident memory one more read needs at its peak; peak_ratio puts it beside the bytes
// of the file and of its log together.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ladrix/ladrix.h"
#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/reference_folder.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "time_ratio.h"

namespace {

using ladrix_test::Bytes;
using ladrix_test::RecordFileBuilder;

constexpr int kCasesAt1x = 50;
constexpr int kRowsPerCase = 40;
constexpr int kProjectRowsAt1x = 80;
// Project tables the read always takes, by directory record and offset: ladders, transmission lines,
// other mountings, microwave antennas, guy geometry.
constexpr std::pair<int32_t, int32_t> kProjectSlots[] = {{5, 60}, {6, 0}, {6, 16}, {6, 64}, {6, 72}};
// A case's tables, by block record and offset: concentrated loads, special factors, support conditions.
constexpr std::pair<int32_t, int32_t> kCaseSlots[] = {{1, 0}, {5, 0}, {5, 8}};

std::string rowOf(int r) {
  const auto v = static_cast<float>(r);
  return Bytes().f32(v).f32(v + 1).f32(v + 2).f32(v + 3).f32(v + 4).f32(v + 5).f32(v + 6).f32(v + 7).str();
}

struct LoadingFile {
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  std::string path = dir.file("loads.plm");
  int64_t rows = 0;

  explicit LoadingFile(int factor) {
    RecordFileBuilder b;
    for (const auto& [record, offset] : kProjectSlots)
      for (int r = 0; r < kProjectRowsAt1x * factor; ++r, ++rows) b.appendToChain(record, offset, rowOf(r));
    for (int lc = 1; lc <= kCasesAt1x * factor; ++lc) {
      const int32_t block = b.addLoadCase("LOAD CASE " + std::to_string(lc));
      for (int r = 0; r < kRowsPerCase; ++r, ++rows) {
        const auto& [record, offset] = kCaseSlots[r % 3];
        b.appendToChain(block + record, offset, rowOf(r));
      }
    }
    b.writeTo(path);
  }
  int64_t bytes() const { return static_cast<int64_t>(std::filesystem::file_size(path)); }
  int64_t fileAndLogBytes() const {
    return bytes() + static_cast<int64_t>(std::filesystem::file_size(refs.file("LadrixError.log")));
  }
};

const bool kFreedMemoryKept = bench::keepFreedMemory();

LoadingFile& fileOf(int factor) {
  static std::map<int, std::unique_ptr<LoadingFile>> files;
  auto& f = files[factor];
  if (!f) f = std::make_unique<LoadingFile>(factor);
  return *f;
}

// One read: the store opened on the file and the whole file read; false when either failed.
bool readOnce(const LoadingFile& f) {
  const std::string folder = f.refs.text();
  CLadrix store(f.path.c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0, false, 'I', false);
  return store.GetConstructorReturnCode() == 0 && store.ReadPlm() == 0;
}

void setCounters(benchmark::State& state, const LoadingFile& f) {
  state.counters["rows"] = static_cast<double>(f.rows);
  state.counters["file_MB"] = static_cast<double>(f.bytes()) / 1e6;
}

constexpr int kLargeFactor = 10;

// The floor first: the read's ratios are taken against it.
void BM_ReadLoadingFileBytes(benchmark::State& state) {
  bench::ReadFileBytes(state, fileOf(static_cast<int>(state.range(0))).path, "read loading file");
}

void BM_ReadLoadingFile(benchmark::State& state) {
  const LoadingFile& f = fileOf(static_cast<int>(state.range(0)));
  const bench::Stopwatch clock;
  for (auto _ : state)
    if (!readOnce(f)) {
      state.SkipWithError("the loading file did not read");
      return;
    }
  bench::setBaselineCounters(state, "loading file", "read loading file", static_cast<double>(f.bytes()), clock);
  setCounters(state, f);
  bench::setPeakCounters(state, f.fileAndLogBytes(), [&] { readOnce(f); });
}

double secondsOf(const LoadingFile& f) {
  const auto start = std::chrono::steady_clock::now();
  readOnce(f);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both sizes read in turn, so that both times are taken under the same load of the machine.
void BM_ReadLoadingFileGrowth(benchmark::State& state) {
  const LoadingFile& small = fileOf(1);
  const LoadingFile& large = fileOf(kLargeFactor);
  if (!readOnce(small) || !readOnce(large)) {
    state.SkipWithError("the loading file did not read");
    return;
  }
  double smallSeconds = 0, largeSeconds = 0;
  for (auto _ : state) {
    smallSeconds += secondsOf(small);
    largeSeconds += secondsOf(large);
  }
  const double ratio = largeSeconds / smallSeconds;
  state.counters["size_ratio"] = static_cast<double>(large.bytes()) / static_cast<double>(small.bytes());
  state.counters["ms_1x"] = 1e3 * smallSeconds / static_cast<double>(state.iterations());
  state.counters["ms_10x"] = 1e3 * largeSeconds / static_cast<double>(state.iterations());
  state.counters["time_ratio_10x"] = ratio;
  if (ratio > bench::kLinearTimeSlack * kLargeFactor)
    state.SkipWithError(("10x the file took " + std::to_string(ratio) + "x the time").c_str());
}

}  // namespace

BENCHMARK(BM_ReadLoadingFileBytes)->Arg(1)->Arg(kLargeFactor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLoadingFile)->Arg(1)->Arg(kLargeFactor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLoadingFileGrowth)->Unit(benchmark::kMillisecond);
