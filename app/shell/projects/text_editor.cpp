#include "text_editor.h"

#include "path_helpers.h"
#include "process.h"
#include "vb_rules.h"

#include <filesystem>

bool OpenInTextEditor(Prompter& prompter, std::string_view TextEditorPath, const std::string& path) {
  if (!General::FileExists(path)) {
    prompter.tell("File Not Found", {}, PromptIcon::Exclamation);
    return false;
  }
  const std::string editor = VB::Trim(TextEditorPath);
  // A setting that names a file path that is not there falls back to the desktop's choice; a bare
  // name is looked up on the search path when it is started.
  std::error_code ec;
  const bool named = !editor.empty() &&
                     (editor.find('/') == std::string::npos || std::filesystem::is_regular_file(editor, ec));
  const bool started = named ? platform::StartDetached(editor, {path}) : platform::OpenWithDesktop(path);
  if (!started)
    prompter.tell("Editor not found or can't be executed. Please use \"Tool\" menu to choose another editor.",
                  {}, PromptIcon::Critical);
  return started;
}
