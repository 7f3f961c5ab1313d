/*
 * Drives the OTN editor window with simulated keys and clicks and compares what the boxes show
 * with the form object behind them. The first test fills the form before the window exists, types
 * into a box and a grid cell, then closes with Escape and reads the saved file back. The second
 * walks the tabs and checks the height of the text boxes. Both need the window exposed before
 * events are sent or sizes are read.
 */
#include "otn_editor_view.h"

#include "file_test.h"
#include "held_clipboard.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "workbook_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A click on the cell, then each key to the in-cell editor that the first one opens, and Enter.
void TypeIntoOtnCell(WorkbookView& grid, int row, int col, const QString& text) {
  // Rows and columns count from 1 here, as in TextRC, while the model counts from 0: cell (1, 1)
  // is index (0, 0).
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
  // Looked up afresh for each key, because the editor does not exist until the first key has
  // opened it. Hidden line edits are passed over.
  const auto editor = [&grid]() -> QWidget* {
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  };
  for (const QChar c : text) QTest::keyClick(editor() ? editor() : &grid, c.toLatin1());
  QWidget* open = editor();
  QTest::keyClick(open ? open : &grid, Qt::Key_Return);
  // Waits up to two seconds for the editor that took Enter to go, so that the caller reads a cell
  // whose edit has ended.
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor() != open || !open; }, 2000));
}

}  // namespace

TEST(OtnEditorView, FieldsRefuseSemicolonsAndEscAsksToSaveTheChange) {
  ladrix_test::TempDir workspace;
  ScriptedPrompter prompter;
  HeldClipboard clipboard;
  frmOTN form(prompter, clipboard, platform::FromPath(workspace.path()));
  form.Form_Load();
  form.prjName = "Mast";
  form.prjUnits = "M";
  form.txtPI[1] = "Opener";
  form.txtMSEnabled[2] = false;
  frmOTNView view(form, nullptr);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_EQ(view.windowTitle(), "Tower Drawing Information");
  EXPECT_EQ(view.txtPI(1)->text(), "Opener");
  EXPECT_FALSE(view.txtMS(2)->isEnabled());
  EXPECT_TRUE(view.txtMS(6)->isEnabled());
  EXPECT_FALSE(form.Changed());  // what the opener filled is no change

  // Of twelve typed characters the ";" is dropped, which leaves eleven, and the limit of ten then
  // cuts the final 0.
  QTest::keyClicks(view.txtPI(0), "P;1234567890");
  EXPECT_EQ(view.txtPI(0)->text(), "P123456789");  // no ";", ten characters at most
  EXPECT_EQ(form.txtPI[0], "P123456789");
  EXPECT_TRUE(form.Changed());

  view.SSTab1()->setCurrentIndex(frmOTN::kBoltsTab);
  EXPECT_EQ(form.Tab, frmOTN::kBoltsTab);
  WorkbookView* bolts = view.Grid(frmOTN::kBoltsTab);
  ASSERT_NE(bolts, nullptr);
  TypeIntoOtnCell(*bolts, 1, 1, "0;07");
  EXPECT_EQ(form.F1Bolts.TextRC(1, 1), "007");

  // The answer is set before the key press, because the question comes up while Escape is being
  // handled.
  prompter.answerQuestion(PromptAnswer::Yes);
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(prompter.prompts().at(0).text, "Would you like to save the changes you made?");
  const std::string saved = ladrix_test::readFile(workspace.file("Mast.OTN"));
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")), "P123456789 @@M");
  // Semicolons separate the cells of the saved row, so one typed into a cell could not be told
  // from a separator.
  EXPECT_NE(saved.find("BOLT DATA\r\n007; ; \r\n"), std::string::npos);
}

// Every text box of every tab as tall as its text needs, whatever the desktop's font.
TEST(OtnEditorView, NoTextBoxIsSquashed) {
  ladrix_test::TempDir workspace;
  ScriptedPrompter prompter;
  HeldClipboard clipboard;
  frmOTN form(prompter, clipboard, platform::FromPath(workspace.path()));
  form.Form_Load();
  frmOTNView view(form, nullptr);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  for (int tab = 0; tab < view.SSTab1()->count(); ++tab) {
    view.SSTab1()->setCurrentIndex(tab);
    // Lets the pending layout of the newly shown tab run before heights are measured.
    QApplication::processEvents();
    for (const QLineEdit* box : view.SSTab1()->currentWidget()->findChildren<QLineEdit*>()) {
      if (!box->isVisible() || !box->objectName().startsWith("txt")) continue;
      EXPECT_GE(box->height(), box->sizeHint().height()) << box->objectName().toStdString() << " on tab " << tab;
    }
  }
}
