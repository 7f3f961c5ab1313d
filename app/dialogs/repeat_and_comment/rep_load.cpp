/*
 * Builds the load case list, keeps OK in step with the two number texts, and on OK either refuses
 * the increment or marks the dialog confirmed and hidden.
 */
#include "rep_load.h"

#include "key_filter_ascii.h"
#include "text_helpers.h"

const std::string dlgRepLoad::kLabel4 =
    "(For Example:                       \"Bare-100 mph from azimuth 180\")";

void dlgRepLoad::Form_Load() {
  cbLCs.clear();
  for (std::int16_t n = 1; n <= NumOfLCs; ++n) cbLCs.push_back(General::GetColumnLetters(n));
  // Load cases count from 1 and the list from 0: case 3 selects index 2, and LoadCase adds the 1
  // back.
  ListIndex = CurLC - 1;
  Tag = "0";
  updateOK();
}

std::int16_t dlgRepLoad::txtInc_KeyPress(std::int16_t keyAscii) {
  General::FilterKeyAscii(keyAscii, 2);
  return keyAscii;
}

std::int16_t dlgRepLoad::txtTimes_KeyPress(std::int16_t keyAscii) {
  General::FilterKeyAscii(keyAscii, 3);
  return keyAscii;
}

void dlgRepLoad::txtInc_Change(const std::string& text) {
  txtInc = text;
  updateOK();
}

void dlgRepLoad::txtTimes_Change(const std::string& text) {
  txtTimes = text;
  updateOK();
}

void dlgRepLoad::updateOK() { OKButtonEnabled = !txtInc.empty() && !txtTimes.empty(); }

void dlgRepLoad::OKButton_Click() {
  // 359 passes and 360 does not.
  if (VB::Val(txtInc) >= 360) {
    prompter_.tell("Wind Azimuth Increment can not be bigger than 360", {}, PromptIcon::Critical);
    return;
  }
  Tag = "1";
  Hidden = true;
}
