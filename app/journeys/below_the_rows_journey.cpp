// The row and cell commands after a click in the grid's empty area below the rows, where no cell
// is shown current: their keys change nothing, and the Edit menu and the grid's own menu offer
// none of them. On a cell the user sees current they act there, and Undo takes it back; no key
// makes a heading cell current. A pasted value is checked as a typed one is.
#include "guyed_mast.h"

#include "error_list.h"
#include "main_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenuBar>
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

// The row commands by their keys, and a paste: none may change the table. The Edit menu and the
// grid's own menu opened below the rows offer none of the items on the current cell or its row.
void EveryRowCommandBelowTheRows(Journey& j, WorkbookView& grid) {
  ClickBelowTheRows(grid);
  EXPECT_EQ(Focused(), &grid);
  EXPECT_FALSE(grid.currentIndex().isValid());
  EXPECT_EQ(j.view().statusBar()->currentMessage(), "") << "the status bar names a cell";
  for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
           {Qt::Key_F2, {}}, {Qt::Key_F3, {}}, {Qt::Key_F3, Qt::ControlModifier}, {Qt::Key_F12, {}},
           {Qt::Key_F12, Qt::ControlModifier}, {Qt::Key_I, Qt::ControlModifier}, {Qt::Key_B, Qt::ControlModifier},
           {Qt::Key_X, Qt::ControlModifier}})
    Journey::Press(key, modifiers);
  PasteByKey("240\t7\r\n");
  for (const char* item : {"mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditInsertBlankRow",
                           "mnuEditCopyInsertRow", "mnuEditCopyAppendRow", "mnuEditSelectRow", "mnuEditDeleteRow",
                           "mnuEditeCommentRow", "mnuEditeUnCommentRow", "mnuEditSpeedLine"})
    EXPECT_FALSE(j.Offered(item)) << item << " is offered with no cell current";
  EXPECT_TRUE(j.Offered("mnuEditAppendBlankRow")) << "a row can still be added below the last";
  const QPoint below = BelowTheRows(grid);
  j.WhenModal<QDialog>([](QDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
                       "the sort dialog: Escape");
  const std::shared_ptr<QStringList> offered = Journey::ChooseInNextPopup("&Sort Data");
  QContextMenuEvent menu(QContextMenuEvent::Mouse, below, grid.viewport()->mapToGlobal(below));
  QApplication::sendEvent(grid.viewport(), &menu);
  QCoreApplication::processEvents();
  for (const QString item : {"Cu&t", "&Copy", "&Paste", "&Select Row", "&Delete Row", "&Insert Blank Row",
                             "C&opy and Insert Row", "Cop&y and Append Row", "Ignor&e Row", "Resto&re Row"})
    EXPECT_FALSE(offered->contains(item)) << item.toStdString() << " is offered in the grid's menu";
  // Sort Data, on the whole table, is offered; its dialog given up with Escape.
  EXPECT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_FALSE(grid.currentIndex().isValid()) << "a command or menu showed a cell current";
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

// GUY GEOMETRY of a typed mast: after a click below its one guy, the row commands by key, from
// the Edit menu and from the grid's menu, and Ctrl+V, change no cell and ask nothing; no cell
// shows current. F2 on the guy's DIAM cell then puts the blank row there, Ctrl+Z takes it back;
// 240 pasted into DIAM is marked as 240 typed is; with the units row current F2 and Ctrl+V change
// nothing, and Check Data reads no heading row as a guy.
TEST(BelowTheRowsJourney, GuyedMastRowCommandsActOnTheCellShownCurrentOnly) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast B");
  ASSERT_NE(made, nullptr);
  ASSERT_NE(j.PickNode(*made, "GUY GEOMETRY"), nullptr);
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid), headings = first - 1;
  constexpr int kDiam = 4;
  ASSERT_TRUE(Journey::CellText(*grid, headings - 1, 1).contains("DIAM"));
  const std::vector<std::string> before = ShownTexts(*grid);
  const QString diam = Journey::CellText(*grid, first, kDiam);
  const std::size_t mark = j.Mark();

  EveryRowCommandBelowTheRows(j, *grid);
  EXPECT_EQ(ShownTexts(*grid), before);
  EXPECT_EQ(j.Mark(), mark) << "asked or told " << ::testing::PrintToString(j.ToldSince(mark));

  // The cell the user sees current takes the blank row; Undo takes it back.
  Journey::ClickCell(*grid, first, kDiam);
  Journey::Press(Qt::Key_F2);
  EXPECT_EQ(Journey::CellText(*grid, first, kDiam), "");
  EXPECT_EQ(Journey::CellText(*grid, first + 1, kDiam), diam);
  EXPECT_EQ(HeadingTexts(*grid), HeadingTexts(before, headings));
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(first - 1, kDiam - 1));
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ShownTexts(*grid), before);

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
  EXPECT_EQ(ShownTexts(*grid), before);

  UpStaysOnTheFirstDataRow(j, *grid, kDiam, HeadingTexts(before, headings));
  EXPECT_EQ(ShownTexts(*grid), before);
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(HeadingLines(j, grid->Book().SheetName(grid->Book().Sheet()), headings), 0);
}

// LATTICE PANEL GEOMETRY of an inspection: the same commands after a click below its rows change
// nothing; F2 on the first row's cell puts the blank row there and Ctrl+Z takes it back.
TEST(BelowTheRowsJourney, InspectionRowCommandsActOnTheCellShownCurrentOnly) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site B", 2, 0);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(j.PickNode(*made, "LATTICE PANEL GEOMETRY"), nullptr);
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid), headings = first - 1;
  Journey::TypeIntoCell(*grid, first, 2, "4");
  Journey::TypeIntoCell(*grid, first, 3, "10");
  const std::vector<std::string> before = ShownTexts(*grid);
  const std::size_t mark = j.Mark();

  EveryRowCommandBelowTheRows(j, *grid);
  EXPECT_EQ(ShownTexts(*grid), before);
  EXPECT_EQ(j.Mark(), mark) << "asked or told " << ::testing::PrintToString(j.ToldSince(mark));

  Journey::ClickCell(*grid, first, 2);
  Journey::Press(Qt::Key_F2);
  EXPECT_EQ(Journey::CellText(*grid, first, 2), "");
  EXPECT_EQ(Journey::CellText(*grid, first + 1, 2), "4");
  EXPECT_EQ(HeadingTexts(*grid), HeadingTexts(before, headings));
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ShownTexts(*grid), before);

  UpStaysOnTheFirstDataRow(j, *grid, 2, HeadingTexts(before, headings));
  EXPECT_EQ(ShownTexts(*grid), before);
}
