/*
 * Chooses a free backup name, keeps the old file under it and clears what interrupted saves left
 * in the folder. BackupPath only picks the name and KeepBackup creates it, so the name can be
 * taken in between. The two clean-ups collect their matches before removing them and pass over
 * file-system errors, while KeepBackup throws. isBackupName mirrors the names BackupPath builds,
 * so the two patterns must change together.
 */
#include "backup_copy.h"

#include "vb_rules.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace save {

namespace {

namespace fs = std::filesystem;

// A name BackupPath gives: stem + "_backup" + ext, or with "(n)" before ext, n from 1 to 32767.
bool isBackupName(std::string_view name, std::string_view stem, std::string_view ext) {
  const std::string head = std::string(stem) + "_backup";
  // The length test stops head and extension from overlapping in a short name, which would make
  // the subtraction below wrap around.
  if (!name.starts_with(head) || !name.ends_with(ext) || name.size() < head.size() + ext.size()) return false;
  std::string_view counter = name.substr(head.size(), name.size() - head.size() - ext.size());
  if (counter.empty()) return true;
  if (counter.size() < 3 || counter.front() != '(' || counter.back() != ')') return false;
  counter = counter.substr(1, counter.size() - 2);
  // At most five digits keeps stoi within range, and a leading zero is refused because to_string
  // never writes one: "(12)" passes, "(012)" does not, and "(40000)" fails the limit below.
  if (counter.size() > 5 || counter.front() == '0' ||
      !std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::stoi(std::string(counter)) <= 32767;
}

}  // namespace

std::optional<std::filesystem::path> BackupPath(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const std::filesystem::path base = file.parent_path() / file.stem();
  const std::string ext = file.extension().string();
  std::filesystem::path backup = base.string() + "_backup" + ext;
  for (std::int32_t n = 1; std::filesystem::exists(backup, ec); ++n) {
    // Reached only after "(32767)" has been tested and found taken.
    if (n > 32767) throw VB::Error(6);
    backup = base.string() + "_backup(" + std::to_string(n) + ")" + ext;
  }
  return backup;
}

void KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
  std::error_code ec;
  std::filesystem::create_hard_link(file, backup, ec);
  // With no overwrite option, a backup name that already exists makes this throw and leaves that
  // file as it was.
  if (ec) std::filesystem::copy_file(file, backup, std::filesystem::copy_options::none);
}

void RemoveLeftoverTemporaries(const fs::path& saving) {
  const std::string prefix = saving.filename().string() + ".";
  const auto madeByMkstemp = [&](const std::string& name) {
    // For "tower.plm.saving" the name must be "tower.plm.saving." and exactly six letters or
    // digits.
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
             return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
  };
  std::vector<fs::path> leftovers;
  std::error_code ec;
  const fs::path folder = saving.has_parent_path() ? saving.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    // lstat looks at the entry itself, so a symbolic link fails the regular-file test whatever it
    // points to.
    if (madeByMkstemp(it->path().filename().string()) && ::lstat(it->path().c_str(), &st) == 0 &&
        S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      leftovers.push_back(it->path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

void RemoveLeftoverBackups(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  const std::string stem = file.stem().string(), ext = file.extension().string();
  std::vector<fs::path> leftovers;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    // Links are ruled out first, since is_regular_file follows them and a link to the file would
    // also pass as equivalent.
    if (it->is_symlink(typeEc) || !it->is_regular_file(typeEc)) continue;
    // A finished save has renamed a new file over the old one, so its backup is no longer the same
    // file and is kept.
    if (isBackupName(it->path().filename().string(), stem, ext) && fs::equivalent(it->path(), file, typeEc))
      leftovers.push_back(it->path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

}  // namespace save
