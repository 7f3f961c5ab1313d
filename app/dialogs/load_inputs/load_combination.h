// The inputs of the standard load combinations: wind speed, velocity pressure and ice thickness
// for the strength and the service combinations. "Done" confirms; the close box yields nothing.
#pragma once

#include "key_filter.h"

#include <cstdint>
#include <string>

class frmLoadComb {
public:
  enum Field { txtStrnWind, txtStrnVelPress, txtStrnIce, txtServWind, txtServVelPress, txtServIce };
  static constexpr int kFields = 6;

  std::string text[kFields] = {"0", "0", "0", "0", "0", "0"};
  bool isGenerate = false;
  bool Hidden = false;

  // No minus sign, at most two decimals.
  static std::int16_t KeyPress(const TextBoxState& box, std::int16_t keyAscii);
  void cmdDone_Click();
  // The close box unloads the form, so the generator finds isGenerate false.
  void Form_Unload();
};
