#include "grid_wiring.h"
#include "command_gate.h"

#include "edit_start.h"
#include "grid_events.h"
#include "grid_host.h"
#include "key_filter.h"
#include "pelmora.h"
#include "qt_text.h"
#include "row_commands.h"
#include "twips.h"
#include "wind_load_rep_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace {

std::array<std::int32_t, 3> CellOf(const Workbook& grid) { return {grid.Sheet(), grid.Row(), grid.Col()}; }

}  // namespace

GridViews::GridViews(frmPelmora& win, GridHost& host, QObject* parent)
    : QObject(parent), win_(win), host_(host) {}

WorkbookView* GridViews::ViewOf(const Workbook& grid) const {
  const auto it = views_.find(&grid);
  return it == views_.end() ? nullptr : it->second;
}

void GridViews::Wire(WorkbookView& view) {
  Workbook& grid = view.Book();
  views_[&grid] = &view;
  frmPelmora& win = win_;
  GridHost& host = host_;
  // The grid's handlers below that trap no error of their own report it under their procedure.
  const std::string name = GridName(win, grid);
  connect(&view, &WorkbookView::GotFocus, this, [&win, &host, &grid] { GridGotFocus(win, host, grid); });
  // The in-cell editor taking the focus is no loss of it.
  connect(&view, &WorkbookView::LostFocus, this, [&win, &host, &grid, &view] {
    if (!view.isAncestorOf(QApplication::focusWidget())) GridLostFocus(win, host, grid);
  });
  connect(&view, &WorkbookView::Click, this,
          [&win, &host, &grid](int row, int col) { GridClick(win, host, grid, row, col); });
  // The double click's edit is started by the grid editing, which first takes a text entry's
  // apostrophe off: the view's own start would raise a second StartEdit (a second comment dialog).
  view.setEditTriggers(view.editTriggers() & ~QAbstractItemView::DoubleClicked);
  connect(&view, &WorkbookView::DblClick, this,
          [&win, &host, &grid](int row, int col) { BookDblClick(win, host, grid, row, col); });
  connect(&view, &WorkbookView::SelChange, this, [this, &grid] { selChange(grid); });
  connect(&view, &WorkbookView::BelowTheRowsPressed, this, [&win, &host, &grid, name](int col) {
    CommandGate::Trap(name + "_MouseDown", [&] { PressBelowRows(win, host.Commands(), grid, col); }, kPelmoraForm);
  });
  // The program moves the cursor too (a table shown starts on its first data cell): once the
  // event that moved it is done, a cell the selection handling has not seen gets it.
  connect(view.selectionModel(), &QItemSelectionModel::currentChanged, this, [this, &grid, name] {
    if (!unsettled_.insert(&grid).second) return;
    // A move made by a running command is seen once the command is over. Each grid waits under a
    // name of its own: the gate keeps one action a name, and a grid whose action it dropped would
    // stay unsettled, its moves never shown in the status bar again.
    QMetaObject::invokeMethod(this, [this, &grid, name] {
      CommandGate::WhenIdle(name + "_SelChange", [self = QPointer<GridViews>(this), &grid] {
        if (!self) return;
        self->unsettled_.erase(&grid);
        const WorkbookView* v = self->ViewOf(grid);
        if (!v || self->handled_[&grid] == CellOf(grid)) return;
        // A picker opens on the user's own move into its cell, never on the focus arriving later.
        if (v->isVisible()) self->selChange(grid);
      }, this);
    }, Qt::QueuedConnection);
  });
  // The attachments window opens on the user's own act in its cell (a click, a double click, F2),
  // never on a key typed into a cell a Tab passed into: that key stays with the grid.
  connect(&view, &WorkbookView::StartEdit, this, [&win, &host, &grid, &view, name](std::string& text, bool& cancel) {
    CommandGate::Trap(name + "_StartEdit", [&] {
      if (view.TypedStart() && !view.CurrentCellClicked() && IsPicturesColumn(grid, grid.Col()) &&
          grid.Col() != grid.MaxCol()) {
        cancel = true;
        return;
      }
      GridStartEdit(win, host, grid, text, cancel);
    }, kPelmoraForm);
  });
  connect(&view, &WorkbookView::EndEdit, this, [&win, &host, &grid, name](std::string& text, bool& cancel) {
    CommandGate::Trap(name + "_EndEdit", [&] { GridEndEdit(win, host, grid, text, cancel); }, kPelmoraForm);
  });
  if (&grid == &win.bkGenTbls || &grid == &win.bkLCTbls)
    connect(&view, &WorkbookView::TopLeftChanged, this, [&win, &host, &grid] { topLeftChanged(win, host, grid); });
  connect(&view, &WorkbookView::KeyDown, this, [&win, &host, &grid](int& keyCode, int shift) {
    std::int16_t k = static_cast<std::int16_t>(keyCode), s = static_cast<std::int16_t>(shift);
    GridKeyDown(win, host, grid, k, s);
    keyCode = k;
  });
  connect(&view, &WorkbookView::KeyPress, this, [this, &view](int& key) {
    key = filterKey(view, static_cast<std::int16_t>(key), false);
  });
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area gives the menu's position in its viewport's coordinates.
  connect(&view, &QWidget::customContextMenuRequested, this, [&win, &host, &grid, &view](const QPoint& at) {
    const int row = view.rowAt(at.y()), col = view.columnAt(at.x());
    GridRightButton(win, host, grid, row + 1, col + 1);
  });
  view.installEventFilter(this);
  view.viewport()->installEventFilter(this);
  if (&grid == &win.bkLCTbls) view.viewport()->setMouseTracking(true);
  connect(&view, &QObject::destroyed, this, [this, &grid] {
    views_.erase(&grid);
    handled_.erase(&grid);
  });
}

void GridViews::selChange(Workbook& grid) {
  handled_[&grid] = CellOf(grid);
  GridSelChange(win_, host_, grid);
}

// An error leaves the key as the handler had it then.
std::int16_t GridViews::filterKey(WorkbookView& view, std::int16_t key, bool editing) {
  Workbook& grid = view.Book();
  // The characters typed since the comment window's key, kept for that window while it opens.
  const std::string kept = commentOpening_ ? win_.PendingCommentText : std::string();
  CommandGate::Trap(std::string(GridName(win_, grid)) + "_KeyPress", [&] {
    Form_KeyPress(win_, host_, key);
    if (key != 0 && !editing) GridKeyPress(win_, host_, grid, key);
    if (win_.PendingCommentText.empty()) return;
    // A character kept for the comment window goes to the window its key opens, never to a later
    // one, however its cell became current.
    const bool forTheComment = !editing && key == 0 && grid.Col() == grid.MaxCol();
    // Keys that come before the window is up (a desktop hands over a burst of them at once) are
    // the window's too, after the first.
    if (commentOpening_) {
      win_.PendingCommentText = kept + (forTheComment ? win_.PendingCommentText : std::string());
      return;
    }
    if (!forTheComment) {
      win_.PendingCommentText.clear();
      return;
    }
    commentOpening_ = true;
    const std::int32_t row = grid.Row(), col = grid.Col();
    QMetaObject::invokeMethod(this, [this, &grid, row, col] {
      CommandGate::WhenIdle("BookDblClick", [self = QPointer<GridViews>(this), &grid, row, col] {
        if (!self) return;
        self->commentOpening_ = false;
        BookDblClick(self->win_, self->host_, grid, row, col);
        self->win_.PendingCommentText.clear();
      }, this);
    }, Qt::QueuedConnection);
  }, kPelmoraForm);
  return key;
}

bool GridViews::eventFilter(QObject* watched, QEvent* event) {
  // The in-cell editor is born a child of the viewport: its characters pass the filters too.
  if (event->type() == QEvent::ChildAdded) {
    auto* child = static_cast<QChildEvent*>(event)->child();
    for (const auto& [book, view] : views_)
      if (watched == view->viewport() && child->isWidgetType()) {
        editors_[child] = view;
        child->installEventFilter(this);
        connect(child, &QObject::destroyed, this, [this, child] { editors_.erase(child); });
      }
    return false;
  }
  if (event->type() == QEvent::MouseMove) {
    if (WorkbookView* v = ViewOf(win_.bkLCTbls); v && watched == v->viewport()) v->setToolTip(QString());
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    const auto editor = editors_.find(watched);
    // A view being destroyed takes its editor along: that is no loss of focus to act on.
    if (editor != editors_.end() && qobject_cast<WorkbookView*>(editor->second) &&
        editor->second != QApplication::focusWidget() &&
        !editor->second->isAncestorOf(QApplication::focusWidget()))
      GridLostFocus(win_, host_, editor->second->Book());
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  const auto editor = editors_.find(watched);
  WorkbookView* view = editor != editors_.end() ? editor->second : qobject_cast<WorkbookView*>(watched);
  if (!view) return false;
  // The grid reports printable keys itself while no editor is open; Ctrl+letters come here as
  // their control codes (3 Ctrl+C, 26 Ctrl+Z).
  const bool ctrlLetter = (key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A &&
                          key->key() <= Qt::Key_Z;
  if (ctrlLetter && editor == editors_.end()) {
    // Ctrl+C has copied the whole selection: the view's own copy of one cell must not follow.
    const std::int16_t result =
        filterKey(*view, static_cast<std::int16_t>(key->key() - Qt::Key_A + 1), false);
    return result == 0 || result == 3;
  }
  // A key with Ctrl or Alt held is the editor's command (Ctrl+A selects its text), no character.
  if (editor == editors_.end() || text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  const std::string typed = FromQString(text.left(1));
  const auto code = static_cast<std::int16_t>(static_cast<unsigned char>(typed[0]));
  if (code < 32) return false;
  const std::int16_t result = filterKey(*view, code, true);
  if (result == 0) return true;
  if (result == code) return false;
  QKeyEvent changed(key->type(), key->key(), key->modifiers(),
                    ToQString(std::string(1, static_cast<char>(result))));
  QApplication::sendEvent(watched, &changed);
  return true;
}

void GridViews::SetGridFocus(Workbook& grid) {
  if (WorkbookView* v = ViewOf(grid)) v->setFocus();
}

void GridViews::EndInCellEdit(Workbook& grid) {
  if (WorkbookView* v = qobject_cast<WorkbookView*>(ViewOf(grid))) v->EndInCellEdit();
}

void GridViews::CopySelection(Workbook& grid) {
  QApplication::clipboard()->setText(ToQString(SelectionText(grid)));
}

void GridViews::StartInCellEdit(Workbook& grid) {
  if (WorkbookView* v = ViewOf(grid)) v->edit(v->model()->index(grid.Row() - 1, grid.Col() - 1));
}

bool GridViews::CellRect(Workbook& grid, std::int32_t row, std::int32_t col, GridCellRect& rect) {
  WorkbookView* v = ViewOf(grid);
  if (!v || row < 1 || col < 1) return false;
  const QRect r = v->visualRect(v->model()->index(row - 1, col - 1));
  if (!r.isValid()) return false;
  const QPoint origin = v->viewport()->mapTo(v, r.topLeft());
  const ControlRect twips = TwipsOf(QRect(origin, r.size()));
  rect = {twips.Left, twips.Top, twips.Width, twips.Height};
  return true;
}
