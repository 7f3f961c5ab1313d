// The magnifier: a borderless window over everything that shows the screen about the cursor
// enlarged 2, 4 or 8 times and follows the cursor while it is open. The window refreshes it on a
// timer; the screen's pixels come through ScreenPixels.
#pragma once

#include "view_helpers.h"

#include <cstdint>
#include <vector>

// The screen's pixels and the cursor, in screen pixels.
class ScreenPixels {
public:
  static constexpr uint32_t kInvalid = 0xFFFFFFFF;  // a pixel off the screen

  virtual ~ScreenPixels() = default;
  virtual ScreenPoint cursorPosition() const = 0;
  // False where the platform lets no program read the screen.
  virtual bool available() const = 0;
  // The colours (red in the low byte) of the rectangle's pixels, row by row from its top; a
  // pixel off the screen is kInvalid.
  virtual std::vector<uint32_t> pixels(int32_t left, int32_t top, int32_t width, int32_t height) const = 0;
};

class dlgMagCoords {
public:
  static constexpr int32_t D = 192;  // the picture's width and height

  explicit dlgMagCoords(const ScreenPixels& screen) : screen_(screen) {}

  // The window's place and size on screen, pixels.
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  int32_t M = 2, N = D / 2;
  // The bitmap header of the buffer.
  struct BitmapInfoHeader {
    int32_t biSize = 40, biWidth = 0, biHeight = 0;
    int16_t biPlanes = 1, biBitCount = 32;
  } bmiHeader;
  // N × N colours with blue in the low byte; column 1..N, row 1..N, row 1 the bottom row.
  std::vector<uint32_t> buffer;
  // The picture shown: D × D colours with blue in the low byte, row by row from the top.
  std::vector<uint32_t> Picture1;
  bool stopped() const { return stop_; }

  void Form_Load();
  // One pass of the refresh: the area about the cursor read and shown when the cursor moved.
  // True when the picture changed.
  bool refresh();
  void ShowLongSurfONCE();
  // Option i (0, 1, 2): magnification 2, 4 or 8; the picture follows at the next move.
  void OptMag_MouseDown(int16_t index);
  // The press point on the picture and the drag of the window by it (x, y in picture units).
  void Picture1_MouseDown(float x, float y);
  void Picture1_MouseMove(int32_t buttons, float x, float y);
  void Form_Unload() { stop_ = true; }

  // The buffer's colour at column c and row r (both from 1).
  uint32_t& at(int32_t c, int32_t r) { return buffer[size_t(r - 1) * size_t(N) + size_t(c - 1)]; }

private:
  const ScreenPixels& screen_;
  ScreenPoint last_{};
  bool stop_ = false;
  int32_t pressX_ = 0, pressY_ = 0;
};
