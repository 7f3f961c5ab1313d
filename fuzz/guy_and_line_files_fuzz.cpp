// The program's own readers of the guy and transmission-line databases: the guy file's record list and
// its name list, the line catalogue's name list and the lookups that walk it. The first byte splits the
// input between the two files. A guy list read back must write and read again to the same records.

#include <cstring>
#include <vector>

#include "database_lookups.h"
#include "fuzz_input.h"
#include "guy_database_file.h"
#include "refdb/database_builder.h"
#include "tx_line_names.h"
#include "tx_line_units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const size_t slots = fuzz::takeByte(input);
  const size_t split = std::min(input.size(), slots * 40);
  fuzz::folder().write("TxlineI.db", input.substr(0, split));
  fuzz::folder().write("guyinfoI.db", input.substr(split));
  const std::string dir = fuzz::folder().path().string();

  std::vector<g_structures::GuyDBRecord> guys, again;
  if (!General::ReadGuyDatabase(dir, "guyinfoI.db", guys)) __builtin_trap();
  if (!General::WriteGuyDatabase(dir, "guyinfoI.db", guys) || !General::ReadGuyDatabase(dir, "guyinfoI.db", again) ||
      again.size() != guys.size())
    __builtin_trap();
  for (size_t k = 0; k < guys.size(); ++k)
    if (std::memcmp(&guys[k], &again[k], offsetof(g_structures::GuyDBRecord, blanks)) != 0) __builtin_trap();
  std::vector<std::string> types, diameters;
  General::ReadGuyDBNames(dir, "I", types, diameters);
  if (types.size() != guys.size() + 1 || diameters.size() != types.size()) __builtin_trap();

  std::vector<std::string> names, kinds;
  std::vector<double> sizes;
  General::ReadTxLineDBNames(dir, "I", names, &kinds, &sizes);
  for (const char* name : {"QRS4-50A", "EW63", "", "1/2", "WR-90", "HJ7#2"}) {
    std::string typeSize;
    General::GetTxLineTypeSize(dir, "I", name, typeSize);
    General::ConvTxLineNameUnits(dir, name, "I", "M");
  }
  for (size_t k = 1; k < names.size() && k <= 16; ++k) General::getTxLineNameComp(names[k]);
  return 0;
}
