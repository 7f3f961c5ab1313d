/*
 * Carries the four parameters between program-wide variables and the dialog's texts. Form_Load
 * fills the texts and resets Tag; cmdOK_Click parses them back and sets Tag to "1". Until OK runs,
 * typing changes only the texts, so leaving the dialog otherwise keeps the old values.
 */
#include "pulse_parameters.h"

#include "vb_rules.h"

float PulseMinTemp = 0;
float PulseMaxTemp = 0;
float PulseTempInc = 0;
std::int32_t PulseNumVibr = 0;

void dlgPulseInputPrm::Form_Load() {
  Tag = "0";
  text[txtMintemp] = VB::CStr(PulseMinTemp);
  text[txtMaxTemp] = VB::CStr(PulseMaxTemp);
  text[txtIncTemp] = VB::CStr(PulseTempInc);
  text[txtVibr] = std::to_string(PulseNumVibr);
}

std::int16_t dlgPulseInputPrm::KeyPress(Field field, const TextBoxState& box, std::int16_t keyAscii) {
  if (field == txtVibr)
    modNumericTextBox::FilterNumericKey(box, keyAscii, false, 0);
  else
    modNumericTextBox::FilterNumericKey(box, keyAscii, true, 2);
  return keyAscii;
}

void dlgPulseInputPrm::cmdOK_Click() {
  PulseMinTemp = VB::CSng(VB::Val(text[txtMintemp]));
  PulseMaxTemp = VB::CSng(VB::Val(text[txtMaxTemp]));
  PulseTempInc = VB::CSng(VB::Val(text[txtIncTemp]));
  PulseNumVibr = VB::CLng(VB::Val(text[txtVibr]));
  Tag = "1";
  Hidden = true;
}
