// The store's table-header file: opened at construction, then every table number read and the limits
// of a few fields checked, as the range checks of the writers use them.

#include "fuzz_input.h"
#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ladrix_test::ReferenceFolder refs;
  refs.write("PelmousI.hed", fuzz::bytesOf(data, size));
  const std::string path = fuzz::folder().file("checked.plm");
  const std::string dir = refs.text();
  CLadrix store(path.c_str(), dir.c_str(), dir.c_str(), 'I', false, 1, 1, false, 'I', false);
  for (const char* title : {"LADDER GEOMETRY", "GUY GEOMETRY", "Member Connection in Panel", ""}) {
    int32_t number = 0;
    store.FindTableNumHed(title, number);
  }
  const float real = 1.5f;
  const int32_t whole = 3;
  const int16_t small = -2;
  for (int32_t table = 0; table <= 81; ++table) {
    if (store.ReadHeadFile(table) < 0) continue;
    for (int32_t field = 0; field <= 12; ++field) {
      store.RangeCheck(&real, 2, field);
      store.RangeCheck(&whole, 3, field);
      store.RangeCheck(&small, 3, field);
    }
  }
  store.WriteLadder(1, 2, 0.5f, 1, 0, 0, 0, 0, 0, 0, 1, 0);
  return 0;
}
