/*
 * Shows a PickList as a tree of flat rows and writes the user's selection back into it. Refresh
 * copies the model to the screen and is the only path in that direction, so a change to the model
 * shows after the next call. A mouse click or Enter emits Picked; Tab, Shift+Tab and Esc emit
 * Left. After a mouse pick the view also filters the whole application's mouse events for a short
 * while.
 */
#include "pick_list_view.h"

#include "qt_text.h"
#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kColumnPadding = 12;  // pixels the list view adds around a column's text
}  // namespace

PickListView::PickListView(PickList& list, QWidget* parent) : QTreeWidget(parent), list_(list) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);  // the model keeps its own order
  // A code column ("0", "1") is narrower than the header's least section: fitted, not widened.
  header()->setMinimumSectionSize(1);
  hide();
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    const auto items = selectedItems();
    list_.SelectedItem = items.isEmpty() ? 0 : indexOfTopLevelItem(items.first()) + 1;
  });
  connect(this, &QTreeWidget::itemClicked, this, [this] { pickedByMouse(); });
}

void PickListView::pickedByMouse() {
  sincePick_.start();
  // Taken before Picked is emitted, since a receiver may hide or move the list.
  pickedOn_ = QRect(mapToGlobal(QPoint(0, 0)), size());
  qApp->installEventFilter(this);
  emit Picked();
}

bool PickListView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
    return QTreeWidget::eventFilter(watched, event);
  const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
  // The filter takes itself out once the interval has run out or the click falls outside the
  // remembered place, and that event goes on as usual.
  if (!sincePick_.isValid() || sincePick_.elapsed() > QApplication::doubleClickInterval() || !pickedOn_.contains(at)) {
    qApp->removeEventFilter(this);
    sincePick_.invalidate();
    return QTreeWidget::eventFilter(watched, event);
  }
  if (t == QEvent::MouseButtonRelease) {  // the second click is over
    qApp->removeEventFilter(this);
    sincePick_.invalidate();
  }
  return true;
}

void PickListView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Picked();
      return;
    case Qt::Key_Escape:
      emit Left(0);
      return;
    default:
      QTreeWidget::keyPressEvent(event);
  }
}

bool PickListView::focusNextPrevChild(bool next) {
  emit Left(next ? 1 : -1);
  // Reports the key as handled, so Qt does not move the focus itself.
  return true;
}

void PickListView::Refresh() {
  // Without the block, clear() would signal an empty selection and set SelectedItem to 0 before it
  // is read below.
  const QSignalBlocker block(this);
  clear();
  setColumnCount(static_cast<int>(list_.Columns.size()));
  QStringList headings;
  for (const auto& c : list_.Columns) headings << ToQString(c.Heading);
  setHeaderLabels(headings);
  setHeaderHidden(list_.HideColumnHeaders);
  header()->setSectionsClickable(!list_.FlatHeaders);
  for (const auto& item : list_.Items) {
    QStringList texts{ToQString(item.Text)};
    for (const auto& s : item.SubItems) texts << ToQString(s);
    addTopLevelItem(new QTreeWidgetItem(texts));
  }
  for (int c = 0; c < static_cast<int>(list_.Columns.size()); ++c)
    setColumnWidth(c, list_.Columns[c].Width / kTwipsPerPixel);
  // SelectedItem counts from 1; at 0 the lookup of row -1 gives null and nothing is selected.
  if (QTreeWidgetItem* selected = topLevelItem(list_.SelectedItem - 1)) {
    setCurrentItem(selected);
    scrollToItem(selected);
  }
  // The place is as wide as the columns; the frame comes on top, or the last column is cut and
  // scrolls.
  QRect place = PixelsOf(list_.Rect);
  place.setWidth(place.width() + 2 * frameWidth());
  setGeometry(place);
  setVisible(list_.Visible);
  if (list_.Visible && list_.HasFocus) setFocus();
}

std::int32_t PickListView::TextWidthTwips(std::string_view text) const {
  // A text 40 pixels wide gives (40 + 12) * 15 = 780 twips, which Refresh turns back into 52
  // pixels.
  return (fontMetrics().horizontalAdvance(ToQString(text)) + kColumnPadding) * kTwipsPerPixel;
}
