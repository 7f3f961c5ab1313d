#include "group_tree_widget.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QScrollBar>

namespace {

constexpr int kBandTwips = 400;
constexpr int kTwipsPerInch = 1440;
constexpr int kScrollIntervalMs = 200;

}  // namespace

GroupTreeWidget::GroupTreeWidget(QWidget* parent) : QTreeWidget(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setAutoScroll(false);  // the timer scrolls, a line at a time
  timer_.setInterval(kScrollIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (QTreeWidgetItem* item = itemAt(dragAt_)) setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (scrollDir_ < 0 ? -bar->singleStep() : bar->singleStep()));
  });
}

int GroupTreeWidget::bandPixels() const { return kBandTwips * logicalDpiY() / kTwipsPerInch; }

QStringList GroupTreeWidget::mimeTypes() const { return {kMimeType}; }

QMimeData* GroupTreeWidget::mimeData(const QList<QTreeWidgetItem*>& items) const {
  if (items.isEmpty() || !dragFolder) return nullptr;
  auto* data = new QMimeData;
  data->setData(kMimeType, dragFolder(items.front()).toUtf8());
  return data;
}

Qt::DropActions GroupTreeWidget::supportedDropActions() const { return Qt::CopyAction; }

void GroupTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kMimeType)) event->acceptProposedAction();
  else event->ignore();
}

void GroupTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(kMimeType)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  dragAt_ = event->position().toPoint();
  const int y = dragAt_.y(), h = viewport()->height(), band = bandPixels();
  if (y > 0 && y < band) {
    scrollDir_ = -1;
    timer_.start();
  } else if (y > h - band && y < h) {
    scrollDir_ = 1;
    timer_.start();
  } else {
    timer_.stop();
  }
}

void GroupTreeWidget::dragLeaveEvent(QDragLeaveEvent* event) {
  timer_.stop();
  event->accept();
}

void GroupTreeWidget::dropEvent(QDropEvent* event) {
  timer_.stop();
  event->setDropAction(Qt::CopyAction);
  // What another program drops is no group of this tree.
  if (!event->mimeData()->hasFormat(kMimeType)) {
    event->ignore();
    return;
  }
  event->accept();
  if (QTreeWidgetItem* target = itemAt(event->position().toPoint()); target && dropped) dropped(target);
}
