#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompter, RecordsPromptsAndAnswersInOrder) {
  ScriptedPrompter p;
  p.answerQuestion(PromptAnswer::No);
  p.answerText("typed");
  p.answerText(std::nullopt);
  Prompter& prompter = p;
  prompter.tell("Done.", "Info", PromptIcon::Information);
  EXPECT_EQ(prompter.ask("Save?", PromptButtons::YesNo, PromptIcon::Question, "Confirmation"),
            PromptAnswer::No);
  EXPECT_EQ(prompter.input("Name:", "", "x"), "typed");
  EXPECT_EQ(prompter.openFile("Open", "All (*.*)|*.*", "/tmp"), std::nullopt);
  EXPECT_EQ(p.unusedAnswers(), 0u);

  ASSERT_EQ(p.prompts().size(), 4u);
  EXPECT_EQ(p.texts(), (std::vector<std::string>{"Done.", "Save?", "Name:", "Open"}));
  EXPECT_EQ(p.prompts()[0].icon, PromptIcon::Information);
  EXPECT_EQ(p.prompts()[1].buttons, PromptButtons::YesNo);
  EXPECT_EQ(p.prompts()[1].title, "Confirmation");
  EXPECT_EQ(p.prompts()[2].defaultText, "x");
  EXPECT_EQ(p.prompts()[3].filter, "All (*.*)|*.*");
  EXPECT_EQ(p.prompts()[3].initialFolder, "/tmp");
}

TEST(ScriptedPrompter, AnUnscriptedQuestionFails) {
  ScriptedPrompter p;
  Prompter& prompter = p;
  EXPECT_THROW(prompter.ask("Sure?", PromptButtons::YesNo, PromptIcon::Question),
               std::logic_error);
  EXPECT_THROW(prompter.pickFolder("Folder"), std::logic_error);
  EXPECT_EQ(p.prompts().size(), 2u);
}

}  // namespace
