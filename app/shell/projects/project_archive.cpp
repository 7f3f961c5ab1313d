#include "project_archive.h"

#include "file_system.h"
#include "file_test.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::string libraryMessage(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// The name's steps below the folder, "." and empty steps left out.
std::vector<std::string> steps(std::string_view name) {
  std::vector<std::string> out;
  std::string part;
  for (const char c : name) {
    if (c == '/' || c == '\\') {
      if (!part.empty() && part != ".") out.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != ".") out.push_back(part);
  return out;
}

struct Planned {
  zip_uint64_t index = 0;
  std::string name;
  std::vector<std::string> steps;
  bool folder = false;
  zip_uint64_t size = 0;
  bool hasTime = false;
  time_t mtime = 0;
};

std::string refusal(const std::string& name, const std::string& why) {
  return "The entry \"" + name + "\" of the archive is refused: " + why + ".";
}

std::string plan(zip_t* zip, std::vector<Planned>& entries) {
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t k = 0; k < count; ++k) {
    const auto index = static_cast<zip_uint64_t>(k);
    zip_stat_t st;
    if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      return "An entry of the archive cannot be read.";
    Planned entry;
    entry.index = index;
    entry.name = st.name;
    if (std::string why = UnsafeEntryName(entry.name); !why.empty()) return refusal(entry.name, why);
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX) {
      const mode_t mode = static_cast<mode_t>(attributes >> 16);
      if (S_ISLNK(mode)) return refusal(entry.name, "it is a symbolic link");
      if ((mode & S_IFMT) != 0 && !S_ISREG(mode) && !S_ISDIR(mode)) return refusal(entry.name, "it is no plain file");
      entry.folder = S_ISDIR(mode);
    }
    entry.folder = entry.folder || entry.name.back() == '/' || entry.name.back() == '\\';
    entry.steps = steps(entry.name);
    if (!entry.folder && entry.steps.empty()) return refusal(entry.name, "it names no file");
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.hasTime = (st.valid & ZIP_STAT_MTIME) != 0;
    entry.mtime = st.mtime;
    entries.push_back(std::move(entry));
  }
  return {};
}

// What one unpacking wrote, so that a failure can take it back.
class Written {
public:
  ~Written() {
    if (kept_) return;
    std::error_code ec;
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) fs::remove(*it, ec);
  }
  void add(fs::path path) { made_.push_back(std::move(path)); }
  void keep() { kept_ = true; }

private:
  std::vector<fs::path> made_;
  bool kept_ = false;
};

// The folder of the steps below the root, made as needed; never through a link.
std::string makeFolders(const fs::path& root, const std::vector<std::string>& folderSteps, Written& written,
                        fs::path& at) {
  at = root;
  for (const auto& step : folderSteps) {
    at /= step;
    struct stat st {};
    if (::lstat(at.c_str(), &st) == 0) {
      if (S_ISLNK(st.st_mode)) return "The folder " + platform::FromPath(at) + " is a link; nothing is unpacked through it.";
      if (!S_ISDIR(st.st_mode)) return "The folder " + platform::FromPath(at) + " cannot be made: a file has its name.";
      continue;
    }
    if (::mkdir(at.c_str(), 0700) != 0) return "The folder " + platform::FromPath(at) + " cannot be made.";  // the user's alone
    written.add(at);
  }
  return {};
}

std::string unpack(zip_t* zip, const Planned& entry, const fs::path& root, Written& written) {
  fs::path at;
  const auto folderEnd = entry.folder ? entry.steps.end() : entry.steps.end() - 1;
  if (std::string why = makeFolders(root, {entry.steps.begin(), folderEnd}, written, at); !why.empty()) return why;
  if (entry.folder) return {};
  const fs::path target = at / entry.steps.back();
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  if (!in) return "The entry \"" + entry.name + "\" cannot be opened: " + zip_strerror(zip);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0)
    return errno == EEXIST ? "The file " + platform::FromPath(target) + " is there already; it is not replaced."
                           : "The file " + platform::FromPath(target) + " cannot be written.";
  written.add(target);
  std::vector<char> buffer(64 * 1024);
  zip_uint64_t total = 0;
  bool ok = true;
  for (zip_int64_t n; ok && (n = zip_fread(in.get(), buffer.data(), buffer.size())) != 0;) {
    // A damaged entry (a wrong checksum among them) reads as -1.
    if (n < 0) {
      ::close(fd);
      return "The entry \"" + entry.name + "\" is damaged.";
    }
    for (zip_int64_t done = 0; ok && done < n;) {
      const ssize_t put = ::write(fd, buffer.data() + done, static_cast<std::size_t>(n - done));
      ok = put > 0;
      done += ok ? put : 0;
    }
    total += static_cast<zip_uint64_t>(n);
  }
  if (ok && entry.hasTime) {
    const timespec times[2] = {{entry.mtime, 0}, {entry.mtime, 0}};
    ::futimens(fd, times);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) return "The file " + platform::FromPath(target) + " cannot be written.";
  if (total != entry.size) return "The entry \"" + entry.name + "\" is incomplete.";
  return {};
}

}  // namespace

std::vector<ArchiveMember> FolderMembers(const fs::path& folder, std::string_view prefix) {
  std::vector<ArchiveMember> members;
  // Entry names in UTF-8, as the file names they come back as.
  for (const auto& name : platform::FolderFiles(folder))
    members.push_back({folder / platform::ToPath(name), platform::ToPath(std::string(prefix) + name).native()});

  return members;
}

std::string MakeZipArchive(const fs::path& archive, const std::vector<ArchiveMember>& members) {
  if (members.empty()) return "Nothing to do: there is no file to archive.";
  const fs::path partial = archive.parent_path() / ("." + archive.filename().string() + ".part");
  std::error_code ec;
  fs::remove(partial, ec);
  int code = 0;
  zip_t* zip = zip_open(partial.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
  if (!zip) return libraryMessage(code);
  for (const auto& member : members) {
    zip_source_t* source = zip_source_file(zip, member.file.c_str(), 0, -1);
    if (!source || zip_file_add(zip, member.entryName.c_str(), source, ZIP_FL_ENC_GUESS) < 0) {
      std::string text = zip_strerror(zip);
      if (source) zip_source_free(source);
      zip_discard(zip);
      fs::remove(partial, ec);
      return platform::FromPath(member.file) + ": " + text;
    }
  }
  if (zip_close(zip) != 0) {
    std::string text = zip_strerror(zip);
    zip_discard(zip);
    fs::remove(partial, ec);
    return text;
  }
  fs::rename(partial, archive, ec);
  if (ec) {
    fs::remove(partial, ec);
    return "The archive " + platform::FromPath(archive) + " cannot be written.";
  }
  return {};
}

std::string UnsafeEntryName(std::string_view name) {
  if (name.empty()) return "it has no name";
  if (name.front() == '/' || name.front() == '\\') return "it is an absolute path";
  if (name.size() > 1 && name[1] == ':') return "it names a drive";
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "it steps out of its folder (\"..\")";
    start = end + 1;
  }
  return {};
}

std::string ExtractZipArchive(const fs::path& archive, const fs::path& folder) {
  int code = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code),
                                                     zip_discard);
  if (!zip) return "The archive " + platform::FromPath(archive) + " cannot be opened: " + libraryMessage(code);
  std::vector<Planned> entries;
  if (std::string why = plan(zip.get(), entries); !why.empty()) return why;
  Written written;
  for (const auto& entry : entries)
    if (std::string why = unpack(zip.get(), entry, folder, written); !why.empty()) return why;
  written.keep();
  return {};
}
