#include "text_editor.h"

#include "view_in_editor.h"

bool OpenInTextEditor(Prompter& prompter, std::string_view TextEditorPath, const std::string& path) {
  // The reports' opener serves here too; the setting itself stays as the user left it.
  std::string setting(TextEditorPath);
  return Print::ViewFileInEditor(path, setting, prompter);
}
