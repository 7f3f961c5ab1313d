#include "footer_view.h"

#include "qt_text.h"

#include <QFont>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPerPixel = 15;
}

frmFooterView::frmFooterView(frmFooter& footer, QWidget* owner)
    : QDialog(owner, Qt::Tool), footer_(footer), label_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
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

void frmFooterView::Form_Resiize(std::int32_t holderHeight) {
  holderHeight_ = holderHeight;
  label_->setText(ToQString(footer_.Caption));
  label_->adjustSize();
  FooterMetrics m;
  m.holderHeight = holderHeight;
  const int frame = frameGeometry().height() - geometry().height();
  m.titleBarHeight = frame * kTwipsPerPixel;
  m.frameHeight = frame * kTwipsPerPixel;
  m.labelWidth = label_->sizeHint().width() * kTwipsPerPixel;
  m.labelHeight = label_->sizeHint().height() * kTwipsPerPixel;
  footer_.Form_Resiize(m);
  move(footer_.Left / kTwipsPerPixel, footer_.Top / kTwipsPerPixel);
  resize(footer_.Width / kTwipsPerPixel, label_->sizeHint().height());
}

void frmFooterView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Resiize(holderHeight_);
}
