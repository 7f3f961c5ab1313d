// The result convention of the small modal dialogs: the window's Tag holds "0" (or "-1") from the
// load on and "1" once the user confirmed; OK and Cancel hide the window so that the caller can
// read its controls; the caller acts only when Tag reads as 1.
#pragma once

#include "vb_rules.h"

#include <string>

struct ModalResult {
  std::string Tag = "0";
  bool Hidden = false;
  bool Confirmed() const { return VB::Val(Tag) == 1; }
};
