/*
 * Drives the modal editor dialog as a user would and checks what is left in the setting string.
 * RunEditorDialog blocks, so RunWith queues the user's actions on a zero timer beforehand and they
 * run once events are processed under the open dialog. The actions of each test must therefore end
 * by closing the dialog, or the call does not return. File choices come from the answers queued in
 * the ScriptedPrompter.
 */
#include "text_editor_view.h"

#include "scripted_prompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

QPushButton* Button(QWidget* dialog, const char* text) {
  // The caption must match exactly, including any mnemonic ampersand; null when no button has it.
  for (auto* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Runs the modal dialog on the setting and acts on it once it is up.
void RunWith(std::string& setting, Prompter& prompter, std::function<void(QWidget*, QLineEdit*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    act(dialog, dialog->findChild<QLineEdit*>("txtFileName"));
  });
  RunEditorDialog(nullptr, setting, prompter);
}

TEST(EditorDialog, OkStoresTheTrimmedBox) {
  ScriptedPrompter prompter;
  std::string setting = "  /usr/bin/gedit ";
  RunWith(setting, prompter, [](QWidget* dialog, QLineEdit* box) {
    EXPECT_EQ(dialog->windowTitle(), "Editor");
    EXPECT_EQ(box->text(), "/usr/bin/gedit");
    EXPECT_EQ(box->selectedText(), "/usr/bin/gedit");
    QTest::keyClicks(box, "  /usr/bin/vi  ");  // typing replaces the selection
    Button(dialog, "OK")->click();
  });
  // The blanks typed around the path are gone, so OK trims as well as the opening does.
  EXPECT_EQ(setting, "/usr/bin/vi");
}

TEST(EditorDialog, CancelEscAndTheCloseBoxKeepTheSetting) {
  const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
      {"Cancel", [](QWidget* d) { Button(d, "Cancel")->click(); }},
      {"Esc", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"close box", [](QWidget* d) { d->close(); }},
  };
  for (const auto& [name, close] : ways) {
    ScriptedPrompter prompter;
    std::string setting = "kate";
    // The init capture is needed because a structured binding cannot be captured by its plain name
    // before C++20.
    RunWith(setting, prompter, [close = close](QWidget* dialog, QLineEdit* box) {
      // The box is changed first, so an unchanged setting shows that the edit was dropped.
      box->setText("other");
      QTest::keyClicks(box, "x");
      close(dialog);
    });
    EXPECT_EQ(setting, "kate") << name;
  }
}

TEST(EditorDialog, BrowseReplacesTheBoxOnlyWithAChosenFile) {
  ScriptedPrompter prompter;
  prompter.answerText(std::nullopt);          // cancelled
  prompter.answerText(std::string());         // nothing chosen
  prompter.answerText(std::string("/opt/ed/bin/ed"));
  std::string setting = "kate";
  RunWith(setting, prompter, [](QWidget* dialog, QLineEdit* box) {
    QPushButton* browse = Button(dialog, "Browse...");
    browse->click();
    browse->click();
    // Checked after two clicks, so it covers both the cancelled and the empty answer.
    EXPECT_EQ(box->text(), "kate");
    browse->click();
    EXPECT_EQ(box->text(), "/opt/ed/bin/ed");
    Button(dialog, "OK")->click();
  });
  EXPECT_EQ(setting, "/opt/ed/bin/ed");
  ASSERT_EQ(prompter.prompts().size(), 3u);
  EXPECT_EQ(prompter.prompts()[0].text, "Open");
}

TEST(EditorDialog, OkWithAnEmptyBoxStoresAnEmptySetting) {
  ScriptedPrompter prompter;
  std::string setting = "kate";
  RunWith(setting, prompter, [](QWidget* dialog, QLineEdit* box) {
    // One Delete is enough because the dialog opens with the whole text selected.
    QTest::keyClick(box, Qt::Key_Delete);
    Button(dialog, "OK")->click();
  });
  EXPECT_EQ(setting, "");
}

}  // namespace
