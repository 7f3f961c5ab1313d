#include "archive_install.h"

#include "file_system.h"
#include "file_test.h"

#include "ladrix/file_calls.h"
#include "ladrix/file_names.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
  zip_uint64_t index;
  std::string relative;  // below the database folder; empty for the folder itself
  bool folder;
  zip_uint64_t size;
};

// The entry's path below dbFolder, or why it is refused.
bool CheckEntryName(std::string name, const std::string& dbFolder, std::string& relative, std::string& why) {
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.empty() || name.front() == '/' || (name.size() > 1 && name[1] == ':')) {
    why = "absolute path";
    return false;
  }
  std::vector<std::string> wiring;
  for (size_t start = 0; start <= name.size();) {
    const size_t slash = std::min(name.find('/', start), name.size());
    const std::string part = name.substr(start, slash - start);
    if (part == "..") {
      why = "\"..\" in its path";
      return false;
    }
    if (!part.empty() && part != ".") wiring.push_back(part);
    start = slash + 1;
  }
  if (wiring.empty() || wiring.front() != dbFolder) {
    why = "outside the folder " + dbFolder;
    return false;
  }
  relative.clear();
  for (size_t k = 1; k < wiring.size(); ++k) relative += (k > 1 ? "/" : "") + wiring[k];
  return true;
}

std::string ReadEntries(zip_t* zip, const std::string& dbFolder, std::vector<Entry>& entries) {
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t k = 0; k < count; ++k) {
    zip_stat_t st;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(k), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      return "an entry cannot be read";
    const std::string name = st.name;
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, static_cast<zip_uint64_t>(k), 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16))
      return "the entry " + name + " is a symbolic link";
    std::string relative, why;
    if (!CheckEntryName(name, dbFolder, relative, why)) return "the entry " + name + " lies " + (why.rfind("outside", 0) == 0 ? why : "with " + why);
    const bool folder = name.back() == '/' || name.back() == '\\';
    if (!folder && relative.empty()) return "the entry " + name + " is no file of the folder";
    entries.push_back({static_cast<zip_uint64_t>(k), relative, folder, st.size});
  }
  if (entries.empty()) return "the archive is empty";
  return {};
}

// A link copied over from the old folder is never written through.
bool PassesThroughLink(const fs::path& root, const fs::path& target) {
  fs::path at = root;
  std::error_code ec;
  for (const fs::path& part : target.lexically_relative(root)) {
    at /= part;
    if (fs::is_symlink(fs::symlink_status(at, ec))) return true;
  }
  return false;
}

std::string Extract(zip_t* zip, const Entry& entry, const fs::path& root) {
  fs::path target = root / entry.relative;
  if (PassesThroughLink(root, target)) return "the entry " + entry.relative + " would be written through a link";
  std::error_code ec;
  if (entry.folder) {
    return platform::MakePrivateFolders(target, ec) ? "" : "the folder " + platform::FromPath(target) + " cannot be made";
  }
  platform::MakePrivateFolders(target.parent_path(), ec);
  // A file of the folder spelled in another letter case is the one the entry replaces: the store
  // and the editors find one file whatever the case, never two side by side.
  target = target.parent_path() / ladrix::FindIgnoringCase(target.parent_path(), target.filename().string());
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  if (!in) return "the entry " + entry.relative + " cannot be opened";
  // Made afresh and exclusively: whatever stood there (a copy of the old file) goes, never followed.
  fs::remove(target, ec);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return "the file " + platform::FromPath(target) + " cannot be written";
  std::vector<char> buffer(64 * 1024);
  zip_uint64_t total = 0;
  bool written = true;
  for (zip_int64_t n; written && (n = zip_fread(in.get(), buffer.data(), buffer.size())) != 0;) {
    // A damaged entry (a wrong checksum among them) reads as -1.
    if (n < 0) {
      ::close(fd);
      return "the entry " + entry.relative + " is damaged";
    }
    written = ladrix::file_calls::WriteAll(fd, buffer.data(), static_cast<size_t>(n), static_cast<int64_t>(total)) >= 0;
    total += static_cast<zip_uint64_t>(n);
  }
  if (ladrix::file_calls::Close(fd) != 0 || !written) return "the file " + platform::FromPath(target) + " cannot be written";
  if (total != entry.size) return "the entry " + entry.relative + " is incomplete";
  return {};
}

}  // namespace

std::string InstallDatabaseArchive(const fs::path& archive, const fs::path& userAppDir, const std::string& dbFolder) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), zip_discard);
  if (!zip) return "the archive cannot be opened";
  std::vector<Entry> entries;
  if (std::string why = ReadEntries(zip.get(), dbFolder, entries); !why.empty()) return why;

  const fs::path current = userAppDir / dbFolder;
  const fs::path staged = userAppDir / ("." + dbFolder + ".new");
  const fs::path old = userAppDir / ("." + dbFolder + ".old");
  std::error_code ec;
  // Leftovers of an earlier install go; a link there goes as a link, its target never touched.
  for (const fs::path& leftover : {staged, old}) {
    if (fs::is_symlink(fs::symlink_status(leftover, ec)))
      fs::remove(leftover, ec);
    else if (fs::exists(fs::symlink_status(leftover, ec)))
      platform::RemoveFolderTree(leftover);
  }
  // Made here and now, for the user alone, or the install does not go on.
  if (::mkdir(staged.c_str(), 0700) != 0) return "the folder " + platform::FromPath(staged) + " cannot be made";
  // The files the archive does not hold stay, as an unpacking over the folder leaves them.
  if (fs::is_directory(current, ec)) {
    fs::copy(current, staged, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
      platform::RemoveFolderTree(staged);
      return "the folder " + platform::FromPath(current) + " cannot be copied";
    }
  }
  for (const Entry& entry : entries) {
    if (std::string why = Extract(zip.get(), entry, staged); !why.empty()) {
      platform::RemoveFolderTree(staged);
      return why;
    }
  }
  const bool hadFolder = fs::exists(current, ec);
  if (hadFolder) fs::rename(current, old, ec);
  if (!ec) fs::rename(staged, current, ec);
  if (ec) {
    if (hadFolder && !fs::exists(current)) fs::rename(old, current, ec);
    platform::RemoveFolderTree(staged);
    return "the folder " + platform::FromPath(current) + " cannot be replaced";
  }
  if (hadFolder) platform::RemoveFolderTree(old);
  return {};
}
