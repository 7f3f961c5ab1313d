// Embedding the photos of a report: 2 and 20 JPEG files of 3 MB each (the argument) as picture groups
// (their bytes as hexadecimal text), beside the floor at the same size: the same bytes read() into
// buffers made ready for them. The picture groups hold twice the bytes, so a writer that builds its
// text in one pass stays within a small multiple of the reading. vs_baseline (wall) and
// vs_baseline_cpu put the embedding beside the floor; growth_exponent (wall) and growth_exponent_cpu
// compare the two sizes (1 for linear work).
//
// With BENCH_KEEP_DIR set to a folder, each photo's picture group is written there (photo<i>.rtf),
// for comparing what two builds make.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "physical_floor.h"
#include "rtf_pictures.h"
#include "time_ratio.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPhotos = 20;
constexpr std::size_t kPhotoBytes = 3u << 20;

// The photos: a JPEG's opening markers, then bytes that do not repeat; removed at the end.
struct PhotoFolder {
  fs::path folder = fs::temp_directory_path() / "report_pictures_bench";
  std::vector<std::string> paths;
  PhotoFolder() {
    fs::create_directories(folder);
    std::mt19937 random(7);
    for (int i = 0; i < kPhotos; ++i) {
      std::string bytes = "\xFF\xD8\xFF\xE0";
      bytes.resize(kPhotoBytes);
      for (std::size_t k = 4; k < bytes.size(); ++k) bytes[k] = char(random());
      const fs::path path = folder / ("photo" + std::to_string(i) + ".jpg");
      std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
      paths.push_back(path.string());
    }
  }
  ~PhotoFolder() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

const std::vector<std::string>& Photos() {
  static const PhotoFolder photos;
  return photos.paths;
}

// The first photos of the folder, as many as the state's argument.
std::vector<std::string> photos(const benchmark::State& state) {
  const auto& all = Photos();
  return {all.begin(), all.begin() + state.range(0)};
}

void ReadPhotoBytes(benchmark::State& state) {
  bench::ReadyFiles files;
  for (const std::string& path : photos(state)) files.add(path);
  bench::ReadFilesBytes(state, files, "read");
}

void EmbedPhotos(benchmark::State& state) {
  const std::vector<std::string> paths = photos(state);
  const auto bytes = static_cast<std::int64_t>(paths.size() * kPhotoBytes);
  bench::timeBesideBaseline(state, "embed", "read", static_cast<double>(bytes), [&] {
    for (const std::string& path : paths) {
      const std::string group = modRTF::GetPictureRTF(path, 47);
      if (group.size() < 2 * kPhotoBytes) state.SkipWithError("a photo was not embedded whole");
      benchmark::DoNotOptimize(group.data());
    }
  });
  state.SetBytesProcessed(state.iterations() * bytes);
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    for (std::size_t i = 0; i < paths.size(); ++i)
      bench::readyFile(fs::path(keepDir) / ("photo" + std::to_string(i) + ".rtf"), modRTF::GetPictureRTF(paths[i], 47));
}

}  // namespace

BENCHMARK(ReadPhotoBytes)->Arg(kPhotos / 10)->Arg(kPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(EmbedPhotos)->Arg(kPhotos / 10)->Arg(kPhotos)->Unit(benchmark::kMillisecond);
