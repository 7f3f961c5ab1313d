// A project made the way the program makes a new one, filled from its catalogue list, saved
// through the program's save and opened again through the program's loader; and what of a
// project window a save must keep, taken as a snapshot that two windows can be compared by.
#pragma once

#include "inspection_results.h"
#include "pelmora.h"
#include "opening_services.h"
#include "program_catalogue.h"
#include "program_save_steps.h"
#include "save_driver.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace round_trip {

// One kind of project a user can make.
struct ProjectKind {
  std::int16_t edition = 0;  // 0 guyed-mast, 1 inspection, 2 cable-network
  std::string standard;
  std::int16_t towerType = 1;
  std::string units;  // "I" or "M"
  std::string Name() const;
};

// Every edition x standard x tower type the project dialog offers x unit system, of the guyed-mast
// and the inspection editions.
std::vector<ProjectKind> AllProjectKinds();
// The cable-network edition's projects: its one table list under a standard of either group, in
// both unit systems.
std::vector<ProjectKind> CableNetworkKinds();

// The catalogue of an edition, built once from the program folder and shared by the cases.
const ProgramCatalogue& CatalogueOf(std::int16_t edition, Prompter& prompter);

// The services of a project opening: the program folder, names from file names, the inspection
// tables and the cable-network load as the program has them, and the project's input checks left
// to the suite's own row choice.
class SuiteOpening final : public OpeningServices {
public:
  explicit SuiteOpening(std::string programDir) : programDir_(std::move(programDir)) {}
  dlgWait& Wait() override { return wait_; }
  std::string UserAppDir() const override { return programDir_; }
  std::string ProgramDir() const override { return programDir_; }
  std::string FileNameToPrjName(std::string_view fileName) const override;
  bool CheckAllTbls(frmPelmora&, bool, bool, bool, bool) override { return true; }
  bool LoadInspectionTbls(frmPelmora& win) override;
  bool LoadBCAFile(frmPelmora& win, const std::string& FullFlN, std::string& standard, std::string& units) override;

private:
  ScriptedWaitDialog wait_;
  std::string programDir_;
};

// A workspace folder with a project window of one kind in it.
class RoundTripProject {
public:
  RoundTripProject(ProjectKind kind, std::filesystem::path workspace, std::string programDir);

  // A new empty project, as the new-project dialog makes one, with load cases 1 to loadCases.
  void MakeNew(std::int32_t loadCases);
  // Every table of the catalogue list (project-wide and load-case) filled with `rows` rows that
  // the input checks accept; the second row of each is an ignored (comment) row; each row has a
  // comment and the first a picture note. Load case n fills every third load-case table
  // starting at its n-th, so that the load cases differ. Returns the cells the input checks
  // refused for every candidate, as "table row column". Unchecked, every cell keeps its first
  // candidate (for sizes where only the amount of data matters).
  std::vector<std::string> Fill(std::int32_t rows = 2, bool checked = true);
  // The data rows of every table of the project, load cases included.
  std::int64_t DataRows();
  // The program's project save, and the loading file of Calculate Loads; 0 when written.
  std::int16_t Save(const std::filesystem::path& file);
  // The save with the inspection results run, as the inspection results command saves: the
  // graphs drawn on a recorded picture, no analysis program to balance with.
  std::int16_t SaveWithResults(const std::filesystem::path& file);
  const modOutputReport::InspectionResults& Results() const { return results_; }
  std::int16_t WriteLoadingFile(const std::filesystem::path& file);
  // A fresh window over the same catalogue opened from the file; false when it did not open.
  bool Reopen(const std::filesystem::path& file);
  // The window and its project gone, as after closing it (win() is then not to be called).
  void Close() { win_.reset(); }

  frmPelmora& win() { return *win_; }
  ScriptedPrompter& prompter() { return prompter_; }
  const ProjectKind& kind() const { return kind_; }
  std::filesystem::path File(std::string_view suffix) const;
  // The folders and services the save runs with, for the program's own writers.
  save::SaveEnvironment Environment();

private:
  frmPelmora& freshWindow();

  ProjectKind kind_;
  std::filesystem::path workspace_;
  std::string programDir_;
  ScriptedPrompter prompter_;
  SuiteOpening opening_;
  save::ProgramSaveSteps steps_;
  modOutputReport::InspectionResults results_;
  ScriptedWaitDialog wait_;
  std::unique_ptr<frmPelmora> win_;
};

// What a save must keep of a window: every data cell, comment row, comment and picture note of
// every table sheet, the project values and the load-case titles, as lines "where: value".
// Tables are named by their sheets' titles ("[5_8] ... (part 2)" for a part of a two-part table).
std::vector<std::string> Snapshot(frmPelmora& win);

// Empty when the snapshots hold the same lines; else how many differ and the first lost and
// the first found instead (every one with ROUND_TRIP_ALL_DIFFERENCES set).
std::string FirstDifference(std::vector<std::string> expected, std::vector<std::string> got);

std::string ReadBytes(const std::filesystem::path& file);

}  // namespace round_trip
