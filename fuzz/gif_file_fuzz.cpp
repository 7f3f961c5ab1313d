// An animated GIF cut into its frames: a damaged file is a GifError, never a read past its end or a
// walk without end.

#include "gif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    ReadGif(std::vector<uint8_t>(data, data + size));
  } catch (const GifError&) {
  }
  return 0;
}
