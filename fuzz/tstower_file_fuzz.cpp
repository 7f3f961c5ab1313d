// The TsTower import given the input as it stands, its first byte choosing the kind (a lattice
// tower, a guyed mast or the tower data alone): every section reader and the table file. No input
// may make it fail other than through its messages.

#include "fuzz_input.h"
#include "scripted_prompter.h"
#include "tower_model.h"
#include "tstower_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes = fuzz::bytesOf(data, size);
  const char* kinds[] = {"tower.tst", "mast.tsg", "tower.tsp"};
  const std::string input = fuzz::folder().write(kinds[fuzz::takeByte(bytes) % 3], bytes);
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  std::string errors;
  modImportTsTowerFile::ReadTSTOWERFile(model, fuzz::folder().path().string(), input, errors);
  return 0;
}
