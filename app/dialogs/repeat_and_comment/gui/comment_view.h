// The comment dialog on screen, and the spelling window that asks about one word at a time.
#pragma once

#include "comment.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

class dlgCommentView : public QDialog {
public:
  // The caller has put the starting text into the logic's txtComment.
  dlgCommentView(dlgComment& dlg, QWidget* owner);
  QPlainTextEdit* txtComment() const { return text_; }
  QPushButton* cmdSpellCheck() const { return spell_; }
  QPushButton* OKButton() const { return ok_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void showText();
  void sync();
  dlgComment& dlg_;
  QPlainTextEdit* text_;
  QPushButton *spell_, *ok_, *cancel_;
  bool updating_ = false;
};

// Our own "Spelling" window: the word in its text, the suggestions, and Change, Ignore, Ignore
// All and Cancel.
class SpellingPromptView : public QDialog, public SpellingPrompt {
public:
  explicit SpellingPromptView(QWidget* owner);
  SpellingAnswer Ask(const std::string& text, std::size_t at, const std::string& word,
                     const std::vector<std::string>& suggestions) override;
  QLineEdit* changeTo() const { return change_; }
  QListWidget* suggestions() const { return list_; }
  QPlainTextEdit* context() const { return context_; }

private:
  QPlainTextEdit* context_;
  QLineEdit* change_;
  QListWidget* list_;
  SpellingAnswer answer_;
};
