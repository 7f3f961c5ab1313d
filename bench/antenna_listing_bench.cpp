// The listing of an antenna database of 500 and of 5,000 entries in 50 groups (loadExternalDB, which
// opens every entry file for its type line; the argument is the entries) beside its floor at the
// same size: the bytes of every entry file read() into buffers made ready for them. vs_baseline
// (wall) and vs_baseline_cpu put the listing beside its floor; growth_exponent (wall) and
// growth_exponent_cpu compare the two sizes (1 for linear work).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
  explicit Database(int entries) {
    for (int k = 0; k < entries; ++k) {
      const auto group = dir.path() / "AntennasDB" / ("Group " + std::to_string(k % kGroups));
      std::filesystem::create_directories(group);
      std::string plain = "Torvale,Panel Antenna " + std::to_string(k) + "\n";
      for (int m = 1; m <= 6; ++m)
        plain += std::to_string(m) + ",PIPE,2.375,2.375,0.154,0,490," + std::to_string(12 * m) + ",6,180,0,90,48\n";
      AntennaDBFile::WritePlainText(group / ("P" + std::to_string(k) + ".txt"), plain);
    }
  }
};

const Database& database(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<const Database>> made;
  auto& one = made[state.range(0)];
  if (!one) one = std::make_unique<const Database>(static_cast<int>(state.range(0)));
  return *one;
}

void BM_EntryFileBytes(benchmark::State& state) {
  bench::ReadyFiles files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(database(state).dir.path() / "AntennasDB"))
    if (file.is_regular_file()) files.add(file.path());
  bench::ReadFilesBytes(state, files, "read");
  state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_EntryFileBytes)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);

void BM_loadExternalDB(benchmark::State& state) {
  ScriptedPrompter prompter;
  const Database& db = database(state);
  const auto entries = static_cast<std::size_t>(state.range(0));
  bench::timeBesideBaseline(state, "listing", "read", static_cast<double>(entries), [&] {
    DatabaseListing listing;
    if (!modDataToColeection::loadExternalDB(prompter, db.folders, listing, false, 1, "txt") ||
        listing.fileNames.size() != entries)
      state.SkipWithError("the listing is not whole");
    benchmark::DoNotOptimize(listing.entryTypes.data());
  });
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_loadExternalDB)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);

}  // namespace
