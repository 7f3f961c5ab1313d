// The project save and the loading file of Calculate Loads of a self-supporting lattice of 300 and
// of 3,000 sections of a panel each (lattice_tower.h) whose face widths are entered out to out, so that each
// section's two face widths are brought to the legs' working lines through its materials row and
// its leg's material type: each section has a materials row and a material type of its own, every
// other one an angle. growth_exponent compares the two sizes (1 for linear work).
//
// With BENCH_KEEP_DIR set to a folder, what each size wrote is copied there (<sections>_Tower.KRX,
// <sections>_Tower.plm), for comparing what two builds write.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "add_record.h"
#include "build_paths.h"
#include "lattice_tower.h"
#include "round_trip_project.h"
#include "table_lookup.h"
#include "time_ratio.h"

namespace {

namespace fs = std::filesystem;

constexpr double kHeight = 2000;

struct OutToOutTower {
  fs::path folder;
  std::unique_ptr<round_trip::RoundTripProject> project;

  explicit OutToOutTower(std::int64_t sections)
      : folder(fs::temp_directory_path() /
               ("lattice_save_bench_" + std::to_string(getpid()) + "_" + std::to_string(sections))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    project = std::make_unique<round_trip::RoundTripProject>(
        round_trip::ProjectKind{.edition = 0, .standard = "G", .towerType = 2, .units = "I"}, folder,
        PROGRAM_DATA_DIR);
    project->MakeNew(1);
    frmPelmora& win = project->win();
    win.PrjFWMeasure = 1;
    // A panel a section, the tower 2,000 ft tall whatever its sections: the loading file refuses a
    // lattice above 3,000 ft.
    for (const bench::LatticeSection& s : bench::LatticeSections(sections, kHeight / double(sections), 1)) {
      Add("LATTICE PANEL GEOMETRY", bench::GeometryRow(s, 4.0, 0.0));
      const std::string type = std::to_string(s.Type());
      Add("LATTICE MAST MATERIALS", bench::MaterialsRow(s, {type, std::string("12"), std::string("12"),
                                                            std::string(""), std::string(""), std::string(""),
                                                            std::string("")}));
      Add("MATERIAL TYPES", s.index % 2 ? bench::TableRowCells{std::string("L"), double(s.Type()), 1.0, 0.0, 3.0, 3.0,
                                                                0.25, 0.0, 0.0}
                                        : bench::RoundTypeRow(s.Type(), 2.0));
    }
    Add("MATERIAL TYPES", bench::RoundTypeRow(12, 1.0));
  }
  ~OutToOutTower() {
    project.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  void Add(const std::string& title, bench::TableRowCells values) {
    frmPelmora& win = project->win();
    const std::int16_t table =
        General::FindTblIndex(title, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1));
    if (table < 0 || AddRecordToTbl(win, win.bvGenTbls, 0, values, "", win.TblInfoList[static_cast<std::size_t>(table)],
                                    false, false, 0, 0) != 0)
      throw std::runtime_error("the bench's row was not added to " + title);
  }
};

OutToOutTower& TowerOf(const benchmark::State& state) {
  static std::map<std::int64_t, std::unique_ptr<OutToOutTower>> made;
  auto& one = made[state.range(0)];
  if (!one) one = std::make_unique<OutToOutTower>(state.range(0));
  return *one;
}

// Each iteration writes the file again; the last one's bytes are kept where asked.
template <class Write>
void Written(benchmark::State& state, const std::string& name, const std::string& file, Write&& write) {
  OutToOutTower& tower = TowerOf(state);
  const fs::path path = tower.folder / file;
  const bench::Stopwatch clock;
  for (auto _ : state)
    if (write(*tower.project, path) != 0) break;
  bench::setBaselineCounters(state, name, "", static_cast<double>(state.range(0)), clock);
  if (const auto& prompts = tower.project->prompter().prompts(); !prompts.empty() || !fs::exists(path))
    return state.SkipWithError(("the " + name + " was not written: " + (prompts.empty() ? "" : prompts.back().text)).c_str());
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    fs::copy_file(path, fs::path(keepDir) / (std::to_string(state.range(0)) + "_" + file),
                  fs::copy_options::overwrite_existing);
}

void BM_SaveOutToOutLattice(benchmark::State& state) {
  Written(state, "save", "Tower.KRX",
          [](round_trip::RoundTripProject& p, const fs::path& file) { return p.Save(file); });
}

void BM_LoadingFileOutToOutLattice(benchmark::State& state) {
  Written(state, "loading file", "Tower.plm",
          [](round_trip::RoundTripProject& p, const fs::path& file) { return p.WriteLoadingFile(file); });
}

}  // namespace

BENCHMARK(BM_SaveOutToOutLattice)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingFileOutToOutLattice)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
