// The grid that shows the active sheet of a Workbook object and edits it: heading rows stay at
// the top, cells show their fonts, colours, fills and borders, hidden columns are hidden, and a
// protected sheet refuses edits of its locked cells. Its events carry rows and columns from 1 and
// the program's own text; handlers may change the text or key and cancel by reference.
#pragma once

#include "workbook.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <memory>
#include <string>

class WorkbookTableModel;
class WorkbookCellDelegate;

class WorkbookView : public QTableView, private WorkbookObserver {
  Q_OBJECT

public:
  explicit WorkbookView(Workbook& book, QWidget* parent = nullptr);
  ~WorkbookView() override;

  Workbook& Book() const { return book_; }
  using QTableView::edit;
  // The band that keeps the heading rows in sight (made when first asked for).
  const QTableView* HeadingView() const;
  // Also keeps a data row from lying under the heading band.
  void scrollTo(const QModelIndex& asked, ScrollHint hint = EnsureVisible) override;
  // Keeps column col (from 1; 0 for none) as wide as the grid's view, so that the columns to its
  // right lie out of view.
  void SetStretchedColumn(int col);
  // Commits the text of the cell being edited, if any, and closes its editor; an entry already
  // refused is left in its editor.
  void EndInCellEdit();
  // Ends the open edit as Enter ends it, before a command starts: the entry checked and entered,
  // and its editor closed. False when the check refuses it: the editor stays open with the text
  // and takes the keyboard back. True with no editor open; true too when the grid is out of sight
  // and the check refuses its entry: that entry is given up once its message is told.
  bool EndOpenEdit();
  // The edit being started was started by a key typed into the cell (not a double click, F2 or
  // the program).
  bool TypedStart() const { return startTrigger_ == AnyKeyPressed; }
  // The current cell is the one the user last clicked (not one a key or the program moved to).
  bool CurrentCellClicked() const { return clicked_; }
  // A spreadsheet has no search by typing: a key that opens no editor stays with the grid and
  // moves nothing.
  void keyboardSearch(const QString&) override {}
  // Texts shown above the columns from column 1 on in place of their letters (an empty one keeps
  // the letters), as a grid control's column headings.
  void SetColumnHeadings(const QStringList& headings);

signals:
  // A cell took a value typed or cleared by the user.
  void CellChanged(int row, int col);
  // The user starts editing the current cell; cancel keeps the editor closed.
  void StartEdit(std::string& text, bool& cancel);
  // The user ends an edit; the handler may change the text, cancel refuses the entry.
  void EndEdit(std::string& text, bool& cancel);
  // The user changed the selection, or the grid shows another sheet.
  void SelChange();
  // A press below the last row, under column col (from 1): a press on the table's new row.
  void BelowTheRowsPressed(int col);
  void Click(int row, int col);
  void DblClick(int row, int col);
  // Windows key codes (13 Enter, 40 Down, 46 Delete, ...) and shift state (1 Shift, 2 Ctrl,
  // 4 Alt); a key code or character set to 0 is not acted on by the grid.
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void TopLeftChanged();
  void GotFocus();
  void LostFocus();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // One row a notch of the wheel, whatever the desktop's lines a notch.
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void commitData(QWidget* editor) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  // A move that would end in the heading rows ends on the first data row instead.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // A key that moves selects the one cell it lands on, or with Shift extends the selection from
  // where it started; the program's moves select their cell, whatever keys are held meanwhile.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

private:
  friend class WorkbookTableModel;
  friend class WorkbookCellDelegate;
  // Called by the model when the user commits an entry; false when refused.
  bool commitEntry(int row, int col, std::string text);

  void CellsChanged(std::int32_t sheet, const CellRange& range) override;
  void LayoutChanged() override;
  void CursorChanged() override;
  void ShowActiveCell() override;

  void applyLayout();
  void applyCursor();
  // Once the request that moved the cursor is done, the workbook's cursor is settled where the
  // grid shows it (SettleCursor).
  void settleLater();
  bool settlePending_ = false;
  void userSelectionChanged();
  void userScrolled();
  void placeHeading();
  void roomForLastHeading(int row, int col);
  void clearSelectedCells();
  bool editable(int row, int col) const;
  // The row (from 0) lies in the sheet's heading rows.
  bool headingRow(int row) const;
  // The last column not hidden (from 0), -1 for none.
  int lastShownColumn() const;
  // A press or double click on a heading cell of the grid or its band: the keyboard to the grid,
  // the first data cell of the column current and the heading's click told, without the item
  // view's own handling, which would make the heading cell current.
  bool pressOnHeading(const QTableView& v, QMouseEvent* event);
  bool onHeading(const QTableView& v, const QMouseEvent* event) const;

  Workbook& book_;
  std::unique_ptr<WorkbookTableModel> model_;
  // The heading band, made when the grid is first shown with heading rows, or asked for.
  mutable QTableView* heading_ = nullptr;
  QTableView& band() const;
  bool syncing_ = false;
  int stretchedColumn_ = 0;
  void stretchColumn();
  // The entry's check is running: the commit and close that a message or a focus move during it
  // asks of the same editor again are left to the commit under way, and a layout change waits
  // until its editor is closed.
  bool checking_ = false, layoutPending_ = false;
  void takePendingLayout();
  // The cell of the editor open last, the editor being committed, the one whose entry the check
  // refused and that entry's text, and the step Enter (1) or Shift+Enter (-1) in it asks for.
  QPersistentModelIndex editingCell_;
  QWidget* committingEditor_ = nullptr;
  QPointer<QWidget> refused_;
  QString refusedText_;
  int enterStep_ = 0;
  EditTrigger startTrigger_ = NoEditTriggers;
  bool pressing_ = false, clicked_ = false;
  void editorOpened(QWidget* editor, const QModelIndex& index);
  // The open editor's text committed and the editor closed: the editor open on the cell when the
  // check refused the entry, else none.
  QWidget* commitOpenEditor();
  // While the editor loses the keyboard: what took it (a click elsewhere in its window, the window
  // system, the program); no reason otherwise.
  Qt::FocusReason leftBy_ = Qt::NoFocusReason;
  // The current cell moved by rows within the data rows; false when there is no such row.
  bool stepRows(int step);
  int shownSheet_ = 0;
  int wheelRest_ = 0;  // eighths of a degree turned short of a notch (a fine wheel's steps)
  QStringList headings_;
};
