/*
 * Runs the small window that enlarges the screen around the pointer. A timer started in the
 * constructor calls refresh() every 30 ms, which lets logic_ take a new picture and repaints when
 * it reports one. The event filter paints that picture from logic_'s buffer and hands mouse
 * presses and moves back to logic_, whose Left and Top then place the window. QtScreenPixels
 * supplies the pixels and the pointer position where the platform allows it.
 */
#include "magnifier_view.h"

#include "graphics_editor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int kRefreshMs = 30;
// Mouse positions reach logic_ on a scale of 0 to 15 across the picture, whatever its size in
// pixels; the middle is 7.5.
constexpr float kPictureUnits = 15;

}  // namespace

ScreenPoint QtScreenPixels::cursorPosition() const {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

bool QtScreenPixels::available() const { return QGuiApplication::platformName() == "xcb"; }

// The result always has width * height entries, row by row. Places off the primary screen keep
// kInvalid, as does the whole result when nothing can be read.
std::vector<uint32_t> QtScreenPixels::pixels(int32_t left, int32_t top, int32_t width, int32_t height) const {
  std::vector<uint32_t> out(size_t(width) * size_t(height), kInvalid);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !available()) return out;
  const QRect wanted(left, top, width, height);
  const QRect on = wanted & screen->geometry();
  if (on.isEmpty()) return out;
  const QImage grabbed = screen->grabWindow(0, on.x(), on.y(), on.width(), on.height()).toImage();
  for (int y = 0; y < grabbed.height() && y < on.height(); ++y)
    for (int x = 0; x < grabbed.width() && x < on.width(); ++x) {
      const QRgb c = grabbed.pixel(x, y);
      // Shifts by the part cut off at the left and top: with left = -10 the grab starts at screen
      // column 0 and its first pixel lands in column 10. Red goes into the low byte, so red 255,
      // green 128, blue 0 gives 0x0080FF.
      out[size_t(on.y() - top + y) * size_t(width) + size_t(on.x() - left + x)] =
          uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16;
    }
  return out;
}

dlgMagCoordsView::dlgMagCoordsView(frm3DGraphics& editor, const ScreenPixels& screen, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), editor_(editor),
      screen_(screen), logic_(screen) {
  setObjectName("dlgMagCoords");
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette dark = palette();
  dark.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  setPalette(dark);

  auto* group = new QButtonGroup(this);
  QFont small("Arial");
  small.setPointSizeF(6.75);
  int x = 0, optionHeight = 0;
  for (int16_t k = 0; k < 3; ++k) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("OptMag(%1)").arg(k));
    // The captions are 2, 4 and 8 for k = 0, 1 and 2.
    button->setText(QString::number(2 << k));
    button->setCheckable(true);
    button->setFont(small);
    button->setStyleSheet("QToolButton { background: #C0C0FF; } QToolButton:checked { background: #8080FF; }");
    button->adjustSize();
    button->move(x, 0);
    x += button->width();
    optionHeight = button->height();
    group->addButton(button, k);
    options_[size_t(k)] = button;
    // Acts on the press, before the button is released.
    connect(button, &QToolButton::pressed, this, [this, k] { logic_.OptMag_MouseDown(k); });
  }
  auto* hide = new QToolButton(this);
  hide->setObjectName("cmdHide");
  hide->setText("X");
  hide->setToolTip("Hide");
  hide->setStyleSheet("background: #FFC0C0");
  hide->hide();
  connect(hide, &QToolButton::clicked, this, [this] { close(); });

  picture_ = new QWidget(this);
  picture_->setObjectName("Picture1");
  picture_->installEventFilter(this);

  // Form_Load must come before setGeometry, which reads the place and size from logic_.
  logic_.Form_Load();
  options_[0]->setChecked(true);
  picture_->setGeometry(4, optionHeight + 4, dlgMagCoords::D, dlgMagCoords::D);
  setGeometry(logic_.Left, logic_.Top, logic_.Width, std::max(logic_.Height, optionHeight + 4 + dlgMagCoords::D + 4));
  hide->move(width() - hide->width(), 0);
  editor_.Magnifier = &logic_;
  connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
  timer_.start(kRefreshMs);
  show();
}

dlgMagCoordsView::~dlgMagCoordsView() {
  // Clears the editor's pointer only while it still points here, so a magnifier that has since
  // taken the place keeps it.
  if (editor_.Magnifier == &logic_) editor_.Magnifier = nullptr;
}

void dlgMagCoordsView::refresh() {
  if (logic_.stopped()) {
    // close() ends in closeEvent, which unloads logic_; the return keeps this pass from refreshing
    // it afterwards.
    timer_.stop();
    close();
    return;
  }
  if (logic_.refresh()) picture_->update();
}

void dlgMagCoordsView::closeEvent(QCloseEvent* event) {
  picture_->setFocus();
  logic_.Form_Unload();
  // The window is deleted only later, from the event loop, so the timer must stop now or a tick
  // could refresh the unloaded logic_.
  timer_.stop();
  QWidget::closeEvent(event);
}

bool dlgMagCoordsView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picture_) return false;
  auto units = [this](QPointF p) {
    return QPointF(p.x() * kPictureUnits / picture_->width(), p.y() * kPictureUnits / picture_->height());
  };
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(picture_);
      if (!screen_.available()) {
        painter.fillRect(picture_->rect(), Qt::white);
        painter.drawText(picture_->rect(), Qt::AlignCenter, "not available");
        return true;
      }
      // The image wraps Picture1 without copying it, so the buffer must hold D * D 32-bit values
      // and stay in place until drawImage returns.
      const QImage image(reinterpret_cast<const uchar*>(logic_.Picture1.data()), dlgMagCoords::D, dlgMagCoords::D,
                         QImage::Format_RGB32);
      painter.drawImage(0, 0, image);
      return true;
    }
    case QEvent::MouseButtonPress: {
      const QPointF at = units(static_cast<QMouseEvent*>(event)->position());
      logic_.Picture1_MouseDown(float(at.x()), float(at.y()));
      return true;
    }
    case QEvent::MouseMove: {
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPointF at = units(move->position());
      logic_.Picture1_MouseMove(move->buttons() != Qt::NoButton ? 1 : 0, float(at.x()), float(at.y()));
      // The logic may have changed Left and Top during the move, so the window follows. The local
      // variable move hides the method, hence this->.
      this->move(logic_.Left, logic_.Top);
      return true;
    }
    default:
      return false;
  }
}
