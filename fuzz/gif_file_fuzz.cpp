// An animated GIF cut into its frames: a damaged file is a GifError, never a read past its end or a
// walk without end.

#include "gif_reader.h"
#include "length_limit.h"

// Room for a 64 KB comment before 32,767 frames, 457 KB.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 512 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    ReadGif(std::vector<uint8_t>(data, data + size));
  } catch (const GifError&) {
  }
  return 0;
}
