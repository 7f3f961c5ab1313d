#include "colour_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

int channel(ColourValue c, int shift) { return (static_cast<uint32_t>(c) >> shift) & 0xFF; }

ColourValue pack(int r, int g, int b) { return RGB(r, g, b); }

}  // namespace

ColourValue TranslateColor(ColourValue ole, const SystemColours& colours) {
  const auto bits = static_cast<uint32_t>(ole);
  switch (bits >> 24) {
  case 0x00: return ole;
  case 0x02: return static_cast<ColourValue>(bits & 0xFFFFFF);  // palette-relative without a palette
  case 0x80: {
    const uint32_t index = bits & 0xFFFFFF;
    return index < SystemColours::kCount ? colours.values[index] : -1;
  }
  default: return -1;
  }
}

int16_t GetRGB(ColourValue colour, int channelNumber) {
  if (colour < 0 || colour > 0xFFFFFF || channelNumber < 1 || channelNumber > 3) return 0;
  return static_cast<int16_t>(channel(colour, 8 * (channelNumber - 1)));
}

ColourValue AlphaBlend(ColourValue first, ColourValue second, int alpha, const SystemColours& colours) {
  const ColourValue a = TranslateColor(first, colours), b = TranslateColor(second, colours);
  int out[3];
  for (int k = 0; k < 3; ++k) {
    const double v = ((255.0 - alpha) * channel(b, 8 * k) + alpha * channel(a, 8 * k)) / 255.0;
    const double r = std::nearbyint(v);
    if (r < 0 || r > 255) throw std::overflow_error("Overflow");
    out[k] = static_cast<int>(r);
  }
  return pack(out[0], out[1], out[2]);
}

ColourValue LightenColor(ColourValue first, ColourValue second, int amount) {
  const double scale = amount < 100 ? 100 : 1000;
  int out[3];
  for (int k = 0; k < 3; ++k) {
    const double v = (amount * double(GetRGB(first, k + 1)) + (scale - amount) * GetRGB(second, k + 1) +
                      scale / 2) / scale;
    out[k] = std::min(255, static_cast<int>(std::nearbyint(v)));
  }
  return pack(out[0], out[1], out[2]);
}

ColourValue ShiftColor(ColourValue ole, int amount, bool proportionalBlue, const SystemColours& colours) {
  const ColourValue c = TranslateColor(ole, colours);
  const int blue = channel(c, 16);
  const int r = channel(c, 0) + amount, g = channel(c, 8) + amount,
            b = proportionalBlue ? blue + (blue * amount) / 192 : blue + amount;
  return pack(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

ColourValue ShiftColorEx(ColourValue colour, float fraction) {
  int out[3];
  for (int k = 0; k < 3; ++k) {
    const float v = static_cast<float>(channel(colour, 8 * k)) + fraction * 255.0f;
    const int r = static_cast<int>(std::nearbyint(v));
    out[k] = fraction > 0 ? std::min(r, 255) : std::max(r, 0);
  }
  return pack(out[0], out[1], out[2]);
}

GradientRamp::GradientRamp(int width, int height, ColourValue first, ColourValue second, int direction) {
  if (width < 1 || height < 1) return;
  // Where a pixel takes its colour: the ramp runs along x, down the rows, or along both; the
  // bottom-left to top-right diagonal starts at the last row.
  switch (direction) {
  case 0: xStep_ = 1; break;
  case 1: rowStep_ = 1; break;
  case 2: rowStep_ = xStep_ = 1; break;
  case 3:
    start_ = height - 1;
    rowStep_ = -1;
    xStep_ = 1;
    break;
  default: colours_.assign(1, 0); return;
  }
  const int n = direction == 0 ? width - 1 : direction == 1 ? height - 1 : width + height - 2;
  colours_.resize(n + 1);
  for (int i = 0; i <= n; ++i) {
    int v[3];
    for (int k = 0; k < 3; ++k) {
      const int f = channel(first, 8 * k), s = channel(second, 8 * k);
      v[k] = n > 0 ? s + ((f - s) * i) / n : f / 2 + s / 2;
    }
    colours_[i] = pack(v[0], v[1], v[2]);
  }
}
