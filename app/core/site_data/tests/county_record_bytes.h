#pragma once
// An 80-byte county record built byte by byte from the file's layout, for fixtures and expected bytes.

#include <array>
#include <cstring>
#include <string>
#include <string_view>

inline std::string CountyRecordBytes(std::string_view state, std::string_view county, const std::array<float, 9>& values,
                                     std::string_view notes) {
  std::string bytes(80, '\0');
  std::string name(county);
  name.resize(25, ' ');
  bytes.replace(0, 2, state.substr(0, 2));
  bytes.replace(2, 25, name);
  for (size_t i = 0; i < values.size(); ++i) {
    unsigned char le[4];
    std::memcpy(le, &values[i], 4);  // the test hosts are little-endian, as the file is
    bytes.replace(27 + 4 * i, 4, reinterpret_cast<const char*>(le), 4);
  }
  std::string noteBytes(notes);
  noteBytes.resize(5, ' ');
  bytes.replace(63, 5, noteBytes);
  return bytes;
}
