#include "view_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// A canvas of pixels only, enough for the scale and the picture turn.
class PixelCanvas : public Canvas {
public:
  PixelCanvas(int32_t w, int32_t h) : w_(w), h_(h) {}
  int32_t pixelWidth() const override { return w_; }
  int32_t pixelHeight() const override { return h_; }
  PixelSurface* device() override { return nullptr; }
  void Line(float, float, float, float, int32_t) override {}
  void Circle(float, float, float, std::optional<int32_t>) override {}
  int32_t pixel(int32_t x, int32_t y) const override {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
    auto it = pixels_.find({x, y});
    return it == pixels_.end() ? 0xFFFFFF : it->second;
  }
  void setPixel(int32_t x, int32_t y, int32_t colour) override { pixels_[{x, y}] = colour; }
  void clear() override { pixels_.clear(); }

private:
  int32_t w_, h_;
  std::map<std::pair<int32_t, int32_t>, int32_t> pixels_;
};

TEST(ViewHelpers, ZoomStepsAndRestartsOnAChangeOfDirection) {
  PixelCanvas canvas(10, 10);
  canvas.ScaleLeft = 100;
  canvas.ScaleTop = 200;
  canvas.ScaleWidth = 300;
  canvas.ScaleHeight = -400;
  float factor = 1.2f;
  mod3dViewFunctions::zoomInView(canvas, factor, 0.05f);
  EXPECT_FLOAT_EQ(factor, 0.95f);
  EXPECT_FLOAT_EQ(canvas.ScaleLeft, 95);
  EXPECT_FLOAT_EQ(canvas.ScaleTop, 190);
  EXPECT_FLOAT_EQ(canvas.ScaleWidth, 285);
  EXPECT_FLOAT_EQ(canvas.ScaleHeight, -380);
  mod3dViewFunctions::zoomOutView(canvas, factor, 0);
  EXPECT_FLOAT_EQ(factor, 1.01f);
  mod3dViewFunctions::panView(canvas, 5, -5);
  EXPECT_FLOAT_EQ(canvas.ScaleLeft, 95 * 1.01f - 5);
}

TEST(ViewHelpers, HoldingTheWheelNeverEmptiesOrMirrorsTheView) {
  PixelCanvas canvas(10, 10);
  canvas.ScaleWidth = 300;
  canvas.ScaleHeight = -400;
  float factor = 1;
  for (int i = 0; i < 1000; ++i) mod3dViewFunctions::zoomInView(canvas, factor, 0.01f);
  EXPECT_FLOAT_EQ(factor, mod3dViewFunctions::kLeastZoomFactor);
  EXPECT_GT(canvas.ScaleWidth, 0);
  EXPECT_LT(canvas.ScaleHeight, 0);
  for (int i = 0; i < 1000; ++i) mod3dViewFunctions::zoomOutView(canvas, factor, 0.01f);
  EXPECT_FLOAT_EQ(factor, mod3dViewFunctions::kGreatestZoomFactor);
  EXPECT_TRUE(std::isfinite(canvas.ScaleWidth));
  EXPECT_GT(canvas.ScaleWidth, 0);
}

class FakeScreen : public PointerScreen {
public:
  ScreenPoint cursor;
  std::optional<ScreenRect> clip{ScreenRect{}};
  ScreenPoint cursorPosition() const override { return cursor; }
  ScreenRect windowRect(WindowId) const override { return {10, 20, 110, 220}; }
  ScreenRect clientRect(WindowId) const override { return {0, 0, 90, 180}; }
  ScreenPoint clientToScreen(WindowId, ScreenPoint p) const override {
    return {p.x + 15, p.y + 30};
  }
  void clipCursor(std::optional<ScreenRect> area) override { clip = area; }
};

TEST(ViewHelpers, CursorOverAndWithinAWindow) {
  FakeScreen screen;
  for (auto [x, y, over] : {std::tuple{110, 220, true}, {10, 20, true}, {111, 100, false},
                            {50, 19, false}}) {
    screen.cursor = {x, y};
    EXPECT_EQ(modMouseOver::isMouseOverWindow(screen, 1), over) << x << "," << y;
  }
  modDrawSelRect::clipCursorToControl(screen, 1);
  ASSERT_TRUE(screen.clip.has_value());
  EXPECT_EQ(screen.clip->left, 15);
  EXPECT_EQ(screen.clip->bottom, 210);
  modDrawSelRect::releaseCursorClip(screen);
  EXPECT_FALSE(screen.clip.has_value());
}

TEST(ViewHelpers, PictureTurnsAboutItsCentre) {
  PixelCanvas source(9, 9), same(9, 9), turned(9, 9), larger(21, 21);
  source.setPixel(7, 4, 0x0000FF);  // right of the centre
  modPicBoxImageRot::rotatePicture(source, same, 0);
  EXPECT_EQ(same.pixel(7, 4), 0x0000FF);
  modPicBoxImageRot::rotatePicture(source, turned, 90);
  EXPECT_EQ(turned.pixel(4, 1), 0x0000FF);  // a quarter turn counter-clockwise on screen
  EXPECT_EQ(turned.pixel(7, 4), 0xFFFFFF);
  modPicBoxImageRot::rotatePicture(source, larger, 0);
  EXPECT_EQ(larger.pixel(13, 10), 0x0000FF);
  EXPECT_EQ(larger.pixel(19, 10), 0xFFFFFF);  // beyond the source: left cleared
}

class FakeChooser : public ColourChooser {
public:
  std::optional<int32_t> answer;
  int32_t started = 123;
  std::optional<int32_t> translate(int32_t colour) const override {
    if (colour == int32_t(0x80000005)) return 0xFFFFFF;
    if (colour < 0) return std::nullopt;
    return colour;
  }
  std::optional<int32_t> choose(WindowId, int32_t start, bool, std::array<int32_t, 16>&) override {
    started = start;
    return answer;
  }
};

TEST(ViewHelpers, ColourDialog) {
  FakeChooser chooser;
  EXPECT_EQ(modColorPicker::ShowColorDialog(chooser, 0, false, 0), -1);
  EXPECT_EQ(chooser.started, 0);
  chooser.answer = 0x00FF00;
  EXPECT_EQ(modColorPicker::ShowColorDialog(chooser, 0, false, int32_t(0x80000005)), 0x00FF00);
  EXPECT_EQ(chooser.started, 0xFFFFFF);
  modColorPicker::ShowColorDialog(chooser, 0, false, int32_t(0x80FFFFFF));
  EXPECT_EQ(chooser.started, -1);
}

}  // namespace
