// View handling shared by the windows that draw on a canvas: zoom and pan of the user scale, the
// cursor over and within a window, a picture turned about its centre and the colour dialog.
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>
#include <optional>

using WindowId = int32_t;

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Screen pixels; right and bottom are the limits themselves.
struct ScreenRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The mouse cursor and the windows' places on the screen.
class PointerScreen {
public:
  virtual ~PointerScreen() = default;
  virtual ScreenPoint cursorPosition() const = 0;
  virtual ScreenRect windowRect(WindowId window) const = 0;
  // The client area, its left and top 0.
  virtual ScreenRect clientRect(WindowId window) const = 0;
  virtual ScreenPoint clientToScreen(WindowId window, ScreenPoint point) const = 0;
  // Keeps the cursor inside the rectangle until called again with nothing.
  virtual void clipCursor(std::optional<ScreenRect> area) = 0;
};

// The system colour dialog.
class ColourChooser {
public:
  virtual ~ColourChooser() = default;
  // The colour as plain RGB (a system colour by the current scheme); nothing when it has none.
  virtual std::optional<int32_t> translate(int32_t colour) const = 0;
  // The confirmed colour, or nothing when the dialog was cancelled.
  virtual std::optional<int32_t> choose(WindowId owner, int32_t start, bool fullOpen,
                                        std::array<int32_t, 16>& customColours) = 0;
};

namespace mod3dViewFunctions {

// The zoom factor stays within these, so that holding the wheel never empties or mirrors the view.
constexpr float kLeastZoomFactor = 0.5f;
constexpr float kGreatestZoomFactor = 2.0f;

// The factor (1 when no zoom is under way; reset to 1 on a change of direction) moves by the step
// (0 meaning 0.01) and the four scale values are multiplied by it: zooming in shrinks the scale.
void zoomInView(Canvas& canvas, float& factor, float step);
void zoomOutView(Canvas& canvas, float& factor, float step);
// Scale left -= dx, scale top -= dy.
void panView(Canvas& canvas, float dx, float dy);

}  // namespace mod3dViewFunctions

namespace modMouseOver {

// The right and bottom edges count as inside.
bool isMouseOverWindow(const PointerScreen& screen, WindowId window);

}  // namespace modMouseOver

namespace modDrawSelRect {

void clipCursorToControl(PointerScreen& screen, WindowId control);
void releaseCursorClip(PointerScreen& screen);

}  // namespace modDrawSelRect

namespace modPicBoxImageRot {

// The destination, cleared, shows the source turned about its centre by the angle in degrees
// (counter-clockwise on screen for a positive angle), pixel by pixel.
void rotatePicture(const Canvas& source, Canvas& destination, int32_t angle);

}  // namespace modPicBoxImageRot

namespace modColorPicker {

// The chosen colour, or -1 when the dialog was cancelled.
int32_t ShowColorDialog(ColourChooser& chooser, WindowId owner, bool fullOpen,
                        int32_t initialColour);

}  // namespace modColorPicker
