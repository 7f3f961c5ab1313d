// The RISA Tower import given the input as it stands: every section reader and the table file.
// No input may make it fail other than through its messages.

#include "fuzz_input.h"
#include "risa_import.h"
#include "scripted_prompter.h"
#include "tower_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::folder().write("mast.eri", fuzz::bytesOf(data, size));
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  modReadRisaInput::RisaImportState state;
  std::string errors;
  modReadRisaInput::ReadRisaFile(prompter, model, state, fuzz::folder().path().string(), input, errors);
  return 0;
}
