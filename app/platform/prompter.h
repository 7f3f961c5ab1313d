// How the program's logic talks to the user: messages, questions, text input and the file and
// folder pickers. The program wires a Qt implementation; tests use ScriptedPrompter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class PromptIcon { None, Critical, Question, Exclamation, Information };

enum class PromptButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

enum class PromptAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// A file filter is written as pairs of a description and its patterns, all joined by "|":
// "Project files (*.KRX)|*.KRX|All files (*.*)|*.*".
class Prompter {
public:
  virtual ~Prompter() = default;

  // A message with an OK button; an empty title stands for the application title.
  virtual void tell(std::string_view text, std::string_view title = {},
                    PromptIcon icon = PromptIcon::None) = 0;
  // A question; the answer is the button the user pressed (Cancel when the box was closed).
  virtual PromptAnswer ask(std::string_view text, PromptButtons buttons, PromptIcon icon,
                           std::string_view title = {}) = 0;
  // A line of text; nothing when the user cancelled.
  virtual std::optional<std::string> input(std::string_view prompt, std::string_view title = {},
                                           std::string_view defaultText = {}) = 0;
  // A file to open or to save to, or a folder; nothing when the user cancelled.
  virtual std::optional<std::string> openFile(std::string_view title, std::string_view filter,
                                              std::string_view initialFolder = {}) = 0;
  virtual std::optional<std::string> saveFile(std::string_view title, std::string_view filter,
                                              std::string_view initialFolder = {},
                                              std::string_view defaultName = {}) = 0;
  virtual std::optional<std::string> pickFolder(std::string_view title,
                                                std::string_view initialFolder = {}) = 0;
};
