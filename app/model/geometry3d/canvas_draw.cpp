#include "canvas_draw.h"

#include "math_3d.h"
#include "error_report.h"

#include <cmath>

namespace modPicBoxCoordDraw {

namespace {

constexpr int32_t kSelectedColour = 255;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGridColour = 2;
constexpr const char* kModule = "modPicBoxCoordDraw";

// Halves to the even neighbour, as the default rounding mode does.
int32_t toPixel(float v) { return int32_t(std::nearbyint(v)); }

PixelPoint pixelPoint(const Canvas& canvas, float u, float v) {
  float px, py;
  canvasToPixels(canvas, u, v, px, py);
  return {toPixel(px), toPixel(py)};
}

// (x, y) of the profile, (x, z) of the plan.
float across(const Point3D& p) { return p.x; }
float up(const Point3D& p, int32_t viewKind) { return viewKind == kProfileView ? p.y : p.z; }

}  // namespace

void canvasToPixels(const Canvas& canvas, float u, float v, float& px, float& py) {
  px = float((double(u) - canvas.ScaleLeft) * canvas.pixelWidth() / canvas.ScaleWidth);
  py = float((double(v) - canvas.ScaleTop) * canvas.pixelHeight() / canvas.ScaleHeight);
}

void canvasDraw(Prompter& prompter, const std::vector<Face3D>& faces, Canvas& canvas,
                PixelSurface* device, int32_t viewKind, bool filled, bool showOrigin,
                int32_t originColour, bool showGrid, double gridAngleX, double gridAngleY) {
  Trapped(prompter, "canvasDraw", kModule, [&] {
    std::unique_ptr<PixelSurface> picture;
    const int32_t w = canvas.pixelWidth(), h = canvas.pixelHeight();
    if (device) {
      picture = device->createCompatible(w, h);
      picture->frameRectangle(0, 0, w, h);
    }
    if (showGrid) DrawGrid(prompter, canvas, gridAngleX, gridAngleY);
    for (const auto& face : faces)
      canvasDrawFace3D(face, face.Color, face.Selected == -1, canvas, picture.get(), viewKind,
                       filled);
    if (showOrigin)
      canvasDrawDot(canvas, picture.get(), 0, 0, std::fabs(canvas.ScaleHeight / 2) * 0.02f,
                    originColour, originColour);
    if (device) device->copyFrom(*picture, w, h);
  });
}

void canvasDrawFace3D(const Face3D& face, int32_t colour, bool selected, Canvas& canvas,
                      PixelSurface* device, int32_t viewKind, bool filled) {
  if (face.edges.size() <= 2) {
    for (const auto& edge : face.edges)
      canvasDrawLine3D(edge, colour, face.Selected == -1, canvas, device, viewKind);
  } else if (device) {
    std::vector<PixelPoint> points;
    for (const auto& edge : face.edges)
      points.push_back(pixelPoint(canvas, across(edge.p1), up(edge.p1, viewKind)));
    device->polygon(points, selected ? kSelectedColour : colour,
                    filled ? std::optional<int32_t>(kWhite) : std::nullopt);
  }
  canvas.DrawWidth = 1;
}

void canvasDrawLine3D(const Line3D& line, int32_t colour, bool selected, Canvas& canvas,
                      PixelSurface* device, int32_t viewKind) {
  const Point3D &a = line.p1, &b = line.p2;
  if (std::fabs(a.x - b.x) < 0.0001f && std::fabs(a.y - b.y) < 0.0001f &&
      std::fabs(a.z - b.z) < 0.0001f)
    return;
  const int32_t pen = selected ? kSelectedColour : colour;
  if (device)
    device->line(pixelPoint(canvas, across(a), up(a, viewKind)),
                 pixelPoint(canvas, across(b), up(b, viewKind)), pen);
  else
    canvas.Line(across(a), up(a, viewKind), across(b), up(b, viewKind), pen);
  canvas.DrawWidth = 1;
}

void canvasDrawDot(Canvas& canvas, PixelSurface* device, int32_t x, int32_t y, float radius,
                   int32_t colour, int32_t fillColour) {
  if (device) {
    float px, py;
    canvasToPixels(canvas, float(x), float(y), px, py);
    device->filledEllipse(toPixel(px - 5), toPixel(py - 5), toPixel(px + 5), toPixel(py + 5),
                          colour);
    return;
  }
  const bool solid = canvas.FillSolid;
  const int32_t fill = canvas.FillColor;
  canvas.FillSolid = true;
  canvas.FillColor = fillColour;
  canvas.Circle(float(x), float(y), radius, colour);
  canvas.FillSolid = solid;
  canvas.FillColor = fill;
}

void DrawGrid(Prompter& prompter, Canvas& canvas, double angleX, double angleY) {
  Trapped(prompter, "DrawGrid", kModule, [&] {
    const float s = std::fabs(canvas.ScaleWidth) / 10;
    const float left = canvas.ScaleLeft, top = canvas.ScaleTop;
    auto draw = [&](Line3D line) {
      std::vector<Line3D> one = {line};
      mod3DMath::RotateLinesXYZ(angleX, angleY, 0, one);
      canvasDrawLine3D(one[0], kGridColour, false, canvas, canvas.device(), kProfileView);
    };
    for (int i = 0; i <= 10; ++i)
      draw({{left + i * s, top, 0}, {left + i * s, top + canvas.ScaleHeight, 0}});
    for (int j = 0; j <= 10; ++j)
      draw({{left, top - j * s, 0}, {left + canvas.ScaleWidth, top - j * s, 0}});
  });
}

void canvasDrawLines(Prompter& prompter, const std::vector<Line3D>& lines, Canvas& canvas) {
  Trapped(prompter, "canvasDrawLines", kModule, [&] {
    canvas.FillSolid = true;
    const float r = canvas.ScaleWidth * 0.4f / 100;
    for (const auto& line : lines) {
      canvas.Line(line.p1.x, line.p1.z, line.p2.x, line.p2.z, 0);
      canvas.Circle(line.p1.x, line.p1.z, r, std::nullopt);
      canvas.Circle(line.p2.x, line.p2.z, r, std::nullopt);
    }
  });
}

}  // namespace modPicBoxCoordDraw
