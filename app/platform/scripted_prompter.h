// A Prompter for tests: records every prompt and answers from a script given beforehand.
#pragma once

#include "prompter.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedPrompter : public Prompter {
public:
  enum class Kind { Tell, Ask, Input, OpenFile, SaveFile, PickFolder };

  // What was asked, as the caller passed it.
  struct Prompt {
    Kind kind = Kind::Tell;
    std::string text;  // message, prompt or picker title
    std::string title;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    std::string filter;         // pickers
    std::string initialFolder;  // pickers
    std::string defaultText;    // input default, save picker default name
  };

  // Queues the answers of later questions (ask) and of later inputs and pickers (text; nothing
  // for a cancel). A prompt that finds its queue empty fails the test with std::logic_error.
  void answerQuestion(PromptAnswer answer) { answers_.push_back(answer); }
  void answerText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }

  // Run for each prompt once it is recorded, before its answer is taken: a test can queue the
  // answer there, or put a real message box on screen to see what its focus and its nested
  // events do to the window behind it.
  std::function<void(const Prompt&)> onPrompt;

  const std::vector<Prompt>& prompts() const { return prompts_; }
  // The texts of every prompt, in order.
  std::vector<std::string> texts() const;
  // Answers queued and not yet used.
  size_t unusedAnswers() const { return answers_.size() + texts_.size(); }

  void tell(std::string_view text, std::string_view title, PromptIcon icon) override;
  PromptAnswer ask(std::string_view text, PromptButtons buttons, PromptIcon icon,
                   std::string_view title) override;
  std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                   std::string_view defaultText) override;
  std::optional<std::string> openFile(std::string_view title, std::string_view filter,
                                      std::string_view initialFolder) override;
  std::optional<std::string> saveFile(std::string_view title, std::string_view filter,
                                      std::string_view initialFolder,
                                      std::string_view defaultName) override;
  std::optional<std::string> pickFolder(std::string_view title,
                                        std::string_view initialFolder) override;

private:
  std::optional<std::string> nextText(Prompt prompt);

  std::vector<Prompt> prompts_;
  std::deque<PromptAnswer> answers_;
  std::deque<std::optional<std::string>> texts_;
};
