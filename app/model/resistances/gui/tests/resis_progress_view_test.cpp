// The messages window on screen: the warnings appear as they are posted, the copy button comes
// with the first one, copying and OK work through the real buttons.
#include "resis_progress_view.h"

#include "resistance_messages.h"
#include "scripted_prompter.h"
#include "slenderness.h"
#include "text_clipboard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace modResistancesCalc;

// Drives the logic and the window together: state is changed through the logic, then read back
// from the widgets.
TEST(ResisProgressView, WarningsCopyAndClose) {
  ScriptedPrompter prompter;
  TextClipboard clipboard;
  dlgResisProgress dlg;
  dlg.Form_Load();
  dlgResisProgressView view(dlg, clipboard, prompter, nullptr);
  // A child widget reports itself invisible until its window is shown, so the two checks for
  // hidden widgets below mean something only after this.
  view.show();
  EXPECT_EQ(view.windowTitle(), "Resistances Calculations");
  EXPECT_FALSE(view.copyButton()->isVisible());
  EXPECT_FALSE(view.completeLabel()->isVisible());

  const LatticePanelRec panel{.topelevation = 30, .bottomelevation = 20};
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 200", panel, kDiagonal);
  // The same warning again: repeats are listed, not merged.
  UpdateProgressDlg(prompter, &dlg, "I", "KL/r > 200", panel, kDiagonal);
  // An assertion that stops the test, since the lines below use row 1 without checking it for
  // null.
  ASSERT_EQ(view.list()->topLevelItemCount(), 2);
  EXPECT_EQ(view.list()->topLevelItem(1)->text(0), "20");
  EXPECT_EQ(view.list()->topLevelItem(1)->text(1), "30");
  EXPECT_EQ(view.list()->topLevelItem(1)->text(2), "Diagonal");
  EXPECT_EQ(view.list()->topLevelItem(1)->text(3), "KL/r > 200");
  EXPECT_TRUE(view.copyButton()->isVisible());

  dlg.lblResistCompleteVisible = true;
  // Changing the flag alone does not reach the window; the repaint carries it there.
  dlg.Repaint();
  EXPECT_EQ(view.completeLabel()->text(), "Resistances calculations are completed.");
  EXPECT_TRUE(view.completeLabel()->isVisible());

  QTest::mouseClick(view.copyButton(), Qt::LeftButton);
  // Each row ends in a line break, the last one too.
  EXPECT_EQ(clipboard.text, "20 ; 30 ; Diagonal ; KL/r > 200\r\n20 ; 30 ; Diagonal ; KL/r > 200\r\n");
  EXPECT_EQ(prompter.texts().back(), "Data Successfully Copied to Clipboard.");

  QTest::mouseClick(view.okButton(), Qt::LeftButton);
  // The click is handled synchronously, so the window is hidden and the logic unloaded by now.
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(dlg.Loaded());
}

}  // namespace
