// Cutting an animated GIF into its one-image files: a 256-colour screen with a comment and a loop
// block, then 2,000, 8,000 or 32,000 frames (the argument is the factor) of 32 x 32 pixels with a
// graphic control extension and a few sub-blocks of image data each. The timed part is ReadGif.
//
// time_vs_1x is a larger file's time beside the 1x file's, which a linear reader keeps near the
// factor: at most 20 for the 16x file. peak_MB is the resident memory one more read needs at its
// peak; peak_ratio puts it beside the file's bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gif_reader.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "time_ratio.h"

namespace {

constexpr int kFramesPerFactor = 2000;
constexpr int kDataBlocks = 3;  // sub-blocks of image data a frame, 255 bytes each

using GifBytes = std::vector<uint8_t>;

void add(GifBytes& b, std::initializer_list<uint8_t> bytes) { b.insert(b.end(), bytes); }

GifBytes animation(int frames) {
  GifBytes b{'G', 'I', 'F', '8', '9', 'a', 32, 0, 32, 0, 0xF7, 0, 0};
  for (int c = 0; c < 256; ++c) add(b, {static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c), 128});
  add(b, {0x21, 0xFE, 7, 'b', 'e', 'n', 'c', 'h', ' ', '1', 0});
  add(b, {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0});
  for (int f = 0; f < frames; ++f) {
    add(b, {0x21, 0xF9, 4, 0x04, 10, 0, 0, 0});
    add(b, {0x2C, 0, 0, 0, 0, 32, 0, 32, 0, 0, 8});
    for (int k = 0; k < kDataBlocks; ++k) {
      b.push_back(255);
      for (int i = 0; i < 255; ++i) b.push_back(static_cast<uint8_t>(f + k + i));
    }
    b.push_back(0);
  }
  b.push_back(0x3B);
  return b;
}

// The animation of a factor, in memory and in a file, made once.
struct Animation {
  GifBytes bytes;
  std::filesystem::path file;
  explicit Animation(int64_t factor)
      : bytes(animation(static_cast<int>(factor) * kFramesPerFactor)),
        file(std::filesystem::temp_directory_path() / ("gif_reader_bench_" + std::to_string(factor) + ".gif")) {
    bench::readyFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  ~Animation() {
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
};

const Animation& cachedAnimation(int64_t factor) {
  static std::map<int64_t, std::unique_ptr<Animation>> files;
  auto& a = files[factor];
  if (!a) a = std::make_unique<Animation>(factor);
  return *a;
}

void BM_GifFileBytes(benchmark::State& state) { bench::ReadFileBytes(state, cachedAnimation(state.range(0)).file, "read"); }

void BM_ReadGif(benchmark::State& state) {
  if (!bench::keepFreedMemory()) state.SkipWithError("the allocator keeps no freed memory");
  const GifBytes& file = cachedAnimation(state.range(0)).bytes;
  size_t frames = 0;
  bench::timeBesideBaseline(state, "gif", "read", static_cast<double>(file.size()), [&] {
    const GifData gif = ReadGif(file);
    frames = gif.Frames.size();
    benchmark::DoNotOptimize(gif.Frames.data());
  });
  if (frames != static_cast<size_t>(state.range(0)) * kFramesPerFactor) {
    state.SkipWithError("the frames were not all read");
    return;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
  state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
  state.counters["frames"] = static_cast<double>(frames);
  bench::setPeakCounters(state, static_cast<int64_t>(file.size()), [&] { benchmark::DoNotOptimize(ReadGif(file)); });
}
BENCHMARK(BM_GifFileBytes)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGif)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
