/*
 * Filters keys and records how the dialog ended: both endings set Hidden, only Done sets
 * isGenerate.
 */
#include "load_combination.h"

std::int16_t frmLoadComb::KeyPress(const TextBoxState& box, std::int16_t keyAscii) {
  modNumericTextBox::FilterNumericKey(box, keyAscii, false, 2);
  return keyAscii;
}

void frmLoadComb::cmdDone_Click() {
  isGenerate = true;
  Hidden = true;
}

void frmLoadComb::Form_Unload() {
  isGenerate = false;
  Hidden = true;
}
