// The file work behind the project commands of a workspace: export, import, copies under a new
// name or of another kind, rename and delete of a project's files. A project's files are its
// project file and the companions that share its base name (see BaseNameFiles). Every file name
// built from a project name is checked to stay in its folder (WorkspaceFile).
#pragma once

#include "prompter.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mWorkspace {

// What became of an export: the files copied; declined (no folder chosen, or No to replacing);
// nothing to do, the target being the source folder; or an error, whose description was shown.
enum class ExportResult { Copied, Declined, SameFolder, Failed };

// Copies the base name's own files (base name: the project file name without its extension) from
// the source folder to the target folder, asking before any file there is replaced; an empty
// target asks for a folder ("Export To..."). A base name without files is error 53.
ExportResult ExportPrjFilesTo(Prompter& prompter, std::string_view sourceFolder, std::string_view prjFileName,
                              std::string_view targetFolder);

// As ExportPrjFilesTo; false only after an error.
bool ExportPrjFiles(Prompter& prompter, std::string_view sourceFolder, std::string_view prjFileName,
                    std::string_view targetFolder, std::int32_t kind);

// Copies a project file chosen anywhere, with its companions, into the workspace folder, asking
// before a file of that name there is replaced; a project whose files would not fit there is
// refused (RefuseLongPrjPath). True when copied.
bool ImportPrjFile(Prompter& prompter, std::string_view sourcePath, std::string_view targetFolder);

// Copies every file of the old project to the new base name in the target folder, extensions
// kept (Save As, Save Copy). An error shows the standard message; false then.
bool CopyAllPrjFiles(Prompter& prompter, std::string_view oldName, std::string_view sourceFolder,
                     std::string_view newName, std::string_view targetFolder);

// A project file path whose files the file system could not hold (AutoSave::CopiesDoNotFit: the
// longest of them, the autosave copies, in name or whole path) is refused with a message saying the
// longest that fits and why: true then.
bool RefuseLongPrjPath(Prompter& prompter, std::string_view path);

// A project name the workspace cannot hold is refused with a message (true then): "." and ".."
// name folders, where the project's autosave copies would be kept among the workspace's files or
// above it, and a name whose autosave copies' names would not fit a file name of the file system.
bool RefusePrjName(Prompter& prompter, std::string_view name, std::int32_t kind);

// Copies the project file of one kind to a new name of another kind in one folder (no companions):
// a path whose files would not fit is refused (RefuseLongPrjPath), an existing project is replaced after OK. 1 when
// copied, else 0.
std::int16_t CopyPrjAsType(Prompter& prompter, std::string_view srcName, std::string_view newName,
                           std::string_view folder, std::int32_t srcKind, std::int32_t newKind);

// Renames a project by kind: 0 every file of the base name but a ".BRV"; 1 the ".BRV" file alone;
// 2 the ".QRV" file and its companions but a ".KRX" or ".BRV". A new name whose files would meet
// existing ones (letter case ignored) is refused. False when done; true after a message.
bool RenamePrj(Prompter& prompter, std::string_view oldName, std::string_view folder,
               std::string_view newName, std::int32_t kind);

// The project file of the kind alone (a change of letter case alone works). False when done; true
// after a message.
bool RenamePrjFile(Prompter& prompter, std::string_view oldName, std::string_view folder, std::string_view newName,
                   std::int32_t kind);

// As kind 0 of RenamePrj, ".BRV" included.
bool RenameAllPrjFiles(Prompter& prompter, std::string_view oldName, std::string_view folder,
                       std::string_view newName);

// Deletes the project file (kinds 0 to 2) after keeping a copy in the backup folder; companion
// files stay. Errors show their description.
void DeletePrj(Prompter& prompter, std::string_view name, std::string_view folder, std::int32_t kind);

// The user's own folder in the temporary folder: "Torvale-" and the user id, made with mode 0700.
// A folder of that name that is a link, another user's, or open to others throws VB::Error 75 (a
// folder of ours open to others is closed first).
std::filesystem::path UserTempFolder();

// The folder for the copies of deleted project files: UserTempFolder.
std::filesystem::path DeletedPrjBackupFolder();

}  // namespace mWorkspace
