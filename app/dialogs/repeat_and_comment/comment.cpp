/*
 * Keeps the comment dialog's text and answer, and checks the text's spelling. Typed text passes
 * through UserEdit, which may refuse it; OK and Cancel put "1" or "0" in Tag and hide the dialog.
 * The spelling check works on a copy that replaces the text only if it runs to its end, so
 * cancelling or an error loses nothing.
 */
#include "comment.h"

#include <cctype>
#include <set>

namespace {

// The cast keeps isalpha defined for bytes above 0x7F where char is signed. Bytes from 0xC0 up
// count as letters whatever the locale says.
bool wordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalpha(u) || u >= 0xC0 || c == '\'';
}

}  // namespace

std::optional<std::string> CheckSpelling(const std::string& text, const Speller& speller,
                                         SpellingPrompt& prompt) {
  std::string out = text;
  std::set<std::string> ignored;
  std::size_t i = 0;
  while (i < out.size()) {
    if (!wordChar(out[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < out.size() && wordChar(out[end])) ++end;
    // A word glued to digits ("3rd", "L2x2") is a designation, not a word.
    const bool designation = (i > 0 && std::isdigit(static_cast<unsigned char>(out[i - 1]))) ||
                             (end < out.size() && std::isdigit(static_cast<unsigned char>(out[end])));
    // Quotation marks around a word are not part of it, while an inner apostrophe is: 'don't' in
    // single quotes is looked up as don't.
    std::size_t first = i, last = end;
    while (first < last && out[first] == '\'') ++first;
    while (last > first && out[last - 1] == '\'') --last;
    const std::string word = out.substr(first, last - first);
    if (!designation && !word.empty() && !ignored.count(word) && !speller.Spell(word)) {
      // The prompt gets the text with the changes made so far, and first is a position in that
      // text, not in the original.
      const SpellingAnswer answer = prompt.Ask(out, first, word, speller.Suggest(word));
      switch (answer.kind) {
        case SpellingAnswer::Cancel:
          // Gives up the changes already accepted in this run as well.
          return std::nullopt;
        case SpellingAnswer::IgnoreAll:
          ignored.insert(word);
          break;
        case SpellingAnswer::Change:
          out.replace(first, last - first, answer.replacement);
          // Moves the end past the replacement and any closing apostrophes, so the new text is not
          // checked again. With the word at 4 to 7, one apostrophe after it and a replacement of
          // five letters, the end becomes 4 + 5 + 1 = 10.
          end = first + answer.replacement.size() + (end - last);
          break;
        case SpellingAnswer::Ignore:
          break;
      }
    }
    i = end;
  }
  return out;
}

dlgComment::dlgComment(Prompter& prompter, const Speller* speller, SpellingPrompt* spelling)
    : prompter_(prompter), speller_(speller), spelling_(spelling) {
  // Differs from both answers, so a dialog not yet answered can be told from a cancelled one.
  Tag = "-1";
}

const std::string& dlgComment::UserEdit(const std::string& newText) {
  // A starting text of 85 characters can be cut to 84, though that is still over 79, but cannot
  // grow to 86.
  if (newText.size() <= kMaxLength || newText.size() <= txtComment.size()) txtComment = newText;
  return txtComment;
}

bool dlgComment::Form_KeyPress(int keyAscii) {
  if (keyAscii == kEscape) {
    CancelButton_Click();
    return true;
  }
  if (keyAscii == kEnter) {
    OKButton_Click();
    return true;
  }
  return false;
}

void dlgComment::OKButton_Click() {
  Tag = "1";
  Hidden = true;
}

void dlgComment::CancelButton_Click() {
  Tag = "0";
  Hidden = true;
}

void dlgComment::cmdSpellCheck_Click() {
  // Also guards the two pointers that are dereferenced below.
  if (!cmdSpellCheckEnabled()) return;
  std::optional<std::string> checked;
  try {
    checked = CheckSpelling(txtComment, *speller_, *spelling_);
  } catch (const std::exception& e) {
    prompter_.tell(std::string("Error during the spelling check: ") + e.what(), {}, PromptIcon::Critical);
    return;
  }
  if (!checked) return;
  txtComment = *checked;
  prompter_.tell("The spelling check is complete.");
}
