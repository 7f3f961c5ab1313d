// Builds the bytes of a shapes database from its layout, apart from the module that writes it: the
// header, the next free slot, the type table and the records of the eight types in type order.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace shapes_test {

struct Shape {
  std::string us, si;
  float height = 0, width = 0, thickness = 0, flange = 0;
};

// Shapes per type in the order ANGLE, WIDEFLANGE, T, CHANNEL, PLATE, HOLLOW, SROUND, TUBE.
using ShapesByType = std::array<std::vector<Shape>, 8>;

template <class T>
void Put(std::string& bytes, std::size_t at, T value) {
  if (bytes.size() < at + sizeof value) bytes.resize(at + sizeof value, '\0');
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

template <class T>
T Get(const std::string& bytes, std::size_t at) {
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

inline std::size_t SlotAt(std::int32_t slot) { return static_cast<std::size_t>(slot - 1) * 80; }

inline std::string Field(const std::string& text) {
  std::string f = text.substr(0, 20);
  f.resize(20, ' ');
  return f;
}

inline std::string MaterialDbBytes(const ShapesByType& types) {
  std::string bytes(384, '\0');
  const std::string header = "AISC steel shapes dimensions";
  std::copy(header.begin(), header.end(), bytes.begin());
  std::int32_t next = 8;
  for (std::size_t t = 0; t < types.size(); ++t) {
    const auto& shapes = types[t];
    const std::int32_t first = shapes.empty() ? 0 : next;
    for (std::size_t k = 0; k < shapes.size(); ++k, ++next) {
      const std::size_t at = SlotAt(next);
      bytes.resize(at + 64, '\0');
      Put<std::int32_t>(bytes, at, k == 0 ? 0 : next - 1);
      Put<std::int32_t>(bytes, at + 4, k + 1 == shapes.size() ? 0 : next + 1);
      const std::string names = Field(shapes[k].us) + Field(shapes[k].si);
      std::copy(names.begin(), names.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
      const float dims[] = {shapes[k].height, shapes[k].width, shapes[k].thickness, shapes[k].flange};
      for (int d = 0; d < 4; ++d) Put<float>(bytes, at + 48 + 4 * d, dims[d]);
    }
    Put<std::int32_t>(bytes, 320 + 8 * t, first);
    Put<std::int32_t>(bytes, 324 + 8 * t, shapes.empty() ? 0 : next - 1);
  }
  Put<std::int32_t>(bytes, 80, next);
  return bytes;
}

}  // namespace shapes_test
