// The library's message boxes. They go to a sink that the caller sets, so that the program shows
// them in its own windows and tests can read them; without one they are written to stderr.
#pragma once

#include "standard_error.h"

#include <functional>
#include <string>
#include <string_view>

enum class MessageIcon { None, Critical };

struct ReportMessage {
  std::string text;
  std::string title;  // empty: the caller's own title
  MessageIcon icon = MessageIcon::None;
};

using MessageSink = std::function<void(const ReportMessage&)>;

namespace modCommon {

// An empty sink brings back the stderr default.
void SetMessageSink(MessageSink sink);

// One message with an OK button.
void ShowMessage(std::string text, std::string title = {}, MessageIcon icon = MessageIcon::None);

// The standard message of a procedure that traps its errors, "Error 9 (Subscript out of range)
// in procedure RedimPreserve of Module modCommon".
void ShowError(const std::exception& error, std::string_view procedure, CodeUnit unit,
               std::string_view unitName);

}  // namespace modCommon
