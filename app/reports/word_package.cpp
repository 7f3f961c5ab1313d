/*
 * Writes the parts as a ZIP archive into a temporary file in the target's folder, then renames it
 * over the target. WritePackage checks the folder, creates the file and hands its name to
 * writeArchive, while a PendingFile on the stack deletes it if anything throws before the rename.
 * Errors of the system pass through errorOfErrno, which turns errno values into VB error numbers.
 */
#include "word_package.h"

#include "vb_rules.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

int errorOfErrno(int error) {
  switch (error) {
    case EACCES: case EPERM: case EISDIR: case EBUSY: case ETXTBSY: case ENOTEMPTY: case EEXIST:
    case EROFS:
      return 70;
    case ENOENT: case ENOTDIR:
      return 76;
    case ENOSPC: case EDQUOT:
      return 61;
    default:
      return 75;
  }
}

// The half-written archive, removed unless it was renamed into place.
struct PendingFile {
  std::string path;
  bool kept = false;
  ~PendingFile() {
    if (!kept && !path.empty()) std::remove(path.c_str());
  }
};

// The pieces read one after the other, none copied.
zip_source_t* piecesSource(zip_t* archive, const std::vector<std::string_view>& pieces) {
  std::vector<zip_buffer_fragment_t> fragments;
  fragments.reserve(pieces.size());
  for (std::string_view piece : pieces)
    if (!piece.empty())
      fragments.push_back({reinterpret_cast<zip_uint8_t*>(const_cast<char*>(piece.data())), piece.size()});
  // libzip copies the list of fragments, so the local vector may go, but the bytes stay with their
  // owner, as the last 0 says.
  return zip_source_buffer_fragment(archive, fragments.data(), fragments.size(), 0);
}

// libzip reads the sources only in zip_close, so the parts' bytes and pieces must stay unchanged
// until then.
void writeArchive(const std::string& path, const std::vector<PackagePart>& parts, Packing packing) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_TRUNCATE, &error);
  if (!archive) throw VB::Error(error == ZIP_ER_OPEN ? 70 : 75);
  for (const PackagePart& part : parts) {
    zip_source_t* source = part.pieces.empty() ? zip_source_buffer(archive, part.bytes.data(), part.bytes.size(), 0)
                                               : piecesSource(archive, part.pieces);
    const zip_int64_t index = source ? zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The fastest deflate: a report's last save compresses the whole document once.
    const zip_int32_t method = packing == Packing::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method,
                                              packing == Packing::Stored ? 0 : 1) < 0) {
      // A source that was added belongs to the archive and goes with zip_discard; only a refused
      // one is freed here.
      if (source && index < 0) zip_source_free(source);
      zip_discard(archive);
      throw VB::Error(75);
    }
  }
  if (zip_close(archive) < 0) {
    // Read before zip_discard, which frees the error with the archive. A code of 0, with no errno
    // behind it, becomes 75.
    const int systemError = zip_error_code_system(zip_get_error(archive));
    zip_discard(archive);
    throw VB::Error(errorOfErrno(systemError));
  }
}

}  // namespace

void WritePackage(const std::filesystem::path& path, const std::vector<PackagePart>& parts, Packing packing) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) throw VB::Error(76);
  // In the same folder, so that the rename stays within one file system: "/a/r.docx" is first
  // written as "/a/.r.docx.XXXXXX", with the X's filled in by mkstemp.
  PendingFile pending{(folder / ("." + path.filename().string() + ".XXXXXX")).string()};
  const int fd = mkstemp(pending.path.data());
  if (fd < 0) {
    const int error = errno;
    // No file was made, so the destructor must have nothing to remove.
    pending.path.clear();
    throw VB::Error(errorOfErrno(error));
  }
  // mkstemp lets only the owner read the file, and the rename would keep that mode.
  fchmod(fd, 0644);
  close(fd);
  writeArchive(pending.path, parts, packing);
  if (std::rename(pending.path.c_str(), path.c_str()) != 0) throw VB::Error(errorOfErrno(errno));
  pending.kept = true;
}
