#include "comment_view.h"
#include "repeat_views.h"

#include "scripted_prompter.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(RepeatViews, RepGuyRefusesLettersAndEnablesOkWhenAllBoxesHoldDigits) {
  ScriptedPrompter prompter;
  dlgRepGuy dlg(prompter);
  dlgRepGuyView view(dlg, nullptr);
  view.show();
  EXPECT_TRUE(view.OKButton()->isEnabled());
  QTest::keyClicks(view.box(dlgRepGuy::txtCount), "a2b");
  EXPECT_EQ(view.box(dlgRepGuy::txtCount)->text(), "2");
  EXPECT_FALSE(view.OKButton()->isEnabled());
  QTest::keyClicks(view.box(dlgRepGuy::txtGuyAzi), "3615");
  EXPECT_EQ(view.box(dlgRepGuy::txtGuyAzi)->text(), "361");
  QTest::keyClicks(view.box(dlgRepGuy::txtAttAzi), "90");
  EXPECT_TRUE(view.OKButton()->isEnabled());
  view.OKButton()->click();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Export Failed."}));
  EXPECT_EQ(view.box(dlgRepGuy::txtGuyAzi)->selectedText(), "361");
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
  dlg.NumOfLCs = 5;
  dlg.CurLC = 3;
  dlg.Form_Load();
  dlgRepLoadView view(dlg, nullptr);
  view.show();
  EXPECT_EQ(view.cbLCs()->count(), 5);
  EXPECT_EQ(view.cbLCs()->currentText(), "C");
  EXPECT_FALSE(view.OKButton()->isEnabled());
  QTest::keyClicks(view.txtInc(), "-7.5");
  EXPECT_EQ(view.txtInc()->text(), "7.5");
  QTest::keyClicks(view.txtTimes(), "2.");
  EXPECT_EQ(view.txtTimes()->text(), "2");
  EXPECT_TRUE(view.OKButton()->isEnabled());
  view.chkExtLodInc()->setChecked(true);
  view.cbLCs()->setCurrentIndex(4);
  view.OKButton()->click();
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_TRUE(dlg.chkExtLodInc);
  EXPECT_EQ(dlg.LoadCase(), 5);
  EXPECT_FLOAT_EQ(dlg.Increment(), 7.5f);
}

TEST(CommentView, TypedTextJoinsTheStartingTextAndEnterConfirms) {
  ScriptedPrompter prompter;
  dlgComment dlg(prompter, nullptr, nullptr);
  dlg.txtComment = "old note";
  dlgCommentView view(dlg, nullptr);
  view.show();
  EXPECT_FALSE(view.cmdSpellCheck()->isEnabled());
  view.txtComment()->setFocus();
  QTest::keyClicks(view.txtComment(), "x");
  EXPECT_EQ(dlg.txtComment, "old notex");
  QTest::keyClick(view.txtComment(), Qt::Key_Return);
  EXPECT_EQ(view.txtComment()->toPlainText(), "old notex");
  EXPECT_TRUE(dlg.Confirmed());
  EXPECT_FALSE(view.isVisible());
}

TEST(CommentView, NoMoreThan79TypedCharactersAndEscCancels) {
  ScriptedPrompter prompter;
  dlgComment dlg(prompter, nullptr, nullptr);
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
  QTimer::singleShot(0, &spelling, [&] {
    ASSERT_TRUE(spelling.isVisible());
    const auto marked = spelling.context()->extraSelections();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked[0].cursor.selectedText(), "antena") << "the word asked about stands out";
    spelling.changeTo()->setText("antenna");
    for (auto* b : spelling.findChildren<QPushButton*>())
      if (b->text() == "&Change") b->click();
  });
  view.cmdSpellCheck()->click();
  EXPECT_EQ(view.txtComment()->toPlainText(), "new antenna");
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"The spelling check is complete."}));
}

}  // namespace
