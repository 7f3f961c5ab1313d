/*
 * Loads the line catalogue of one unit system into parallel lists and looks names up in them.
 * Index 0 of each list is a blank entry, so both functions treat catalogue entries as counted from
 * 1.
 */
#include "tx_line_names.h"

#include "database_files.h"
#include "refdb/database_builder.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace General {

bool ReadTxLineDBNames(std::string_view userAppDir, std::string_view units,
                       std::vector<std::string>& names, std::vector<std::string>* types,
                       std::vector<double>* sizes) {
  // Reset before the file is opened, so that a missing file leaves the blank entry alone and no
  // names of an earlier call.
  names.assign(1, std::string());
  if (types) types->assign(1, std::string());
  if (sizes) sizes->assign(1, 0.0);
  const auto file = platform::ReadWholeFile(DatabaseFile(userAppDir, TxLineDatabaseName(units)), kTxLineDatabase).bytes;
  if (!file) return false;
  for (const g_structures::TxLineDBRecord& rec : refdb::decodeTxLineRecords(*file).records) {
    names.emplace_back(rec.name, sizeof rec.name);
    if (types) types->push_back(FileFunctions::CleanString(std::string(rec.kind, sizeof rec.kind), false));
    if (sizes) {
      // A foreign file's NaN or infinity has no number text to go through.
      sizes->push_back(std::isfinite(rec.size) ? VB::CDbl(VB::CStr(rec.size)) : static_cast<double>(rec.size));
    }
  }
  return true;
}

std::optional<std::string> CatalogueTxLineName(const std::vector<std::string>& names, std::string_view name) {
  const std::string wanted = VB::UCase(FileFunctions::CleanString(std::string(name), false));
  // A name that cleans to nothing would otherwise match a blank catalogue entry.
  if (wanted.empty()) return std::nullopt;
  // Starts at 1 to pass over the blank entry.
  for (std::size_t k = 1; k < names.size(); ++k) {
    std::string entry = FileFunctions::CleanString(names[k], false);
    if (VB::UCase(entry) == wanted) return entry;
  }
  return std::nullopt;
}

}  // namespace General
