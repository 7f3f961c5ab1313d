// What the report benchmarks share: the run's output written under the escaped name of its project
// in a reference folder, the shipped catalogue set up once, a window set up for the report, the
// time of reading the output's bytes, and a report fill timed beside that read at the same size.
#pragma once

#include "build_paths.h"
#include "physical_floor.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "project_names.h"
#include "scripted_prompter.h"
#include "table_definitions.h"

#include "ladrix_test/reference_folder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <string>

namespace report_bench {

struct RunOutputFile {
  RunOutputFile(const std::string& extension, const std::string& bytes, std::string std)
      : path(refs.write(MRegistry::EscapePrjName(name) + extension, bytes)), folder(refs.text()),
        standard(std::move(std)) {}
  ladrix_test::ReferenceFolder refs;
  std::string name = "Tower 1";
  std::string path;
  std::string folder;
  std::string standard;
};

// The output of a kind ("guyed", "pole"...) for that many load cases, written once a process.
template <class Bytes>
const RunOutputFile& OutputOf(const std::string& kind, std::int32_t loadCases, const std::string& extension,
                              const std::string& standard, Bytes&& bytes) {
  static std::map<std::pair<std::string, std::int32_t>, std::unique_ptr<RunOutputFile>> files;
  auto& f = files[{kind, loadCases}];
  if (!f) f = std::make_unique<RunOutputFile>(extension, bytes(loadCases), standard);
  return *f;
}

inline const ProgramCatalogue& ShippedCatalogue() {
  static ScriptedPrompter prompter;
  static const std::unique_ptr<ProgramCatalogue> c = [] {
    auto built = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, 0);
    built->SetUpAtOpening();
    return built;
  }();
  return *c;
}

// A project of the tower type (1 guyed mast or lattice tower, 2 self-supporting mast, 3 pole) and of
// the file's name, standard and workspace, in imperial units.
inline void SetUpReportWindow(frmPelmora& win, const RunOutputFile& f, std::int16_t towerType = 1) {
  win.prjName = f.name;
  win.prjStandard = f.standard;
  win.PrjTowerType = towerType;
  win.PrjWorkspace = f.refs.dir().path().string();
  GetTblInfoLst(win, f.standard, towerType, "I");
}

// Under a floor's name, the read is the baseline of the fills timed beside it (TimeFill).
inline void ReadOutputBytes(benchmark::State& state, const RunOutputFile& f, const std::string& floor = {}) {
  bench::ReadFileBytes(state, f.path, floor);
}

// The fill's processor and wall time beside the floor's run at the same argument, and its growth
// over the arguments by the file's bytes. fill() answers whether the report was built.
template <class Fill>
void TimeFill(benchmark::State& state, const std::string& name, const std::string& floor, const RunOutputFile& f,
              Fill&& fill) {
  bool built = true;
  const bench::Stopwatch clock;
  for (auto _ : state) built = fill() && built;
  bench::setBaselineCounters(state, name, floor, static_cast<double>(std::filesystem::file_size(f.path)), clock);
  if (!built) state.SkipWithError("the report was not built");
}

}  // namespace report_bench
