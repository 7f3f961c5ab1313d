#pragma once
// A reader opened on a file that a test built, with its log in the same temporary folder.

#include <memory>
#include <string>
#include <string_view>

#include "ladrix_test/temp_dir.h"
#include "selrix/selrix.h"
#include "selrix_test/mast_output_builder.h"

namespace selrix_test {

struct OpenedMast {
  explicit OpenedMast(const MastOutputBuilder& builder) : OpenedMast(std::string_view(builder.file().bytes())) {}
  explicit OpenedMast(std::string_view bytes) : path(dir.write("TOWER.MST", bytes)) {
    reader = std::make_unique<CSelrix>(path.c_str(), "/program/", dir.text().c_str(), true, 0, 'I', false);
  }
  CSelrix* operator->() { return reader.get(); }
  // The log as the reader leaves it at destruction.
  std::string closeAndReadLog() {
    reader.reset();
    return ladrix_test::readFile(dir.file("SelrixError.log"));
  }

  ladrix_test::TempDir dir;
  std::string path;
  std::unique_ptr<CSelrix> reader;
};

// A node row at elevation elev, the other values zero.
inline NodeRowBytes nodeAt(float elev) {
  NodeRowBytes row;
  row.values[0] = elev;
  return row;
}

}  // namespace selrix_test
