// "Repeat Guy": how many copies of the active guy row to add and by how much the guy azimuth and
// the attachment azimuth grow from copy to copy.
#pragma once

#include "modal_result.h"
#include "prompter.h"

#include <cstdint>
#include <string>

class dlgRepGuy : public ModalResult {
public:
  enum Box { txtCount, txtGuyAzi, txtAttAzi };
  static constexpr std::int32_t kLeft = 2760, kTop = 3750, kWidth = 4815, kHeight = 1575;

  explicit dlgRepGuy(Prompter& prompter) : prompter_(prompter) {}

  // The boxes' texts; at most 2, 3 and 3 characters.
  std::string text[3];
  static std::size_t MaxLength(Box box) { return box == txtCount ? 2 : 3; }
  bool OKButtonEnabled = true;
  // The box the dialog gave the focus to, with its text selected, after a refused OK.
  int FocusedBox = -1;

  // Backspace and the digits pass, from the main row or the keypad; any other key becomes 0
  // (refused with a beep).
  static std::int16_t KeyPress(std::int16_t keyAscii);
  // A box's text changed: OK is enabled exactly when no box is empty.
  void Change(Box box, const std::string& newText);
  // An azimuth increment above 360 keeps the dialog open with its message.
  void OKButton_Click();
  void CancelButton_Click() { Hidden = true; }

  // What the caller reads on result 1: the boxes' numeric values rounded to whole numbers.
  std::int16_t Count() const;
  std::int16_t GuyAziIncrement() const;
  std::int16_t AttAziIncrement() const;

private:
  Prompter& prompter_;
};
