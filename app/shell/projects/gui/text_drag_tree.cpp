/*
 * Supplies Qt's drag hooks: mimeData asks the DragText callback for the first dragged item's text,
 * and a null result keeps the drag from starting.
 */
#include "text_drag_tree.h"

#include <QMimeData>

TextDragTree::TextDragTree(QWidget* parent) : QTreeWidget(parent) { setDragEnabled(true); }

QStringList TextDragTree::mimeTypes() const { return {"text/plain"}; }

QMimeData* TextDragTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
  // An empty list gives a null item here, so the callback must cope with one.
  const std::optional<QString> text = DragText ? DragText(items.value(0)) : std::nullopt;
  if (!text) return nullptr;
  auto* data = new QMimeData;
  data->setText(*text);
  return data;
}

Qt::DropActions TextDragTree::supportedDropActions() const { return Qt::CopyAction; }
