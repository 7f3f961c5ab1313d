// Pastes with real keys into GUY GEOMETRY of a new mast, the program's own message box on screen:
// a block with one refused cell and one with 300 give one box each, naming the first refused cell
// by the row the status bar gives it; a refused paste after Ctrl+Z leaves Redo offered and working;
// and a text with letters beyond ASCII travels both ways through the desktop's clipboard and is
// saved in the code page's bytes. Into LATTICE PANEL GEOMETRY, texts as other programs of the
// desktop copy them (LineEnds): rows ended by LF, CR LF or CR, a last row with no line end, one
// value, a block with letters beyond ASCII, each saved and opened again; a text of no cell is told.
#include "journey.h"
#include "guyed_mast.h"

#include "column_headings.h"
#include "main_view.h"
#include "pelmora.h"
#include "workbook_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The clipboard's text pasted with Ctrl+V at the grid's cell; what the boxes on screen told
// meanwhile, each closed with Enter (none when expectBox is false).
std::vector<std::string> PasteAt(Journey& j, WorkbookView& grid, int row, int col, bool expectBox) {
  Journey::ClickCell(grid, row, col);
  const std::size_t mark = j.Mark();
  if (expectBox) j.WhenModal<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, "the box told");
  Journey::Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  QCoreApplication::processEvents();
  return j.ToldSince(mark);
}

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
  // The text given to the clipboard and pasted at the cell (PasteAt).
  std::vector<std::string> Paste(const QString& text, int row, int col, bool expectBox = true) {
    QGuiApplication::clipboard()->setText(text);
    return PasteAt(j, *grid, row, col, expectBox);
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

namespace {

// LATTICE PANEL GEOMETRY of a new mast, pasted into with Ctrl+V from texts another program copied.
struct PasteLineEnds : ::testing::Test {
  Journey j;
  WorkbookView* grid = nullptr;
  int first = 0;

  void SetUp() override {
    grid = NewGuyedMastTable(j, "LATTICE PANEL GEOMETRY", "Mast L");
    ASSERT_NE(grid, nullptr);
    first = Journey::FirstDataRow(*grid);
    j.ShowMessagesOnScreen();
  }
  // The clipboard filled as another program fills it: on a desktop by xclip, which owns it from
  // then on; offscreen, where the program's clipboard is its own, set as a program would set it.
  // True once the program reads the text there.
  static bool OtherProgramCopies(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    if (QGuiApplication::platformName() == "xcb") {
      const QString xclip = QStandardPaths::findExecutable("xclip");
      if (xclip.isEmpty()) {
        ADD_FAILURE() << "xclip is not installed (scripts/setup installs it)";
        return false;
      }
      QProcess copy;
      copy.setStandardOutputFile(QProcess::nullDevice());
      copy.setStandardErrorFile(QProcess::nullDevice());
      copy.start(xclip, {"-selection", "clipboard", "-in"});
      if (!copy.waitForStarted()) {
        ADD_FAILURE() << "xclip did not start";
        return false;
      }
      copy.write(utf8);
      copy.closeWriteChannel();
      if (!copy.waitForFinished() || copy.exitCode() != 0) {
        ADD_FAILURE() << "xclip did not take the text";
        return false;
      }
    } else {
      QGuiApplication::clipboard()->setText(text);
    }
    return Journey::WaitUntil([&] { return QGuiApplication::clipboard()->text() == text; });
  }
  // The text another program copied, pasted at the cell (PasteAt).
  std::vector<std::string> Paste(const QByteArray& utf8, int row, int col, bool expectBox = false) {
    if (!OtherProgramCopies(utf8)) return {"the clipboard did not take the text"};
    return PasteAt(j, *grid, row, col, expectBox);
  }
  // The table's rows below its headings, the cells of those columns (all when none are named) as shown.
  static std::vector<QStringList> Rows(const WorkbookView& shown, std::vector<int> cols = {}) {
    if (cols.empty())
      for (int c = 1; c <= shown.Book().MaxCol(); ++c) cols.push_back(c);
    std::vector<QStringList> rows;
    for (int r = Journey::FirstDataRow(shown); r <= shown.Book().MaxRow(); ++r) {
      QStringList cells;
      for (const int c : cols) cells << Journey::CellText(shown, r, c);
      rows.push_back(cells);
    }
    return rows;
  }
};

}  // namespace

// Panels as the desktop's programs end their rows, each pasted on a blank row appended below the
// last, then one value into the first row and a block of comments with letters beyond ASCII; saved
// and opened again, the table is the same.
TEST_F(PasteLineEnds, RowsAsOtherProgramsEndThemAreSavedAndOpenedAgain) {
  struct Case {
    const char* what;
    QByteArray text;
    int rows;
  };
  const Case cases[] = {
      {"rows ended by LF", "A\t3\t2\t0\t50\nC\t4\t1\t50\t100\n", 2},
      {"a row ended by CR LF", "X\t3\t0\t100\t150\r\n", 1},
      {"rows ended by CR", "D\t3\t0\t150\t200\rS\t3\t0\t200\t250\r", 2},
      {"a last row with no line end", "V\t3\t0\t250\t300\nZ\t3\t0\t300\t350", 2},
  };
  int row = first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Below the table's last row: a blank row appended there first (Append Blank Row).
    if (row > grid->Book().MaxRow()) {
      Journey::ClickCell(*grid, row - 1, 1);
      Journey::Press(Qt::Key_F2, Qt::ControlModifier);
    }
    ASSERT_EQ(grid->Book().MaxRow(), row);
    EXPECT_TRUE(Paste(c.text, row, 1).empty());
    EXPECT_EQ(grid->Book().MaxRow(), row + c.rows - 1);
    row += c.rows;
  }
  const char* types[] = {"A", "C", "X", "D", "S", "V", "Z"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Journey::CellText(*grid, first + k, 1), types[k]) << k;
    EXPECT_EQ(Journey::CellText(*grid, first + k, 4).toDouble(), 50 * k) << k;
    EXPECT_EQ(Journey::CellText(*grid, first + k, 5).toDouble(), 50 * k + 50) << k;
  }
  EXPECT_EQ(Journey::CellText(*grid, first + 1, 2).toDouble(), 4);

  // One value, as a word selected anywhere is copied: no line end.
  EXPECT_TRUE(Paste("9", first, 3).empty());
  EXPECT_EQ(Journey::CellText(*grid, first, 3).toDouble(), 9);

  const int comment = grid->Book().MaxCol();
  const QString words[] = {QString::fromUtf8("Gr\u00F6\u00DFe"), QString::fromUtf8("\u00C9tage \u00E0 Z\u00FCrich")};
  EXPECT_TRUE(Paste((words[0] + "\n" + words[1] + "\n").toUtf8(), first, comment).empty());
  EXPECT_EQ(Journey::CellText(*grid, first, comment), words[0]);
  EXPECT_EQ(Journey::CellText(*grid, first + 1, comment), words[1]);
  EXPECT_EQ(grid->Book().MaxRow(), first + 6);

  // The columns pasted into: the file keeps a cell left blank as 0.
  const std::vector<int> written = {1, 2, 3, 4, 5, comment};
  const std::vector<QStringList> pasted = Rows(*grid, written);
  j.RunMenu("mnuFileSave");
  const std::string bytes = FileBytes(j.root() / "Masts" / "Mast L.KRX");
  EXPECT_NE(bytes.find("\xC9tage \xE0 Z\xFCrich"), std::string::npos) << "saved in the code page's bytes";
  frmPelmora* again = j.CloseAndOpenAgain("Mast L");
  ASSERT_NE(again, nullptr);
  ASSERT_NE(j.PickNode(*again, "LATTICE PANEL GEOMETRY"), nullptr);
  WorkbookView* opened = j.ShownGrid(*again);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(Rows(*opened, written), pasted);
}

// An empty text, or line ends alone, gives no cell: the paste tells so once and changes nothing.
TEST_F(PasteLineEnds, ATextOfNoCellIsTold) {
  Journey::TypeIntoCell(*grid, first, 4, "20");
  const std::vector<QStringList> before = Rows(*grid);
  for (const QByteArray& text : {QByteArray(""), QByteArray("\n"), QByteArray("\r\n\r\n")}) {
    SCOPED_TRACE(::testing::PrintToString(text.toStdString()));
    EXPECT_EQ(Paste(text, first, 4, true), std::vector<std::string>{"Nothing to paste: the clipboard holds no cell."});
    EXPECT_EQ(Rows(*grid), before);
  }
}
