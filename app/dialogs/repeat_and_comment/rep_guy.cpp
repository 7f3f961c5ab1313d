/*
 * Holds the three box texts as typed and turns them into numbers only when OK is judged or the
 * caller reads the results.
 */
#include "rep_guy.h"

std::int16_t dlgRepGuy::KeyPress(std::int16_t keyAscii) {
  if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9')) return keyAscii;
  return 0;
}

void dlgRepGuy::Change(Box box, const std::string& newText) {
  text[box] = newText;
  OKButtonEnabled = !text[txtCount].empty() && !text[txtGuyAzi].empty() && !text[txtAttAzi].empty();
}

void dlgRepGuy::OKButton_Click() {
  // 360 itself is accepted and 361 refused; returning before Tag and Hidden are set keeps the
  // dialog open.
  if (VB::Val(text[txtGuyAzi]) > 360 || VB::Val(text[txtAttAzi]) > 360) {
    prompter_.tell("Export Failed.", {}, PromptIcon::Critical);
    FocusedBox = txtGuyAzi;
    return;
  }
  Tag.assign(1, '1');  // a literal assignment trips a false -Wrestrict in GCC 12
  Hidden = true;
}

std::int16_t dlgRepGuy::Count() const { return VB::CInt(VB::Val(text[txtCount])); }
std::int16_t dlgRepGuy::GuyAziIncrement() const { return VB::CInt(VB::Val(text[txtGuyAzi])); }
std::int16_t dlgRepGuy::AttAziIncrement() const { return VB::CInt(VB::Val(text[txtAttAzi])); }
