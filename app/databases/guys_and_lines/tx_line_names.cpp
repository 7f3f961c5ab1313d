#include "tx_line_names.h"

#include "database_files.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kSlot = 40;
constexpr std::size_t kTypeAt = 0, kTypeSize = 2;
constexpr std::size_t kSizeAt = 2;
constexpr std::size_t kNameAt = 22, kNameSize = 10;

}  // namespace

namespace General {

bool ReadTxLineDBNames(std::string_view userAppDir, std::string_view units,
                       std::vector<std::string>& names, std::vector<std::string>* types,
                       std::vector<double>* sizes) {
  names.assign(1, std::string());
  if (types) types->assign(1, std::string());
  if (sizes) sizes->assign(1, 0.0);
  const auto file = ReadDatabaseBytes(DatabaseFile(userAppDir, TxLineDatabaseName(units)));
  if (!file) return false;
  const std::string& bytes = *file;
  // A slot is read while its second byte is in the file; what the file lacks of the last one reads as 0.
  for (std::size_t at = kSlot; at + 1 < bytes.size(); at += kSlot) {
    char slot[kSlot] = {};
    std::memcpy(slot, bytes.data() + at, std::min(kSlot, bytes.size() - at));
    names.emplace_back(slot + kNameAt, kNameSize);
    if (types) types->push_back(FileFunctions::CleanString(std::string(slot + kTypeAt, kTypeSize), false));
    if (sizes) {
      float size = 0;
      std::memcpy(&size, slot + kSizeAt, sizeof size);
      // A foreign file's NaN or infinity has no number text to go through.
      sizes->push_back(std::isfinite(size) ? VB::CDbl(VB::CStr(size)) : static_cast<double>(size));
    }
  }
  return true;
}

}  // namespace General
