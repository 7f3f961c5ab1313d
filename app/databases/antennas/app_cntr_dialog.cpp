/*
 * Fills and labels the three distance boxes and filters their keys, leaving the reading of the
 * numbers to the caller.
 */
#include "app_cntr_dialog.h"

namespace {
constexpr std::int16_t kDistanceDecimals = 3;
}  // namespace

// Each box starts at "0", so a distance left untouched reads as no offset.
void dlgAppCntr::Form_Load() { txtVert = txtHorNrth = txtHorEst = "0"; }

void dlgAppCntr::Form_Activate() { lblunit.fill(unit == "M" ? "(m)" : "(ft)"); }

void dlgAppCntr::txtVert_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const {
  modNumericTextBox::FilterNumericKey(box, KeyAscii, false, kDistanceDecimals);
}

void dlgAppCntr::txtHorNrth_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const {
  modNumericTextBox::FilterNumericKey(box, KeyAscii, true, kDistanceDecimals);
}

// East takes the north box's rule, minus sign included.
void dlgAppCntr::txtHorEst_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const {
  txtHorNrth_KeyPress(box, KeyAscii);
}
