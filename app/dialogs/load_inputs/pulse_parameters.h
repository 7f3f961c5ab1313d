// The parameters of the guy tension-temperature pulse table, kept for the whole run of the
// program, and the "Input Parameters" dialog that asks for them.
#pragma once

#include "key_filter.h"
#include "modal_result.h"

#include <cstdint>
#include <string>

// Program-wide: the project window sets them to 0 when it loads; the inspection tables reader
// swaps the temperatures when the minimum is the larger.
extern float PulseMinTemp;
extern float PulseMaxTemp;
extern float PulseTempInc;
extern std::int32_t PulseNumVibr;

class dlgPulseInputPrm : public ModalResult {
public:
  enum Field { txtMintemp, txtMaxTemp, txtIncTemp, txtVibr };
  std::string text[4];

  // Shows the current values: the temperatures as single-precision texts, the vibrations whole.
  void Form_Load();
  // Temperatures may be negative with two decimals; the vibrations are whole and positive. Each
  // field's filter reads that field's own text and selection.
  static std::int16_t KeyPress(Field field, const TextBoxState& box, std::int16_t keyAscii);
  // Reads the fields by their leading numbers ("." decimal point, empty 0); the vibrations are
  // rounded halves to even.
  void cmdOK_Click();
};
