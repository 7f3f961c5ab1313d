// Small GIF files built byte by byte: a 2 x 1 screen with a two-colour global table (red, blue;
// background blue) and 1 x 1 frames whose one pixel is colour 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gif_fixture {

using Bytes = std::vector<uint8_t>;

inline void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

inline Bytes Header(const char* version = "89a") {
  const std::string signature = std::string("GIF") + version;
  Bytes b(signature.begin(), signature.end());
  Append(b, {2, 0, 1, 0, 0x80, 1, 0});        // 2 x 1, global table of 2, background 1
  Append(b, {0xFF, 0, 0, 0, 0, 0xFF});        // red, blue
  return b;
}
inline Bytes Comment(const std::vector<std::string>& parts) {
  Bytes b{0x21, 0xFE};
  for (const std::string& p : parts) {
    b.push_back(static_cast<uint8_t>(p.size()));
    b.insert(b.end(), p.begin(), p.end());
  }
  b.push_back(0);
  return b;
}
inline Bytes Netscape() {
  return {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
}
inline Bytes Control(int disposal, bool transparent, int delay) {
  return {0x21, 0xF9, 4, static_cast<uint8_t>((disposal << 2) | (transparent ? 1 : 0)),
          static_cast<uint8_t>(delay & 0xFF), static_cast<uint8_t>(delay >> 8), 1, 0};
}
// A 1 x 1 image at (left, 0): clear, colour 0, end in 3-bit codes.
inline Bytes Image(int left) {
  return {0x2C, static_cast<uint8_t>(left), 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0};
}

// Comment, loop block, then two frames: the first disposed to the background and transparent
// after 10/100 s, the second with a comment of its own; a comment after the last image.
inline Bytes TwoFrames() {
  Bytes b = Header();
  Append(b, Comment({"ab", "cd"}));
  Append(b, Netscape());
  Append(b, Control(2, true, 10));
  Append(b, Image(0));
  Append(b, Control(1, false, 25));
  Append(b, Comment({"ef"}));
  Append(b, Image(1));
  Append(b, Comment({"late"}));
  b.push_back(0x3B);
  return b;
}

}  // namespace gif_fixture
