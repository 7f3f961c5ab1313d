/*
 * Draws a small picture once into a label on the window, then moves, shows and hides that label,
 * converting between the callers' twips and the widget's pixels.
 */
#include "picture_mark_view.h"

#include "twips.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A framed landscape: the usual sign of a picture.
QPixmap MarkPicture() {
  QPixmap pixmap(16, 13);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setPen(QColor(0x40, 0x40, 0x40));
  // The one-pixel outline adds a pixel to each extent, so 15 by 12 reaches the edges of the 16 by
  // 13 pixmap.
  p.drawRect(0, 0, 15, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xc0, 0x00));
  p.drawEllipse(QPoint(11, 4), 2, 2);
  p.setBrush(QColor(0x30, 0x90, 0x30));
  const QPoint hill[] = {{1, 12}, {6, 5}, {10, 9}, {12, 7}, {15, 12}};
  p.drawPolygon(hill, 5);
  return pixmap;
}

}  // namespace

PictureMarkView::PictureMarkView(QWidget& window) : mark_(new QLabel(&window)) {
  mark_->setObjectName("picImageColor");
  mark_->setPixmap(MarkPicture());
  mark_->adjustSize();
  mark_->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks go to the cell under it
  mark_->hide();
}

GridCellRect PictureMarkView::Rect() const {
  // The window deletes the label with its other children; the pointer is then null and the place
  // is empty.
  if (!mark_) return {};
  const ControlRect r = TwipsOf(mark_->geometry());
  return {r.Left, r.Top, r.Width, r.Height};
}

void PictureMarkView::Show(std::int32_t left, std::int32_t top) {
  if (!mark_) return;
  mark_->move(left / kTwipsPerPixel, top / kTwipsPerPixel);
  mark_->show();
  mark_->raise();
}

void PictureMarkView::Hide() {
  if (mark_) mark_->hide();
}
