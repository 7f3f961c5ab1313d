/*
 * Records each prompt in prompts_, runs the onPrompt hook on the record, and then takes the
 * scripted answer from the front of a queue. Questions draw on answers_; input boxes and pickers
 * share texts_ through nextText; tell stops after the hook because it returns nothing. Answers are
 * used up in the order they were queued, so a test must script them in the order the prompts will
 * come.
 */
#include "scripted_prompter.h"

#include <stdexcept>

namespace {

// Copies the views into strings, so a record outlives the caller's text. Fields not set here keep
// the defaults of the struct.
ScriptedPrompter::Prompt promptOf(ScriptedPrompter::Kind kind, std::string_view text,
                                  std::string_view title = {}) {
  ScriptedPrompter::Prompt p;
  p.kind = kind;
  p.text = text;
  p.title = title;
  return p;
}

}  // namespace

std::vector<std::string> ScriptedPrompter::texts() const {
  std::vector<std::string> out;
  for (const auto& p : prompts_) out.push_back(p.text);
  return out;
}

void ScriptedPrompter::tell(std::string_view text, std::string_view title, PromptIcon icon) {
  prompts_.push_back(promptOf(Kind::Tell, text, title));
  prompts_.back().icon = icon;
  if (onPrompt) onPrompt(prompts_.back());
}

PromptAnswer ScriptedPrompter::ask(std::string_view text, PromptButtons buttons, PromptIcon icon,
                                   std::string_view title) {
  prompts_.push_back(promptOf(Kind::Ask, text, title));
  prompts_.back().icon = icon;
  prompts_.back().buttons = buttons;
  if (onPrompt) onPrompt(prompts_.back());
  // The question is already in prompts_ at this point, so a test that catches the error can still
  // see what was asked.
  if (answers_.empty()) throw std::logic_error("unscripted question: " + std::string(text));
  const PromptAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPrompter::nextText(Prompt prompt) {
  prompts_.push_back(std::move(prompt));
  if (onPrompt) onPrompt(prompts_.back());
  // The parameter was moved from above, so the message takes its text from the record.
  if (texts_.empty()) throw std::logic_error("unscripted prompt: " + prompts_.back().text);
  // A queued nullopt is a scripted cancel and is returned like any text; only a queue with no
  // entry at all throws.
  auto text = std::move(texts_.front());
  texts_.pop_front();
  return text;
}

std::optional<std::string> ScriptedPrompter::input(std::string_view prompt, std::string_view title,
                                                   std::string_view defaultText) {
  Prompt p = promptOf(Kind::Input, prompt, title);
  p.defaultText = defaultText;
  return nextText(std::move(p));
}

std::optional<std::string> ScriptedPrompter::openFile(std::string_view title,
                                                      std::string_view filter,
                                                      std::string_view initialFolder) {
  // A picker has no message of its own, so its title is stored as the text, which is what texts()
  // lists.
  Prompt p = promptOf(Kind::OpenFile, title);
  p.filter = filter;
  p.initialFolder = initialFolder;
  return nextText(std::move(p));
}

std::optional<std::string> ScriptedPrompter::saveFile(std::string_view title,
                                                      std::string_view filter,
                                                      std::string_view initialFolder,
                                                      std::string_view defaultName) {
  Prompt p = promptOf(Kind::SaveFile, title);
  p.filter = filter;
  p.initialFolder = initialFolder;
  p.defaultText = defaultName;
  return nextText(std::move(p));
}

std::optional<std::string> ScriptedPrompter::pickFolder(std::string_view title,
                                                        std::string_view initialFolder) {
  Prompt p = promptOf(Kind::PickFolder, title);
  p.initialFolder = initialFolder;
  return nextText(std::move(p));
}
