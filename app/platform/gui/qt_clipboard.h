// The desktop's clipboard through Qt: the program's code-page text goes out and comes in as
// Unicode, through the one conversion every text that reaches Qt takes.
#pragma once

#include "clipboard.h"

class QtClipboard : public Clipboard {
public:
  std::string Text() const override;
  void SetText(std::string_view text) override;
};
