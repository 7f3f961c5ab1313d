/*
 * Finds a text editor and starts it on a file. ViewFileInEditor checks the file, resolves the
 * setting through FindProgram, replaces a setting that resolves to nothing by DefaultTextEditor's
 * choice, and resolves again before starting. The caller's setting is changed in place, so the
 * replacement is still there at the next call.
 */
#include "view_in_editor.h"

#include "file_test.h"
#include "path_helpers.h"
#include "process.h"
#include "prompter.h"
#include "vb_rules.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace Print {

namespace {

// Directories can carry the execute bit too, so the file type is checked first. The error_code
// overload makes an unreadable path count as false instead of throwing.
bool executable(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindProgram(const std::string& setting) {
  const std::string name = VB::Trim(setting);
  if (name.empty()) return {};
  // A slash makes the setting a path, and PATH is not searched for it.
  if (name.find('/') != std::string::npos) return executable(platform::ToPath(name)) ? name : std::string();
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    const auto candidate = std::filesystem::path(dir) / platform::ToPath(name);
    if (executable(candidate)) return platform::FromPath(candidate);
  }
  return {};
}

std::string DefaultTextEditor() {
  // The bare name is returned, not the path found, so the setting is looked up on PATH again at
  // each use.
  if (!FindProgram("xdg-open").empty()) return "xdg-open";
  // The variables name the editor as the file system spells it.
  for (const char* variable : {"VISUAL", "EDITOR"})
    if (const auto value = platform::FromSystemText(std::getenv(variable)); value && !FindProgram(*value).empty())
      return *value;
  for (const char* editor : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad"})
    if (!FindProgram(editor).empty()) return editor;
  return "xdg-open";
}

bool ViewFileInEditor(const std::string& path, std::string& TextEditorPath, Prompter& prompter) {
  if (!General::FileExists(path)) {
    prompter.tell("File Not Found", {}, PromptIcon::Exclamation);
    return false;
  }
  if (FindProgram(TextEditorPath).empty()) TextEditorPath = DefaultTextEditor();
  // The default can itself name no program, as "xdg-open" does when nothing was found; program is
  // then empty and the desktop is asked instead.
  const std::string program = FindProgram(TextEditorPath);
  const bool started = program.empty() ? platform::OpenWithDesktop(path) : platform::StartDetached(program, {path});
  if (!started)
    prompter.tell("Editor not found or can't be executed. Please use \"Tools\" menu to choose another editor.",
                  {}, PromptIcon::Critical);
  return started;
}

}  // namespace Print
