// A tree widget whose drags carry plain text that its owner gives for the item the drag starts on.
// The drags copy and never move: what a drop changes, the owner draws again from its own state,
// so the widget never removes the dragged items itself.
#pragma once

#include <QTreeWidget>

#include <functional>
#include <optional>

class TextDragTree : public QTreeWidget {
public:
  explicit TextDragTree(QWidget* parent);

  // The text of a drag that starts on the item; none: no drag.
  std::function<std::optional<QString>(QTreeWidgetItem* item)> DragText;

protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
  Qt::DropActions supportedDropActions() const override;
};
