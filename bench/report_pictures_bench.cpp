// Embedding the photos of a report: 20 JPEG files of 3 MB each as picture groups (their bytes as
// hexadecimal text), beside only reading the same bytes. The picture groups hold twice the bytes,
// so a writer that builds its text in one pass stays within a small multiple of the reading.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "physical_floor.h"
#include "rtf_pictures.h"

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

void ReadPhotoBytes(benchmark::State& state) {
  std::vector<std::string> ready;
  for (const std::string& path : Photos()) ready.push_back(bench::readyBufferFor(path));
  for (auto _ : state)
    for (std::size_t i = 0; i < ready.size(); ++i) benchmark::DoNotOptimize(bench::readInto(Photos()[i], ready[i]));
  state.SetBytesProcessed(state.iterations() * kPhotos * std::int64_t(kPhotoBytes));
}

void EmbedPhotos(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& path : Photos()) {
      const std::string group = modRTF::GetPictureRTF(path, 47);
      if (group.size() < 2 * kPhotoBytes) state.SkipWithError("a photo was not embedded whole");
      benchmark::DoNotOptimize(group.data());
    }
  state.SetBytesProcessed(state.iterations() * kPhotos * std::int64_t(kPhotoBytes));
}

}  // namespace

BENCHMARK(ReadPhotoBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(EmbedPhotos)->Unit(benchmark::kMillisecond);
