// A clipboard that holds its text for the test to read and set.
#pragma once

#include "clipboard.h"

#include <string>
#include <string_view>

struct HeldClipboard : Clipboard {
  std::string text;
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = t; }
};
