#include "safe_write.h"

#include "backup_copy.h"
#include "file_test.h"
#include "ladrix/file_calls.h"
#include "prompter.h"
#include "vb_rules.h"

#include <cerrno>
#include <system_error>

namespace save {

namespace {

std::optional<std::filesystem::path> freeBackupName(const std::filesystem::path& target) {
  // Killed saves left their backups: they would pile up and take the first names.
  RemoveLeftoverBackups(target);
  try {
    return BackupPath(target);
  } catch (const VB::Error&) {
    throw platform::ReplaceError(EEXIST, "no backup name is free beside " + platform::FromPath(target));
  }
}

}  // namespace

SafeWrite::SafeWrite(const std::filesystem::path& target)
    : replacement_(target, ".saving"), backup_(freeBackupName(replacement_.target())) {
  // The store's temporaries beside the file being written, that killed saves left.
  RemoveLeftoverTemporaries(replacement_.written());
  ladrix::file_calls::TakeLastError();  // failures before this save are not its own
  if (!backup_) return;
  try {
    KeepBackup(replacement_.target(), *backup_);
  } catch (const std::filesystem::filesystem_error& e) {
    throw platform::ReplaceError(e.code().value(), "the backup " + platform::FromPath(*backup_) + " cannot be made: " +
                                                       platform::WriteFailureText(e.code().value()));
  }
}

SafeWrite::~SafeWrite() {
  // The old file is whole in either case, so the backup is not needed any more.
  removeBackup();
}

void SafeWrite::removeBackup() {
  std::error_code ec;
  if (backup_) std::filesystem::remove(*backup_, ec);
  backup_.reset();
}

void SafeWrite::Commit(std::int32_t closeCode) {
  if (const int error = ladrix::file_calls::TakeLastError(); error != 0)
    throw platform::ReplaceError(error, platform::WriteFailureText(error));
  if (closeCode != 0)
    throw platform::ReplaceError(EIO, "the file could not be written whole (code " + std::to_string(closeCode) + ")");
  // The rename replaces the old file in one step, so the backup can go first: a save killed at any
  // point then leaves no backup but one of the old file's own bytes, which the next save removes.
  removeBackup();
  replacement_.Commit();
}

std::optional<std::string> SafeWrite::FileFailure(const std::exception& e) {
  const int error = ladrix::file_calls::TakeLastError();
  if (const auto* refused = dynamic_cast<const platform::ReplaceError*>(&e)) return refused->what();
  if (error != 0) return platform::WriteFailureText(error);
  return std::nullopt;
}

void TellNotSaved(Prompter& prompter, std::string_view reason) {
  prompter.tell("The project was NOT saved: " + std::string(reason) +
                    ".\r\n\r\nThe file on disk is unchanged. Save the project again, or under another name or "
                    "in another folder.",
                {}, PromptIcon::Critical);
}

}  // namespace save
