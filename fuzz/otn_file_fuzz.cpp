// The drawing information editor's reader over any bytes: it ends, fills no cell outside its grids,
// and what it read is saved again whole and reads back without a failure.

#include "fuzz_input.h"
#include "held_clipboard.h"
#include "otn_editor.h"
#include "scripted_prompter.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = fuzz::folder().path().string();
  fuzz::folder().write("F.OTN", fuzz::bytesOf(data, size));
  ScriptedPrompter prompter;
  HeldClipboard clipboard;
  frmOTN form(prompter, clipboard, dir);
  form.Form_Load();
  form.prjName = "F";
  form.prjUnits = "I";
  form.Form_Activate();
  const std::array<std::pair<const Workbook*, std::array<int, 2>>, 4> grids = {
      {{&form.F1Bolts, {50, 3}}, {&form.F1Antenna, {50, 4}}, {&form.F1Notes, {20, 1}}, {&form.F1Custom, {50, 3}}}};
  for (const auto& [grid, shape] : grids)
    if (grid->MaxRow() != shape[0] || grid->MaxCol() != shape[1]) __builtin_trap();
  if (form.Loading()) __builtin_trap();
  if (!form.cmdSave_Click()) __builtin_trap();

  frmOTN again(prompter, clipboard, dir);
  again.Form_Load();
  again.prjName = "F";
  const std::size_t told = prompter.prompts().size();
  again.Form_Activate();
  // The file written holds seven member fields at most: nothing is refused.
  if (prompter.prompts().size() != told) __builtin_trap();
  return 0;
}
