#include "file_system.h"

#include "file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::vector<std::string> entriesOf(const fs::path& folder, bool wantFolders,
                                   std::error_code* error) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    const bool isFolder = it->is_directory(typeEc);
    const bool isFile = it->is_regular_file(typeEc);
    if (!(wantFolders ? isFolder : isFile)) continue;
    // A name the program's text cannot spell is left out: it could be neither shown nor opened.
    if (auto name = ExactFromPath(it->path().filename())) names.push_back(std::move(*name));
  }
  if (error) *error = ec;
  if (ec) names.clear();
  std::sort(names.begin(), names.end());
  return names;
}

// True when the path, or a folder above it, is a symbolic link: then its real place differs from
// its spelled place.
bool reachedThroughLink(const fs::path& absolute) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(absolute, ec);
  return ec || real != absolute;
}

// True for the root, the home folder and every folder above the home folder.
bool protectedFolder(const fs::path& absolute) {
  if (absolute == absolute.root_path()) return true;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return false;
  std::error_code ec;
  const fs::path homePath = fs::weakly_canonical(fs::path(home), ec);
  if (ec) return false;
  const auto [stop, unused] = std::mismatch(absolute.begin(), absolute.end(), homePath.begin(),
                                            homePath.end());
  return stop == absolute.end();  // the folder is the home folder or one of its ancestors
}

// Removes everything under and including an entry without following links; folders get their
// owner write and search rights first so that read-only contents can go.
void removeTree(const fs::path& entry, std::error_code& ec) {
  const fs::file_status st = fs::symlink_status(entry, ec);
  if (ec) return;
  if (fs::is_directory(st)) {
    fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ec);
    if (ec) return;
    std::vector<fs::path> children;
    for (fs::directory_iterator it(entry, ec), end; !ec && it != end; it.increment(ec))
      children.push_back(it->path());
    if (ec) return;
    for (const auto& child : children) {
      removeTree(child, ec);
      if (ec) return;
    }
  }
  fs::remove(entry, ec);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr size_t kBlock = 32767;
constexpr int kMaxRetries = 2000;

}  // namespace

std::string TempFolder() {
  std::error_code ec;
  std::string folder = FromPath(fs::temp_directory_path(ec));
  if (ec || folder.empty()) return "/";
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::vector<std::string> FolderFiles(const fs::path& folder, std::error_code* error) {
  return entriesOf(folder, false, error);
}

std::vector<std::string> Subfolders(const fs::path& folder, std::error_code* error) {
  return entriesOf(folder, true, error);
}

bool RemoveFolderTree(const fs::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec).lexically_normal();
  if (ec) return false;
  fs::path target = absolute;
  if (!target.has_filename() && target != target.root_path())
    target = target.parent_path();  // a trailing separator names the same folder
  if (protectedFolder(target) || reachedThroughLink(target)) return false;
  const fs::file_status st = fs::symlink_status(target, ec);
  if (ec || !fs::is_directory(st)) return false;
  removeTree(target, ec);
  return !ec && !fs::exists(fs::symlink_status(target, ec));
}

bool CopyFileBytes(const fs::path& source, const fs::path& destination) {
  std::error_code ec;
  if (fs::equivalent(source, destination, ec)) return true;  // the file already is its copy
  // The copy is written beside the destination and takes its place only when complete, so a
  // failed copy leaves an existing destination as it was.
  fs::path partial = destination;
  partial += ".copy-partial";
  int retries = 0;
  auto retry = [&] { return ++retries <= kMaxRetries; };

  File in, out;
  while (!(in = File(std::fopen(source.c_str(), "rb"))))
    if (!retry()) return false;
  while (!(out = File(std::fopen(partial.c_str(), "wb"))))
    if (!retry()) return false;

  auto fail = [&] {
    out.reset();
    fs::remove(partial, ec);
    return false;
  };
  uintmax_t length = 0;
  while ((length = fs::file_size(source, ec)), ec)
    if (!retry()) return fail();
  // The remainder first, then whole blocks, as the original copy did.
  std::vector<char> buffer(kBlock);
  uintmax_t done = 0;
  size_t step = static_cast<size_t>(length % kBlock);
  while (done < length) {
    if (step > 0) {
      const long at = static_cast<long>(done);
      bool ok = false;
      while (!ok) {
        ok = std::fseek(in.get(), at, SEEK_SET) == 0 && std::fseek(out.get(), at, SEEK_SET) == 0 &&
             std::fread(buffer.data(), 1, step, in.get()) == step &&
             std::fwrite(buffer.data(), 1, step, out.get()) == step;
        if (!ok && !retry()) return fail();
      }
      done += step;
    }
    step = kBlock;
  }
  while (std::fflush(out.get()) != 0)
    if (!retry()) return fail();
  if (std::fclose(out.release()) != 0) return fail();
  fs::rename(partial, destination, ec);
  if (ec) return fail();
  return true;
}

bool ReplaceFileWith(const fs::path& file, const std::function<bool(const fs::path& partial)>& write) {
  try {
    FileReplacement replacement(file, ".part");
    if (!write(replacement.written())) return false;
    replacement.Commit();
    return true;
  } catch (const ReplaceError&) {
    return false;
  }
}

void ReplaceFileText(const fs::path& target, std::string_view text) {
  try {
    ReplaceFileBytesOrThrow(target, text);
  } catch (const ReplaceError& e) {
    throw fs::filesystem_error(e.what(), target, std::error_code(e.error(), std::generic_category()));
  }
}

bool ReplaceFileBytes(const fs::path& file, std::string_view bytes) {
  try {
    ReplaceFileBytesOrThrow(file, bytes);
    return true;
  } catch (const ReplaceError&) {
    return false;
  }
}

void ReplaceFileBytesOrThrow(const fs::path& file, std::string_view bytes) {
  FileReplacement(file, ".part").CommitBytes(bytes);
}

bool MakePrivateFolders(const fs::path& folder, std::error_code& error) {
  error.clear();
  if (folder.empty()) {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  fs::path at;
  for (const fs::path& part : folder) {
    at /= part;
    if (part.empty()) continue;  // the end of a path written with a trailing separator
    struct stat st {};
    if (::stat(at.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      error = std::make_error_code(std::errc::not_a_directory);
      return false;
    }
    if (errno != ENOENT) {
      error = std::error_code(errno, std::generic_category());
      return false;
    }
    if (::mkdir(at.c_str(), 0700) == 0) {
      ::chmod(at.c_str(), 0700);  // an umask that takes the owner's rights does not hold here
      continue;
    }
    if (errno == EEXIST && ::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;  // made meanwhile
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  return true;
}

bool KeepFolderPrivate(const fs::path& folder) {
  // The home folder and those above it are the user's to set, never the program's.
  std::error_code ec;
  if (protectedFolder(fs::weakly_canonical(fs::absolute(folder, ec), ec))) return true;
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return true;
  // A sticky or set-group-id folder is shared on purpose (the temporary folder, a group's folder).
  if ((st.st_mode & (S_ISVTX | S_ISGID)) != 0 || (st.st_mode & 077) == 0) return true;
  return ::chmod(folder.c_str(), st.st_mode & 07700) == 0;
}

}  // namespace platform
