// A guyed mast's load cases from the main window: Delete Current asked before it deletes.
#include "guyed_mast.h"

#include "load_inputs_views.h"
#include "pelmora_view.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kLoadCase1 = "1-\"A\"", kLoadCase2 = "2-\"B\"";

}  // namespace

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
