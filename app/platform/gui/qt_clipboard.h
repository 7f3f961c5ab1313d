// The desktop's clipboard through Qt; the text travels as UTF-8.
#pragma once

#include "clipboard.h"

class QtClipboard : public Clipboard {
public:
  std::string Text() const override;
  void SetText(std::string_view text) override;
};
