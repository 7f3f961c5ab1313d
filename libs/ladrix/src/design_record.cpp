// The design record: structure class, exposure, topography, large displacements, H and the county
// block, allocated by the first of its writers.

#include <cstring>

#include "table_pattern.h"

namespace {

constexpr int32_t kDesignPointerByte = 84;

#pragma pack(push, 1)
struct CountyBlock {
  float values[9];
  char state[2];
  char county[25];
  int16_t stateIndex;
  int16_t countyIndex;
};
#pragma pack(pop)
static_assert(sizeof(CountyBlock) == 67);

void padInto(char* field, size_t width, const char* text) {
  std::memset(field, ' ', width);
  if (text) std::memcpy(field, text, strnlen(text, width));
}

}  // namespace

int32_t CLadrix::writeDesign(const char* operation, int32_t offset, const void* bytes, size_t n) {
  return guarded(operation, [&] {
    m_file.write(onDemandRecord(kDesignPointerByte), offset, bytes, n);
    return 0;
  });
}

int32_t CLadrix::readDesign(const char* operation, int32_t offset, void* out, size_t n) {
  return guarded(operation, [&] {
    int32_t design = 0;
    m_file.readBytes(kDesignPointerByte, &design, sizeof design);
    if (design <= 0) return -2;  // the file predates the record
    m_file.read(m_file.checkedRecord(design), offset, out, n);
    return 0;
  });
}

int32_t CLadrix::WriteStructClass(int16_t v) { return writeDesign("WriteStructClass", 0, &v, sizeof v); }
int32_t CLadrix::ReadStructClass(int16_t& v) { return readDesign("ReadStructClass", 0, &v, sizeof v); }

int32_t CLadrix::WriteExposureCategory(char c) { return writeDesign("WriteExposureCategory", 2, &c, 1); }
int32_t CLadrix::ReadExposureCategory(g_structures::ExpCategory& category) {
  char letter = 0;
  const int32_t code = readDesign("ReadExposureCategory", 2, &letter, 1);
  if (code == 0) category = {letter, ' '};
  return code;
}

int32_t CLadrix::WriteTopographicCategory(int16_t v) { return writeDesign("WriteTopographicCategory", 3, &v, sizeof v); }
int32_t CLadrix::ReadTopographicCategory(int16_t& v) { return readDesign("ReadTopographicCategory", 3, &v, sizeof v); }

int32_t CLadrix::WriteLargeDisplacement(char letter, int16_t iterations) {
  const int32_t code = writeDesign("WriteLargeDisplacement", 5, &letter, 1);
  return code < 0 ? code : writeDesign("WriteLargeDisplacement", 6, &iterations, sizeof iterations);
}

int32_t CLadrix::ReadLargeDisplacement(g_structures::LargeDisplacement& value) {
  char bytes[3] = {};
  const int32_t code = readDesign("ReadLargeDisplacement", 5, bytes, sizeof bytes);
  if (code == 0) {
    int16_t iterations = 0;
    std::memcpy(&iterations, bytes + 1, sizeof iterations);
    value = {bytes[0], ' ', iterations};
  }
  return code;
}

int32_t CLadrix::WriteH(float h) { return writeDesign("WriteH", 8, &h, sizeof h); }
int32_t CLadrix::ReadH(float& h) { return readDesign("ReadH", 8, &h, sizeof h); }

int32_t CLadrix::WriteCountyInformation(float vMin, float vMax, float viMin, float viMax, float tiMin, float tiMax,
                                        float depth, float ssMin, float ssMax, const char* state,
                                        const char* county, int16_t stateIndex, int16_t countyIndex) {
  CountyBlock block{{vMin, vMax, viMin, viMax, tiMin, tiMax, depth, ssMin, ssMax}, {}, {}, stateIndex, countyIndex};
  padInto(block.state, sizeof block.state, state);
  padInto(block.county, sizeof block.county, county);
  return writeDesign("WriteCountyInformation", 12, &block, sizeof block);
}

int32_t CLadrix::ReadCountyInformation(g_structures::County& county) {
  CountyBlock block{};
  const int32_t code = readDesign("ReadCountyInformation", 12, &block, sizeof block);
  if (code < 0) return code;
  std::memcpy(&county.vMin, block.values, sizeof block.values);
  county.stateIndex = block.stateIndex;
  county.countyIndex = block.countyIndex;
  std::memcpy(county.state, block.state, sizeof block.state);     // the terminator bytes stay the caller's
  std::memcpy(county.county, block.county, sizeof block.county);
  return 0;
}
