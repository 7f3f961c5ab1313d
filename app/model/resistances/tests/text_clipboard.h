// A clipboard that keeps its text for the test to read.
#pragma once

#include "clipboard.h"

#include <string>

struct TextClipboard : Clipboard {
  std::string text;
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = t; }
};
