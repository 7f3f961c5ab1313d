// The small dialog in which a paste of appurtenance rows asks for the distances from the rows'
// reference point to the appurtenance's centre point: vertical, north and east, in the editor's
// length unit.
#pragma once

#include "key_filter.h"

#include <array>
#include <cstdint>
#include <string>

class dlgAppCntr {
public:
  std::string unit;  // "M" labels the boxes in metres, anything else in feet
  std::string txtVert, txtHorNrth, txtHorEst;
  std::array<std::string, 3> lblunit;  // vertical, north, east
  bool hidden = false;                 // "Apply" hid it: the caller reads the boxes

  void Form_Load();
  void Form_Activate();
  void btnOK_Click() { hidden = true; }
  // The vertical distance takes no minus sign; north and east do.
  void txtVert_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const;
  void txtHorNrth_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const;
  void txtHorEst_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const;
};
