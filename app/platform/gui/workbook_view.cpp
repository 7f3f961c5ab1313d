#include "workbook_view.h"

#include "command_gate.h"
#include "qt_lifetime.h"
#include "plain_item_painter.h"
#include "qt_text.h"
#include "row_number_header.h"
#include "windows_colour.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Hatches standing for the fill patterns 2 to 18.
constexpr std::array<Qt::BrushStyle, 17> kHatches = {
    Qt::Dense4Pattern, Qt::Dense2Pattern,   Qt::Dense6Pattern,     Qt::HorPattern,
    Qt::VerPattern,    Qt::BDiagPattern,    Qt::FDiagPattern,      Qt::DiagCrossPattern,
    Qt::DiagCrossPattern, Qt::HorPattern,   Qt::VerPattern,        Qt::BDiagPattern,
    Qt::FDiagPattern,  Qt::CrossPattern,    Qt::DiagCrossPattern,  Qt::Dense6Pattern,
    Qt::Dense7Pattern};

QPen borderPen(std::int16_t style, std::int32_t colour, const QPalette& palette) {
  QPen pen(WindowsColour(colour, palette));
  pen.setWidth(style == BorderStyle::Medium ? 2 : style == BorderStyle::Thick || style == BorderStyle::Double ? 3 : 1);
  if (style == 3) pen.setStyle(Qt::DashLine);
  if (style == 4 || style == 7) pen.setStyle(Qt::DotLine);
  return pen;
}

QString columnLetters(int col) {  // 1 -> "A", 27 -> "AA"
  QString letters;
  for (; col > 0; col = (col - 1) / 26) letters.prepend(QChar('A' + (col - 1) % 26));
  return letters;
}

int windowsKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Menu: return 93;
    default: return 0;
  }
}

// Column widths are in 1/256 of the width of a digit of the sheet's default font.
int digitWidth() { return QFontMetrics(QFont("Arial", 10)).horizontalAdvance(QLatin1Char('0')); }

bool movesTheCursor(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
  }
}

// The click that took the keyboard from an entry the check then refused is given up: its press,
// its release and the menu a right button's press brings up reach no widget, and the keyboard
// goes back to the entry's editor once the click's events are done. The user corrects the entry
// or gives it up before going elsewhere.
class GivenUpClick : public QObject {
public:
  GivenUpClick(QObject* parent, std::function<void()> done) : QObject(parent) {
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this, done = std::move(done)] {
      done();
      deleteLater();
    });
  }
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu;
  }
};

// The workbook's current cell at the entry's cell while the entry is checked and entered: the
// check and the handlers of the change read the current cell, and the program may have moved the
// cursor with the editor open (a window coming to the front shows its table again, a right-click
// picks the cell it hits). The program's cursor is back after, unless what ran moved it on.
class EntryCell {
public:
  EntryCell(Workbook& book, int row, int col)
      : book_(book), row_(row), col_(col), programRow_(book.Row()), programCol_(book.Col()) {
    if (!moved()) return;
    for (std::int32_t k = 1; k <= book.SelectionCount(); ++k) selection_.push_back(book.GetSelection(k));
    book.SetSelectionFromView({}, row, col);
  }
  ~EntryCell() {
    if (moved() && book_.Row() == row_ && book_.Col() == col_)
      book_.SetSelectionFromView(selection_, programRow_, programCol_);
  }
  EntryCell(const EntryCell&) = delete;
  EntryCell& operator=(const EntryCell&) = delete;

private:
  bool moved() const { return programRow_ != row_ || programCol_ != col_; }
  Workbook& book_;
  const int row_, col_, programRow_, programCol_;
  std::vector<CellRange> selection_;
};

// The user's own ways of taking the keyboard to another widget: a click, Tab, a shortcut.
bool ByTheUser(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    default: return false;
  }
}

QString TextOf(const QWidget* editor) {
  const auto* line = qobject_cast<const QLineEdit*>(editor);
  return line ? line->text() : QString();
}

int windowsShift(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// ---- model ----

class WorkbookTableModel : public QAbstractTableModel {
public:
  explicit WorkbookTableModel(WorkbookView& view) : view_(view) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : book().MaxRow(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : book().MaxCol(); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const int row = index.row() + 1, col = index.column() + 1;
    switch (role) {
      case Qt::DisplayRole: return ToQString(book().FormattedTextRC(row, col));
      case Qt::EditRole: return ToQString(book().TextRC(row, col));
      case Qt::FontRole: {
        const CellFont& f = book().FormatRC(row, col).Font;
        QFont font(ToQString(f.Name));
        font.setPointSizeF(f.Size);
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        font.setUnderline(f.Underline);
        font.setStrikeOut(f.Strikeout);
        return font;
      }
      case Qt::ForegroundRole: return QBrush(WindowsColour(book().FormatRC(row, col).Font.Color, view_.palette()));
      case Qt::TextAlignmentRole: {
        const std::int16_t a = book().FormatRC(row, col).Alignment;
        const bool number = std::holds_alternative<double>(book().ValueRC(row, col));
        const Qt::Alignment h = a == HAlign::Left     ? Qt::AlignLeft
                                : a == HAlign::Center ? Qt::AlignHCenter
                                : a == HAlign::Right || number ? Qt::AlignRight
                                                               : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
      }
      case Qt::ToolTipRole: {
        const CellValidation* v = book().ValidationRC(row, col);
        return v && !v->Text.empty() ? QVariant(ToQString(v->Text)) : QVariant();
      }
      default: return {};
    }
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    return view_.commitEntry(index.row() + 1, index.column() + 1, FromQString(value.toString()));
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The heading rows are the table's own: never selected, typed into or current.
    if (view_.headingRow(index.row())) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (view_.editable(index.row() + 1, index.column() + 1)) f |= Qt::ItemIsEditable;
    return f;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation != Qt::Horizontal) return section + 1;
    const QString heading = view_.headings_.value(section);
    return heading.isEmpty() ? columnLetters(section + 1) : heading;
  }

  void Reset() {
    beginResetModel();
    endResetModel();
  }

  void Changed(const CellRange& range) {
    const int lastRow = std::min(range.Row2, book().MaxRow()) - 1;
    const int lastCol = std::min(range.Col2, book().MaxCol()) - 1;
    if (range.Row1 - 1 > lastRow || range.Col1 - 1 > lastCol) return;
    emit dataChanged(index(range.Row1 - 1, range.Col1 - 1), index(lastRow, lastCol));
  }

private:
  const Workbook& book() const { return view_.book_; }
  WorkbookView& view_;
};

// ---- cell painting and editing ----

class WorkbookCellDelegate : public QStyledItemDelegate {
public:
  WorkbookCellDelegate(WorkbookView& view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const CellFormat& f = view_.book_.FormatRC(index.row() + 1, index.column() + 1);
    const QPalette& palette = option.palette;
    if (f.Fill.Pattern == FillPattern::Solid) {
      painter->fillRect(option.rect, WindowsColour(f.Fill.Foreground, palette));
    } else if (f.Fill.Pattern > FillPattern::Solid) {
      painter->fillRect(option.rect, WindowsColour(f.Fill.Background, palette));
      painter->fillRect(option.rect, QBrush(WindowsColour(f.Fill.Foreground, palette), kHatches[f.Fill.Pattern - 2]));
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!PaintPlainItem(*painter, item)) {
      const QWidget* widget = item.widget;
      (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    }
    const CellBorder& b = f.Border;
    const QRect r = option.rect;
    auto side = [&](std::int16_t style, std::int32_t colour, QPoint from, QPoint to) {
      if (style <= BorderStyle::None) return;
      painter->setPen(borderPen(style, colour, palette));
      painter->drawLine(from, to);
    };
    painter->save();
    side(b.Left, b.LeftColor, r.topLeft(), r.bottomLeft());
    side(b.Right, b.RightColor, r.topRight(), r.bottomRight());
    side(b.Top, b.TopColor, r.topLeft(), r.topRight());
    side(b.Bottom, b.BottomColor, r.bottomLeft(), r.bottomRight());
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    std::string text = view_.book_.TextRC(index.row() + 1, index.column() + 1);
    bool cancel = false;
    emit view_.StartEdit(text, cancel);
    if (cancel) return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) view_.editorOpened(editor, index);
    return editor;
  }

  // The check of an entry formats its cell, which would put the cell's old text back into the
  // editor: the user's text stays there until it enters or is given up.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (view_.checking_ || editor == view_.refused_) return;
    QStyledItemDelegate::setEditorData(editor, index);
  }

  // The editor's loss of the keyboard commits its entry here: the view learns what took it.
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return QStyledItemDelegate::eventFilter(editor, event);
    const Qt::FocusReason outer = std::exchange(view_.leftBy_, static_cast<QFocusEvent*>(event)->reason());
    const bool handled = QStyledItemDelegate::eventFilter(editor, event);
    view_.leftBy_ = outer;
    return handled;
  }

private:
  WorkbookView& view_;
};

// ---- view ----

WorkbookView::WorkbookView(Workbook& book, QWidget* parent)
    : QTableView(parent), book_(book), model_(std::make_unique<WorkbookTableModel>(*this)) {
  setVerticalHeader(new RowNumberHeader(this));
  setModel(model_.get());
  setItemDelegate(new WorkbookCellDelegate(*this, this));
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  setSelectionMode(ExtendedSelection);

  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { userSelectionChanged(); });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    clicked_ = pressing_;
    userSelectionChanged();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { userScrolled(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (heading_) heading_->horizontalScrollBar()->setValue(value);
    userScrolled();
  });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    if (heading_) heading_->setColumnWidth(col, size);
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
    if (heading_) heading_->setRowHeight(row, size);
    placeHeading();
  });
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit Click(i.row() + 1, i.column() + 1); });
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit DblClick(i.row() + 1, i.column() + 1); });

  book_.SetObserver(this);
  shownSheet_ = book_.Sheet();
  applyLayout();
  applyCursor();
}

WorkbookView::~WorkbookView() {
  DisconnectDescendants(*this);
  book_.SetObserver(nullptr);
  // The delegates refer to this view: an open editor that loses the keyboard while the widgets
  // below go must reach neither of them.
  if (heading_) delete heading_->itemDelegate();
  delete itemDelegate();
}

bool WorkbookView::editable(int row, int col) const {
  return !headingRow(row - 1) && !(book_.EnableProtection() && book_.FormatRC(row, col).Locked);
}

bool WorkbookView::headingRow(int row) const { return row < book_.FixedRows(); }

int WorkbookView::lastShownColumn() const {
  int col = model_->columnCount() - 1;
  while (col >= 0 && isColumnHidden(col)) --col;
  return col;
}

QModelIndex WorkbookView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex to = QTableView::moveCursor(action, modifiers);
  if (!to.isValid() || !headingRow(to.row())) return to;
  const QModelIndex from = currentIndex();
  // Tab and Shift+Tab do not go round into the headings from the table's last or first cell.
  if (book_.FixedRows() >= model_->rowCount() || action == MoveNext || action == MovePrevious) return from;
  // Up from the first data row stays there; Ctrl+Home and PageUp end on its first cell or column.
  const bool acrossRow = action == MoveHome || action == MoveEnd || !from.isValid() || headingRow(from.row());
  return model_->index(book_.FixedRows(), acrossRow ? to.column() : from.column());
}

bool WorkbookView::onHeading(const QTableView& v, const QMouseEvent* event) const {
  const QPoint at = event->position().toPoint();
  const int row = v.rowAt(at.y());
  return row >= 0 && v.columnAt(at.x()) >= 0 && headingRow(row);
}

bool WorkbookView::pressOnHeading(const QTableView& v, QMouseEvent* event) {
  if (!onHeading(v, event)) return false;
  const QPoint at = event->position().toPoint();
  const int row = v.rowAt(at.y()), col = v.columnAt(at.x());
  event->accept();
  const bool left = event->button() == Qt::LeftButton;
  if (!left && event->button() != Qt::RightButton) return true;
  // The column under the pointer, not the first one of the heading line spanning it; a right
  // press there is one on that cell, whose menu comes with the press's context-menu event.
  setFocus(Qt::MouseFocusReason);
  if (book_.FixedRows() < model_->rowCount()) {
    pressing_ = true;
    setCurrentIndex(model_->index(book_.FixedRows(), col));
    pressing_ = false;
  }
  if (left) emit Click(row + 1, col + 1);
  return true;
}

bool WorkbookView::commitEntry(int row, int col, std::string text) {
  if (!editable(row, col)) return false;
  const EntryCell entry(book_, row, col);
  bool cancel = false;
  emit EndEdit(text, cancel);
  if (cancel) {
    refused_ = committingEditor_;
    return false;
  }
  book_.SetEntryRC(row, col, text);
  emit CellChanged(row, col);
  // The editor is closed next; should it not be, the layout is taken once this event is done.
  if (layoutPending_) QMetaObject::invokeMethod(this, [this] { takePendingLayout(); }, Qt::QueuedConnection);
  return true;
}

void WorkbookView::takePendingLayout() {
  if (!layoutPending_ || checking_) return;
  layoutPending_ = false;
  LayoutChanged();
}

void WorkbookView::editorOpened(QWidget* editor, const QModelIndex& index) {
  editingCell_ = index;
  refused_ = nullptr;
  editor->installEventFilter(this);
}

bool WorkbookView::eventFilter(QObject* watched, QEvent* event) {
  if (heading_ && watched == heading_->viewport()) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
      return pressOnHeading(*heading_, static_cast<QMouseEvent*>(event));
    if (type == QEvent::MouseButtonRelease) return onHeading(*heading_, static_cast<QMouseEvent*>(event));
    // The grid's menu, on the cell the press made current.
    if (type == QEvent::ContextMenu && contextMenuPolicy() == Qt::CustomContextMenu) {
      emit customContextMenuRequested(visualRect(currentIndex()).center());
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && watched == indexWidget(editingCell_)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      enterStep_ = key->modifiers() & Qt::ShiftModifier ? -1 : 1;
  }
  return QTableView::eventFilter(watched, event);
}

// Tab and Shift+Tab move to the next or previous cell without opening its editor, Enter and
// Shift+Enter to the cell below or above, as in a spreadsheet. A layout the entry changed (a row
// the program appended, say) is taken only once the editor is closed: a model reset before would
// take the editor from its cell, and with it the move and the keyboard focus. An entry the check
// refused keeps its editor open on its cell with the text, for the user to correct or cancel.
void WorkbookView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (checking_) return;
  const int enter = std::exchange(enterStep_, 0);
  if (editor == refused_ && hint != QAbstractItemDelegate::RevertModelCache) {
    if (layoutPending_) {
      takePendingLayout();
    } else {
      if (editingCell_.isValid() && currentIndex() != editingCell_) setCurrentIndex(editingCell_);
      // The keyboard stays with the text after a key in the editor; where the focus went
      // elsewhere (another window), the editor waits there without taking it back.
      if (hint != QAbstractItemDelegate::NoHint && !editor->hasFocus()) editor->setFocus();
    }
    // A click elsewhere in the window is given up, the keyboard back with the text, in this
    // editor or in one opened again over a new layout.
    if (leftBy_ == Qt::MouseFocusReason)
      new GivenUpClick(this, [this] {
        if (QWidget* open = indexWidget(editingCell_)) open->setFocus(Qt::OtherFocusReason);
      });
    return;
  }
  refused_ = nullptr;
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
  const bool down = hint == QAbstractItemDelegate::SubmitModelCache && enter != 0;
  QTableView::closeEditor(editor, next || previous || down ? QAbstractItemDelegate::NoHint : hint);
  takePendingLayout();
  if (next || previous) {
    const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (to.isValid()) setCurrentIndex(to);
  }
  // The entry is in: what a move of the cell sets going (a calculator's results) runs also when
  // there is no row to move to. A further Enter there is the grid's key again.
  if (down && !stepRows(enter)) emit SelChange();
}

bool WorkbookView::stepRows(int step) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return false;
  const int row = current.row() + step;
  if (row < book_.FixedRows() || row >= model_->rowCount()) return false;
  setCurrentIndex(model_->index(row, current.column()));
  return true;
}

bool WorkbookView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const EditTrigger outer = std::exchange(startTrigger_, trigger);
  const bool opened = QTableView::edit(index, trigger, event);
  startTrigger_ = outer;
  return opened;
}

// An entry refused already waits for the user to correct it: what the user did not ask for does
// not check it, nor tell it, once more while it is unchanged. The program's move of the cursor (a
// table shown again) commits the editor as it leaves its cell; the keyboard taken by the window
// system or the program (a window coming to the front, another program's) commits it as it goes.
void WorkbookView::commitData(QWidget* editor) {
  const bool unasked = syncing_ || (leftBy_ != Qt::NoFocusReason && !ByTheUser(leftBy_));
  if (checking_ || (unasked && editor == refused_ && TextOf(editor) == refusedText_)) return;
  checking_ = true;
  committingEditor_ = editor;
  refused_ = nullptr;
  QTableView::commitData(editor);
  if (refused_ == editor) refusedText_ = TextOf(editor);
  committingEditor_ = nullptr;
  checking_ = false;
}

void WorkbookView::SetColumnHeadings(const QStringList& headings) {
  if (headings == headings_) return;
  headings_ = headings;
  emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, model_->columnCount() - 1));
}

QWidget* WorkbookView::commitOpenEditor() {
  if (state() != EditingState || checking_) return nullptr;
  // Only the editor still open at the cell: one already closed waits for its deletion.
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return nullptr;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  // A refused entry stays in an editor on its cell: this one, or one opened again over a layout
  // that changed meanwhile.
  return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void WorkbookView::EndInCellEdit() {
  // The entry refused as its editor lost the keyboard was told so: the editor waits for the user.
  if (refused_ && indexWidget(currentIndex()) == refused_) return;
  commitOpenEditor();
}

bool WorkbookView::EndOpenEdit() {
  QWidget* refused = commitOpenEditor();
  if (!refused) return true;
  // Out of sight, the entry its check refused (and told) could be neither seen nor corrected: it
  // is given up, as Escape gives it up, rather than hold every command the user asks for.
  if (!isVisible()) {
    closeEditor(refused, QAbstractItemDelegate::RevertModelCache);
    return true;
  }
  // A window behind the one in front comes to the front with the keyboard its editor takes back.
  refused->setFocus(Qt::OtherFocusReason);
  return false;
}

// ---- the workbook told us ----

void WorkbookView::CellsChanged(std::int32_t sheet, const CellRange& range) {
  if (sheet == book_.Sheet()) model_->Changed(range);
}

void WorkbookView::LayoutChanged() {
  // While an entry is checked (a message box may be up) its editor must stay: the reset waits.
  if (checking_) {
    layoutPending_ = true;
    return;
  }
  // A refused entry's editor goes with the old layout; it opens again on its cell with its text,
  // unless the grid shows another sheet now.
  QPointer<QLineEdit> open = qobject_cast<QLineEdit*>(refused_.data());
  const int row = editingCell_.row(), col = editingCell_.column();
  const QString text = open ? open->text() : QString();
  model_->Reset();
  applyLayout();
  applyCursor();
  if (book_.Sheet() != shownSheet_) {
    shownSheet_ = book_.Sheet();
    emit SelChange();
    return;
  }
  const QModelIndex cell = model_->index(row, col);
  if (!open || !cell.isValid()) return;
  setCurrentIndex(cell);
  edit(cell);
  if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(cell))) {
    editor->setText(text);
    editor->setFocus();
    // It holds the refused entry still, through any later change of the layout too.
    refused_ = editor;
  }
}

void WorkbookView::CursorChanged() { applyCursor(); }

void WorkbookView::ShowActiveCell() { scrollTo(currentIndex()); }

void WorkbookView::SetStretchedColumn(int col) {
  stretchedColumn_ = col;
  stretchColumn();
}

void WorkbookView::stretchColumn() {
  if (stretchedColumn_ < 1) return;
  const int width = viewport()->width() * 256 / digitWidth();
  if (book_.ColWidth(stretchedColumn_) != width) book_.SetColWidth(stretchedColumn_, width);
}

void WorkbookView::applyLayout() {
  const int charWidth = digitWidth();
  const int rows = book_.MaxRow(), cols = book_.MaxCol();
  for (QTableView* v : {static_cast<QTableView*>(this), heading_}) {
    if (!v) continue;
    v->clearSpans();
    for (int c = 1; c <= cols; ++c) {
      const int width = book_.ColWidth(c);
      v->setColumnWidth(c - 1, width < 0 ? horizontalHeader()->defaultSectionSize() : width * charWidth / 256);
      v->setColumnHidden(c - 1, book_.ColHidden(c));
    }
    for (int r = 1; r <= rows; ++r)
      if (const int height = book_.RowHeight(r); height >= 0) v->setRowHeight(r - 1, height * logicalDpiY() / 1440);
  }
  // A heading line runs on over the empty cells to its right.
  const int fixed = std::min(book_.FixedRows(), rows);
  for (int r = 1; r <= fixed; ++r) {
    for (int c = 1; c <= cols;) {
      int next = c + 1;
      while (next <= cols && std::holds_alternative<std::monostate>(book_.ValueRC(r, next))) ++next;
      const bool text = std::holds_alternative<std::string>(book_.ValueRC(r, c));
      if (text && next - c > 1)
        for (QTableView* v : {static_cast<QTableView*>(this), heading_})
          if (v) v->setSpan(r - 1, c - 1, 1, next - c);
      if (text && next > cols) roomForLastHeading(r, c);
      c = next;
    }
  }
  placeHeading();
}

// A heading line that runs on to the sheet's last column has nothing to run on over: that column
// is made wide enough on screen (the workbook keeps its width) for the line to be read whole, as a
// long results title is.
void WorkbookView::roomForLastHeading(int row, int col) {
  const QModelIndex at = model_->index(row - 1, col - 1);
  const QVariant font = at.data(Qt::FontRole);
  const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
  // The item's text margins, its grid line and a pixel for the rounding of the laid-out text.
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  const int needed = metrics.horizontalAdvance(at.data(Qt::DisplayRole).toString()) + margin;
  const int cols = book_.MaxCol();
  int room = 0;
  for (int c = col; c <= cols; ++c)
    if (!isColumnHidden(c - 1)) room += columnWidth(c - 1);
  if (room >= needed || isColumnHidden(cols - 1)) return;
  const int wider = columnWidth(cols - 1) + needed - room;
  for (QTableView* v : {static_cast<QTableView*>(this), heading_})
    if (v) v->setColumnWidth(cols - 1, wider);
}

void WorkbookView::applyCursor() {
  syncing_ = true;
  const int rows = book_.MaxRow(), cols = book_.MaxCol();
  QItemSelection selection;
  for (std::int32_t k = 1; k <= book_.SelectionCount(); ++k) {
    const CellRange r = book_.GetSelection(k);
    if (r.Row1 > rows || r.Col1 > cols) continue;
    selection.select(model_->index(r.Row1 - 1, r.Col1 - 1),
                     model_->index(std::min(r.Row2, rows) - 1, std::min(r.Col2, cols) - 1));
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // A Shift move extends from the selection's corner across from the current cell: the item view
  // takes its start from a current index set through it, the current cell then set on its own.
  if (book_.Row() <= rows && book_.Col() <= cols) {
    const QModelIndex cell = model_->index(book_.Row() - 1, book_.Col() - 1);
    int anchorRow = book_.Row(), anchorCol = book_.Col();
    for (std::int32_t k = 1; k <= book_.SelectionCount(); ++k)
      if (const CellRange r = book_.GetSelection(k); book_.Row() >= r.Row1 && book_.Row() <= r.Row2 &&
                                                     book_.Col() >= r.Col1 && book_.Col() <= r.Col2) {
        anchorRow = book_.Row() == r.Row1 ? r.Row2 : r.Row1;
        anchorCol = book_.Col() == r.Col1 ? r.Col2 : r.Col1;
        break;
      }
    setCurrentIndex(model_->index(std::min(anchorRow, rows) - 1, std::min(anchorCol, cols) - 1));
    if (cell != currentIndex()) selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
  } else
    selectionModel()->clearCurrentIndex();
  verticalScrollBar()->setValue(std::max(0, book_.TopRow() - 1 - book_.FixedRows()));
  horizontalScrollBar()->setValue(book_.LeftCol() - 1);
  syncing_ = false;
  settleLater();
}

void WorkbookView::settleLater() {
  if (settlePending_) return;
  settlePending_ = true;
  CommandGate::AfterRequest([self = QPointer<WorkbookView>(this)] {
    if (!self) return;
    self->settlePending_ = false;
    // A refused entry's editor holds its cell until the user corrects or gives it up.
    if (self->state() != EditingState) self->book_.SettleCursor();
  });
}

QItemSelectionModel::SelectionFlags WorkbookView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
  if (!event) return syncing_ ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect;
  // The release of a click on a cell the press scrolled into view (one half under the heading
  // band) comes over another cell: the selection stays the one the press made, with the current
  // cell.
  if (event->type() == QEvent::MouseButtonRelease && index != currentIndex()) return QItemSelectionModel::NoUpdate;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (movesTheCursor(key->key())) {
      const bool extend = (key->modifiers() & Qt::ShiftModifier) && key->key() != Qt::Key_Backtab;
      return extend ? QItemSelectionModel::SelectCurrent : QItemSelectionModel::ClearAndSelect;
    }
  }
  return QTableView::selectionCommand(index, event);
}

// ---- the user did ----

void WorkbookView::userSelectionChanged() {
  if (syncing_) return;
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  // A heading cell made current (a row heading clicked) gives way to the first data cell below.
  if (headingRow(current.row()) && book_.FixedRows() < model_->rowCount()) {
    selectionModel()->setCurrentIndex(model_->index(book_.FixedRows(), current.column()),
                                      QItemSelectionModel::ClearAndSelect);
    return;
  }
  // A whole column or the whole sheet selected takes its data rows only.
  const int first = book_.FixedRows() + 1;
  std::vector<CellRange> ranges;
  for (const QItemSelectionRange& r : selectionModel()->selection())
    if (r.bottom() + 1 >= first) ranges.push_back({std::max(r.top() + 1, first), r.left() + 1, r.bottom() + 1, r.right() + 1});
  book_.SetSelectionFromView(ranges, current.row() + 1, current.column() + 1);
  emit SelChange();
}

void WorkbookView::userScrolled() {
  if (syncing_) return;
  book_.SetTopLeftFromView(verticalScrollBar()->value() + book_.FixedRows() + 1, horizontalScrollBar()->value() + 1);
  emit TopLeftChanged();
}

void WorkbookView::clearSelectedCells() {
  const int rows = book_.MaxRow(), cols = book_.MaxCol();
  for (std::int32_t k = 1; k <= book_.SelectionCount(); ++k) {
    const CellRange range = book_.GetSelection(k);
    for (int r = range.Row1; r <= std::min(range.Row2, rows); ++r)
      for (int c = range.Col1; c <= std::min(range.Col2, cols); ++c)
        if (editable(r, c) && !std::holds_alternative<std::monostate>(book_.ValueRC(r, c))) {
          book_.SetEntryRC(r, c, "");
          emit CellChanged(r, c);
        }
  }
}

void WorkbookView::keyPressEvent(QKeyEvent* event) {
  if (state() == EditingState) {
    // An arrow the editor leaves to the grid enters its text first: a refused entry keeps the
    // cursor with its editor, so the highlight never leaves the cell being edited.
    if (movesTheCursor(event->key()))
      if (QWidget* refused = commitOpenEditor()) {
        // The box that told the refusal handed the keyboard back to the grid: the entry's editor
        // takes it, for the keys typed next to correct the entry.
        refused->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
      }
    // Entered, the key is the grid's own, as it is with no editor open.
    if (state() != EditingState) keyPressEvent(event);
    else QTableView::keyPressEvent(event);
    return;
  }
  int key = windowsKey(event->key());
  if (key != 0) {
    emit KeyDown(key, windowsShift(event->modifiers()));
    if (key == 0) {
      event->accept();
      return;
    }
  }
  if (key == 46) {
    clearSelectedCells();
    event->accept();
    return;
  }
  if (key == 13) {  // Enter moves down, Shift+Enter up, as in a spreadsheet
    stepRows(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
    event->accept();
    return;
  }
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).isPrint()) {
    const std::string typed = FromQString(text.left(1));
    int ascii = static_cast<unsigned char>(typed[0]);
    emit KeyPress(ascii);
    if (ascii == 0) {
      event->accept();
      return;
    }
    if (ascii != static_cast<unsigned char>(typed[0])) {
      QKeyEvent changed(event->type(), event->key(), event->modifiers(),
                        ToQString(std::string(1, static_cast<char>(ascii))));
      QTableView::keyPressEvent(&changed);
      return;
    }
  }
  QTableView::keyPressEvent(event);
  // Tab at the table's last cell and Shift+Tab at its first stay there: the keys typed next are
  // the grid's, never a button's.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) event->accept();
}

// A press below the last row is one on the table's new row, which the program makes current; a
// press right of the last column is one on the row's last column.
void WorkbookView::mousePressEvent(QMouseEvent* event) {
  if (pressOnHeading(*this, event)) return;
  const QPoint at = event->position().toPoint();
  if (!indexAt(at).isValid() && event->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    event->accept();
    int col = columnAt(at.x());
    if (col < 0) col = lastShownColumn();
    if (const int row = rowAt(at.y()); row >= 0) {
      if (!headingRow(row) && col >= 0) {
        pressing_ = true;
        setCurrentIndex(model_->index(row, col));
        pressing_ = false;
        clicked_ = true;
      }
      return;
    }
    if (col < 0) return;
    clicked_ = true;
    emit BelowTheRowsPressed(col + 1);
    return;
  }
  pressing_ = true;
  QTableView::mousePressEvent(event);
  pressing_ = false;
  // The press's cell brought wholly into view (a row half under the heading band) scrolls the grid
  // before the item view selects what lies under the pointer: the cell pressed is the one selected.
  // A right press inside the selection keeps it for the menu's commands.
  const QModelIndex pressed = currentIndex();
  if (event->button() == Qt::LeftButton && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) &&
      pressed.isValid() && selectionModel()->selectedIndexes() != QModelIndexList{pressed})
    selectionModel()->select(pressed, QItemSelectionModel::ClearAndSelect);
  if (indexAt(event->position().toPoint()) == currentIndex()) clicked_ = true;
}

void WorkbookView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!pressOnHeading(*this, event)) QTableView::mouseDoubleClickEvent(event);
}

void WorkbookView::mouseReleaseEvent(QMouseEvent* event) {
  if (onHeading(*this, event)) event->accept();
  else QTableView::mouseReleaseEvent(event);
}

void WorkbookView::wheelEvent(QWheelEvent* event) {
  const QPoint turned = event->angleDelta();
  if (turned.y() == 0 || event->modifiers() != Qt::NoModifier) {
    QTableView::wheelEvent(event);
    return;
  }
  wheelRest_ += turned.y();
  const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
  verticalScrollBar()->setValue(verticalScrollBar()->value() - notches);
  event->accept();
}

// The keyboard coming back with no cell current (a menu or a message box closed) picks none: the
// item view's own choice, its first cell, would be the table's title.
void WorkbookView::focusInEvent(QFocusEvent* event) {
  emit GotFocus();
  const bool none = !currentIndex().isValid();
  syncing_ = none;
  QTableView::focusInEvent(event);
  if (none && currentIndex().isValid()) selectionModel()->clearCurrentIndex();
  syncing_ = false;
}

void WorkbookView::focusOutEvent(QFocusEvent* event) {
  emit LostFocus();
  QTableView::focusOutEvent(event);
}

// ---- the heading band ----


QTableView& WorkbookView::band() const {
  if (heading_) return *heading_;
  auto* self = const_cast<WorkbookView*>(this);
  heading_ = new QTableView(self);
  heading_->setObjectName("headingRows");
  heading_->setVerticalHeader(new RowNumberHeader(heading_));
  heading_->setModel(model_.get());
  heading_->setItemDelegate(new WorkbookCellDelegate(*self, heading_));  // a delegate serves one view
  heading_->setSelectionModel(selectionModel());
  heading_->horizontalHeader()->hide();
  heading_->setFocusPolicy(Qt::NoFocus);
  heading_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  heading_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  heading_->setFrameShape(QFrame::NoFrame);
  heading_->setEditTriggers(NoEditTriggers);
  heading_->setAutoScroll(false);  // it shares the current cell, which must not scroll the band
  // Its presses are the grid's heading clicks (pressOnHeading).
  heading_->viewport()->installEventFilter(self);
  heading_->hide();
  viewport()->stackUnder(heading_);
  // The band mirrors the grid as it stands: its columns, and the heading rows with their spans.
  const int rows = model_->rowCount(), cols = model_->columnCount(), fixed = std::min(book_.FixedRows(), rows);
  for (int c = 0; c < cols; ++c) {
    heading_->setColumnWidth(c, columnWidth(c));
    heading_->setColumnHidden(c, isColumnHidden(c));
  }
  for (int r = 0; r < fixed; ++r) {
    heading_->setRowHeight(r, rowHeight(r));
    // A heading line's span lies within its row: the first cell met is the span's own.
    for (int c = 0, span = 1; c < cols; c += span)
      if ((span = columnSpan(r, c)) > 1) heading_->setSpan(r, c, 1, span);
  }
  return *heading_;
}

const QTableView* WorkbookView::HeadingView() const { return &band(); }

void WorkbookView::placeHeading() {
  const int fixed = book_.FixedRows();
  if (fixed <= 0 || fixed >= book_.MaxRow()) {
    if (heading_) heading_->hide();
    return;
  }
  // Made when the grid is first on screen: most grids of a window lie hidden behind others.
  if (!heading_ && !isVisible()) return;
  QTableView& heading = band();
  int height = 0;
  for (int r = 0; r < fixed; ++r) height += rowHeight(r);
  heading.verticalHeader()->setFixedWidth(verticalHeader()->width());
  heading.setGeometry(frameWidth(), frameWidth() + horizontalHeader()->height(),
                      verticalHeader()->width() + viewport()->width(), height);
  heading.verticalScrollBar()->setValue(0);
  heading.horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  heading.show();
}

void WorkbookView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  placeHeading();
}

void WorkbookView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  stretchColumn();
  placeHeading();
}

void WorkbookView::updateGeometries() {
  QTableView::updateGeometries();
  placeHeading();
}

void WorkbookView::scrollTo(const QModelIndex& asked, ScrollHint hint) {
  // A heading cell brought into view (a column's letter clicked) brings only its column: a heading
  // line spans the columns to its right, and would scroll the sheet sideways to its start.
  QModelIndex index = asked;
  if (asked.isValid() && headingRow(asked.row()) && book_.FixedRows() < model_->rowCount()) {
    const int top = rowAt(heading_ && heading_->isVisible() ? heading_->height() : 0);
    index = model_->index(std::max(top, book_.FixedRows()), asked.column());
  }
  QTableView::scrollTo(index, hint);
  const int fixed = book_.FixedRows();
  if (!heading_ || !index.isValid() || fixed <= 0 || index.row() < fixed || !heading_->isVisible()) return;
  if (visualRect(index).top() < heading_->height()) verticalScrollBar()->setValue(std::max(0, index.row() - fixed));
}
