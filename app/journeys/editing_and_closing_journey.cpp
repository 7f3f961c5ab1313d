// A guyed mast's tables edited and its window closed: a letter typed into a comment cell opens the
// comment window with it, pasted numbers show in their columns' formats; closing a project opened
// from its file, or saved, asks to save only when something changed since the last save (an OK in Project
// Properties that changed nothing is no change), and with the last project gone the help panel is
// back at its start page.
#include "guyed_mast.h"

#include "comment_view.h"
#include "help_panel_view.h"
#include "new_project_dialog_view.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

namespace {

const std::string kSaveQuestion = "Would you like to save the project?\rProject: Mast D";

// The active project closed with the menu; whether the save question was asked (answered No,
// and the answer is used by nothing else when it was not asked).
bool ClosingAsks(Journey& j) {
  const std::size_t mark = j.Mark();
  if (j.prompter.unusedAnswers() == 0) j.AnswerNext(PromptAnswer::No);
  j.RunMenu("mnuWindowClose");
  EXPECT_TRUE(Journey::WaitUntil([&] { return j.Active() == nullptr; })) << "the project window stayed open";
  const std::vector<std::string> told = j.ToldSince(mark);
  return std::find(told.begin(), told.end(), kSaveQuestion) != told.end();
}

struct Road {
  const char* what;
  std::function<void(Journey&, frmPelmora&)> act;
  bool asks;
};

}  // namespace

TEST(EditingAndClosingJourney, TheSaveQuestionComesOnlyAfterAChange) {
  Journey j;
  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  ASSERT_NE(help, nullptr);
  const QString startPage = help->webHelpPanel().source().toString();
  ASSERT_FALSE(startPage.isEmpty());
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast D");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  j.RunMenu("mnuFileSave");
  ASSERT_FALSE(ClosingAsks(j)) << "a new project just saved is the project of its file";

  const auto typeElevation = [](Journey& jj, frmPelmora& win) {
    jj.PickNode(win, "GUY GEOMETRY");
    WorkbookView* guys = jj.ShownGrid(win);
    ASSERT_NE(guys, nullptr);
    Journey::TypeIntoCell(*guys, Journey::FirstDataRow(*guys), 1, "30");
  };
  // Project Properties from the menu: the title box typed into (or left), then OK.
  const auto properties = [](QString typed) {
    return [typed](Journey& jj, frmPelmora&) {
      jj.WhenModal<dlgOpenNewPrjView>(
          [typed](dlgOpenNewPrjView& dlg) {
            if (!typed.isEmpty()) QTest::keyClicks(dlg.Widget<QLineEdit>(&dlg.Logic().txtPrjTitle), typed);
            QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
          },
          "Project Properties, OK");
      jj.RunMenu("mnuPrjChangeSet");
      ASSERT_TRUE(jj.StepsDone()) << ::testing::PrintToString(jj.StepsLeft());
    };
  };
  const Road roads[] = {
      {"opened and closed", [](Journey&, frmPelmora&) {}, false},
      {"Properties, OK with nothing changed", properties({}), false},
      {"Properties, the title typed into", properties(" of the north"), true},
      {"a table shown", [](Journey& jj, frmPelmora& win) { jj.PickNode(win, "GUY GEOMETRY"); }, false},
      {"Check Data", [](Journey& jj, frmPelmora&) { jj.RunMenu("mnuCheckData"); }, false},
      {"a load case's table shown", [](Journey& jj, frmPelmora& win) { jj.PickNode(win, "WIND LOADING", "1-\"A\""); },
       false},
      {"a wrong guy saved and Check Data listing it",
       [](Journey& jj, frmPelmora& win) {
         jj.PickNode(win, "GUY GEOMETRY");
         WorkbookView* guys = jj.ShownGrid(win);
         ASSERT_NE(guys, nullptr);
         Journey::TypeIntoCell(*guys, Journey::FirstDataRow(*guys), 3, "EHX");
         jj.RunMenu("mnuFileSave");
         jj.RunMenu("mnuCheckData");
       },
       false},
      {"a cell typed", typeElevation, true},
      {"a cell typed and saved",
       [&](Journey& jj, frmPelmora& win) {
         typeElevation(jj, win);
         jj.RunMenu("mnuFileSave");
       },
       false},
  };
  for (const Road& road : roads) {
    frmPelmora* win = j.OpenFromManager("Mast D");
    ASSERT_NE(win, nullptr) << road.what;
    road.act(j, *win);
    EXPECT_EQ(ClosingAsks(j), road.asks) << road.what;
    // The last project closed, the help of its table goes: the panel shows the start page again.
    EXPECT_EQ(help->webHelpPanel().source().toString(), startPage) << road.what;
  }
}

// A new project typed into and not saved since asks on closing.
TEST(EditingAndClosingJourney, ANewProjectAsksUntilItIsSaved) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast D");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  EXPECT_TRUE(ClosingAsks(j)) << "a new project typed into";
}

// A new guyed mast with its guy table on screen.
struct GuyTableJourney : ::testing::Test {
  void SetUp() override {
    win = NewGuyedMast(j, j.root() / "Masts", "Mast G");
    ASSERT_NE(win, nullptr);
    j.PickNode(*win, "GUY GEOMETRY");
    guys = j.ShownGrid(*win);
    ASSERT_NE(guys, nullptr);
    row = Journey::FirstDataRow(*guys);
  }
  // The middle of the cell of the first data row, in view.
  QPoint At(int col) const {
    const QModelIndex cell = guys->model()->index(row - 1, col - 1);
    guys->scrollTo(cell);
    return guys->visualRect(cell).center();
  }
  void Click(int col, Qt::KeyboardModifiers keys = {}) const {
    QTest::mouseClick(guys->viewport(), Qt::LeftButton, keys, At(col));
  }

  Journey j;
  frmPelmora* win = nullptr;
  WorkbookView* guys = nullptr;
  int row = 0;
};

TEST_F(GuyTableJourney, ALetterTypedIntoACommentOpensTheCommentWindowWithIt) {
  const int comment = guys->Book().MaxCol();
  Click(comment);

  QString opened;
  j.WhenModal<dlgCommentView>(
      [&](dlgCommentView& dlg) {
        opened = dlg.txtComment()->toPlainText();
        QTest::keyClicks(dlg.txtComment(), "ew anchor");
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the comment window of the typed letter");
  QTest::keyClicks(guys, "N");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(opened, "N");
  EXPECT_EQ(Journey::CellText(*guys, row, comment), "New anchor");
  EXPECT_FALSE(win->Flags.WasSaved);

  // The letter went into that comment: the next comment window starts with the comment alone.
  j.WhenModal<dlgCommentView>(
      [&](dlgCommentView& dlg) {
        opened = dlg.txtComment()->toPlainText();
        QTest::keyClick(dlg.txtComment(), Qt::Key_Escape);
      },
      "the comment window of the double click");
  QTest::mouseDClick(guys->viewport(), Qt::LeftButton, {}, At(comment));
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(opened, "New anchor");
}

TEST_F(GuyTableJourney, PastedNumbersTakeTheFormatOfTheirColumns) {
  Journey::TypeIntoCell(*guys, row, 1, "20");
  Journey::TypeIntoCell(*guys, row, 2, "90");
  ASSERT_EQ(Journey::CellText(*guys, row, 2), "90.0") << "the azimuth column has one decimal";

  // Elevation and azimuth copied, pasted over the anchor height and radius, which have two decimals.
  Click(1);
  Click(2, Qt::ShiftModifier);
  j.RunMenu("mnuEditCopy");
  Click(5);
  j.RunMenu("mnuEditPaste");
  EXPECT_EQ(Journey::CellText(*guys, row, 5), "20.00");
  EXPECT_EQ(Journey::CellText(*guys, row, 6), "90.00");
}
