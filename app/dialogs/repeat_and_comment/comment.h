// "Comment": edits the comment text of a table row, one line of at most 79 typed characters,
// Enter confirming and Esc cancelling, with a spelling check against the system dictionary.
#pragma once

#include "modal_result.h"
#include "prompter.h"
#include "spelling.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The user's answer for one word the dictionary does not know.
struct SpellingAnswer {
  enum Kind { Change, Ignore, IgnoreAll, Cancel } kind = Ignore;
  std::string replacement;  // for Change
};

// The interactive side of the check: the word in its text and the dictionary's suggestions.
class SpellingPrompt {
public:
  virtual ~SpellingPrompt() = default;
  // The word not in the dictionary begins at `at` in the text.
  virtual SpellingAnswer Ask(const std::string& text, std::size_t at, const std::string& word,
                             const std::vector<std::string>& suggestions) = 0;
};

// Runs the check over a text word by word; the text with the user's changes, or nothing when the
// user cancelled. Words are runs of letters and apostrophes; words with digits are left alone.
std::optional<std::string> CheckSpelling(const std::string& text, const Speller& speller,
                                         SpellingPrompt& prompt);

class dlgComment : public ModalResult {
public:
  static constexpr std::int32_t kLeft = 2760, kTop = 3750, kWidth = 6030, kHeight = 1935;
  static constexpr std::size_t kMaxLength = 79;

  // Without a speller the spelling button is disabled.
  dlgComment(Prompter& prompter, const Speller* speller, SpellingPrompt* spelling);

  std::string txtComment;
  bool cmdSpellCheckEnabled() const { return speller_ != nullptr && spelling_ != nullptr; }

  // The text after the user typed or pasted into the box: a change that would make the text
  // longer than 79 characters and longer than it was is refused (the caller's starting text may
  // be longer and stays). Returns the text the box keeps.
  const std::string& UserEdit(const std::string& newText);

  // Keys reach the form first: Enter runs OK and Esc runs Cancel, both swallowed (true).
  static constexpr int kEnter = 13, kEscape = 27;
  bool Form_KeyPress(int keyAscii);

  void OKButton_Click();
  void CancelButton_Click();
  // The close box: its unload runs Cancel first.
  void Form_Unload() { CancelButton_Click(); }

  void cmdSpellCheck_Click();

private:
  Prompter& prompter_;
  const Speller* speller_;
  SpellingPrompt* spelling_;
};
