#pragma once
// What every fuzz target shares: a folder of its own for the files it hands to a reader, and the
// input cut into a few small choices followed by the file's bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ladrix_test/temp_dir.h"

namespace fuzz {

// The folder lives as long as the process; each input replaces the files of the one before.
inline const ladrix_test::TempDir& folder() {
  static const ladrix_test::TempDir dir;
  return dir;
}

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first byte of the input as a choice (0 when the input is empty); the rest is left in input.
inline uint8_t takeByte(std::string_view& input) {
  if (input.empty()) return 0;
  const auto b = static_cast<uint8_t>(input.front());
  input.remove_prefix(1);
  return b;
}

// The length of a transmission-line database of that many slots, header included: its last slot ends
// with the name, eight bytes short.
inline size_t txLineFileLength(size_t slots) { return slots == 0 ? 0 : slots * 40 - 8; }

}  // namespace fuzz
