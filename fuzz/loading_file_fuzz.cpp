// The loading file as the main program opens it: the store on the file in read mode, the whole-file
// read, then every load case's title and the calculated-load output tables.

#include "fuzz_input.h"
#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ladrix_test::ReferenceFolder refs;
  const std::string path = fuzz::folder().write("project.plm", fuzz::bytesOf(data, size));
  const std::string dir = refs.text();
  CLadrix store(path.c_str(), dir.c_str(), dir.c_str(), 'I', true, 0, 0, false, 'I', false);
  store.ReadPlm();
  store.ReadPlmOutputTbl();
  int32_t cases = 0;
  if (store.ReadNumberOfLoadingC(cases) == 0)
    for (int32_t lc = 0; lc <= cases + 1 && lc <= 200; ++lc) {
      char title[128] = {};
      store.ReadLoadingTitle(lc, *title);
    }
  return 0;
}
