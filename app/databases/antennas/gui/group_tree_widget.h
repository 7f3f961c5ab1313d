// The browser's group tree: its drags carry the dragged group's folder under the browser's own
// type, so that text dropped from elsewhere moves nothing, and a drag resting near the top or
// bottom edge scrolls the tree a line every 200 ms.
#pragma once

#include <QTimer>
#include <QTreeWidget>

#include <functional>

class GroupTreeWidget : public QTreeWidget {
public:
  static constexpr const char* kMimeType = "application/x-torvaleer-antenna-group";

  explicit GroupTreeWidget(QWidget* parent);

  // The folder of a dragged item; the node a drop lands on, with the dragged node (the selected one).
  std::function<QString(QTreeWidgetItem* item)> dragFolder;
  std::function<void(QTreeWidgetItem* target)> dropped;

  int scrollDirection() const { return scrollDir_; }
  bool autoScrolling() const { return timer_.isActive(); }

protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
  Qt::DropActions supportedDropActions() const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  int bandPixels() const;

  QTimer timer_;
  int scrollDir_ = 0;
  QPoint dragAt_;
};
