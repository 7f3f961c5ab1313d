// A name typed as soon as New is pressed, as on a desktop where the keys go to the control that has
// the keyboard: in the standard dialog they press none of its buttons and change no choice (Enter
// is OK), and the project dialog opens with the cursor in Name, in each edition; Project
// Properties, whose name is locked, opens with it in Title, whose text is selected to be typed over.
#include "guyed_mast.h"

#include "new_project_dialog_view.h"
#include "standard_dialog_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

namespace fs = std::filesystem;

// New from the manager of the edition's first start; "Valley Link" typed into the standard dialog
// (where the edition shows one) and again into the project dialog at once.
void TypeTheNameAtOnce(const std::string& edition, bool standardDialog) {
  SCOPED_TRACE(edition);
  Journey j(edition);
  j.WhenWorkspaceAndNew(j.root() / "Towers");
  if (standardDialog)
    j.WhenModal<dlgStandardView>(
        [](dlgStandardView& dlg) {
          const auto chosen = [&dlg] {
            std::vector<int> on;
            for (int k = 1; k <= 9; ++k)
              if (dlg.opStandard(k)->isChecked()) on.push_back(k);
            return on;
          };
          const std::vector<int> before = chosen();
          // The keys go where the window system sends them: once the dialog has the keyboard.
          ASSERT_TRUE(Journey::WaitUntil([&dlg] { return dlg.isActiveWindow(); }));
          QTest::keyClicks(QApplication::focusWidget(), "Valley Link");
          EXPECT_TRUE(dlg.isVisible()) << "a key typed pressed a button";
          EXPECT_EQ(chosen(), before) << "a key typed changed the standard";
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        "the standard dialog: the name typed, then Enter for OK");
  j.WhenModal<dlgOpenNewPrjView>(
      [](dlgOpenNewPrjView& dlg) {
        dlgOpenNewPrj& logic = dlg.Logic();
        auto* name = dlg.Widget<QLineEdit>(&logic.txtPrjName);
        ASSERT_TRUE(Journey::WaitUntil([&dlg] { return dlg.isActiveWindow(); }));
        QTest::keyClicks(QApplication::focusWidget(), "Valley Link");
        EXPECT_EQ(QApplication::focusWidget(), name);
        EXPECT_EQ(name->text(), "Valley Link");
        EXPECT_EQ(logic.txtPrjName.Text, "Valley Link");
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
      },
      "the project dialog: the name typed at once, then Cancel");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(j.Active(), nullptr);
}

}  // namespace

TEST(NewProjectTypingJourney, RealInputANameTypedAtOnceLandsInNameOfAMast) { TypeTheNameAtOnce("TORVALEER", true); }

TEST(NewProjectTypingJourney, RealInputANameTypedAtOnceLandsInNameOfAnInspection) {
  TypeTheNameAtOnce("BREVANTHOLE 3", true);
}

TEST(NewProjectTypingJourney, RealInputANameTypedAtOnceLandsInNameOfACableNetwork) {
  TypeTheNameAtOnce("QUARVENTILOS", false);
}

TEST(NewProjectTypingJourney, RealInputPropertiesOpensWithTheCursorInTitle) {
  Journey j;
  ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast A"), nullptr);
  j.WhenModal<dlgOpenNewPrjView>(
      [](dlgOpenNewPrjView& dlg) {
        auto* title = dlg.Widget<QLineEdit>(&dlg.Logic().txtPrjTitle);
        EXPECT_EQ(title->selectedText(), title->text()) << "the title is there to be typed over";
        ASSERT_TRUE(Journey::WaitUntil([&dlg] { return dlg.isActiveWindow(); }));
        QTest::keyClicks(QApplication::focusWidget(), "North Face");
        EXPECT_EQ(QApplication::focusWidget(), title);
        EXPECT_EQ(title->text(), "North Face");
        EXPECT_EQ(dlg.Widget<QLineEdit>(&dlg.Logic().txtPrjName)->text(), "Mast A");
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
      },
      "Project Properties: typed at once, then Cancel");
  j.RunMenu("mnuPrjChangeSet");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
}
