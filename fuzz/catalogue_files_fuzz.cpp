// The catalogue's files: a table-header file through its three entry readers (input, output, mast
// analysis) for every table number, and a unit-conversion file. The first byte chooses the reader.
// A damaged file is refused with VB::Error, as the catalogue set-up expects.

#include <sstream>

#include "conversion_file.h"
#include "fuzz_input.h"
#include "header_file.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t reader = fuzz::takeByte(input);
  ScriptedPrompter prompter;
  if (reader % 4 == 3) {
    std::vector<TblInfo> list(6);
    for (size_t i = 0; i < list.size(); ++i) list[i].TblNum = static_cast<int16_t>(i + 1);
    std::istringstream file{std::string(input)};
    try {
      GetConvTblInfo(prompter, list, file, static_cast<int16_t>(reader >> 7));
    } catch (const VB::Error&) {
    }
    return 0;
  }
  const HeaderFile file{std::string(input)};
  for (int16_t number = 0; number <= 81; ++number) {
    TblInfo info;
    info.TblNum = number;
    try {
      if (reader % 4 == 0) General::ReadInputHedEntry(info, file);
      if (reader % 4 == 1) General::ReadOutputHedEntry(info, file);
      if (reader % 4 == 2) General::ReadInfoFromMASTHeader(prompter, info, file);
    } catch (const VB::Error&) {
    }
  }
  return 0;
}
