#include "file_test.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace platform {

fs::path ToPath(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), '\\', '/');
  return fs::path(s);
}

}  // namespace platform

namespace General {

bool FileExists(std::string_view path) {
  const fs::path p = platform::ToPath(path);
  std::error_code ec;
  if (p.empty() || fs::is_directory(p, ec)) return false;
  return std::ifstream(p, std::ios::binary).is_open();
}

}  // namespace General
