#include "block_progress_view.h"

#include "system_colours.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

UPBView::UPBView(QWidget* parent)
    : QWidget(parent), colours_(SystemColoursFrom(palette())), dc_(colours_) {
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

void UPBView::setEnabled(bool on) {
  if (on)
    timer_.start();
  else
    timer_.stop();
}

void UPBView::setCaption(const std::string& caption) {
  bar_.Caption = caption;
  clearAndFrame();
}

void UPBView::setBorders(int32_t borders) {
  bar_.Borders = borders;
  clearAndFrame();
}

void UPBView::step() {
  if (bar_.Step()) draw();
}

void UPBView::resizeEvent(QResizeEvent*) {
  bar_.setBarWidth(width());
  clearAndFrame();
}

void UPBView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, dc_.image());
}

void UPBView::clearAndFrame() {
  dc_.setWidth(width());
  dc_.setHeight(height());
  dc_.Cls(0xFFFFFF);
  decorate();
}

void UPBView::decorate() {
  using namespace SystemColour;
  const int w = width(), h = height();
  const int32_t e = bar_.Borders;
  // The edge kinds: the outer ring raised (1) or sunken (2), the inner ring raised (4) or sunken (8).
  if (e & 1) dc_.Draw3DRect(0, 0, w, h, Light3D, DarkShadow3D);
  if (e & 2) dc_.Draw3DRect(0, 0, w, h, ButtonShadow, Highlight3D);
  if (e & 4) dc_.Draw3DRect(1, 1, w - 1, h - 1, Highlight3D, ButtonShadow);
  if (e & 8) dc_.Draw3DRect(1, 1, w - 1, h - 1, DarkShadow3D, Light3D);
  if (!bar_.Caption.empty()) {
    dc_.setFont({"Arial", bar_.fontsize, bar_.FontBold});
    dc_.setForeColor(0);
    int x = (w - dc_.TextWidth(bar_.Caption)) / 2, y = (h - dc_.TextHeight(bar_.Caption)) / 2, right = w, bottom = h;
    dc_.DrawText(bar_.Caption, x, y, right, bottom, 0);
  }
  update();
}

void UPBView::draw() {
  const int w = width(), h = height();
  dc_.setWidth(w);
  dc_.setHeight(h);
  dc_.Cls(0xFFFFFF);
  const UPB::Band b = bar_.band();
  // Each end of the band in its own colour, or top to bottom with VerticalColors; colours are
  // taken as they are, a system colour by its low bytes.
  const int left = std::clamp(std::min(b.from, b.to), 0, w), right = std::clamp(std::max(b.from, b.to), 0, w);
  const ColourValue c0 = b.fromColour & 0xFFFFFF, c1 = b.toColour & 0xFFFFFF;
  if (bar_.VerticalColors)
    dc_.DrawGradient(left, 0, right - left, h, c1, c0, 1);
  else if (b.from >= b.to)
    dc_.DrawGradient(left, 0, right - left, h, c0, c1, 0);
  else
    dc_.DrawGradient(left, 0, right - left, h, c1, c0, 0);
  for (int32_t x : bar_.Separators()) dc_.FillRect(x, 0, x + bar_.BlockSpace(), h, 0xFFFFFF);
  decorate();
}

dlgUnknownProgressBar::dlgUnknownProgressBar(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool), bar_(new UPBView(this)) {
  setWindowTitle("Dialog Caption");
  setFixedSize(294, 20);
  bar_->setGeometry(0, 0, 293, 19);
  UPB& b = bar_->bar();
  b.ForeColor = 8388608;
  b.FollowColor = 16744576;
  b.setSpeed(3);
  b.fontsize = 10;
  bar_->setBorders(8);
  bar_->setCaption("Please Wait...");
}

void dlgUnknownProgressBar::showEvent(QShowEvent*) { bar_->setEnabled(true); }

void dlgUnknownProgressBar::hideEvent(QHideEvent*) { bar_->setEnabled(false); }
