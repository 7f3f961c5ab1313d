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
