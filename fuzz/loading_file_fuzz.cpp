// The loading file as the main program opens it: the store on the file in read mode, the whole-file
// read, then every load case's title and the calculated-load output tables.

#include "fuzz_input.h"
#include "length_limit.h"
#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"

// Inputs up to 256 KB, so that files of hundreds of load cases whose directory and slots point many
// owners at the same records fit in; a -max_len given to the run stands.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 256 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ladrix_test::ReferenceFolder refs;
  const std::string path = fuzz::folder().write("project.plm", fuzz::bytesOf(data, size));
  const std::string dir = refs.text();
  CLadrix store(path.c_str(), dir.c_str(), dir.c_str(), 'I', true, 0, 0, false, 'I', false);
  store.ReadPlm();
  store.ReadPlmOutputTbl();
  int32_t cases = 0;
  if (store.ReadNumberOfLoadingC(cases) == 0) {
    // One past the last case, at most 200 titles: a stored count may be the largest int32.
    const int32_t last = cases < 200 ? cases + 1 : 200;
    for (int32_t lc = 0; lc <= last; ++lc) {
      char title[128] = {};
      store.ReadLoadingTitle(lc, *title);
    }
  }
  return 0;
}
