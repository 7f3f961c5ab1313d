// Pastes with real keys into GUY GEOMETRY of a new mast, the program's own message box on screen:
// a block with one refused cell and one with 300 give one box each, naming the first refused cell
// by the row the status bar gives it;
// a refused paste after Ctrl+Z leaves Redo offered and working; and a text with letters beyond
// ASCII travels both ways through the desktop's clipboard and is saved in the code page's bytes.
#include "journey.h"
#include "guyed_mast.h"

#include "column_headings.h"
#include "main_view.h"
#include "pelmora.h"
#include "workbook_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

struct PasteTold : ::testing::Test {
  Journey j;
  frmPelmora* win = nullptr;
  WorkbookView* grid = nullptr;
  int first = 0;

  void SetUp() override {
    win = NewGuyedMast(j, j.root() / "Masts", "Mast P");
    ASSERT_NE(win, nullptr);
    ASSERT_NE(j.PickNode(*win, "GUY GEOMETRY"), nullptr);
    grid = j.ShownGrid(*win);
    ASSERT_NE(grid, nullptr);
    first = Journey::FirstDataRow(*grid);
    Journey::TypeIntoCell(*grid, first, 1, "20");
    Journey::TypeIntoCell(*grid, first, 2, "0");
    j.ShowMessagesOnScreen();
  }
  // The heading of the table's column, as the catalogue gives it.
  std::string Heading(int col) const {
    for (const TblInfo& info : win->TblInfoList)
      if (info.Title == "GUY GEOMETRY") return General::ColumnHeading(info, col);
    return {};
  }
  // The clipboard's text pasted with Ctrl+V at the cell; what the boxes on screen told meanwhile,
  // each closed with Enter (none when expectBox is false).
  std::vector<std::string> Paste(const QString& text, int row, int col, bool expectBox = true) {
    QGuiApplication::clipboard()->setText(text);
    Journey::ClickCell(*grid, row, col);
    const std::size_t mark = j.Mark();
    if (expectBox)
      j.WhenModal<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, "the refusal's box");
    Journey::Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    QCoreApplication::processEvents();
    return j.ToldSince(mark);
  }
  // The row the status bar gives the cell once it is clicked.
  std::string StatusRow(int row, int col) {
    Journey::ClickCell(*grid, row, col);
    const QRegularExpressionMatch shown = QRegularExpression("^Row=(\\d+);").match(j.view().statusBar()->currentMessage());
    return shown.hasMatch() ? shown.captured(1).toStdString() : "none";
  }
};

}  // namespace

TEST_F(PasteTold, OneBoxNamesTheFirstRefusedCell) {
  // One text in a block of numbers: the cell keeps its 20, the others take theirs.
  std::vector<std::string> told = Paste("abc\t45\r\n", first, 1);
  EXPECT_EQ(told, std::vector<std::string>{"Invalid Number: \"abc\" in row " + StatusRow(first, 1) + ", column \"" +
                                           Heading(1) + "\" was not pasted; the cell keeps its value."});
  EXPECT_EQ(Journey::CellText(*grid, first, 1).toDouble(), 20);
  EXPECT_EQ(Journey::CellText(*grid, first, 2).toDouble(), 45);

  // 300 rows of a text in the elevation column, below a good one: the rows are appended, one box.
  QString block = "30\t90\r\n";
  for (int k = 0; k < 300; ++k) block += "x" + QString::number(k) + "\t120\r\n";
  told = Paste(block, first, 1);
  EXPECT_EQ(grid->Book().GetSelection(1), (CellRange{first, 1, first, 1})) << "the cursor stays where the paste began";
  EXPECT_EQ(told, std::vector<std::string>{"Invalid Number: 300 pasted cells were refused and keep their values, the "
                                           "first \"x0\" in row " + StatusRow(first + 1, 1) + ", column \"" +
                                           Heading(1) + "\"."});
  EXPECT_EQ(grid->Book().MaxRow(), first + 300);
  EXPECT_EQ(Journey::CellText(*grid, first, 1).toDouble(), 30);
  EXPECT_EQ(Journey::CellText(*grid, first + 300, 1), "");
  EXPECT_EQ(Journey::CellText(*grid, first + 300, 2).toDouble(), 120);

  // The paste is one step: Ctrl+Z gives back the table as it was before it.
  Journey::ClickCell(*grid, first, 1);
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Journey::CellText(*grid, first, 1).toDouble(), 20);
  EXPECT_EQ(Journey::CellText(*grid, first, 2).toDouble(), 45);
  EXPECT_EQ(Journey::CellText(*grid, first + 1, 2), "");
}

TEST_F(PasteTold, ARefusedPasteAfterUndoKeepsRedo) {
  Journey::TypeIntoCell(*grid, first, 2, "90");
  Journey::ClickCell(*grid, first, 2);
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Journey::CellText(*grid, first, 2).toDouble(), 0);
  ASSERT_TRUE(j.Offered("mnuEditReDo"));
  EXPECT_EQ(Paste("abc\r\n", first, 2).size(), 1u);
  EXPECT_EQ(Journey::CellText(*grid, first, 2).toDouble(), 0);
  ASSERT_TRUE(Journey::WaitUntil([this] { return j.Offered("mnuEditReDo"); })) << "Redo is no longer offered";
  Journey::ClickCell(*grid, first, 2);
  Journey::Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Journey::CellText(*grid, first, 2).toDouble(), 90);
}

// "Größe" from another program pasted into the row's comment and saved in the code page's bytes,
// then copied back out with Ctrl+C as the same letters.
TEST_F(PasteTold, LettersBeyondAsciiTravelBothWaysThroughTheClipboard) {
  const int comment = grid->Book().MaxCol();
  const QString word = QString::fromUtf8("Gr\u00F6\u00DFe");
  EXPECT_TRUE(Paste(word + "\r\n", first, comment, false).empty());
  EXPECT_EQ(Journey::CellText(*grid, first, comment), word);
  j.RunMenu("mnuFileSave");
  const std::string bytes = FileBytes(j.root() / "Masts" / "Mast P.KRX");
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.find("Gr\xF6\xDF" "e"), std::string::npos);
  EXPECT_EQ(bytes.find("Gr\xC3\xB6"), std::string::npos) << "saved as UTF-8";

  QGuiApplication::clipboard()->clear();
  Journey::ClickCell(*grid, first, comment);
  Journey::Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), word + "\r\n");
}
