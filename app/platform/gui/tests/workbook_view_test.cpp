#include "workbook_view.h"

#include <gtest/gtest.h>

#include "qt_test_environment.h"
#include "sheet_texts.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A table sheet: 3 heading rows, data rows below, 4 columns, shown in a grid.
class GridTest : public ::testing::Test {
protected:
  void SetUp() override {
    grid.SetNumSheets(2);
    grid.SetSheet(2);
    grid.SetSheetName(2, "GUY GEOMETRY");
    grid.SetFixedRows(3);
    grid.SetMaxRow(8);
    grid.SetMaxCol(4);
    grid.SetTextRC(1, 1, "GUY GEOMETRY - a heading line longer than its column");
    view = std::make_unique<WorkbookView>(grid);
    view->resize(500, 300);
    view->show();
  }

  QModelIndex cell(int row, int col) const { return view->model()->index(row - 1, col - 1); }

  // Types text into the cell's editor and presses Enter.
  bool typeInto(int row, int col, const QString& text) {
    view->setCurrentIndex(cell(row, col));
    view->edit(cell(row, col));
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(row, col)));
    if (!editor) return false;
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits on a queued call
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
  }

  Workbook grid;
  std::unique_ptr<WorkbookView> view;
};

TEST_F(GridTest, EditingACellWritesTheWorkbook) {
  Workbook table;  // the project's object attached to the grid's workbook
  table.Attach(grid.Handle());
  table.SetSheet(2);
  QSignalSpy changed(view.get(), &WorkbookView::CellChanged);
  std::string ended;
  QObject::connect(view.get(), &WorkbookView::EndEdit, [&](std::string& text, bool&) { ended = text; });

  ASSERT_TRUE(typeInto(5, 2, "12.5"));
  EXPECT_EQ(ended, "12.5");
  EXPECT_EQ(table.ValueRC(5, 2), CellValue{12.5}) << "typed numbers become numbers";
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 5);
  EXPECT_EQ(changed.at(0).at(1).toInt(), 2);

  ASSERT_TRUE(typeInto(6, 1, QString::fromUtf8("caf\u00E9")));
  EXPECT_EQ(table.TextRC(6, 1), "caf\xE9") << "text arrives in the program's code page";
}

TEST_F(GridTest, EndEditHandlerChangesOrRefusesTheEntry) {
  QObject::connect(view.get(), &WorkbookView::EndEdit, [](std::string& text, bool& cancel) {
    if (text == "bad") cancel = true;
    text = "[" + text + "]";
  });
  ASSERT_TRUE(typeInto(5, 1, "ok"));
  EXPECT_EQ(grid.TextRC(5, 1), "[ok]");
  ASSERT_TRUE(typeInto(5, 1, "bad"));
  EXPECT_EQ(grid.TextRC(5, 1), "[ok]");
  auto* refused = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 1)));
  ASSERT_NE(refused, nullptr) << "the refused text stays in its editor";
  EXPECT_EQ(refused->text(), "bad");
  QTest::keyClick(refused, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view->indexWidget(cell(5, 1)), nullptr) << "Escape gives the text up";
  EXPECT_EQ(grid.TextRC(5, 1), "[ok]");

  QObject::connect(view.get(), &WorkbookView::StartEdit, [](std::string&, bool& cancel) { cancel = true; });
  view->edit(cell(5, 1));
  EXPECT_EQ(view->indexWidget(cell(5, 1)), nullptr) << "StartEdit can keep the editor closed";
}

TEST_F(GridTest, WorkbookChangesShowInTheView) {
  Workbook table;
  table.Attach(grid.Handle());
  table.SetSheet(2);
  table.SetNumberRC(4, 3, 1234.5678);
  table.SetSelection(4, 3, 4, 3);
  table.SetNumberFormat("#####0.00");
  EXPECT_EQ(view->model()->data(cell(4, 3)).toString(), "1234.57");
  EXPECT_EQ(view->model()->data(cell(4, 3), Qt::EditRole).toString(), "1234.5678");

  table.SetMaxRow(20);
  EXPECT_EQ(view->model()->rowCount(), 20);
  table.SetSelection(7, 1, 7, 4);
  table.SetFont({.Color = WorkbookColor::Comment});
  EXPECT_EQ(view->model()->data(cell(7, 2), Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255))
      << "0xFF0000 is blue";

  grid.SetSelection(6, 2, 7, 3);  // the program selects through the grid object
  EXPECT_TRUE(view->selectionModel()->isSelected(cell(7, 3)));
  EXPECT_EQ(view->currentIndex(), cell(6, 2));

  QSignalSpy sel(view.get(), &WorkbookView::SelChange);
  grid.SetSheet(1);
  EXPECT_EQ(sel.count(), 1) << "showing another sheet is a selection change";
  EXPECT_EQ(view->model()->rowCount(), 1);
}

TEST_F(GridTest, ProtectedSheetRefusesEditsOfLockedCells) {
  grid.SetNumberRC(5, 1, 3);
  grid.SetSelection(6, 1, 6, 4);
  grid.SetProtection(false, false);  // an input row of a computed table
  grid.SetEnableProtection(true);

  EXPECT_FALSE(view->model()->flags(cell(5, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(typeInto(5, 1, "9")) << "no editor opens";
  EXPECT_FALSE(view->model()->setData(cell(5, 1), "9"));
  view->setCurrentIndex(cell(5, 1));
  QTest::keyClick(view.get(), Qt::Key_Delete);
  EXPECT_EQ(grid.NumberRC(5, 1), 3);

  EXPECT_TRUE(typeInto(6, 2, "7"));
  EXPECT_EQ(grid.NumberRC(6, 2), 7) << "unlocked cells stay editable";
  grid.SetEnableProtection(false);
  EXPECT_TRUE(typeInto(5, 1, "9"));
  EXPECT_EQ(grid.NumberRC(5, 1), 9);
}

TEST_F(GridTest, HiddenColumnsAndHeadingRows) {
  grid.SetColHidden(2, 3, true);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(view->isColumnHidden(c - 1), c == 2 || c == 3) << c;
  EXPECT_TRUE(view->HeadingView()->isColumnHidden(1));

  grid.SetMaxRow(300);
  const QTableView* heading = view->HeadingView();
  ASSERT_TRUE(heading->isVisible());
  EXPECT_EQ(heading->height(), view->rowHeight(0) + view->rowHeight(1) + view->rowHeight(2));
  EXPECT_EQ(heading->columnSpan(0, 0), 4) << "the heading line runs over the empty cells";

  QSignalSpy scrolled(view.get(), &WorkbookView::TopLeftChanged);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  EXPECT_GE(scrolled.count(), 1);
  EXPECT_EQ(heading->rowAt(1), 0) << "the heading rows stay in sight";
  EXPECT_EQ(heading->rowAt(heading->height() - 1), 2);
  EXPECT_GT(view->rowAt(heading->height() + 1), 100);
  EXPECT_EQ(grid.TopRow(), view->verticalScrollBar()->value() + 4);

  view->scrollTo(cell(50, 1));
  EXPECT_GE(view->visualRect(cell(50, 1)).top(), heading->height()) << "a data row is not left under the band";

  grid.SetFixedRows(0);
  EXPECT_FALSE(heading->isVisible());
}

// Most grids of a window lie hidden behind another: the band is made when a grid is first shown,
// and takes the layout the grid was given while hidden.
TEST(HeadingBand, AGridFirstShownGetsABandLaidOutAsItself) {
  Workbook book;
  book.SetFixedRows(2);
  book.SetMaxRow(40);
  book.SetMaxCol(4);
  book.SetTextRC(1, 1, "A TITLE RUNNING ON");
  book.SetTextRC(2, 3, "UNITS");
  QWidget window;
  window.resize(500, 300);
  auto* view = new WorkbookView(book, &window);
  view->resize(480, 280);
  // Laid out while hidden, as a table of a pane not in front is.
  book.SetColWidth(2, 12 * 256);
  book.SetColHidden(4, 4, true);
  book.SetRowHeight(2, 600);
  EXPECT_EQ(view->findChild<QTableView*>("headingRows"), nullptr) << "a grid never shown has no band";

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* band = view->findChild<QTableView*>("headingRows");
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->isVisible());
  EXPECT_EQ(band->height(), view->rowHeight(0) + view->rowHeight(1));
  EXPECT_EQ(band->rowHeight(1), view->rowHeight(1));
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(band->isColumnHidden(c), view->isColumnHidden(c)) << c;
    if (!view->isColumnHidden(c)) {
      EXPECT_EQ(band->columnWidth(c), view->columnWidth(c)) << c;
    }
  }
  EXPECT_EQ(band->columnSpan(0, 0), view->columnSpan(0, 0));
  EXPECT_EQ(band->columnSpan(0, 0), 4) << "the title runs over the empty cells to its right";
  EXPECT_EQ(view->HeadingView(), band);

  QSignalSpy clicks(view, &WorkbookView::Click);
  QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, band->visualRect(band->model()->index(1, 2)).center());
  ASSERT_EQ(clicks.count(), 1) << "a click on the band is the grid's";
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
  EXPECT_EQ(clicks.at(0).at(1).toInt(), 3);
}

TEST_F(GridTest, MouseAndKeyEvents) {
  QSignalSpy clicks(view.get(), &WorkbookView::Click);
  QSignalSpy doubles(view.get(), &WorkbookView::DblClick);
  QSignalSpy selections(view.get(), &WorkbookView::SelChange);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell(5, 3)).center());
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 5);
  EXPECT_EQ(clicks.at(0).at(1).toInt(), 3);
  EXPECT_GE(selections.count(), 1);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.Col(), 3);

  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(cell(7, 1)).center());
  EXPECT_EQ(grid.SelectionCount(), 2) << "Ctrl adds a range";
  EXPECT_EQ(grid.GetSelection(2), (CellRange{7, 1, 7, 1}));

  const QPoint twice = view->visualRect(cell(6, 2)).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, twice);  // an item view takes a double click after a press
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, twice);
  ASSERT_EQ(doubles.count(), 1);
  EXPECT_EQ(doubles.at(0).at(0).toInt(), 6);

  if (auto* editor = view->indexWidget(cell(6, 2))) QTest::keyClick(editor, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  view->setFocus();
  view->setCurrentIndex(cell(5, 1));
  std::vector<std::pair<int, int>> downs;
  QObject::connect(view.get(), &WorkbookView::KeyDown, [&](int& key, int shift) {
    downs.emplace_back(key, shift);
    if (key == 40) key = 0;  // the program takes Down on itself
  });
  QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(view->currentIndex(), cell(5, 1)) << "a key set to 0 is not acted on";
  QTest::keyClick(view.get(), Qt::Key_Return);
  EXPECT_EQ(view->currentIndex(), cell(6, 1));
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], (std::pair<int, int>{40, 1}));
  EXPECT_EQ(downs[1].first, 13);

  int pressed = 0;
  QObject::connect(view.get(), &WorkbookView::KeyPress, [&](int& ascii) {
    pressed = ascii;
    ascii = 'X';
  });
  QTest::keyClicks(view.get(), "a");
  EXPECT_EQ(pressed, 'a');
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(6, 1)));
  ASSERT_NE(editor, nullptr) << "typing starts an edit";
  EXPECT_EQ(editor->text(), "X") << "the handler's key is the one typed";
}

// Tab in an editor commits the entry and moves on, Shift+Tab back, Enter down, with the keyboard
// still in the grid, also when the entry makes the program change the sheet's layout (here: a row
// appended).
TEST_F(GridTest, TabCommitsAndMovesOnEvenWhenTheEntryChangesTheLayout) {
  QObject::connect(view.get(), &WorkbookView::CellChanged, [&](int, int) { grid.SetMaxRow(grid.MaxRow() + 1); });
  view->activateWindow();
  view->setFocus();
  struct Step {
    int row, col;
    const char* text;
    Qt::Key key;
    int toRow, toCol;
  };
  const Step steps[] = {{5, 1, "A", Qt::Key_Tab, 5, 2},     {5, 2, "3", Qt::Key_Tab, 5, 3},
                        {5, 3, "1", Qt::Key_Backtab, 5, 2}, {5, 4, "9", Qt::Key_Tab, 6, 1},
                        {6, 2, "7", Qt::Key_Return, 7, 2}, {7, 3, "8", Qt::Key_Return, 8, 3}};
  int rows = grid.MaxRow();
  for (const Step& s : steps) {
    view->setCurrentIndex(cell(s.row, s.col));
    view->edit(cell(s.row, s.col));
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(s.row, s.col)));
    ASSERT_NE(editor, nullptr) << s.text;
    editor->setText(s.text);
    QTest::keyClick(editor, s.key, s.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid.TextRC(s.row, s.col), s.text);
    EXPECT_EQ(view->model()->rowCount(), ++rows) << s.text << ": the appended row is shown";
    EXPECT_EQ(view->currentIndex(), cell(s.toRow, s.toCol)) << s.text;
    EXPECT_EQ(grid.Row(), s.toRow) << s.text;
    EXPECT_EQ(grid.Col(), s.toCol) << s.text;
    EXPECT_EQ(QApplication::focusWidget(), view.get()) << s.text << ": the keyboard stays in the grid";
    EXPECT_EQ(view->indexWidget(cell(s.toRow, s.toCol)), nullptr) << s.text << ": no editor is opened there";
  }
}

// The row header is as wide and as tall as Qt's own measure of the same rows would make it,
// whatever the rows' count and the rows hidden at either end.
TEST_F(GridTest, TheRowHeaderMeasuresAsQtsOwn) {
  struct Case {
    int rows, hiddenFirst, hiddenLast;  // rows hidden at the start and at the end
  };
  for (const Case c : {Case{1, 0, 0}, Case{9, 0, 0}, Case{10, 0, 0}, Case{10, 0, 1}, Case{150, 0, 0},
                       Case{1000, 0, 1}, Case{1000, 5, 0}, Case{5000, 0, 20}, Case{120, 3, 110}, Case{4, 0, 4}}) {
    grid.SetFixedRows(0);
    grid.SetMaxRow(c.rows);
    QApplication::processEvents();
    for (int r = 0; r < c.rows; ++r) view->setRowHidden(r, r < c.hiddenFirst || r >= c.rows - c.hiddenLast);
    QHeaderView own(Qt::Vertical);
    own.setModel(view->model());
    for (int r = 0; r < c.rows; ++r) own.setSectionHidden(r, view->isRowHidden(r));
    EXPECT_EQ(view->verticalHeader()->sizeHint(), own.sizeHint())
        << c.rows << " rows, " << c.hiddenFirst << " and " << c.hiddenLast << " hidden";
  }
}

// The heading band shares the current cell with the grid but never scrolls with it.
TEST_F(GridTest, HeadingBandStaysWhenTheCurrentCellMovesDown) {
  for (int row = 4; row <= grid.MaxRow(); ++row) {
    view->setCurrentIndex(cell(row, 2));
    QApplication::processEvents();
    EXPECT_EQ(view->HeadingView()->verticalScrollBar()->value(), 0) << row;
    EXPECT_EQ(view->HeadingView()->rowAt(0), 0) << row;
  }
}

// A stretched column stays as wide as the view whatever its size: the columns behind it lie out of view.
TEST_F(GridTest, StretchedColumnFillsTheViewAtEverySize) {
  view->SetStretchedColumn(1);
  for (const int width : {300, 700, 450}) {
    view->resize(width, 300);
    QApplication::processEvents();
    const int shown = view->viewport()->width();
    EXPECT_NEAR(view->columnWidth(0), shown, 8) << width;
    EXPECT_GE(view->columnViewportPosition(1), shown - 8) << width << ": column B lies behind the view's edge";
  }
}

// A heading line that runs on to the last column is read whole: that column is widened on screen
// for a long one, in the grid and its heading band, while the workbook keeps its widths; a short
// one leaves the columns as the workbook has them.
TEST_F(GridTest, AHeadingLineToTheLastColumnIsShownWhole) {
  const std::string longTitle = "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)";
  struct Case {
    std::string title;
    bool widened;
  };
  for (const Case& k : {Case{longTitle, true}, Case{"GUY", false}}) {
    grid.SetTextRC(1, 1, k.title);
    // The table laid out anew, as a table is when it is shown.
    for (int c = 1; c <= 4; ++c) grid.SetColWidth(c, 4 * 256);
    QApplication::processEvents();
    const int narrow = view->columnWidth(0);
    const QModelIndex title = cell(1, 1);
    const QFontMetrics metrics(title.data(Qt::FontRole).value<QFont>());
    // As the item is painted: its rectangle less the text margins.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view.get()) + 1);
    const int room = view->visualRect(title).width() - margins;
    if (k.widened) {
      EXPECT_EQ(metrics.elidedText(QString::fromStdString(k.title), Qt::ElideRight, room), QString::fromStdString(k.title))
          << "the title is cut";
      EXPECT_GT(view->columnWidth(3), narrow);
      EXPECT_EQ(view->HeadingView()->columnWidth(3), view->columnWidth(3));
    } else {
      EXPECT_EQ(view->columnWidth(3), narrow) << "a title that fits changes no width";
    }
    EXPECT_EQ(view->columnWidth(1), narrow) << "the columns before the last keep their width";
    EXPECT_EQ(grid.ColWidth(4), 4 * 256) << "the workbook keeps its width";
  }
}

// The grid draws its plain cells itself; what it draws is what Qt's own item drawing draws, pixel
// for pixel: texts of every alignment, fonts and colours, numbers, a selected cell, the current
// cell's focus frame, an empty cell, a text cut short and one of two lines.
TEST_F(GridTest, CellsAreDrawnAsQtDrawsThem) {
  grid.SetFixedRows(0);
  grid.SetMaxRow(9);
  const auto write = [&](int row, int col, const std::string& text) { grid.SetTextRC(row, col, text); };
  write(1, 1, "left");
  write(1, 2, "12.5");
  write(2, 1, "GUY GEOMETRY - a text longer than its column");
  write(2, 2, "two\nlines");
  write(3, 3, "Mäst");
  grid.SetNumberRC(4, 4, 3000);
  for (const auto& [row, align] : {std::pair{5, HAlign::Left}, {6, HAlign::Center}, {7, HAlign::Right}}) {
    write(row, 2, "ab");
    grid.SetSelection(row, 2, row, 2);
    grid.SetAlignment(align);
  }
  write(8, 1, "bold red");
  grid.SetSelection(8, 1, 8, 1);
  grid.SetFont(FontChange{.Size = 11.0, .Bold = true, .Color = 0x0000FF});
  write(9, 3, "italic");
  grid.SetSelection(9, 3, 9, 3);
  grid.SetFont(FontChange{.Italic = true});
  grid.SetSelection(3, 1, 4, 2);  // a selection, with the current cell in it
  QApplication::processEvents();
  const QImage own = view->viewport()->grab().toImage();
  auto* plain = new QStyledItemDelegate(view.get());
  QAbstractItemDelegate* before = view->itemDelegate();
  view->setItemDelegate(plain);
  const QImage qts = view->viewport()->grab().toImage();
  view->setItemDelegate(before);
  ASSERT_EQ(own.size(), qts.size());
  int differ = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) differ += own.pixel(x, y) != qts.pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST_F(GridTest, FillsAreDrawn) {
  grid.SetSelection(5, 2, 5, 2);
  grid.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);
  grid.SetSelection(8, 4, 8, 4);  // away from the filled cell
  const QImage image = view->viewport()->grab().toImage();
  const QPoint inside = view->visualRect(cell(5, 2)).topLeft() + QPoint(3, 3);
  EXPECT_EQ(image.pixelColor(inside), QColor(0xE0, 0xE0, 0xE0));
}

}  // namespace

// The check of an entry may put up a message box, whose own events run while the entry's editor
// waits: the program's changes to the sheet's layout meanwhile (the rows of a sheet copied
// elsewhere, say) wait too, so that the editor is still there when the box has gone. The refused
// entry stays in its editor on its cell, with the keyboard, for the user to correct; the
// corrected one enters and moves on.
TEST_F(GridTest, ARefusedEntryKeepsItsEditorThroughAMessageBoxThatChangesTheLayout) {
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  int boxes = 0;
  QObject::connect(view.get(), &WorkbookView::EndEdit, [&](std::string& text, bool& cancel) {
    if (text.find('-', 1) == std::string::npos) return;
    cancel = true;
    ++boxes;
    QDialog box(view.get());
    box.setModal(true);
    QTimer::singleShot(0, &box, [&] {
      grid.SetMaxRow(grid.MaxRow() + 1);  // the program changes the layout while the box is up
      box.accept();
    });
    box.exec();
  });
  const int rows = grid.MaxRow();
  view->setCurrentIndex(cell(5, 2));
  view->setFocus();
  QTest::keyClick(view.get(), '-');
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr) << "a typed key opens the editor";
  QTest::keyClicks(editor, "-0");
  QTest::keyClick(editor, Qt::Key_Tab);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(view->model()->rowCount(), rows + 1) << "the layout is taken once the box is gone";
  EXPECT_EQ(view->currentIndex(), cell(5, 2)) << "the cell stays";
  auto* again = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(again, nullptr) << "the refused entry's editor is closed";
  EXPECT_EQ(again->text(), "--0");
  view->activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), again);
  EXPECT_EQ(grid.TextRC(5, 2), "");

  again->setText("7");
  QTest::keyClick(again, Qt::Key_Tab);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(grid.TextRC(5, 2), "7");
  EXPECT_EQ(view->currentIndex(), cell(5, 3));
  EXPECT_EQ(view->indexWidget(cell(5, 2)), nullptr);
}

// Enter on the last row has no row to move to: the selection is reported all the same, so that
// what follows a move (a calculator's results) follows the entry. Shift+Enter never goes into the
// heading rows. A key that opens no editor moves nothing.
TEST_F(GridTest, EnterOnTheLastRowAndKeysThatOpenNoEditor) {
  view->activateWindow();
  view->setFocus();
  QSignalSpy selections(view.get(), &WorkbookView::SelChange);
  view->setCurrentIndex(cell(8, 2));
  view->edit(cell(8, 2));
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(8, 2)));
  ASSERT_NE(editor, nullptr);
  editor->setText("5");
  selections.clear();
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(grid.TextRC(8, 2), "5");
  EXPECT_EQ(view->currentIndex(), cell(8, 2));
  EXPECT_EQ(selections.count(), 1);

  view->setCurrentIndex(cell(4, 2));
  QTest::keyClick(view.get(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(view->currentIndex(), cell(4, 2)) << "row 3 is a heading row";

  grid.SetTextRC(7, 1, "A cell that a search would find");
  QObject::connect(view.get(), &WorkbookView::StartEdit, [](std::string&, bool& cancel) { cancel = true; });
  view->setCurrentIndex(cell(5, 1));
  QTest::keyClicks(view.get(), "A");
  EXPECT_EQ(view->currentIndex(), cell(5, 1));
}

// The keyboard taken elsewhere from a text that is then refused stays there: the editor waits
// with its text, and two such editors never hand the focus to and fro.
TEST_F(GridTest, ARefusedEntryLeftByTheFocusWaitsWithoutTakingItBack) {
  QWidget window;
  auto* other = new QLineEdit(&window);
  view->setParent(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QObject::connect(view.get(), &WorkbookView::EndEdit, [](std::string&, bool& cancel) { cancel = true; });
  view->setCurrentIndex(cell(5, 2));
  view->edit(cell(5, 2));
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  editor->setText("x");
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(view->indexWidget(cell(5, 2)), editor) << "the refused text waits in its editor";
  EXPECT_EQ(editor->text(), "x");
  view->setParent(nullptr);
}

// A press in the empty area below the rows is one on the table's new row: the view tells the column
// under the pointer and leaves the program to make that row's cell current. The text being typed
// when the press comes is entered in its own cell first, and the keyboard stays with the grid.
TEST_F(GridTest, APressBelowTheRowsTellsTheColumnUnderThePointer) {
  view->resize(500, 600);
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  std::vector<int> pressed;
  QObject::connect(view.get(), &WorkbookView::BelowTheRowsPressed, [&](int col) { pressed.push_back(col); });
  grid.SetSelection(6, 1, 6, 1);
  for (const int col : {2, 1}) {
    const QRect last = view->visualRect(cell(8, col));
    const QPoint below(last.center().x(), last.bottom() + 40);
    ASSERT_LT(below.y(), view->viewport()->height());
    ASSERT_FALSE(view->indexAt(below).isValid());
    QTest::keyClicks(view.get(), "8");
    ASSERT_NE(view->indexWidget(cell(6, 1)), nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, below);
    QApplication::processEvents();
    EXPECT_EQ(grid.TextRC(6, 1), "8");
    EXPECT_TRUE(view->viewport()->findChildren<QLineEdit*>().isEmpty() ||
                view->indexWidget(cell(6, 1)) == nullptr);
    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(view->currentIndex(), cell(6, 1)) << "the view moved the cursor itself";
  }
  EXPECT_EQ(pressed, (std::vector<int>{2, 1}));
}

// The end of the open edit that a command asks for first: a number enters its cell and closes the
// editor; a refused text stays in its editor with the keyboard, through the program's changes to
// the sheet's layout while it waits (the other part of a two-part table written, twice), and a
// second end refuses it again.
TEST_F(GridTest, TheOpenEditEndedBeforeACommandEntersOrWaitsRefused) {
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  int refusals = 0;
  QObject::connect(view.get(), &WorkbookView::EndEdit, [&](std::string& text, bool& cancel) {
    cancel = text == "abc";
    refusals += cancel;
  });
  EXPECT_TRUE(view->EndOpenEdit()) << "no edit open";

  view->setCurrentIndex(cell(5, 2));
  view->edit(cell(5, 2));
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr);
  editor->setText("7");
  EXPECT_TRUE(view->EndOpenEdit());
  EXPECT_EQ(grid.TextRC(5, 2), "7");
  EXPECT_EQ(view->indexWidget(cell(5, 2)), nullptr);

  view->edit(cell(5, 2));
  editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr);
  editor->setText("abc");
  EXPECT_FALSE(view->EndOpenEdit());
  EXPECT_EQ(refusals, 1);
  for (int change = 1; change <= 2; ++change) {
    grid.SetMaxRow(grid.MaxRow() + 1);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
    ASSERT_NE(editor, nullptr) << "the refused text's editor is gone after layout change " << change;
    EXPECT_EQ(editor->text(), "abc");
    EXPECT_EQ(QApplication::focusWidget(), editor);
  }
  EXPECT_EQ(grid.TextRC(5, 2), "7");
  EXPECT_FALSE(view->EndOpenEdit());
  EXPECT_EQ(refusals, 2);

  // A grid taken out of sight with the refused text still open: its check tells it once more,
  // and as the user could neither see nor correct it there, it is given up as Escape gives it up
  // and what was asked goes on.
  view->hide();
  const int told = refusals;
  EXPECT_TRUE(view->EndOpenEdit());
  EXPECT_EQ(refusals, told + 1);
  EXPECT_EQ(grid.TextRC(5, 2), "7");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view->indexWidget(cell(5, 2)), nullptr);
  EXPECT_TRUE(view->EndOpenEdit());
  EXPECT_EQ(refusals, told + 1);

  // A number open there enters as Enter would enter it.
  view->edit(cell(5, 2));
  editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr);
  editor->setText("9");
  EXPECT_TRUE(view->EndOpenEdit());
  EXPECT_EQ(grid.TextRC(5, 2), "9");
  EXPECT_EQ(refusals, told + 1);
}

// The check reads the workbook's current cell, and the program may move it with an editor open
// (a window that comes to the front shows its table again), which commits the editor as it leaves
// its cell: the entry is checked at its own cell, the text a number cell refuses never enters
// because the cursor stands on a text cell, a refused entry is not checked again by the move nor
// by the keyboard the program takes from it, and the program's cursor is where it put it after.
TEST_F(GridTest, AnEntryIsCheckedAtItsOwnCellWhereverTheProgramPutTheCursor) {
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  // Column 2 takes numbers, column 1 any text.
  std::vector<std::pair<int, int>> checkedAt;
  QObject::connect(view.get(), &WorkbookView::EndEdit, [&](std::string& text, bool& cancel) {
    checkedAt.emplace_back(grid.Row(), grid.Col());
    cancel = grid.Col() == 2 && text.find_first_not_of("0123456789.") != std::string::npos;
  });
  view->setCurrentIndex(cell(5, 2));
  view->edit(cell(5, 2));
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr);
  editor->setText("xyz");

  grid.SetSelection(6, 1, 6, 1);
  grid.SetSelection(7, 1, 7, 1);
  QApplication::processEvents();
  EXPECT_EQ(checkedAt, (std::vector<std::pair<int, int>>{{5, 2}})) << "checked at the cursor, or checked again";
  EXPECT_EQ(grid.TextRC(5, 2), "");
  EXPECT_EQ(grid.TextRC(7, 1), "");
  editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(5, 2)));
  ASSERT_NE(editor, nullptr) << "the refused entry's editor is gone";
  EXPECT_EQ(editor->text(), "xyz");
  EXPECT_EQ(std::make_pair(grid.Row(), grid.Col()), std::make_pair(7, 1));
  // Nor is it checked again as the program gives the grid the keyboard (its window comes to the
  // front).
  editor->setFocus();
  view->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(checkedAt.size(), 1u);
  ASSERT_EQ(view->indexWidget(cell(5, 2)), editor);
  editor->setFocus();

  // Asked to end, it is checked at its cell again; corrected, it enters there as the program
  // moves the cursor on.
  EXPECT_FALSE(view->EndOpenEdit());
  EXPECT_EQ(checkedAt.back(), std::make_pair(5, 2));
  editor->setText("12");
  grid.SetSelection(8, 3, 8, 3);
  QApplication::processEvents();
  EXPECT_EQ(checkedAt.back(), std::make_pair(5, 2));
  EXPECT_EQ(grid.TextRC(5, 2), "12");
  EXPECT_EQ(std::make_pair(grid.Row(), grid.Col()), std::make_pair(8, 3));
  EXPECT_EQ(view->currentIndex(), cell(8, 3));
}
