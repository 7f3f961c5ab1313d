// ctlGIF: the control that shows an animated GIF on its frame timer, drawn by a clsGIFanimator
// on a hidden surface whose image becomes the control's picture. It has a border (flat or 3-D),
// an opaque back in its back colour or a see-through back where the picture has the GIF's back
// colour, keeps its settings in the window's stored properties and passes on its mouse events.
#pragma once

#include "colour_arithmetic.h"
#include "gif_animator.h"
#include "property_bag.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ctlGIF : public QWidget {
public:
  explicit ctlGIF(QWidget* parent = nullptr);

  bool LoadGIF(const std::string& path);
  bool LoadGIF(const std::vector<uint8_t>& bytes);
  // Draws the frame after the one given (the index follows); its display time.
  int16_t ShowFrame(int16_t& index);
  int16_t FrameCount() const { return GIF.FrameCount(); }

  // 0 flat, 1 3-D.
  int16_t Appearance() const { return appearance_; }
  void setAppearance(int16_t value);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool value);
  // 1 opaque, 0 see-through where the picture has the GIF's back colour.
  int16_t BackStyle() const { return backStyle_; }
  void setBackStyle(int16_t value);
  // 0 none, 1 a single fixed border.
  int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int16_t value);
  ColourValue BackColor() const { return backColor_; }
  void setBackColor(ColourValue value);
  bool Animate() const { return animate_; }
  void setAnimate(bool on);

  // The window's stored properties; a value equal to its default is not stored. Reading leaves
  // the frame timer as it is.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  int timerInterval() const { return timer_.interval(); }
  // What the control shows, as the last drawn frame left it.
  const QImage& picture() const { return picture_; }

  clsGIFanimator GIF;
  std::function<void()> Click, DblClick;
  // Button 1 left, 2 right, 4 middle (held buttons for a move); Shift 1 shift, 2 ctrl, 4 alt;
  // X and Y in pixels from the inside corner.
  std::function<void(int16_t Button, int16_t Shift, float X, float Y)> MouseDown, MouseUp, MouseMove;
  std::function<void(const std::string&)> GIFError;
  std::function<void(int16_t)> frameChange;
  // A property set at run time: the stored properties have changed.
  std::function<void(const char*)> PropertyChanged;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  template <class Source> bool load(const Source& source);
  void tick();
  void changed(const char* name);
  void applyBackColor();
  void sizeToGif();
  // The surface's border, and its see-through parts with back style 0.
  void applyBorder();
  void applyMask();
  // After a drawn frame: the picture and, see-through, the mask taken from the surface.
  void takePicture();
  void raiseMouse(const std::function<void(int16_t, int16_t, float, float)>& event, QMouseEvent* e,
                  int16_t button);

  GifSurface surface_;  // the hidden drawing surface
  QImage picture_, maskPicture_;
  ColourValue maskColour_ = 0;
  ColourValue surfaceBackColor_ = SystemColour::ButtonFace;  // the back colour the surface was given
  QTimer timer_;
  // The surface's own defaults (3-D, no border) and those of a control newly placed on a window.
  int16_t appearance_ = 1, borderStyle_ = 0, backStyle_ = 1;
  ColourValue backColor_ = SystemColour::ButtonFace;
  bool autoSize_ = false, animate_ = false, loaded_ = false;
  bool doubleClicked_ = false;
  int16_t TimerFrame = 0;
};
