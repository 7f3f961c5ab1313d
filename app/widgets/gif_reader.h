// Cutting an animated GIF (GIF87a / GIF89a) into one-image GIFs, one per frame, with each frame's
// timing, disposal and place. Every read is checked against the buffer and every walk ends with
// it, so a damaged file gives a GifError and never a read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class GifError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct GifFrameData {
  int16_t Delay = 1;  // hundredths of a second
  int32_t Disposal = 0;
  bool Transparent = false;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  // The file's header, the frame's own blocks and a trailer: a GIF of this frame alone.
  std::vector<uint8_t> OneImage;
};

struct GifData {
  std::string Signature, Version, Comments;
  int32_t xWidth = 0, yHeight = 0;
  std::vector<uint8_t> GlobalColourTable;
  // The background entry of the global table, red + 256 green + 65536 blue, when it has one.
  std::optional<int32_t> BackColor;
  std::vector<GifFrameData> Frames;
};

extern const char* const kNotAGif;      // "Not a gif file: File format is not supported."
extern const char* const kDamagedGif;

// The one-image files of a file's frames together hold at most this many bytes for each of its bytes.
// Each repeats the header: a sound animation's frames outweigh it, while a file of thousands of frames
// behind a long comment would need gigabytes.
inline constexpr size_t kOneImageBytesPerByte = 64;

// Signature first: a buffer that does not start with "GIF" is kNotAGif; a damaged one kDamagedGif,
// also one whose one-image files would hold more than kOneImageBytesPerByte times its size.
// Data that ends cleanly after a whole frame, without its trailer, keeps the frames before.
GifData ReadGif(const std::vector<uint8_t>& buffer);

// The number of image descriptors from start up to the trailer.
int16_t ImageCount(const std::vector<uint8_t>& buffer, int32_t start);

// The frame index rules of the animator: a negative index is the last disposed frame, one past
// the end is 0; the first time starts at 0 with nothing to dispose, otherwise the frame on screen
// is disposed and the next one drawn.
struct FrameStep {
  int dispose;  // -1: none
  int draw;
};
FrameStep NextFrame(int16_t& index, bool firstTime, int frameCount, int16_t& lastFrame);
