/*
 * Passes each message to one sink shared by the whole program; ShowError builds the standard text
 * from an exception and sends it the same way.
 */
#include "report_messages.h"

#include <cstdio>
#include <utility>

namespace {

void writeToStderr(const ReportMessage& message) {
  std::fprintf(stderr, "%s\n", message.text.c_str());
}

// Set up on the first call, so stderr is already in place for a message that comes before
// SetMessageSink.
MessageSink& currentSink() {
  static MessageSink sink = writeToStderr;
  return sink;
}

}  // namespace

namespace modCommon {

void SetMessageSink(MessageSink sink) {
  currentSink() = sink ? std::move(sink) : MessageSink(writeToStderr);
}

void ShowMessage(std::string text, std::string title, MessageIcon icon) {
  currentSink()(ReportMessage{std::move(text), std::move(title), icon});
}

void ShowError(const std::exception& error, std::string_view procedure, CodeUnit unit,
               std::string_view unitName) {
  ShowMessage(StandardErrorText(ErrorOf(error), procedure, unit, unitName));
}

}  // namespace modCommon
