// A file read whole, as the imports and the databases read theirs: never blocking and never
// without end. Only a regular file is read, and only up to a size that no real file of its kind
// comes near, so that a named pipe, a device or a runaway file is refused at once and the memory
// taken stays a small multiple of what a real file holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A kind of file, as its refusal names it ("RISA Tower input"), and the size beyond which a file
// cannot be one.
struct FileKind {
  std::string_view name;
  std::uintmax_t largest;
};

struct WholeFile {
  // Nothing when the file is not there, could not be opened or read, or was refused.
  std::optional<std::string> bytes;
  // Why it was refused or could not be read, to follow the file's name in a message ("is not a
  // regular file", "cannot be read: Permission denied"); empty when it was read or is not there.
  std::string refusal;
};

// The file's bytes, read into a buffer of its size and on to its end (a file that grew meanwhile,
// or one that tells no size), up to the kind's largest size.
WholeFile ReadWholeFile(const std::filesystem::path& file, const FileKind& kind);

// The same for a reader that reports by a Basic error: error `unreadable` when the file is not
// there, and that error described by the refusal ("The file mast.eri is not a regular file") when
// it is refused or cannot be read.
std::string WholeFileBytes(const std::filesystem::path& file, const FileKind& kind, int unreadable);

// For a reader whose stream did not open the file: throws Basic error `number`, "File not found"
// when the file is not there, else described by the system's reason ("The file logo.png cannot be
// read: Permission denied").
[[noreturn]] void ThrowUnopened(const std::filesystem::path& file, int number = 53);

}  // namespace platform
