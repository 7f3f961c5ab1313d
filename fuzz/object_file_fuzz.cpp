// The binary file of named drawing objects: the count, then every object's name, values, formulas and
// connections, and a look-up by name; then the whole file as an object library, each object found by
// a member description. Reading past the end, a damaged chain or a count beyond 16 bits is VB::Error.

#include <algorithm>
#include <sstream>

#include "fuzz_input.h"
#include "object_file_reader.h"
#include "object_library.h"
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

  const std::string path = fuzz::folder().write("library.obj", fuzz::bytesOf(data, size));
  allObjects library;
  try {
    library.loadAllobjects(path);
  } catch (const VB::Error&) {
    return 0;
  }
  for (const char* description : {"L3X3X1/4", "C6X8.2", "SR1", "PIPE 2 STD", "QQ1"}) {
    library.setObjectSize(description, 1, 2, 3, 4, 5);
    library.getValues(description);
    library.getFormulas(description);
    library.getConnection(description);
  }
  readObjects byName;
  std::string name = "angle";
  try {
    byName.readObjFileObjName(path, name);
  } catch (const VB::Error&) {
  }
  return 0;
}
