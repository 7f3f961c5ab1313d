// A surface that takes straight lines: the picture surfaces of the windows, or a recorder in tests.
#pragma once

#include <cstdint>
#include <optional>

class LineSink {
public:
  virtual ~LineSink() = default;
  // A line in the given colour (a Windows colour value, red in the low byte), or in the surface's
  // current drawing colour when none is given.
  virtual void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> colour) = 0;
};
