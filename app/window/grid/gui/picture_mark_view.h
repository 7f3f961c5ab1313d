// The picture mark of a project window: a small picture over a project-wide table's pictures
// column, just above the top row in view, that tells the user the rows can hold pictures. The grid
// editing places it in twips on the window.
#pragma once

#include "grid_host.h"

#include <QLabel>
#include <QPointer>

class PictureMarkView {
public:
  explicit PictureMarkView(QWidget& window);

  // Its place and size on the window.
  GridCellRect Rect() const;
  void Show(std::int32_t left, std::int32_t top);
  void Hide();

private:
  // A child of the window, which may go first.
  QPointer<QLabel> mark_;
};
