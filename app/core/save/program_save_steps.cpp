/*
 * Connects the save driver's steps to the table sections, and answers for two services that this
 * build lacks. Those two fail in different ways: one throws, the other shows its own message and
 * returns a code.
 */
#include "program_save_steps.h"

#include "pelmora.h"
#include "prompter.h"
#include "save_run.h"
#include "table_sections.h"

namespace save {

void ProgramSaveSteps::AntennaTables(const SaveRun& run, SaveState& state) { WriteAntennaSection(run, state); }

void ProgramSaveSteps::StructureTables(const SaveRun& run, SaveState& state, bool writesTowerLocation) {
  WriteStructureSection(run, state, writesTowerLocation);
}

void ProgramSaveSteps::AppurtenanceTables(const SaveRun& run, SaveState& state) { WriteAppurtenanceSection(run, state); }

void ProgramSaveSteps::GenerateInspectionResults(frmPelmora&) {
  // Throwing ends the save at this step, and the driver turns the error into the message the user
  // sees.
  throw WriterError(5, "GenerateInspectionResults",
                    "The inspection results cannot be computed: the inspection formulas are not in this build.");
}

std::int16_t ProgramSaveSteps::CableNetworkSave(frmPelmora& win, const std::string& FullFlN, bool, bool, bool, bool,
                                                bool, std::string&, std::int16_t) {
  win.prompter().tell("The cable-network project could not be saved to " + FullFlN +
                          ": the cable-network file writer is not in this build.",
                      {}, PromptIcon::Critical);
  // The user has been told already, so only the failure code goes back.
  return -1;
}

}  // namespace save
