#include "comment.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {

struct WordList : Speller {
  std::set<std::string> words{"the", "guy", "is", "new", "tower", "antenna", "at"};
  bool Spell(std::string_view w) const override {
    std::string lower(w);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return words.count(lower) > 0;
  }
  std::vector<std::string> Suggest(std::string_view w) const override {
    return {w == "antena" ? "antenna" : "tower"};
  }
};

struct ScriptedSpelling : SpellingPrompt {
  std::deque<SpellingAnswer> answers;
  std::vector<std::string> asked;  // each word with the text from it on
  SpellingAnswer Ask(const std::string& text, std::size_t at, const std::string& word,
                     const std::vector<std::string>&) override {
    asked.push_back(word);
    from.push_back(text.substr(at));
    SpellingAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<std::string> from;
};

TEST(Comment, StartsWithMinusOneAndConfirmsOrCancels) {
  ScriptedPrompter prompter;
  dlgComment ok(prompter, nullptr, nullptr);
  EXPECT_EQ(ok.Tag, "-1");
  EXPECT_FALSE(ok.cmdSpellCheckEnabled());
  EXPECT_TRUE(ok.Form_KeyPress(dlgComment::kEnter));
  EXPECT_TRUE(ok.Confirmed());
  EXPECT_TRUE(ok.Hidden);
  dlgComment esc(prompter, nullptr, nullptr);
  EXPECT_TRUE(esc.Form_KeyPress(dlgComment::kEscape));
  EXPECT_EQ(esc.Tag, "0");
  dlgComment closed(prompter, nullptr, nullptr);
  closed.Form_Unload();
  EXPECT_EQ(closed.Tag, "0");
  EXPECT_FALSE(closed.Confirmed());
  dlgComment typing(prompter, nullptr, nullptr);
  EXPECT_FALSE(typing.Form_KeyPress('x'));
  EXPECT_EQ(typing.Tag, "-1");
}

TEST(Comment, TypingStopsAt79Characters) {
  ScriptedPrompter prompter;
  dlgComment dlg(prompter, nullptr, nullptr);
  const std::string full(79, 'a');
  EXPECT_EQ(dlg.UserEdit(full), full);
  EXPECT_EQ(dlg.UserEdit(full + "b"), full);
  EXPECT_EQ(dlg.UserEdit("short"), "short");
  // A longer starting text from the caller stays; typing may only shorten it.
  dlg.txtComment = std::string(90, 'c');
  EXPECT_EQ(dlg.UserEdit(std::string(91, 'c')).size(), 90u);
  EXPECT_EQ(dlg.UserEdit(std::string(89, 'c')).size(), 89u);
}

TEST(Comment, SpellingCheckChangesIgnoresAndCancels) {
  WordList speller;
  ScriptedSpelling spelling;
  spelling.answers = {{SpellingAnswer::Change, "antenna"}, {SpellingAnswer::IgnoreAll, ""}};
  const auto out = CheckSpelling("New antena at twr, twr 3rd L2x2", speller, spelling);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, "New antenna at twr, twr 3rd L2x2");
  EXPECT_EQ(spelling.asked, (std::vector<std::string>{"antena", "twr"}));
  // Each where it stands, the second after the first was changed to a longer word.
  EXPECT_EQ(spelling.from, (std::vector<std::string>{"antena at twr, twr 3rd L2x2", "twr, twr 3rd L2x2"}));

  spelling.answers = {{SpellingAnswer::Cancel, ""}};
  EXPECT_FALSE(CheckSpelling("antena", speller, spelling));
}

TEST(Comment, SpellCheckButtonReplacesTheTextAndTellsItIsComplete) {
  ScriptedPrompter prompter;
  WordList speller;
  ScriptedSpelling spelling;
  spelling.answers = {{SpellingAnswer::Change, "tower"}};
  dlgComment dlg(prompter, &speller, &spelling);
  EXPECT_TRUE(dlg.cmdSpellCheckEnabled());
  dlg.txtComment = "the towr";
  dlg.cmdSpellCheck_Click();
  EXPECT_EQ(dlg.txtComment, "the tower");
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"The spelling check is complete."}));

  spelling.answers = {{SpellingAnswer::Cancel, ""}};
  dlg.txtComment = "the towr";
  dlg.cmdSpellCheck_Click();
  EXPECT_EQ(dlg.txtComment, "the towr");
  EXPECT_EQ(prompter.texts().size(), 1u);
}

}  // namespace
