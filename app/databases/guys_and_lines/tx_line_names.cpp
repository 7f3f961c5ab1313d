#include "tx_line_names.h"

#include "file_system.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <cstring>
#include <fstream>

namespace {

constexpr std::size_t kSlot = 40;
constexpr std::size_t kTypeAt = 0, kTypeSize = 2;
constexpr std::size_t kSizeAt = 2;
constexpr std::size_t kNameAt = 22, kNameSize = 10;

// The catalogue file, its name matched without regard to case as the program folder's files are
// named on other systems.
std::filesystem::path catalogueFile(std::string_view userAppDir, std::string_view units) {
  const std::string name = units == "M" ? "TxlineM.db" : "TxlineI.db";
  const auto folder = platform::ToPath(userAppDir);
  for (const auto& file : platform::FolderFiles(folder))
    if (VB::TextEquals(file, name)) return folder / file;
  return folder / name;
}

}  // namespace

namespace General {

bool ReadTxLineDBNames(std::string_view userAppDir, std::string_view units,
                       std::vector<std::string>& names, std::vector<std::string>* types,
                       std::vector<double>* sizes) {
  names.assign(1, std::string());
  if (types) types->assign(1, std::string());
  if (sizes) sizes->assign(1, 0.0);
  std::ifstream file(catalogueFile(userAppDir, units), std::ios::binary);
  if (!file) return false;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return false;
  for (std::size_t at = kSlot; at < bytes.size(); at += kSlot) {
    char slot[kSlot] = {};
    std::memcpy(slot, bytes.data() + at, std::min(kSlot, bytes.size() - at));
    names.emplace_back(slot + kNameAt, kNameSize);
    if (types) types->push_back(FileFunctions::CleanString(std::string(slot + kTypeAt, kTypeSize), false));
    if (sizes) {
      float size = 0;
      std::memcpy(&size, slot + kSizeAt, sizeof size);
      sizes->push_back(VB::CDbl(VB::CStr(size)));
    }
  }
  return true;
}

}  // namespace General
