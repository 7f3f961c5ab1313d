/*
 * Calls ScriptedPrompter through its Prompter base, as code that asks the user does, and reads
 * back what it recorded. Answers are queued by answerQuestion and answerText; a question takes the
 * next one, while tell needs none. A question with no answer queued throws std::logic_error, so a
 * forgotten answer cannot pass unseen.
 */
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompter, RecordsPromptsAndAnswersInOrder) {
  ScriptedPrompter p;
  p.answerQuestion(PromptAnswer::No);
  p.answerText("typed");
  // Typed texts and chosen files draw on the same queue: input takes "typed", then openFile takes
  // nullopt, which is a cancelled dialog.
  p.answerText(std::nullopt);
  Prompter& prompter = p;
  prompter.tell("Done.", "Info", PromptIcon::Information);
  EXPECT_EQ(prompter.ask("Save?", PromptButtons::YesNo, PromptIcon::Question, "Confirmation"),
            PromptAnswer::No);
  EXPECT_EQ(prompter.input("Name:", "", "x"), "typed");
  EXPECT_EQ(prompter.openFile("Open", "All (*.*)|*.*", "/tmp"), std::nullopt);
  EXPECT_EQ(p.unusedAnswers(), 0u);

  // Four prompts for three answers, as tell is recorded too.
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
  // Both prompts were recorded before they threw.
  EXPECT_EQ(p.prompts().size(), 2u);
}

}  // namespace

namespace {

// The hook sees each prompt as recorded, before its answer is taken, and may answer it there.
TEST(ScriptedPrompter, TheHookSeesEachPromptAndMayAnswerIt) {
  ScriptedPrompter p;
  std::vector<std::pair<ScriptedPrompter::Kind, std::string>> seen;
  p.onPrompt = [&](const ScriptedPrompter::Prompt& prompt) {
    seen.emplace_back(prompt.kind, prompt.text);
    // No answer is queued for Tell: it would be left over and make unusedAnswers differ from 0.
    if (prompt.kind == ScriptedPrompter::Kind::Ask) p.answerQuestion(PromptAnswer::Retry);
    if (prompt.kind == ScriptedPrompter::Kind::SaveFile) p.answerText(std::nullopt);
  };
  Prompter& prompter = p;
  prompter.tell("Invalid Number");
  EXPECT_EQ(prompter.ask("Again?", PromptButtons::RetryCancel, PromptIcon::Question), PromptAnswer::Retry);
  EXPECT_EQ(prompter.saveFile("Save As", "All (*.*)|*.*"), std::nullopt);
  EXPECT_EQ(seen, (std::vector<std::pair<ScriptedPrompter::Kind, std::string>>{
                      {ScriptedPrompter::Kind::Tell, "Invalid Number"},
                      {ScriptedPrompter::Kind::Ask, "Again?"},
                      {ScriptedPrompter::Kind::SaveFile, "Save As"}}));
  EXPECT_EQ(p.unusedAnswers(), 0u);
}

}  // namespace
