// The mast output file (.MST): the reader object on it, the full read and every load-case title.

#include "fuzz_input.h"
#include "length_limit.h"
#include "selrix/selrix.h"

// Room for maxima retraced by the cases of a 14 KB file.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 32 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::folder().write("TOWER.MST", fuzz::bytesOf(data, size));
  const std::string dir = fuzz::folder().text();
  CSelrix reader(path.c_str(), "/program/", dir.c_str(), true, 0, 'I', false);
  if (reader.GetConstructorReturnCode() != 0) return 0;
  reader.ReadReportTbls();
  int cases = 0;
  reader.ReadNumberOfLoadingC(cases);
  // One past the count, and never more than 200 titles: a count of the largest int stays one.
  const int last = cases < 200 ? cases + 1 : 200;
  for (int lc = 0; lc <= last; ++lc) {
    char title[128] = {};
    reader.ReadLoadingTitle(lc, *title);
  }
  return 0;
}
