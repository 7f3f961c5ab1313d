/*
 * Edits a copy of the caller's string and writes it back through a reference in Form_Unload. The
 * caller must keep that string alive until then; without an earlier cmdOK_Click nothing is stored.
 */
#include "text_editor_choice.h"

#include "vb_rules.h"

dlgEditor::dlgEditor(std::string& TextEditorPath, Prompter& prompter)
    : txtFileName(VB::Trim(TextEditorPath)), TextEditorPath_(TextEditorPath), prompter_(prompter) {}

void dlgEditor::cmdBrowse_Click() {
  const std::optional<std::string> file = prompter_.openFile("Open", "");
  if (file && !file->empty()) txtFileName = *file;
}

void dlgEditor::cmdOK_Click() { Tag = "1"; }

void dlgEditor::cmdCancel_Click() { Tag = "0"; }

void dlgEditor::Form_Unload() {
  if (VB::Val(Tag) == 1) TextEditorPath_ = VB::Trim(txtFileName);
}
