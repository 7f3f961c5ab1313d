// dlgEditor: the choice of the text editor program that reports are opened in. The dialog shows
// the setting, lets the user type or browse for another program, and stores the trimmed text on
// OK only; the name is not tested here (a missing program is replaced at its next use).
#pragma once

#include "prompter.h"

#include <string>

class dlgEditor {
public:
  // The load: the box shows the setting trimmed, all of it selected; the result mark is "0".
  dlgEditor(std::string& TextEditorPath, Prompter& prompter);

  std::string txtFileName;
  std::string Tag = "0";

  // "Browse...": the Open dialog without a filter; a chosen file replaces the box's text.
  void cmdBrowse_Click();
  // "OK" marks "1"; "Cancel", Esc and the close box leave "0". The window then closes.
  void cmdOK_Click();
  void cmdCancel_Click();
  // The unload: only a mark of "1" stores the box's text, trimmed, as the setting.
  void Form_Unload();

private:
  std::string& TextEditorPath_;
  Prompter& prompter_;
};
