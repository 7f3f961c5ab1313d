// The program's own readers of the guy and transmission-line databases: the guy file's record list and
// its name list, the line catalogue's name list and the lookups that walk it. The first byte splits the
// input between the two files. A guy list read back must write and read again to the same records, and
// so must the line editor's sheet.

#include <cstring>
#include <vector>

#include "database_lookups.h"
#include "fuzz_input.h"
#include "guy_database_file.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"
#include "tx_line_file.h"
#include "tx_line_names.h"
#include "tx_line_units.h"
#include "vb_rules.h"
#include "workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const size_t slots = fuzz::takeByte(input);
  const size_t split = std::min(input.size(), fuzz::txLineFileLength(slots));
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

  // The editor's sheet: what it reads writes and reads again to the same rows.
  static ScriptedPrompter prompter;
  Workbook sheet, reread;
  std::int32_t mark = 0, written = 0;
  ReadTxLineFile(sheet, dir + "/TxlineI.db", mark, prompter);
  const bool empty = IsEmptyDB(sheet);
  if (!WriteTxLineFile(sheet, dir + "/TxlineM.db", written)) __builtin_trap();
  ReadTxLineFile(reread, dir + "/TxlineM.db", written, prompter);
  if (IsEmptyDB(reread) != empty || (!empty && reread.MaxRow() != sheet.MaxRow())) __builtin_trap();
  for (std::int32_t r = 1; !empty && r <= sheet.MaxRow(); ++r)
    if (reread.TextRC(r, 2) != VB::Trim(sheet.TextRC(r, 2).substr(0, 2))) __builtin_trap();
  return 0;
}
