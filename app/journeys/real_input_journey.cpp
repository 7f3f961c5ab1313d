// Keys and the wheel as a user gives them: Enter in Name or Title of the new project's dialog is OK's;
// the Pulse Chart without its analysis program says where it looked for it and shows no empty
// error strip; one notch of the wheel over the shapes database's grid scrolls it one row.
#include "surveyed_mast.h"

#include "main_view.h"
#include "material_db_editor_view.h"
#include "new_project_dialog_view.h"
#include "pelmora.h"
#include "pic_view_view.h"
#include "workbook_view.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace fs = std::filesystem;

// The name typed, then the title, and Enter in the box the keyboard is in makes the project.
TEST(RealInputJourney, EnterInNameOrTitleOfTheNewProjectDialogIsOK) {
  for (const bool inTitle : {false, true}) {
    SCOPED_TRACE(inTitle ? "Enter in Title" : "Enter in Name");
    Journey j;
    j.WhenWorkspaceAndNew(j.root() / "Masts");
    j.WhenStandardChosen("G");
    j.WhenModal<dlgOpenNewPrjView>(
        [inTitle](dlgOpenNewPrjView& dlg) {
          dlgOpenNewPrj& logic = dlg.Logic();
          auto* name = dlg.Widget<QLineEdit>(&logic.txtPrjName);
          auto* title = dlg.Widget<QLineEdit>(&logic.txtPrjTitle);
          QTest::keyClicks(name, "Ridge Mast");
          Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[0]));
          QTest::mouseClick(title, Qt::LeftButton);
          QTest::keyClicks(QApplication::focusWidget(), "North Ridge");
          ASSERT_EQ(QApplication::focusWidget(), title);
          if (!inTitle) QTest::mouseClick(name, Qt::LeftButton);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        "the project dialog: name and title typed, then Enter");
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&j] { return j.Active() != nullptr; })) << ::testing::PrintToString(j.prompter.texts());
    EXPECT_EQ(j.Active()->prjName, "Ridge Mast");
    EXPECT_EQ(j.Active()->txtPrjTitle, "North Ridge");
  }
}

// Without the analysis program in the program folder the Pulse Chart says where it looked for it,
// before it asks for its parameters or runs anything, and leaves the error strip shut; also after
// an inspection report, whose flag the runs read as loads calculated.
TEST(RealInputJourney, ThePulseChartWithoutItsProgramSaysWhereItLookedForIt) {
  Journey j("BREVANTHOLE 3");
  OpenSurveyedMast(j, "Site P", true);
  if (HasFatalFailure()) return;
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&opened](const std::string& path) { opened.push_back(path); };
  j.AnswerNext(PromptAnswer::Yes);
  j.WhenModal<frmPicViewView>(
      [](frmPicViewView& dialog) { QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton); },
      "the report's pictures");
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Inspection Report"));
  ASSERT_TRUE(j.StepsDone());
  ASSERT_EQ(opened.size(), 1u) << ::testing::PrintToString(j.prompter.texts());

  const fs::path looked = fs::path(j.program().Places().ProgramDir) / "Kavelinq.EXE";  // the guyed analysis of G
  const std::size_t mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Pulse Chart"));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Process Failed.\r\nProgram not found: " + looked.string()});
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->isVisible()) << "an error strip of " << j.view().errorStrip()->bkError.MaxRow() << " rows";
}

// One notch of the wheel over the grid of the shapes database moves its top row by one, down and
// back up.
TEST(RealInputJourney, OneWheelNotchOverTheShapesGridScrollsItOneRow) {
  Journey j;
  ASSERT_NE(j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Shapes W", 1, 0), nullptr);
  std::vector<int> tops;
  j.WhenModal<frmMaterialDBView>(
      [&tops](frmMaterialDBView& editor) {
        WorkbookView* grid = editor.BookI();
        QWidget* viewport = grid->viewport();
        const QPoint cell = grid->visualRect(grid->model()->index(grid->rowAt(0) + 1, 0)).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
        tops.push_back(grid->rowAt(0));
        for (const int delta : {-120, 120}) {
          QWheelEvent notch(QPointF(cell), QPointF(viewport->mapToGlobal(cell)), {}, QPoint(0, delta), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(viewport, &notch);
          tops.push_back(grid->rowAt(0));
        }
        QTest::mouseClick(Journey::ButtonOf(editor, "Exit"), Qt::LeftButton);
      },
      "the editor: a notch down and one up over its grid, Exit");
  j.RunMenu("mnuMatDB");
  ASSERT_TRUE(j.StepsDone());
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_EQ(tops[1], tops[0] + 1) << "a notch down";
  EXPECT_EQ(tops[2], tops[0]) << "a notch up";
}
