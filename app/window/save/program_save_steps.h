// The program's save steps: the table families of this folder in the driver's order, the default
// load-case tables, and the services that belong to other subsystems (inspection results, the
// cable-network save) where the build has them.
#pragma once

#include "save_steps.h"

#include <functional>
#include <utility>

namespace save {

class ProgramSaveSteps : public SaveSteps {
public:
  void AntennaTables(const SaveRun& run, SaveState& state) override;
  void StructureTables(const SaveRun& run, SaveState& state, bool writesTowerLocation) override;
  void AppurtenanceTables(const SaveRun& run, SaveState& state) override;
  // The inspection results run, which lives above this layer: the program hands it in. Without
  // one the save fails with a message instead of storing no results as if they had been computed.
  void SetResultsRun(std::function<void(frmPelmora&)> run) { resultsRun_ = std::move(run); }
  void GenerateInspectionResults(frmPelmora& win) override;
  // The cable-network file writer; a failed save (told to the user) gives -1.
  std::int16_t CableNetworkSave(frmPelmora& win, const SaveEnvironment& env, const std::string& FullFlN, bool ConverData, bool WriteComm,
                                bool WriteError, bool SortData, bool ShowProgress, std::string& ProgressMsg,
                                std::int16_t GenRep) override;

private:
  std::function<void(frmPelmora&)> resultsRun_;
};

}  // namespace save
