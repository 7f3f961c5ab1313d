// File-name and path helpers, file tests, copying and deleting. Path texts may use either
// separator; folders and files are reached through the platform layer.
#pragma once

#include "file_test.h"
#include "prompter.h"

#include <string>
#include <string_view>

namespace CommonFunctions {

// The trimmed name before its last dot (a dot in the last place is not looked at); empty when it
// has no such dot or its only dot is its first character.
std::string RemoveExtension(std::string_view name);

// The text after the last separator (all of it when there is none); the two are one operation.
std::string GetFileName(std::string_view path);
std::string GetFileNameFromPath(std::string_view path);

// The text up to and including the last separator; empty when there is none.
std::string GetFolderPath(std::string_view path);

// The file name without its extension; a name without a dot is error 5.
std::string GetFileTitle(std::string_view path);

// Copies a file; false when it could not be copied.
bool CopyBinaryFile(std::string_view source, std::string_view destination);

// The user's temporary folder with a trailing separator.
std::string GetTempFolder();

}  // namespace CommonFunctions

namespace General {

// Appends the extension unless the upper-cased name already contains it (callers pass upper-case
// extensions such as ".PLM").
void AddFileExtension(std::string& name, std::string_view extension);

// True when the folder holds a file named after the base name, with any extension or none; also
// true when the folder exists but cannot be read, so that the name is never taken as free.
bool AnyFileWithBaseName(std::string_view baseName, std::string_view folder);

// The folder's file names, largest first by character code, each followed by ";"; ";" for a
// missing or empty folder.
std::string GetFolderFileList(std::string_view folder);

// Hands a document, folder or address to the desktop to be opened with its default action.
void OpenWithShell(std::string_view target);

}  // namespace General

namespace FileFunctions {

// The full path of the file (name compared case-insensitively) in one of the folder's direct
// subfolders; when several hold it, the last subfolder in name order wins. Empty when none; a
// folder that cannot be read shows the standard error message and gives an empty text.
std::string LocateFileInFolder(Prompter& prompter, std::string_view folder,
                               std::string_view fileName);

// Deletes the folder with its contents (a trailing separator is ignored). True when it existed
// and is gone. The root, the home folder and the folders above it, and paths through symbolic
// links are refused.
bool DeleteFolder(std::string_view folder);

}  // namespace FileFunctions
