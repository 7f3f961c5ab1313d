// The files of one save: the new file written beside the target, the backup of the old one, and what
// the user is told when the files fail. Until Commit the target stays as it was; a save that does not
// get there leaves nothing behind (the new file and this save's backup go with the object).
#pragma once

#include "file_replacement.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Prompter;

namespace save {

class SafeWrite {
public:
  // Throws platform::ReplaceError when the target cannot be replaced (read-only, not a regular file,
  // no new file beside it) or no backup name is free.
  explicit SafeWrite(const std::filesystem::path& target);
  ~SafeWrite();
  SafeWrite(const SafeWrite&) = delete;
  SafeWrite& operator=(const SafeWrite&) = delete;

  const std::filesystem::path& written() const { return replacement_.written(); }

  // Puts the new file in place once the library closed it with closeCode: throws ReplaceError, the
  // target untouched, when that code is not 0 or any write, flush, close or rename of the save failed.
  void Commit(std::int32_t closeCode);

  // The reason for the user when a save's failure lies in its files (the replacement refused or any
  // file call of the save failed); nothing when the data stopped it.
  static std::optional<std::string> FileFailure(const std::exception& e);

private:
  void removeBackup();

  platform::FileReplacement replacement_;
  std::optional<std::filesystem::path> backup_;
};

// "The project was NOT saved: <reason>." and that the file on disk is unchanged, as a critical message.
void TellNotSaved(Prompter& prompter, std::string_view reason);

}  // namespace save
