#include "backup_copy.h"

#include "vb_rules.h"

#include <system_error>

namespace save {

std::optional<std::filesystem::path> BackupPath(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const std::filesystem::path base = file.parent_path() / file.stem();
  const std::string ext = file.extension().string();
  std::filesystem::path backup = base.string() + "_backup" + ext;
  for (std::int32_t n = 1; std::filesystem::exists(backup, ec); ++n) {
    if (n > 32767) throw VB::Error(6);
    backup = base.string() + "_backup(" + std::to_string(n) + ")" + ext;
  }
  return backup;
}

void KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
  std::error_code ec;
  std::filesystem::create_hard_link(file, backup, ec);
  if (ec) std::filesystem::copy_file(file, backup, std::filesystem::copy_options::none);
}

}  // namespace save
