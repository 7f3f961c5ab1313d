// The guyed-mast and pole output file (.TVQ): the reader object on it, the full read, the load-case
// services and the torsion-resistor levels. The first byte chooses the file kind and the standard.

#include "fuzz_input.h"
#include "length_limit.h"
#include "torvix/torvix.h"

// Room for cases sharing runs across 16 to 32 KB files.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 64 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t kind = fuzz::takeByte(input);
  const std::string path = fuzz::folder().write("tower.TVQ", input);
  const std::string dir = fuzz::folder().text();
  CTorvix reader(path.c_str(), dir.c_str(), dir.c_str(), true, static_cast<int16_t>(kind & 2 ? 2 : 1), 'I',
                 (kind & 1) != 0);
  if (reader.GetConstructorReturnCode() != 0) return 0;
  reader.ReadReportTbls();
  int32_t cases = 0;
  reader.ReadNumberOfLoadingC(cases);
  for (int32_t lc = 0; lc <= cases + 1 && lc <= 200; ++lc) {
    char title[128] = {};
    reader.ReadLoadingTitle(lc, title);
    int32_t iterations = 0;
    reader.ReadNumberOfIterations(lc, iterations);
  }
  float elevations[20] = {};
  reader.GetNumberOfTR(elevations, 20);
  reader.isGuyElev(100);
  return 0;
}
