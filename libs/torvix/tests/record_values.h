#pragma once
// Data records whose 4-byte values tell where they stand: the float at byte b holds b + base, so a
// row field shows which bytes of the record it came from.

#include "torvix_test/tvq_writer.h"

inline std::string offsetRecord(int bytes, float base = 0, int32_t tag = 0, int32_t flag = 0) {
  torvix_test::Bytes b;
  b.i32(tag).i32(flag);
  for (int at = 8; at + 4 <= bytes; at += 4) b.f32(static_cast<float>(at) + base);
  return b.str();
}
