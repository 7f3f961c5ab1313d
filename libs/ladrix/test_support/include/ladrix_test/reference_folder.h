#pragma once
// A folder holding the reference files a store opens at construction: the four database files and the
// table-header files, empty unless a test writes content into them.

#include <string>
#include <string_view>

#include "ladrix_test/temp_dir.h"

namespace ladrix_test {

class ReferenceFolder {
public:
  // withDatabases/withHeaders false leaves those files out, so construction fails on them.
  explicit ReferenceFolder(bool withDatabases = true, bool withHeaders = true);

  std::string text() const { return dir_.text(); }
  std::string file(std::string_view name) const { return dir_.file(name); }
  std::string write(std::string_view name, std::string_view bytes) const { return dir_.write(name, bytes); }
  const TempDir& dir() const { return dir_; }

private:
  TempDir dir_;
};

}  // namespace ladrix_test
