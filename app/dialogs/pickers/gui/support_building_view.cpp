/*
 * Renders the drawing named by the dialog logic and sizes the window round it, converting between
 * the logic's twips and the screen's pixels. Form_Load must come first, and it throws when the
 * file is missing.
 */
#include "support_building_view.h"

#include "qt_text.h"
#include "twips_per_pixel.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
}

dlgSupportBuildingView::dlgSupportBuildingView(dlgSupportBuilding& dlg, std::string_view programFolder,
                                               QWidget* owner)
    : QDialog(owner, Qt::Tool), dlg_(dlg), picture_(new QLabel(this)) {
  dlg.Form_Load(programFolder);
  QSvgRenderer renderer(ToQString(dlg.PicturePath()));
  // A drawing without a usable size of its own is rendered at 420 by 300.
  const QSize size = renderer.defaultSize().isValid() ? renderer.defaultSize() : QSize(420, 300);
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  picture_->setPixmap(pixmap);
  picture_->setFixedSize(size);
  dlg.FitToPicture(size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
  setFixedSize(dlg.Width / kTwipsPerPixel, dlg.Height / kTwipsPerPixel);
  // The 100 spare twips make 6 pixels, so 3 remain on the left.
  picture_->move((width() - size.width()) / 2, (height() - size.height()) / 2);
}

void dlgSupportBuildingView::PlaceBeside(int splitRight, int splitTop) {
  dlg_.PlaceBeside(splitRight * kTwipsPerPixel, splitTop * kTwipsPerPixel);
  move(dlg_.Left / kTwipsPerPixel, dlg_.Top / kTwipsPerPixel);
}
