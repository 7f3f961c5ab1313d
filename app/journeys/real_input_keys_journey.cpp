// Keys typed at 10 ms a key right after two message boxes closed with Enter land whole: in the
// comment window a letter typed into a comment cell opens, and in the in-cell editor the first key
// opens in a number cell and in a text cell.
#include "journey.h"
#include "typed_keys.h"

#include "comment_view.h"
#include "main_view.h"
#include "scripted_prompter.h"
#include "workbook_view.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

// A new project's table on screen in its grid; none where the table is not in its tree.
WorkbookView* NewTableOnScreen(Journey& j, const char* table) {
  frmPelmora* win = j.NewProjectAtFirstStart(j.root() / "Keys", std::string("G"), "Keys", 1, 0);
  if (!win || !j.PickNode(*win, table)) return nullptr;
  return j.ShownGrid(*win);
}

struct KeysCase {
  const char* edition;
  const char* table;
  int col;  // 0: the comment column
  const char* typed;
  const char* shown;  // the cell's text once entered
};

const KeysCase kCases[] = {
    {"BREVANTHOLE 3", "GUY TENSION(SWING)", 0, "ok", "ok"},
    {"BREVANTHOLE 3", "GUY TENSION(SWING)", 0, "check", "check"},
    {"BREVANTHOLE 3", "GUY GEOMETRY", 1, "152", "152.00"},
    {"TORVALEER", "GUY GEOMETRY", 1, "152", "152.00"},
    {"TORVALEER", "GUY GEOMETRY", 3, "EHS", "EHS"},
};

}  // namespace

// The cell clicked; the program tells two messages, each in its box on screen, the first closed
// with Enter; Enter on the second and the keys typed at once after it.
TEST(RealInputKeysJourney, KeysTypedAt10msAfterTwoBoxesClosedWithEnterLandWhole) {
  for (const KeysCase& c : kCases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.table + " " + c.typed);
    Journey j(c.edition);
    WorkbookView* grid = NewTableOnScreen(j, c.table);
    ASSERT_NE(grid, nullptr);
    const int row = Journey::FirstDataRow(*grid), col = c.col > 0 ? c.col : grid->Book().MaxCol();
    Journey::ClickCell(*grid, row, col);

    j.ShowMessagesOnScreen();
    // The box has the keyboard before its Enter, as a user sees it come up.
    auto enterOn = [](QMessageBox& box) {
      return Journey::WaitUntil([&box] { return box.isActiveWindow(); }, 5000);
    };
    j.WhenModal<QMessageBox>([&](QMessageBox& box) {
      ASSERT_TRUE(enterOn(box));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }, "the first box, closed with Enter");
    std::unique_ptr<TypedKeys> keys;
    j.WhenModal<QMessageBox>([&](QMessageBox& box) {
      ASSERT_TRUE(enterOn(box));
      keys = std::make_unique<TypedKeys>(c.typed, box);
    }, "the second box, closed with Enter and the keys typed after it");
    QString commented;
    if (c.col == 0)
      j.WhenModal<dlgCommentView>([&](dlgCommentView& dlg) {
        // Every key typed, and the window's text once it holds as many letters.
        Journey::WaitUntil([&] {
          return keys && keys->Done() && dlg.txtComment()->toPlainText().size() >= QString(c.typed).size();
        });
        commented = dlg.txtComment()->toPlainText();
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      }, "the comment window of the letter typed");
    const std::size_t mark = j.Mark();
    QTimer::singleShot(0, [&j] {
      j.prompter.tell("The first message.", "", PromptIcon::Information);
      j.prompter.tell("The second message.", "", PromptIcon::Information);
    });
    ASSERT_TRUE(Journey::WaitUntil([&] { return keys && keys->Done(); }));
    // The in-cell editor once it holds as many letters as were typed.
    if (c.col > 0) {
      Journey::WaitUntil([&] {
        const QLineEdit* editor = Journey::OpenEditor(*grid);
        return editor && editor->text().size() >= QString(c.typed).size();
      });
      Journey::Press(Qt::Key_Return);
    }
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    j.prompter.onPrompt = nullptr;
    if (c.col == 0) {
      EXPECT_EQ(commented.toStdString(), c.typed) << "the comment window's text";
    }
    EXPECT_EQ(Journey::CellText(*grid, row, col).trimmed().toStdString(), c.shown);
    EXPECT_EQ(j.ToldSince(mark), (std::vector<std::string>{"The first message.", "The second message."}));
  }
}

// A desktop that was busy hands the keys typed meanwhile over at once: the letters after the one
// that opens the comment window reach the grid before the window is up, and are its text too.
TEST(RealInputKeysJourney, KeysHandedOverAtOnceToACommentCellAreAllTheCommentsText) {
  Journey j("BREVANTHOLE 3");
  WorkbookView* grid = NewTableOnScreen(j, "GUY TENSION(SWING)");
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid), col = grid->Book().MaxCol();
  Journey::ClickCell(*grid, row, col);
  int windows = 0;
  QString commented;
  j.WhenModal<dlgCommentView>([&](dlgCommentView& dlg) {
    ++windows;
    commented = dlg.txtComment()->toPlainText();
    QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
  }, "the comment window of the letters typed");
  // The keys go where the window system sends them: once the grid's window has the keyboard.
  ASSERT_TRUE(Journey::WaitUntil([&] { return QApplication::focusWidget() == grid; }));
  for (const char key : std::string("ok")) QTest::keyClick(grid, key);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  QTest::qWait(100);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a second comment window";
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(commented.toStdString(), "ok");
  EXPECT_EQ(Journey::CellText(*grid, row, col).toStdString(), "ok");
}
