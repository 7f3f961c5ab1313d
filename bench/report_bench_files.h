// What the report benchmarks share: the run's output written under the escaped name of its project
// in a reference folder, the shipped catalogue set up once, a window set up for the report, and the
// time of reading the output's bytes.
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

#include <memory>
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

inline const ProgramCatalogue& ShippedCatalogue() {
  static ScriptedPrompter prompter;
  static const std::unique_ptr<ProgramCatalogue> c = [] {
    auto built = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, 0);
    built->SetUpAtOpening();
    return built;
  }();
  return *c;
}

// A lattice or guyed project of the file's name, standard and workspace, in imperial units.
inline void SetUpReportWindow(frmPelmora& win, const RunOutputFile& f) {
  win.prjName = f.name;
  win.prjStandard = f.standard;
  win.PrjTowerType = 1;
  win.PrjWorkspace = f.refs.dir().path().string();
  GetTblInfoLst(win, f.standard, 1, "I");
}

inline void ReadOutputBytes(benchmark::State& state, const RunOutputFile& f) { bench::ReadFileBytes(state, f.path); }

}  // namespace report_bench
