#include "canvas_draw.h"
#include "image_canvas.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kBlue = 0xFF0000, kGreen = 0x00FF00, kRed = 0x0000FF, kWhite = 0xFFFFFF;

// A 40 x 40 picture whose user y grows upward from its bottom edge.
ImageCanvas picture() {
  ImageCanvas canvas(40, 40);
  canvas.ScaleLeft = 0;
  canvas.ScaleTop = 40;
  canvas.ScaleWidth = 40;
  canvas.ScaleHeight = -40;
  return canvas;
}

Face3D square(float x0, float y0, float x1, float y1, int32_t colour) {
  Face3D face;
  const Point3D a{x0, y0, 0}, b{x1, y0, 0}, c{x1, y1, 0}, d{x0, y1, 0};
  face.edges = {{a, b}, {b, c}, {c, d}, {d, a}};
  face.Color = colour;
  return face;
}

// The picture expected: white with a black frame, then the given rectangles' outlines (pixel
// coordinates, both ends included) and insides.
struct Box {
  int x0, y0, x1, y1;
  int32_t outline;
  std::optional<int32_t> inside;
};

QImage expected(const std::vector<Box>& boxes) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(rgbOf(kWhite));
  for (int i = 0; i < 40; ++i)
    for (QPoint p : {QPoint(i, 0), QPoint(i, 39), QPoint(0, i), QPoint(39, i)})
      image.setPixel(p, rgbOf(0));
  for (const auto& b : boxes)
    for (int x = b.x0; x <= b.x1; ++x)
      for (int y = b.y0; y <= b.y1; ++y) {
        const bool edge = x == b.x0 || x == b.x1 || y == b.y0 || y == b.y1;
        if (edge) image.setPixel(x, y, rgbOf(b.outline));
        else if (b.inside) image.setPixel(x, y, rgbOf(*b.inside));
      }
  return image;
}

int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++count;
  return count;
}

void draw(ImageCanvas& canvas, const std::vector<Face3D>& faces, bool filled, bool origin = false,
          int32_t viewKind = kProfileView) {
  ScriptedPrompter prompter;
  modPicBoxCoordDraw::canvasDraw(prompter, faces, canvas, canvas.device(), viewKind, filled,
                                 origin, kRed, false, 0, 0);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(CanvasDraw, WireframeFacesAreOutlinesOverAFramedWhitePicture) {
  auto canvas = picture();
  auto selected = square(5, 25, 12, 35, kBlue);
  selected.Selected = -1;
  auto notSelected = square(25, 5, 35, 12, kBlue);
  notSelected.Selected = 1;  // only -1 counts as selected
  draw(canvas, {square(10, 10, 30, 30, kGreen), selected, notSelected}, false);
  EXPECT_EQ(differingPixels(canvas.image(),
                            expected({{10, 10, 30, 30, kGreen, std::nullopt},
                                      {5, 5, 12, 15, kRed, std::nullopt},
                                      {25, 28, 35, 35, kBlue, std::nullopt}})),
            0);
}

TEST(CanvasDraw, FilledFacesCoverTheOnesBeforeThem) {
  auto canvas = picture();
  draw(canvas, {square(5, 5, 25, 25, kGreen), square(15, 15, 35, 35, kBlue)}, true);
  EXPECT_EQ(differingPixels(canvas.image(), expected({{5, 15, 25, 35, kGreen, kWhite},
                                                      {15, 5, 35, 25, kBlue, kWhite}})),
            0);
}

TEST(CanvasDraw, ShortFacesAreLinesWithoutTheirLastPixel) {
  auto canvas = picture();
  Face3D line;
  line.edges = {{{10, 20, 0}, {20, 20, 0}}};
  line.Color = kBlue;
  Face3D tiny;
  tiny.edges = {{{30, 30, 0}, {30.00005f, 30, 0}}};  // shorter than 0.0001: not drawn
  draw(canvas, {line, tiny, Face3D{}}, true);
  QImage want = expected({});
  for (int x = 10; x < 20; ++x) want.setPixel(x, 20, rgbOf(kBlue));
  EXPECT_EQ(differingPixels(canvas.image(), want), 0);
  EXPECT_EQ(canvas.pixel(20, 20), kWhite);
}

TEST(CanvasDraw, PlanViewDrawsXAndZ) {
  auto canvas = picture();
  Face3D line;
  line.edges = {{{10, 99, 5}, {10, -99, 15}}};
  draw(canvas, {line}, false, false, kPlanView);
  EXPECT_EQ(canvas.pixel(10, 35), 0);
  EXPECT_EQ(canvas.pixel(10, 26), 0);
  EXPECT_EQ(canvas.pixel(10, 25), kWhite);
}

TEST(CanvasDraw, OriginDotIsTenPixelsAcrossAtAnyZoom) {
  for (float extent : {40.0f, 4000.0f}) {
    auto canvas = picture();
    canvas.ScaleLeft = -extent / 2;
    canvas.ScaleTop = extent / 2;
    canvas.ScaleWidth = extent;
    canvas.ScaleHeight = -extent;
    draw(canvas, {}, false, true);
    EXPECT_EQ(canvas.pixel(20, 20), kRed);
    EXPECT_EQ(canvas.pixel(16, 20), kRed);
    EXPECT_EQ(canvas.pixel(13, 20), kWhite);
    EXPECT_EQ(canvas.pixel(20, 27), kWhite);
  }
}

TEST(CanvasDraw, WithoutADeviceOnlyLinesAreDrawn) {
  auto canvas = picture();
  ScriptedPrompter prompter;
  Face3D line;
  line.edges = {{{10, 20, 0}, {20, 20, 0}}};
  modPicBoxCoordDraw::canvasDraw(prompter, {square(5, 5, 35, 35, kGreen), line}, canvas, nullptr,
                                 kProfileView, false, false, kRed, false, 0, 0);
  EXPECT_EQ(canvas.pixel(5, 5), kWhite);  // no frame, no polygon
  EXPECT_EQ(canvas.pixel(15, 20), 0);
}

TEST(CanvasDraw, PixelsOfAUserPoint) {
  const auto canvas = picture();
  float px, py;
  modPicBoxCoordDraw::canvasToPixels(canvas, 10, 30, px, py);
  EXPECT_FLOAT_EQ(px, 10);
  EXPECT_FLOAT_EQ(py, 10);
}

}  // namespace
