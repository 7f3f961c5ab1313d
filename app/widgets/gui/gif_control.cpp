/*
 * Shows an animated GIF in a widget by letting the animator draw on a hidden surface and copying
 * that image into the picture that is painted. A load draws the first frame and sets the timer to
 * its display time; each tick then draws the next frame and sets the timer anew. The content
 * margins hold the border width, and painting, masking, sizing and mouse positions are worked out
 * from them. In see-through style the widget's mask is rebuilt after a drawn frame, because the
 * transparent parts move with the picture.
 */
#include "gif_control.h"

#include "memory_dc.h"
#include "system_colours.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// The values are bits and add up: left and middle held together give 1 + 4 = 5.
int16_t VbMouseButtons(Qt::MouseButtons buttons) {
  return static_cast<int16_t>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                              (buttons & Qt::MiddleButton ? 4 : 0));
}

int16_t VbShiftKeys(Qt::KeyboardModifiers modifiers) {
  return static_cast<int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                              (modifiers & Qt::AltModifier ? 4 : 0));
}

}  // namespace

ctlGIF::ctlGIF(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(0);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
  // The handlers are looked up when an event comes, so the host may set or replace them after
  // construction.
  GIF.GIFError = [this](const std::string& m) { if (GIFError) GIFError(m); };
  GIF.frameChange = [this](int16_t i) { if (frameChange) frameChange(i); };
  surface_.BackColor = TranslateColor(surfaceBackColor_, SystemColoursFrom(palette()));
}

template <class Source>
bool ctlGIF::load(const Source& source) {
  // Hidden while it loads; a control its host has hidden stays so.
  const bool hidden = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
  // The hidden state has to be read before this call, since hide() itself marks the widget as
  // explicitly hidden.
  hide();
  // Lets the hiding take effect before the load blocks the thread. Other waiting events are
  // handled here too, so host code can run in the middle of a load.
  QCoreApplication::processEvents();
  const bool loaded = GIF.LoadGIF(surface_, source);
  if (loaded) {
    // Must be set before the next two calls: sizeToGif does nothing without it, and applyBackColor
    // needs it in see-through style.
    loaded_ = true;
    applyBackColor();  // the surface, made at the GIF's logical screen, is cleared in it below
    sizeToGif();
    int16_t first = 0;
    // The first display clears the surface in its back colour, so applyBackColor has to come
    // earlier.
    timer_.setInterval(GIF.DisplayFrame(first, true));
    if (animate_ && timer_.interval() > 0) timer_.start();
    takePicture();
  }
  setVisible(!hidden);
  return loaded;
}

bool ctlGIF::LoadGIF(const std::string& path) { return load(path); }
bool ctlGIF::LoadGIF(const std::vector<uint8_t>& bytes) { return load(bytes); }

// Leaves the timer alone; the caller decides what to do with the returned time, as tick does.
int16_t ctlGIF::ShowFrame(int16_t& index) {
  const int16_t shown = GIF.DisplayFrame(index, false);
  takePicture();
  return shown;
}

void ctlGIF::takePicture() {
  // QImage shares its pixels until one side is written to, so this copy is cheap and the next
  // drawing on the surface does not alter it.
  picture_ = surface_.image;
  if (backStyle_ == 0) {
    maskColour_ = GIF.BackColor();
    maskPicture_ = surface_.image;
    applyMask();
  }
  update();
}

// The setters call this last, when the new value is already in force. ReadProperties does not call
// it, so restoring settings does not report them as changed.
void ctlGIF::changed(const char* name) {
  if (PropertyChanged) PropertyChanged(name);
}

void ctlGIF::setAppearance(int16_t value) {
  appearance_ = value;
  applyBorder();
  changed("Appearance");
}

void ctlGIF::setAutoSize(bool value) {
  autoSize_ = value;
  sizeToGif();
  changed("AutoSize");
}

void ctlGIF::setBackStyle(int16_t value) {
  backStyle_ = value;
  applyMask();
  update();
  changed("BackStyle");
}

void ctlGIF::setBorderStyle(int16_t value) {
  borderStyle_ = value;
  applyBorder();
  changed("BorderStyle");
}

void ctlGIF::setBackColor(ColourValue value) {
  backColor_ = value;
  applyBackColor();
  changed("BackColor");
}

void ctlGIF::setAnimate(bool on) {
  animate_ = on;
  // A timer of interval 0 does not fire: the animation waits for a frame with a display time.
  if (on && timer_.interval() > 0)
    timer_.start();
  else
    timer_.stop();
  changed("Animate");
}

// The opaque style keeps the colour in two forms: the given value, translated again at each
// painting, and a plain colour for the surface. The see-through style takes the GIF's own back
// colour, which is known only after a load.
void ctlGIF::applyBackColor() {
  if (backStyle_ == 1) {
    surfaceBackColor_ = backColor_;
    surface_.BackColor = TranslateColor(backColor_, SystemColoursFrom(palette()));
    update();
  } else if (loaded_) {
    surface_.BackColor = GIF.BackColor();
    maskColour_ = GIF.BackColor();
    applyMask();
  }
}

// Makes the inside, not the whole widget, as large as the GIF: a 100 x 80 GIF in a 3-D border, 2
// pixels on each side, gives 104 x 84.
void ctlGIF::sizeToGif() {
  if (!loaded_ || !autoSize_) return;
  int marginWidth = 0, marginHeight = 0;
  if (borderStyle_ == 1) {
    marginWidth = width() - contentsRect().width();
    marginHeight = height() - contentsRect().height();
  }
  resize(GIF.xWidth() + marginWidth, GIF.yHeight() + marginHeight);
}

void ctlGIF::applyBorder() {
  // The width must match the rings paintEvent draws: none, one for flat, two for 3-D.
  const int edge = borderStyle_ == 1 ? (appearance_ == 0 ? 1 : 2) : 0;
  setContentsMargins(edge, edge, edge, edge);
  applyMask();
  update();
}

void ctlGIF::applyMask() {
  if (backStyle_ == 1) {
    clearMask();
    return;
  }
  const QRect inner = contentsRect();
  // The border ring stays visible whatever the picture holds; without a mask picture it is all
  // that shows.
  QRegion visible = QRegion(rect()) - QRegion(inner);
  if (!maskPicture_.isNull()) {
    // As a bitmap, the pixels of any other colour than the mask colour are the ones set.
    const QBitmap shown = QBitmap::fromImage(maskPicture_.createMaskFromColor(ToQRgb(maskColour_), Qt::MaskInColor));
    // The second region cuts off a picture larger than the inside, which would otherwise reach
    // into the border.
    visible += QRegion(shown).translated(inner.topLeft()) & QRegion(inner);
  }
  // An empty mask would show everything: a region beside the control shows nothing of it.
  setMask(visible.isEmpty() ? QRegion(-1, -1, 1, 1) : visible);
}

// The defaults must equal those in WriteProperties: a value equal to its default is not stored, so
// it comes back from here.
void ctlGIF::ReadProperties(const PropertyBag& bag) {
  appearance_ = static_cast<int16_t>(bag.readInt("Appearance", 0));
  autoSize_ = bag.readBool("AutoSize", false);
  backStyle_ = static_cast<int16_t>(bag.readInt("BackStyle", 1));
  borderStyle_ = static_cast<int16_t>(bag.readInt("BorderStyle", 1));
  backColor_ = static_cast<ColourValue>(bag.readInt("BackColor", SystemColour::ButtonFace));
  surfaceBackColor_ = backColor_;
  surface_.BackColor = TranslateColor(backColor_, SystemColoursFrom(palette()));
  animate_ = bag.readBool("Animate", false);
  applyBorder();
}

void ctlGIF::WriteProperties(PropertyBag& bag) const {
  bag.writeInt("Appearance", appearance_, 0);
  bag.writeBool("AutoSize", autoSize_, false);
  bag.writeInt("BackStyle", backStyle_, 1);
  bag.writeInt("BorderStyle", borderStyle_, 1);
  bag.writeInt("BackColor", backColor_, SystemColour::ButtonFace);
  bag.writeBool("Animate", animate_, false);
}

void ctlGIF::tick() {
  const int16_t next = ShowFrame(TimerFrame);
  // The display time differs from frame to frame, so the interval is set again after each one.
  timer_.setInterval(next);
  // Qt fires a running timer of interval 0 as fast as it can, so a frame without a display time
  // ends the animation here.
  if (next <= 0) timer_.stop();
}

void ctlGIF::paintEvent(QPaintEvent*) {
  const SystemColours colours = SystemColoursFrom(palette());
  const auto colour = [&](ColourValue ole) { return QColor(ToQRgb(TranslateColor(ole, colours))); };
  QPainter p(this);
  const QRect inner = contentsRect();
  // Shows around a picture smaller than the inside, and before a GIF is loaded.
  if (backStyle_ == 1) p.fillRect(inner, colour(surfaceBackColor_));
  p.save();
  // Keeps a picture larger than the inside off the border.
  p.setClipRect(inner);
  p.drawImage(inner.topLeft(), picture_);
  p.restore();
  if (borderStyle_ != 1) return;
  const auto frame = [&](const QRect& r, ColourValue topLeft, ColourValue bottomRight) {
    p.setPen(colour(topLeft));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so this colour wins the two corners both pairs of lines share, top right and
    // bottom left.
    p.setPen(colour(bottomRight));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  };
  const QRect outer = rect();
  if (appearance_ == 0) {
    const ColourValue windowFrame = SysColour(0x06);
    frame(outer, windowFrame, windowFrame);
  } else {  // sunken
    frame(outer, SystemColour::ButtonShadow, SystemColour::Highlight3D);
    frame(outer.adjusted(1, 1, -1, -1), SystemColour::DarkShadow3D, SystemColour::Light3D);
  }
}

void ctlGIF::raiseMouse(const std::function<void(int16_t, int16_t, float, float)>& event, QMouseEvent* e,
                        int16_t button) {
  if (!event) return;
  // With a 2-pixel border, a press at (10, 7) is reported as (8, 5); on the left or top border the
  // values are negative.
  const QPointF at = e->position() - QPointF(contentsRect().topLeft());
  event(button, VbShiftKeys(e->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void ctlGIF::mousePressEvent(QMouseEvent* e) { raiseMouse(MouseDown, e, VbMouseButtons(e->button())); }

// MouseUp comes before Click, and a release outside the control makes no click. The double-click
// flag is tested first so that it is cleared even then.
void ctlGIF::mouseReleaseEvent(QMouseEvent* e) {
  raiseMouse(MouseUp, e, VbMouseButtons(e->button()));
  // The release that ends a double click makes no click of its own.
  if (!std::exchange(doubleClicked_, false) && rect().contains(e->position().toPoint()) && Click) Click();
}

void ctlGIF::mouseMoveEvent(QMouseEvent* e) { raiseMouse(MouseMove, e, VbMouseButtons(e->buttons())); }

// Qt sends the second press of a double click here, so it raises DblClick and no MouseDown.
void ctlGIF::mouseDoubleClickEvent(QMouseEvent*) {
  doubleClicked_ = true;
  if (DblClick) DblClick();
}
