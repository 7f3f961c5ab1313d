// The rich-text reader of the notes documents and the warning texts, given the input as it stands.
// It may not fail on any input, and its plain text may not either.

#include "fuzz_input.h"
#include "length_limit.h"
#include "rtf_reader.h"

// Deep group nesting and long control words show only on inputs beyond libFuzzer's default of 4 KB.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 128 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RichText::ReadRtf(fuzz::bytesOf(data, size)).PlainText();
  return 0;
}
