// The transmission-line and guy databases: the first byte splits the input between the two files, the
// look-ups then run on names and diameters of every kind the writers pass.

#include "fuzz_input.h"
#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ladrix_test::ReferenceFolder refs;
  std::string_view input = fuzz::bytesOf(data, size);
  const size_t slots = fuzz::takeByte(input);
  const size_t split = std::min(input.size(), fuzz::txLineFileLength(slots));
  refs.write("TxLineI.db", input.substr(0, split));
  refs.write("GuyinfoI.db", input.substr(split));
  const std::string path = fuzz::folder().file("lines.plm");
  const std::string dir = refs.text();
  CLadrix store(path.c_str(), dir.c_str(), dir.c_str(), 'I', false, 2, 1, false, 'I', false);
  for (const char* name : {"LDF4-50A", "EW63", "WR75", "WC1.5", "RC2", "#MT12", "#PA3", "#C5", "", "XYZ9"}) {
    int16_t shape = 0, reference = 0;
    float dv = 0, dh = 0, weight = 0;
    store.ReadTxDB(name, shape, reference, dv, dh, weight);
  }
  for (const char* type : {"EHS", "1X19", ""})
    for (const float diameter : {0.0f, 0.375f, 0.5f, 10.0f, -1.0f}) {
      float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
      bool typeFound = false, matched = false;
      store.ReadGuyDB(type, diameter, strength, weight, area, modulus, thermal, typeFound, matched);
    }
  return 0;
}
