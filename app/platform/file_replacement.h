// The safe replacement of a file, as a save needs it: the new bytes go to a file of their own beside
// the target, which is forced to disk, given the target's mode and renamed over it; then the folder
// is forced to disk. A target reached through a symbolic link is replaced at the link's end, and the
// link stays. Until the rename the target is untouched; a new file not renamed goes with the object.
#pragma once

#include "vb_rules.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A replacement that cannot be made or finished: the system error and the words for the user.
class ReplaceError : public std::runtime_error {
public:
  ReplaceError(int error, const std::string& reason) : std::runtime_error(reason), error_(error) {}
  int error() const { return error_; }

private:
  int error_;
};

// The words for a failed write of the system error: "the disk is full (No space left on device)".
std::string WriteFailureText(int error);

// A file that could not be saved, as the Basic error it stands for: 61 (Disk full) for a full disk
// or quota, 70 (Permission denied) for refused rights or a read-only disk, 76 (Path not found) for a
// missing folder, 57 (Device I/O error) for a failing disk, else 75 (Path/File access error). Its
// description names the file and the cause: "<what> /u/KORVEX.ENV was not saved: the disk is full
// (No space left on device)".
VB::Error NotSavedError(std::string_view what, const std::filesystem::path& file, const ReplaceError& e);

class FileReplacement {
public:
  // The new file is target's name + suffix, created exclusively (a leftover regular file of this user
  // of that name from an earlier run goes first; a link, a folder or another user's file there
  // refuses). Throws ReplaceError
  // when the target is read-only or not a regular file, or no new file can be made beside it.
  FileReplacement(const std::filesystem::path& target, std::string_view suffix);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::filesystem::path& target() const { return target_; }  // a link's end when linked
  const std::filesystem::path& written() const { return written_; }

  // Forces the new file to disk and renames it over the target; throws ReplaceError, the target
  // then as it was. A failure to force the folder after the rename leaves the new file in place and
  // is not reported: the file is complete under its name.
  void Commit();
  // The whole new file: the bytes written to it with checked calls (write and close), then Commit.
  // Throws ReplaceError with the system error of the failed call; the target then as it was.
  void CommitBytes(std::string_view bytes);

private:
  std::filesystem::path target_, written_;
  bool committed_ = false;
};

}  // namespace platform
