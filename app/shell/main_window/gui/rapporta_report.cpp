#include "rapporta_report.h"

#include "prompter.h"

RapportaReport::RapportaReport(Prompter& prompter, std::function<void(const std::string&)> opener) {
  clsRapporta::SetMessageSink([&prompter](const std::string& text, bool critical) {
    prompter.tell(text, {}, critical ? PromptIcon::Critical : PromptIcon::Exclamation);
  });
  report_.SetOpener(std::move(opener));
}

// The prompter is not held past the report that shows its messages.
RapportaReport::~RapportaReport() { clsRapporta::SetMessageSink(nullptr); }
