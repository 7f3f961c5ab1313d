// A guyed mast's load cases and table undo from the main window: Undo in the first table of a new
// project, Delete Current asked before it deletes.
#include "guyed_mast.h"

#include "load_inputs_views.h"
#include "pelmora_view.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kLoadCase1 = "1-\"A\"", kLoadCase2 = "2-\"B\"";

bool Offered(Journey& j, const char* item) {
  const QAction* action = j.view().action(item);
  return action && action->isEnabled();
}

}  // namespace

TEST(LoadCaseJourney, UndoInTheFirstTableOfANewProject) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast U");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  const QString before = Journey::CellText(*grid, first, 1);
  Journey::TypeIntoCell(*grid, first, 1, "12");
  ASSERT_EQ(Journey::CellText(*grid, first, 1), "12");
  ASSERT_TRUE(Offered(j, "mnuEditUnDo")) << "Undo is offered for what was typed";
  j.RunMenu("mnuEditUnDo");
  EXPECT_EQ(Journey::CellText(*grid, first, 1), before);
  EXPECT_TRUE(Offered(j, "mnuEditReDo"));
  j.RunMenu("mnuEditReDo");
  EXPECT_EQ(Journey::CellText(*grid, first, 1), "12");
}

TEST(LoadCaseJourney, DeleteCurrentAsksFirst) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast D");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.RunMenu("mnuToolsAddLC");
  ASSERT_EQ(win.PrjNOfLC, 2);
  j.PickNode(win, "WIND LOADING", kLoadCase2);
  ASSERT_EQ(win.PrjCurLoadC, 2);

  const std::string question = "Loading condition 2 will be deleted.\r\nDo you want to continue?";
  std::size_t mark = j.Mark();
  j.AnswerNext(PromptAnswer::No);
  j.RunMenu("mnuToolsDelLC");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{question});
  EXPECT_EQ(win.PrjNOfLC, 2) << "No keeps the load case";
  EXPECT_TRUE(j.TreeTexts(win).contains(kLoadCase2));

  mark = j.Mark();
  j.AnswerNext(PromptAnswer::Yes);
  j.RunMenu("mnuToolsDelLC");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{question});
  EXPECT_EQ(win.PrjNOfLC, 1);
  EXPECT_FALSE(j.TreeTexts(win).contains(kLoadCase2));
}
