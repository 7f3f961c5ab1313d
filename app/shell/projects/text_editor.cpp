#include "text_editor.h"

#include "path_helpers.h"
#include "process.h"
#include "vb_rules.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// True when the setting names a program that can be started: a path to an executable file, or a
// bare name found so on the search path.
bool ProgramExists(const std::string& program) {
  const auto runnable = [](const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
  };
  if (program.find('/') != std::string::npos) return runnable(program);
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    if (!dir.empty() && runnable(std::filesystem::path(dir) / program)) return true;
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return false;
}

}  // namespace

bool OpenInTextEditor(Prompter& prompter, std::string_view TextEditorPath, const std::string& path) {
  if (!General::FileExists(path)) {
    prompter.tell("File Not Found", {}, PromptIcon::Exclamation);
    return false;
  }
  // A setting that names no program here (the Windows default "notepad.exe" among them) falls back
  // to the desktop's application for the file.
  const std::string editor = VB::Trim(TextEditorPath);
  const bool started = !editor.empty() && ProgramExists(editor) ? platform::StartDetached(editor, {path})
                                                                 : platform::OpenWithDesktop(path);
  if (!started)
    prompter.tell("Editor not found or can't be executed. Please use \"Tool\" menu to choose another editor.",
                  {}, PromptIcon::Critical);
  return started;
}
