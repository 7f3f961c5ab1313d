#include "standard_dialog.h"

void dlgStandard::Form_Load() {
  Tag = "-1";
  for (OptionState& option : opStandard) option = {};
  opStandard[7].Value = true;  // TIA-222-H
}

void dlgStandard::OKButton_Click() {
  Tag = "1";
  Visible = false;
}

void dlgStandard::CancelButton_Click() {
  Tag = "0";
  Visible = false;
}

bool dlgStandard::Form_KeyDown(int KeyCode) {
  if (KeyCode != 27) return false;
  CancelButton_Click();
  return true;
}

void dlgStandard::Select(int index) {
  for (int i = 1; i < int(opStandard.size()); ++i) opStandard[i].Value = i == index;
}

int dlgStandard::Selected() const {
  for (int i = 1; i < int(opStandard.size()); ++i)
    if (opStandard[i].Value) return i;
  return 0;
}

std::optional<std::string> StandardCodeOfOption(int index) {
  if (index < 1 || index >= int(dlgStandard::Options.size())) return std::nullopt;
  return dlgStandard::Options[index].Code;
}

int OptionOfStandardCode(std::string_view code) {
  for (int i = 1; i < int(dlgStandard::Options.size()); ++i)
    if (code == dlgStandard::Options[i].Code) return i;
  return 0;
}
