#include "magnifier.h"

#include <cmath>

namespace {

constexpr float kPictureUnits = 15;  // the picture's user scale over its width and height

uint32_t SwapRedBlue(uint32_t c) { return (c & 0xFF00FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu); }

}  // namespace

void dlgMagCoords::Form_Load() {
  Left = 80;
  Top = 164;
  Width = D + 8;
  Height = D + 24;
  OptMag_MouseDown(0);
  bmiHeader = BitmapInfoHeader{40, N, N, 1, 32};
  last_ = {0, 0};
  stop_ = false;
  Picture1.assign(size_t(D) * D, 0);
}

void dlgMagCoords::OptMag_MouseDown(int16_t index) {
  static constexpr int32_t kFactors[] = {2, 4, 8};
  if (index < 0 || index > 2) return;
  M = kFactors[index];
  N = D / M;
  bmiHeader.biWidth = N;
  bmiHeader.biHeight = N;
  buffer.assign(size_t(N) * size_t(N), 0);
}

bool dlgMagCoords::refresh() {
  if (stop_) return false;
  const ScreenPoint p = screen_.cursorPosition();
  if (p.x == last_.x && p.y == last_.y) return false;
  last_ = p;
  // Screen rows y - N/2 + 1 (top) to y + N/2 (bottom), columns x - N/2 + 1 to x + N/2.
  const int32_t left = p.x - N / 2 + 1, top = p.y + 1 - N / 2;
  const std::vector<uint32_t> area = screen_.pixels(left, top, N, N);
  for (int32_t r = 1; r <= N; ++r)
    for (int32_t c = 1; c <= N; ++c) {
      const size_t k = size_t(N - r) * size_t(N) + size_t(c - 1);
      at(c, r) = SwapRedBlue(k < area.size() ? area[k] : ScreenPixels::kInvalid);
    }
  at(N / 2, N / 2 + 1) = 0;  // the cursor's own pixel: a black dot
  ShowLongSurfONCE();
  return true;
}

void dlgMagCoords::ShowLongSurfONCE() {
  Picture1.assign(size_t(D) * D, 0);
  // Buffer row 1 is the bottom row: picture row y shows buffer row N - y / M.
  for (int32_t y = 0; y < D; ++y)
    for (int32_t x = 0; x < D; ++x) {
      const int32_t c = x * N / D + 1, r = N - y * N / D;
      Picture1[size_t(y) * D + size_t(x)] = at(c, r);
    }
}

void dlgMagCoords::Picture1_MouseDown(float x, float y) {
  pressX_ = int32_t(std::lround(x));
  pressY_ = int32_t(std::lround(y));
}

void dlgMagCoords::Picture1_MouseMove(int32_t buttons, float x, float y) {
  if (buttons == 0) return;
  // The window follows the pointer: the picture units moved, in pixels.
  Top += int32_t(std::lround((y - float(pressY_)) * float(D) / kPictureUnits));
  Left += int32_t(std::lround((x - float(pressX_)) * float(D) / kPictureUnits));
}
