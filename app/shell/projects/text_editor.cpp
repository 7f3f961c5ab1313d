#include "text_editor.h"

#include "view_in_editor.h"

#include <cstdlib>

std::string DefaultTextEditor() {
  if (!Print::FindProgram("xdg-open").empty()) return "xdg-open";
  for (const char* variable : {"VISUAL", "EDITOR"})
    if (const char* value = std::getenv(variable); value && !Print::FindProgram(value).empty()) return value;
  for (const char* editor : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad"})
    if (!Print::FindProgram(editor).empty()) return editor;
  return "xdg-open";
}

bool OpenInTextEditor(Prompter& prompter, std::string_view TextEditorPath, const std::string& path) {
  // The reports' opener serves here too; the setting itself stays as the user left it.
  std::string setting(TextEditorPath);
  return Print::ViewFileInEditor(path, setting, prompter);
}
