// The listing of an antenna database of 5,000 entries in 50 groups (loadExternalDB, which opens every
// entry file for its type line) beside reading the bytes of every entry file, in one run;
// time_vs_bytes puts the listing's time beside the bytes' time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "physical_floor.h"
#include "antenna_db_file.h"
#include "database_listing.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "time_ratio.h"

namespace {

constexpr int kEntries = 5000;
constexpr int kGroups = 50;

struct Database {
  ladrix_test::TempDir dir;
  AntennaDatabaseFolders folders{dir.path().string(), (dir.path() / "UserAntennasDB").string(),
                                 (dir.path() / "UserAntennaMountsDB").string()};
  Database() {
    for (int k = 0; k < kEntries; ++k) {
      const auto group = dir.path() / "AntennasDB" / ("Group " + std::to_string(k % kGroups));
      std::filesystem::create_directories(group);
      std::string plain = "Torvale,Panel Antenna " + std::to_string(k) + "\n";
      for (int m = 1; m <= 6; ++m)
        plain += std::to_string(m) + ",PIPE,2.375,2.375,0.154,0,490," + std::to_string(12 * m) + ",6,180,0,90,48\n";
      AntennaDBFile::WritePlainText(group / ("P" + std::to_string(k) + ".txt"), plain);
    }
  }
};

const Database& database() {
  static const Database made;
  return made;
}

template <class Work> void timed(benchmark::State& state, bool bytesOnly, Work&& work) {
  bench::timedBesideBytes(state, bytesOnly, std::forward<Work>(work));
  state.counters["entries"] = kEntries;
}

void BM_EntryFileBytes(benchmark::State& state) {
  const auto root = database().dir.path() / "AntennasDB";
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root))
    if (file.is_regular_file()) files.emplace_back(file.path(), bench::readyBufferFor(file.path()));
  timed(state, true, [&] {
    std::int64_t total = 0;
    for (auto& [path, ready] : files) total += bench::readInto(path, ready);
    benchmark::DoNotOptimize(total);
  });
}
BENCHMARK(BM_EntryFileBytes)->Unit(benchmark::kMillisecond);

void BM_loadExternalDB(benchmark::State& state) {
  ScriptedPrompter prompter;
  timed(state, false, [&] {
    DatabaseListing listing;
    if (!modDataToColeection::loadExternalDB(prompter, database().folders, listing, false, 1, "txt") ||
        listing.fileNames.size() != kEntries)
      state.SkipWithError("the listing is not whole");
    benchmark::DoNotOptimize(listing.entryTypes.data());
  });
}
BENCHMARK(BM_loadExternalDB)->Unit(benchmark::kMillisecond);

}  // namespace
