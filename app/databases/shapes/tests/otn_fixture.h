// A drawing information editor over a workspace folder of its own, with a clipboard of the test.
#pragma once

#include "held_clipboard.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "otn_editor.h"
#include "scripted_prompter.h"

#include <string>

namespace otn_test {

struct OtnEditor {
  ladrix_test::TempDir workspace;
  ScriptedPrompter prompter;
  HeldClipboard clipboard;
  frmOTN form{prompter, clipboard, platform::FromPath(workspace.path())};

  explicit OtnEditor(std::string name = "Mast 1", std::string units = "I") {
    form.Form_Load();
    form.prjName = std::move(name);
    form.prjUnits = std::move(units);
  }
  std::string file() const { return workspace.file(form.prjName + ".OTN"); }
  std::string bytes() const { return ladrix_test::readFile(file()); }
  void write(const std::string& text) const { workspace.write(form.prjName + ".OTN", text); }
};

}  // namespace otn_test
