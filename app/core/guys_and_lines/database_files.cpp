#include "database_files.h"

#include "file_system.h"

#include "ladrix/file_names.h"

#include <fstream>
#include <system_error>

namespace General {

std::string GuyDatabaseName(std::string_view units) { return units == "M" ? "guyinfoM.db" : "guyinfoI.db"; }

std::string TxLineDatabaseName(std::string_view units) { return units == "M" ? "TxlineM.db" : "TxlineI.db"; }

std::filesystem::path DatabaseFile(std::string_view folder, std::string_view fileName) {
  const std::filesystem::path dir = platform::ToPath(folder);
  return dir / ladrix::FindIgnoringCase(dir, fileName);
}

std::optional<std::string> ReadDatabaseBytes(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace General
