// The binary file of named drawing objects: the count, then every object's name, values, formulas and
// connections, and a look-up by name. Reading past the end or a damaged chain is VB::Error.

#include <algorithm>
#include <sstream>

#include "fuzz_input.h"
#include "object_file_reader.h"
#include "vb_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream file(std::string(fuzz::bytesOf(data, size)), std::ios::binary);
  const ObjProps props;
  int32_t count = 0;
  try {
    count = BinFileModule::GetObjCount(file);
  } catch (const VB::Error&) {
    return 0;
  }
  // One object past the count is asked for too; the count may be any 32-bit value.
  const int64_t last = std::min<int64_t>(int64_t(count) + 1, 64);
  for (int32_t object = 0; object <= last; ++object) {
    const auto guarded = [&](auto&& read) {
      file.clear();
      try {
        read();
      } catch (const VB::Error&) {
      }
    };
    guarded([&] { props.getObjName(file, object); });
    guarded([&] { props.getObjValues(file, object); });
    guarded([&] { props.getObjFormulas(file, object); });
    guarded([&] { props.getObjConnections(file, object); });
  }
  file.clear();
  try {
    props.getobjNumber(file, "DISH MOUNT");
  } catch (const VB::Error&) {
  }
  return 0;
}
