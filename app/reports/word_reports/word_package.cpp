/*
 * Builds the archive under a temporary name in the target's folder and renames it over the target
 * as the last step. Parts given as plain bytes are first deflated into DeflatedParts, so libzip
 * receives compressed data for each part through a DeflatedSource. libzip reads these sources
 * during zip_close, so the pieces they refer to have to outlive that call. Failures become
 * VB::Error, and PendingFile then removes the temporary file.
 */
#include "word_package.h"

#include "vb_rules.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

// Any value not listed, 0 included, becomes 75.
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

// A deflated part's pieces read one after the other, none copied; its stat tells libzip that they
// are deflated already, with the CRC and length of what they hold, so they go in as they are.
class DeflatedSource {
public:
  explicit DeflatedSource(const DeflatedPieces& part) : part_(part) {
    for (std::string_view piece : part.pieces) compressed_ += piece.size();
  }

  static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    return static_cast<DeflatedSource*>(state)->answer(data, length, command);
  }

private:
  zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_OPEN:
        // Each open starts again at the first piece, whatever an earlier pass has read.
        piece_ = 0, offset_ = 0;
        return 0;
      case ZIP_SOURCE_READ: return read(static_cast<char*>(data), length);
      case ZIP_SOURCE_CLOSE: return 0;
      case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->comp_method = ZIP_CM_DEFLATE;
        st->comp_size = compressed_;
        st->size = part_.size;
        st->crc = part_.crc;
        st->valid |= ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE | ZIP_STAT_SIZE | ZIP_STAT_CRC;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
      case ZIP_SOURCE_FREE:
        // libzip sends this command when it drops the source, which ends the life of the object
        // made in sourceOf.
        delete this;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
      default:
        zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

  // Fills the buffer across piece borders and keeps its place between calls. With pieces of 3 and
  // 5 bytes and a length of 6, the first call copies 3 + 3 and stops at offset 3 of the second
  // piece; the next returns the last 2, and the one after returns 0, the end of the data.
  zip_int64_t read(char* out, zip_uint64_t length) {
    zip_uint64_t done = 0;
    while (done < length && piece_ < part_.pieces.size()) {
      const std::string_view piece = part_.pieces[piece_];
      const std::size_t n = std::min<std::size_t>(piece.size() - offset_, length - done);
      std::memcpy(out + done, piece.data() + offset_, n);
      done += n, offset_ += n;
      if (offset_ == piece.size()) ++piece_, offset_ = 0;
    }
    return static_cast<zip_int64_t>(done);
  }

  const DeflatedPieces& part_;
  zip_uint64_t compressed_ = 0;
  std::size_t piece_ = 0, offset_ = 0;
  zip_error_t error_{};
};

zip_source_t* sourceOf(zip_t* archive, const DeflatedPieces& part) {
  auto* state = new DeflatedSource(part);
  zip_source_t* source = zip_source_function(archive, &DeflatedSource::callback, state);
  // No source was made, so libzip will never send the free command and the state is deleted here.
  if (!source) delete state;
  return source;
}

// The parts given as bytes deflated here, as the document's own part is, and none by libzip:
// one compressor at a time, of the same size.
struct DeflatedParts {
  explicit DeflatedParts(const std::vector<PackagePart>& parts) {
    for (const PackagePart& part : parts) {
      if (!part.deflated.pieces.empty()) {
        deflated.push_back(&part.deflated);
        continue;
      }
      DeflatedPieces& whole = own.emplace_back();
      DeflatedText::Whole(part.bytes, whole, held.emplace_back());
      deflated.push_back(&whole);
    }
  }
  // Deques, because deflated keeps pointers into own and emplace_back on a deque does not move the
  // elements already there.
  std::deque<DeflatedPieces> own;
  std::deque<std::string> held;
  std::vector<const DeflatedPieces*> deflated;  // per part
};

void writeArchive(const std::string& path, const std::vector<PackagePart>& parts) {
  const DeflatedParts deflated(parts);
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_TRUNCATE, &error);
  if (!archive) throw VB::Error(error == ZIP_ER_OPEN ? 70 : 75);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    zip_source_t* source = sourceOf(archive, *deflated.deflated[i]);
    const zip_int64_t index = source ? zip_file_add(archive, parts[i].name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0) {
      // zip_file_add takes over the source only when it succeeds; an added source belongs to the
      // archive and must not be freed here.
      if (source && index < 0) zip_source_free(source);
      zip_discard(archive);
      throw VB::Error(75);
    }
  }
  if (zip_close(archive) < 0) {
    // A failed zip_close leaves the archive open, so the error is read from it before zip_discard
    // releases it.
    const int systemError = zip_error_code_system(zip_get_error(archive));
    zip_discard(archive);
    throw VB::Error(errorOfErrno(systemError));
  }
}

}  // namespace

void WritePackage(const std::filesystem::path& path, const std::vector<PackagePart>& parts) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) throw VB::Error(76);
  // For /a/report.docx the pattern is /a/.report.docx.XXXXXX. Staying in the same folder lets the
  // rename below replace the target without copying between file systems.
  PendingFile pending{(folder / ("." + path.filename().string() + ".XXXXXX")).string()};
  // mkstemp writes the name it chose into pending.path, which the later steps and the clean-up
  // use.
  const int fd = mkstemp(pending.path.data());
  if (fd < 0) {
    // errno is kept at once, before another call can change it.
    const int error = errno;
    pending.path.clear();
    throw VB::Error(errorOfErrno(error));
  }
  // mkstemp gives access to the owner alone; this lets others read the report.
  fchmod(fd, 0644);
  close(fd);
  writeArchive(pending.path, parts);
  if (std::rename(pending.path.c_str(), path.c_str()) != 0) throw VB::Error(errorOfErrno(errno));
  // Set only after the rename, so that any earlier throw still removes the temporary file.
  pending.kept = true;
}
