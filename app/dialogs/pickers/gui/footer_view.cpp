#include "footer_view.h"

#include "qt_text.h"
#include "twips_per_pixel.h"

#include <QFont>
#include <QMainWindow>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The bottom of the owner's toolbar strip (the rows between a main window's menu bar and its
// central widget), in pixels below the owner's frame top; 0 for an owner that is no main window.
int StripBottom(const QWidget* owner) {
  const auto* main = qobject_cast<const QMainWindow*>(owner);
  if (!main || !main->centralWidget()) return 0;
  return main->centralWidget()->mapToGlobal(QPoint(0, 0)).y() - main->frameGeometry().top();
}

}  // namespace

frmFooterView::frmFooterView(frmFooter& footer, QWidget* owner)
    : QDialog(owner, Qt::Tool), footer_(footer), label_(new QLabel(this)) {
  setObjectName("frmFooter");
  // The grid that was clicked keeps the focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
  label_->setObjectName("rtxtFooter");
  QFont font("Courier New", 9);
  font.setBold(true);
  label_->setFont(font);
  label_->setTextFormat(Qt::PlainText);  // ampersands as they are
  label_->setAutoFillBackground(true);
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
  palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
  label_->setPalette(palette);
}

void frmFooterView::Form_Resiize() {
  // The caption's lines end in carriage returns.
  QString text = ToQString(footer_.Caption);
  text.replace('\r', '\n');
  label_->setText(text);
  label_->adjustSize();
  FooterMetrics m;
  const int frame = frameGeometry().height() - geometry().height();
  // The placement adds two title bars to the holder's height for the owner's title and menu bars;
  // here those are measured, so the footer lands right under the strip whatever their heights.
  m.holderHeight = std::max(0, StripBottom(parentWidget()) - 2 * frame) * kTwipsPerPixel;
  m.titleBarHeight = frame * kTwipsPerPixel;
  m.frameHeight = frame * kTwipsPerPixel;
  m.labelWidth = label_->sizeHint().width() * kTwipsPerPixel;
  m.labelHeight = label_->sizeHint().height() * kTwipsPerPixel;
  footer_.Form_Resiize(m);
  const QPoint origin = parentWidget() ? parentWidget()->window()->frameGeometry().topLeft() : QPoint();
  move(origin + QPoint(footer_.Left / kTwipsPerPixel, footer_.Top / kTwipsPerPixel));
  resize(footer_.Width / kTwipsPerPixel, label_->sizeHint().height());
}

void frmFooterView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Resiize();
}
