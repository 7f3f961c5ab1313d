/*
 * Passes the driver's table steps on to the section writers, and guards the two services that may
 * fail in their own way: the results run, which must have been handed in first, and the
 * cable-network writer, whose answer is turned into the driver's 0 or -1.
 */
#include "program_save_steps.h"

#include "cable_network_save.h"
#include "pelmora.h"
#include "save_run.h"
#include "table_sections.h"

namespace save {

void ProgramSaveSteps::AntennaTables(const SaveRun& run, SaveState& state) { WriteAntennaSection(run, state); }

void ProgramSaveSteps::StructureTables(const SaveRun& run, SaveState& state, bool writesTowerLocation) {
  WriteStructureSection(run, state, writesTowerLocation);
}

void ProgramSaveSteps::AppurtenanceTables(const SaveRun& run, SaveState& state) { WriteAppurtenanceSection(run, state); }

void ProgramSaveSteps::GenerateInspectionResults(frmPelmora& win) {
  // An unset std::function would throw std::bad_function_call, which tells the user nothing. The
  // WriterError raised here reaches the driver's handler, and its text is shown after "Error: ".
  if (!resultsRun_)
    throw WriterError(5, "GenerateInspectionResults",
                      "The inspection results cannot be computed: this program has no results run.");
  resultsRun_(win);
}

std::int16_t ProgramSaveSteps::CableNetworkSave(frmPelmora& win, const SaveEnvironment& env, const std::string& FullFlN,
                                                bool ConverData, bool WriteComm, bool WriteError, bool SortData,
                                                bool ShowProgress, std::string& ProgressMsg, std::int16_t GenRep) {
  // The cable-network writer answers 1 for a failed save, the driver's callers look for -1.
  return CreateBCAF(win, env, FullFlN, ConverData, WriteComm, WriteError, SortData, ShowProgress, ProgressMsg, GenRep,
                    false) == 0
             ? 0
             : -1;
}

}  // namespace save
