// The comment dialog on screen, and the spelling window that asks about one word at a time.
#pragma once

#include "comment.h"

#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <memory>
#include <vector>

// The keys typed while the comment window, opened by a key, is on screen but not yet given the
// keyboard: a desktop delivers them to the window that still has it, which the comment window
// blocks, and they would be lost. They are held, at the X connection or as they reach a widget of
// another window, and go to the comment window once it has the keyboard, in the order typed.
class KeysForOpeningWindow : public QObject, public QAbstractNativeEventFilter {
public:
  explicit KeysForOpeningWindow(QWidget& window);
  ~KeysForOpeningWindow() override;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool opening() const;
  void sendHeld();
  QWidget& window_;
  std::vector<std::array<char, 32>> held_;  // the X events as they came, 32 bytes each
  std::vector<std::unique_ptr<QKeyEvent>> heldKeys_;
  int sent_ = 0;  // held X events sent on, not yet back
  bool hadKeyboard_ = false;
  QMetaObject::Connection keyboard_;
};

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
  KeysForOpeningWindow keys_{*this};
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
