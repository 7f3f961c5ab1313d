// The prompter of the build's tools: what a module tells goes to the error stream, questions are
// cancelled.
#pragma once

#include "prompter.h"

#include <iostream>

class StreamPrompter : public Prompter {
public:
  void tell(std::string_view text, std::string_view, PromptIcon) override { std::cerr << text << '\n'; }
  PromptAnswer ask(std::string_view text, PromptButtons, PromptIcon, std::string_view) override {
    std::cerr << text << '\n';
    return PromptAnswer::Cancel;
  }
  std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<std::string> openFile(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<std::string> saveFile(std::string_view, std::string_view, std::string_view,
                                      std::string_view) override {
    return {};
  }
  std::optional<std::string> pickFolder(std::string_view, std::string_view) override { return {}; }
};
