#include "view_helpers.h"


#include <algorithm>
#include <cmath>

namespace mod3dViewFunctions {

namespace {

// The scale is left as it is when the factor would make it vanish or overflow.
void scaleBy(Canvas& canvas, float factor) {
  const float width = canvas.ScaleWidth * factor, height = canvas.ScaleHeight * factor;
  if (!std::isnormal(width) || !std::isnormal(height)) return;
  canvas.ScaleLeft *= factor;
  canvas.ScaleWidth = width;
  canvas.ScaleHeight = height;
  canvas.ScaleTop *= factor;
}

float stepOrDefault(float step) { return step == 0 ? 0.01f : step; }

}  // namespace

void zoomInView(Canvas& canvas, float& factor, float step) {
  if (factor > 1) factor = 1;
  factor = std::max(factor - stepOrDefault(step), kLeastZoomFactor);
  scaleBy(canvas, factor);
}

void zoomOutView(Canvas& canvas, float& factor, float step) {
  if (factor < 1) factor = 1;
  factor = std::min(factor + stepOrDefault(step), kGreatestZoomFactor);
  scaleBy(canvas, factor);
}

void panView(Canvas& canvas, float dx, float dy) {
  canvas.ScaleLeft -= dx;
  canvas.ScaleTop -= dy;
}

}  // namespace mod3dViewFunctions

namespace modMouseOver {

bool isMouseOverWindow(const PointerScreen& screen, WindowId window) {
  const ScreenPoint p = screen.cursorPosition();
  const ScreenRect r = screen.windowRect(window);
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

}  // namespace modMouseOver

namespace modDrawSelRect {

void clipCursorToControl(PointerScreen& screen, WindowId control) {
  ScreenRect area = screen.clientRect(control);
  const ScreenPoint origin = screen.clientToScreen(control, {0, 0});
  area.left += origin.x;
  area.right += origin.x;
  area.top += origin.y;
  area.bottom += origin.y;
  screen.clipCursor(area);
}

void releaseCursorClip(PointerScreen& screen) { screen.clipCursor(std::nullopt); }

}  // namespace modDrawSelRect

namespace modPicBoxImageRot {

void rotatePicture(const Canvas& source, Canvas& destination, int32_t angle) {
  destination.clear();
  const int32_t cxS = source.pixelWidth() / 2, cyS = source.pixelHeight() / 2;
  const int32_t cxD = destination.pixelWidth() / 2, cyD = destination.pixelHeight() / 2;
  const int32_t R = std::max(cxD, cyD);
  const double a = angle * 3.14159265358979 / 180;
  auto read = [&](double x, double y) {
    return source.pixel(int32_t(std::nearbyint(x)), int32_t(std::nearbyint(y)));
  };
  auto put = [&](int32_t x, int32_t y, int32_t colour) {
    if (colour != -1) destination.setPixel(x, y, colour);
  };
  for (int32_t x = 0; x < R; ++x)
    for (int32_t y = 0; y < R; ++y) {
      const double theta = x != 0 ? std::atan(double(y) / x) : 1.570796326794895;
      const double r = std::sqrt(double(x) * x + double(y) * y);
      const double dx = r * std::cos(a + theta), dy = r * std::sin(a + theta);
      put(cxD + x, cyD + y, read(cxS + dx, cyS + dy));
      put(cxD - x, cyD - y, read(cxS - dx, cyS - dy));
      put(cxD + y, cyD - x, read(cxS + dy, cyS - dx));
      put(cxD - y, cyD + x, read(cxS - dy, cyS + dx));
    }
}

}  // namespace modPicBoxImageRot

namespace modColorPicker {

int32_t ShowColorDialog(ColourChooser& chooser, WindowId owner, bool fullOpen,
                        int32_t initialColour) {
  std::array<int32_t, 16> custom{};
  const int32_t start = initialColour == 0 ? 0 : chooser.translate(initialColour).value_or(-1);
  return chooser.choose(owner, start, fullOpen, custom).value_or(-1);
}

}  // namespace modColorPicker
