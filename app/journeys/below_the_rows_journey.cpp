// The row and cell commands act on the cell current: a click in the grid's empty area below the
// rows makes the table's new row current, and Undo takes it back; no key makes a heading cell
// current. A pasted value is checked as a typed one is.
#include "guyed_mast.h"

#include "error_list.h"
#include "main_view.h"

#include <QApplication>
#include <QClipboard>
#include <QStatusBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

QWidget* Focused() { return QApplication::focusWidget(); }



// A point of the grid's empty area, a little below its last row.
QPoint BelowTheRows(const WorkbookView& grid) {
  const QRect last = grid.visualRect(grid.model()->index(grid.Book().MaxRow() - 1, 0));
  const QPoint below(last.center().x(), last.bottom() + 2 * last.height());
  EXPECT_LT(below.y(), grid.viewport()->height());
  EXPECT_FALSE(grid.indexAt(below).isValid());
  return below;
}

void ClickBelowTheRows(WorkbookView& grid) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, BelowTheRows(grid));
  QCoreApplication::processEvents();
}

// Every cell's text as the grid shows it, row by row.
std::vector<std::string> ShownTexts(const WorkbookView& grid) {
  std::vector<std::string> rows;
  for (int r = 1; r <= grid.model()->rowCount(); ++r) {
    std::string line;
    for (int c = 1; c <= grid.model()->columnCount(); ++c) line += Journey::CellText(grid, r, c).toStdString() + "|";
    rows.push_back(line);
  }
  return rows;
}

// The rows shown, less the blank rows at the table's end.
std::vector<std::string> Filled(const WorkbookView& grid) {
  std::vector<std::string> rows = ShownTexts(grid);
  while (rows.size() > static_cast<std::size_t>(grid.Book().FixedRows()) &&
         rows.back().find_first_not_of('|') == std::string::npos)
    rows.pop_back();
  return rows;
}

// The texts of the heading rows, shown now or before.
std::vector<std::string> HeadingTexts(const std::vector<std::string>& shown, int headings) {
  return {shown.begin(), shown.begin() + headings};
}
std::vector<std::string> HeadingTexts(const WorkbookView& grid) {
  return HeadingTexts(ShownTexts(grid), grid.Book().FixedRows());
}

// The cell's colour and note as the grid shows them.
std::pair<QColor, QString> Marks(const WorkbookView& grid, int row, int col) {
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  return {cell.data(Qt::ForegroundRole).value<QBrush>().color(), cell.data(Qt::ToolTipRole).toString()};
}

// The clipboard holds the text; Ctrl+V then pastes it as the user pastes it.
void PasteByKey(const QString& text) {
  QApplication::clipboard()->setText(text);
  Journey::Press(Qt::Key_V, Qt::ControlModifier);
}

// A press below the rows makes the table's new row current: a row appended below the filled last
// row, which the row items then act on; the rows above stay as they were.
void BelowTheRowsIsTheNewRow(Journey& j, WorkbookView& grid) {
  const std::vector<std::string> before = Filled(grid);
  const int rows = grid.Book().MaxRow();
  ClickBelowTheRows(grid);
  EXPECT_EQ(Focused(), &grid);
  ASSERT_EQ(grid.Book().MaxRow(), rows + 1);
  EXPECT_EQ(grid.currentIndex(), grid.model()->index(rows, 0));
  EXPECT_EQ(j.view().statusBar()->currentMessage(), QString("Row=%1;  Col=1").arg(rows + 1 - grid.Book().FixedRows()));
  for (const char* item : {"mnuEditPaste", "mnuEditInsertBlankRow", "mnuEditSelectRow", "mnuEditDeleteRow"})
    EXPECT_TRUE(j.Offered(item)) << item;
  EXPECT_EQ(Filled(grid), before);
}

// Up from the first data row stays there: the heading rows take no key, row command or paste.
void UpStaysOnTheFirstDataRow(Journey& j, WorkbookView& grid, int col, const std::vector<std::string>& headings) {
  const int first = Journey::FirstDataRow(grid);
  Journey::ClickCell(grid, first, col);
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Up}) {
    Journey::Press(key);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(first - 1, col - 1));
  }
  EXPECT_EQ(HeadingTexts(grid), headings);
  EXPECT_EQ(j.view().statusBar()->currentMessage(), QString("Row=1;  Col=%1").arg(col));
}

// The Check Data lines that point into the table's heading rows.
int HeadingLines(Journey& j, const std::string& sheetName, int headings) {
  const Workbook& lines = j.view().errorStrip()->bkError;
  const frmPelmora* win = j.Active();
  int found = 0;
  for (int r = 1; r <= lines.MaxRow(); ++r) {
    const std::string sheet = lines.TextRC(r, 3), row = lines.TextRC(r, 4);
    if (sheet.empty() || row.empty() || lines.TextRC(r, 2) != "0") continue;
    found += win->bvGenTbls.SheetName(std::stoi(sheet)) == sheetName && std::stoi(row) <= headings;
  }
  return found;
}

}  // namespace

// GUY GEOMETRY of a typed mast: a click below its one guy makes a new row current, asking
// nothing. F2 on the guy's DIAM cell then puts the blank row there, Ctrl+Z takes it back;
// 240 pasted into DIAM is marked as 240 typed is; with the units row current F2 and Ctrl+V change
// nothing, and Check Data reads no heading row as a guy.
TEST(BelowTheRowsJourney, GuyedMastRowCommandsActOnTheCurrentCell) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast B");
  ASSERT_NE(made, nullptr);
  ASSERT_NE(j.PickNode(*made, "GUY GEOMETRY"), nullptr);
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid), headings = first - 1;
  constexpr int kDiam = 4;
  ASSERT_TRUE(Journey::CellText(*grid, headings - 1, 1).contains("DIAM"));
  const QString diam = Journey::CellText(*grid, first, kDiam);
  const std::size_t mark = j.Mark();
  BelowTheRowsIsTheNewRow(j, *grid);
  const std::vector<std::string> before = Filled(*grid);
  EXPECT_EQ(j.Mark(), mark) << "asked or told " << ::testing::PrintToString(j.ToldSince(mark));

  // The cell the user sees current takes the blank row; Undo takes it back.
  Journey::ClickCell(*grid, first, kDiam);
  Journey::Press(Qt::Key_F2);
  EXPECT_EQ(Journey::CellText(*grid, first, kDiam), "");
  EXPECT_EQ(Journey::CellText(*grid, first + 1, kDiam), diam);
  EXPECT_EQ(HeadingTexts(*grid), HeadingTexts(before, headings));
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(first - 1, kDiam - 1));
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Filled(*grid), before);

  // 240 typed into DIAM, out of its range, and taken back; then pasted: marked alike.
  const auto plain = Marks(*grid, first, kDiam);
  Journey::TypeIntoCell(*grid, first, kDiam, "240");
  const auto typed = Marks(*grid, first, kDiam);
  EXPECT_NE(typed, plain) << "240 typed is not marked";
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Journey::CellText(*grid, first, kDiam), diam);
  Journey::ClickCell(*grid, first, kDiam);
  PasteByKey("240\r\n");
  EXPECT_EQ(Journey::CellText(*grid, first, kDiam).toDouble(), 240);
  EXPECT_EQ(Marks(*grid, first, kDiam), typed);
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Filled(*grid), before);

  UpStaysOnTheFirstDataRow(j, *grid, kDiam, HeadingTexts(before, headings));
  EXPECT_EQ(Filled(*grid), before);
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(HeadingLines(j, grid->Book().SheetName(grid->Book().Sheet()), headings), 0);
}

// LATTICE PANEL GEOMETRY of an inspection: the same click below its rows; F2 on the first row's cell puts the blank row there and Ctrl+Z takes it back.
TEST(BelowTheRowsJourney, InspectionRowCommandsActOnTheCurrentCell) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site B", 2, 0);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(j.PickNode(*made, "LATTICE PANEL GEOMETRY"), nullptr);
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid), headings = first - 1;
  Journey::TypeIntoCell(*grid, first, 2, "4");
  Journey::TypeIntoCell(*grid, first, 3, "10");
  const std::size_t mark = j.Mark();
  BelowTheRowsIsTheNewRow(j, *grid);
  const std::vector<std::string> before = Filled(*grid);
  EXPECT_EQ(j.Mark(), mark) << "asked or told " << ::testing::PrintToString(j.ToldSince(mark));

  Journey::ClickCell(*grid, first, 2);
  Journey::Press(Qt::Key_F2);
  EXPECT_EQ(Journey::CellText(*grid, first, 2), "");
  EXPECT_EQ(Journey::CellText(*grid, first + 1, 2), "4");
  EXPECT_EQ(HeadingTexts(*grid), HeadingTexts(before, headings));
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Filled(*grid), before);

  UpStaysOnTheFirstDataRow(j, *grid, 2, HeadingTexts(before, headings));
  EXPECT_EQ(Filled(*grid), before);
}
