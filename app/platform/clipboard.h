// The system clipboard as plain text. The Qt program gives the desktop's clipboard; tests give
// their own, so the edit commands run without a display.
#pragma once

#include <string>
#include <string_view>

class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual std::string Text() const = 0;
  // Empties the clipboard and gives it the text.
  virtual void SetText(std::string_view text) = 0;
};
