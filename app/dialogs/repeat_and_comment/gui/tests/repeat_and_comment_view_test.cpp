/*
 * Drives the two repeat dialogs and the comment dialog through their widgets with simulated keys,
 * pastes and clicks, then checks both what the boxes show and what the logic objects hold. Each
 * test builds a logic object on a ScriptedPrompter, gives a view a reference to it and shows the
 * view before sending input. The logic must therefore be filled before its view is built, and
 * outlive it. Messages raised on the way are read back from the prompter as texts.
 */
#include "comment_view.h"
#include "repeat_views.h"

#include "scripted_prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every box as tall as its text needs, whatever the desktop's font.
TEST(RepeatViews, RepGuyBoxesAreNotSquashed) {
  ScriptedPrompter prompter;
  dlgRepGuy dlg(prompter);
  dlgRepGuyView view(dlg, nullptr);
  view.show();
  // The layout gives the boxes their real heights only once the window is shown, so measuring
  // waits for that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  for (const auto box : {dlgRepGuy::txtCount, dlgRepGuy::txtGuyAzi, dlgRepGuy::txtAttAzi})
    EXPECT_GE(view.box(box)->height(), view.box(box)->sizeHint().height()) << box;
}

TEST(RepeatViews, RepGuyRefusesLettersAndEnablesOkWhenAllBoxesHoldDigits) {
  ScriptedPrompter prompter;
  dlgRepGuy dlg(prompter);
  dlgRepGuyView view(dlg, nullptr);
  view.show();
  // The flag starts true and only Change recomputes it, so OK is enabled here although all three
  // boxes are empty.
  EXPECT_TRUE(view.OKButton()->isEnabled());
  // The letters are refused one by one and only "2" reaches Change, which finds the other two
  // boxes empty and disables OK.
  QTest::keyClicks(view.box(dlgRepGuy::txtCount), "a2b");
  EXPECT_EQ(view.box(dlgRepGuy::txtCount)->text().toStdString(), "2");
  EXPECT_FALSE(view.OKButton()->isEnabled());
  // The box holds three characters, so the 5 is dropped and 361 remains, one above the highest
  // accepted increment.
  QTest::keyClicks(view.box(dlgRepGuy::txtGuyAzi), "3615");
  EXPECT_EQ(view.box(dlgRepGuy::txtGuyAzi)->text().toStdString(), "361");
  QTest::keyClicks(view.box(dlgRepGuy::txtAttAzi), "90");
  EXPECT_TRUE(view.OKButton()->isEnabled());
  // The refused click leaves the dialog open; the logic names the box in FocusedBox and the view
  // selects its text.
  view.OKButton()->click();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Export Failed."}));
  EXPECT_EQ(view.box(dlgRepGuy::txtGuyAzi)->selectedText(), "361");
  // Clearing from code emits no textEdited, so the logic keeps "361" until the first typed digit
  // arrives.
  view.box(dlgRepGuy::txtGuyAzi)->clear();
  QTest::keyClicks(view.box(dlgRepGuy::txtGuyAzi), "120");
  view.OKButton()->click();
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_EQ(dlg.GuyAziIncrement(), 120);
}

TEST(RepeatViews, RepLoadListAndFilters) {
  ScriptedPrompter prompter;
  dlgRepLoad dlg(prompter);
  // Both numbers must be set before Form_Load builds the list, and the view copies list and
  // selection once, in its constructor.
  dlg.NumOfLCs = 5;
  dlg.CurLC = 3;
  dlg.Form_Load();
  dlgRepLoadView view(dlg, nullptr);
  view.show();
  EXPECT_EQ(view.cbLCs()->count(), 5);
  EXPECT_EQ(view.cbLCs()->currentText(), "C");
  EXPECT_FALSE(view.OKButton()->isEnabled());
  // The minus sign is refused before it takes up room, so "7.5" just fits the limit of three
  // characters.
  QTest::keyClicks(view.txtInc(), "-7.5");
  EXPECT_EQ(view.txtInc()->text().toStdString(), "7.5");
  QTest::keyClicks(view.txtTimes(), "2.");
  EXPECT_EQ(view.txtTimes()->text().toStdString(), "2");
  EXPECT_TRUE(view.OKButton()->isEnabled());
  view.chkExtLodInc()->setChecked(true);
  // The combo box counts from 0 and the load cases from 1, so index 4 is read back as load case 5.
  view.cbLCs()->setCurrentIndex(4);
  view.OKButton()->click();
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_TRUE(dlg.chkExtLodInc);
  EXPECT_EQ(dlg.LoadCase(), 5);
  EXPECT_FLOAT_EQ(dlg.Increment(), 7.5f);
}

// A "Repeat Loading Case" loaded with two load cases, on screen.
struct RepLoadOnScreen : ::testing::Test {
  void SetUp() override {
    dlg.NumOfLCs = 2;
    dlg.CurLC = 1;
    dlg.Form_Load();
    view.show();
  }
  // Declared in order of dependence: the view refers to the logic and the logic to the prompter,
  // so each is destroyed before what it refers to.
  ScriptedPrompter prompter;
  dlgRepLoad dlg{prompter};
  dlgRepLoadView view{dlg, nullptr};
};

// Types each character with the keypad modifier, which is how the view tells the keypad's decimal
// key from the main row's.
void Keypad(QLineEdit* box, const char* keys) {
  for (const char* k = keys; *k; ++k) QTest::keyClick(box, *k, Qt::KeypadModifier);
}

TEST_F(RepLoadOnScreen, KeypadKeysCountAsTheMainRowKeys) {
  Keypad(view.txtInc(), "12.");
  EXPECT_EQ(view.txtInc()->text().toStdString(), "12.");
  // Only the point is lost; the digits on either side of it close up to "34".
  Keypad(view.txtTimes(), "3.4");
  EXPECT_EQ(view.txtTimes()->text().toStdString(), "34") << "the keypad's \".\" is refused where the main row's is";
  EXPECT_EQ(dlg.txtInc, "12.");
  EXPECT_EQ(dlg.txtTimes, "34");
  EXPECT_TRUE(view.OKButton()->isEnabled());
  view.OKButton()->click();
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_FLOAT_EQ(dlg.Increment(), 12.0f);
  EXPECT_EQ(dlg.Copies(), 34);
}

// The keypad's decimal key gives the "." that numbers are read with, also where the layout puts a
// comma on it.
TEST_F(RepLoadOnScreen, KeypadDecimalCommaTypesAPoint) {
  QTest::keyClick(view.txtInc(), '7', Qt::KeypadModifier);
  // The event carries a comma as its text, so the view swallows it and inserts the point itself.
  QTest::keyClick(view.txtInc(), Qt::Key_Comma, Qt::KeypadModifier);
  QTest::keyClick(view.txtInc(), '5', Qt::KeypadModifier);
  EXPECT_EQ(view.txtInc()->text().toStdString(), "7.5");
  EXPECT_EQ(dlg.txtInc, "7.5");
  QTest::keyClick(view.txtInc(), Qt::Key_Comma);
  EXPECT_EQ(view.txtInc()->text().toStdString(), "7.5") << "the main row's comma stays refused";
}

// Pasting, by Ctrl+V, Shift+Insert or the box's own menu, meets the box's key filter.
TEST_F(RepLoadOnScreen, APasteOfLettersIsRefusedAndOneOfANumberAccepted) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QTest::keyClicks(view.txtInc(), "5");
  struct Case {
    QLineEdit* box;
    const char* clip;
    std::function<void(QLineEdit*)> paste;
    const char* after;
  };
  // Both key chords match the standard paste shortcut, so the key filter steps aside and the
  // validator judges the resulting text; paste() reaches the validator with no key event at all.
  const auto ctrlV = [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier); };
  const auto shiftInsert = [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier); };
  const auto menuPaste = [](QLineEdit* b) { b->paste(); };
  // The cases share two boxes and run in order, so each expected text builds on the one before:
  // ".5" lands after the "5" already there, while "12" enters a box that the refused "1.5" left
  // empty. One bad character refuses the whole paste, as "2x" shows.
  const Case cases[] = {
      {view.txtInc(), "abc", ctrlV, "5"},        {view.txtInc(), "2x", shiftInsert, "5"},
      {view.txtInc(), "-1", menuPaste, "5"},     {view.txtTimes(), "1.5", ctrlV, ""},
      {view.txtInc(), ".5", ctrlV, "5.5"},       {view.txtTimes(), "12", shiftInsert, "12"},
  };
  for (const Case& c : cases) {
    clipboard->setText(c.clip);
    c.paste(c.box);
    EXPECT_EQ(c.box->text().toStdString(), c.after) << c.clip;
  }
  EXPECT_EQ(dlg.txtInc, "5.5");
  EXPECT_EQ(dlg.txtTimes, "12");
  EXPECT_TRUE(view.OKButton()->isEnabled());
}

// The other Ctrl chords go through the key filter as their control characters: refused.
TEST_F(RepLoadOnScreen, OtherControlKeysAreRefused) {
  QTest::keyClicks(view.txtTimes(), "12");
  // Ctrl+Z is judged as code 26 and Ctrl+A as code 1.
  QTest::keyClick(view.txtTimes(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(view.txtTimes()->text().toStdString(), "12") << "no undo past the filter";
  QTest::keyClick(view.txtTimes(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(view.txtTimes()->hasSelectedText());
  // Backspace is code 8, which the filter passes on for the box to do the deleting.
  QTest::keyClick(view.txtTimes(), Qt::Key_Backspace);
  EXPECT_EQ(view.txtTimes()->text().toStdString(), "1");
}

TEST(RepeatViews, RepGuyTakesKeypadDigitsAndRefusesPastedLetters) {
  ScriptedPrompter prompter;
  dlgRepGuy dlg(prompter);
  dlgRepGuyView view(dlg, nullptr);
  view.show();
  Keypad(view.box(dlgRepGuy::txtCount), "2.");
  EXPECT_EQ(view.box(dlgRepGuy::txtCount)->text().toStdString(), "2");
  Keypad(view.box(dlgRepGuy::txtGuyAzi), "90");
  QGuiApplication::clipboard()->setText("abc");
  // The refused paste changes nothing, so OK stays disabled with the third box still empty.
  QTest::keyClick(view.box(dlgRepGuy::txtAttAzi), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(view.box(dlgRepGuy::txtAttAzi)->text().toStdString(), "");
  EXPECT_FALSE(view.OKButton()->isEnabled());
  QGuiApplication::clipboard()->setText("45");
  QTest::keyClick(view.box(dlgRepGuy::txtAttAzi), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(view.box(dlgRepGuy::txtAttAzi)->text().toStdString(), "45");
  ASSERT_TRUE(view.OKButton()->isEnabled());
  view.OKButton()->click();
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_EQ(dlg.Count(), 2);
  EXPECT_EQ(dlg.GuyAziIncrement(), 90);
  EXPECT_EQ(dlg.AttAziIncrement(), 45);
}

TEST(CommentView, TypedTextJoinsTheStartingTextAndEnterConfirms) {
  ScriptedPrompter prompter;
  // With neither a speller nor a spelling window, the spelling button is disabled.
  dlgComment dlg(prompter, nullptr, nullptr);
  dlg.txtComment = "old note";
  dlgCommentView view(dlg, nullptr);
  view.show();
  EXPECT_FALSE(view.cmdSpellCheck()->isEnabled());
  view.txtComment()->setFocus();
  QTest::keyClicks(view.txtComment(), "x");
  EXPECT_EQ(dlg.txtComment, "old notex");
  // Enter confirms instead of adding a line break, so the text stays as typed.
  QTest::keyClick(view.txtComment(), Qt::Key_Return);
  EXPECT_EQ(view.txtComment()->toPlainText(), "old notex");
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_FALSE(view.isVisible());
}

TEST(CommentView, NoMoreThan79TypedCharactersAndEscCancels) {
  ScriptedPrompter prompter;
  dlgComment dlg(prompter, nullptr, nullptr);
  // 78 characters leave room for one more: "b" fits, "c" and "d" are dropped.
  dlg.txtComment = std::string(78, 'a');
  dlgCommentView view(dlg, nullptr);
  view.show();
  view.txtComment()->setFocus();
  QTest::keyClicks(view.txtComment(), "bcd");
  EXPECT_EQ(dlg.txtComment, std::string(78, 'a') + "b");
  EXPECT_EQ(view.txtComment()->toPlainText().size(), 79);
  QTest::keyClick(view.txtComment(), Qt::Key_Escape);
  EXPECT_EQ(dlg.Tag, "0");
  EXPECT_FALSE(view.isVisible());
}

TEST(CommentView, SpellingWindowChangesAWordWithTheSystemDictionary) {
  const auto speller = platform::OpenSpeller();
  if (!speller) GTEST_SKIP() << "no en_US dictionary installed";
  ScriptedPrompter prompter;
  SpellingPromptView spelling(nullptr);
  dlgComment dlg(prompter, speller.get(), &spelling);
  dlg.txtComment = "new antena";
  dlgCommentView view(dlg, nullptr);
  view.show();
  ASSERT_TRUE(view.cmdSpellCheck()->isEnabled());
  // Queued before the click, because the click returns only after the spelling window has been
  // answered; the timer fires while that window is open.
  QTimer::singleShot(0, &spelling, [&] {
    ASSERT_TRUE(spelling.isVisible());
    const auto marked = spelling.context()->extraSelections();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked[0].cursor.selectedText(), "antena") << "the word asked about stands out";
    spelling.changeTo()->setText("antenna");
    // The view has no accessor for this button, so it is found by its label, mnemonic included.
    for (auto* b : spelling.findChildren<QPushButton*>())
      if (b->text() == "&Change") b->click();
  });
  view.cmdSpellCheck()->click();
  EXPECT_EQ(view.txtComment()->toPlainText(), "new antenna");
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"The spelling check is complete."}));
}

}  // namespace
