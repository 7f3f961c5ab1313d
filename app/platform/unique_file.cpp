#include "unique_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <unistd.h>

namespace platform {

UniqueFile::UniqueFile(const std::filesystem::path& folder, std::string_view pattern) {
  const size_t unique = pattern.find("XXXXXX");
  std::string name = (folder / std::string(pattern)).string();
  const int suffix = unique == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - unique - 6);
  const int fd = unique == std::string_view::npos ? -1 : mkstemps(name.data(), suffix);
  if (fd < 0)
    throw std::filesystem::filesystem_error("cannot make a unique file", folder / std::string(pattern),
                                            std::error_code(unique == std::string_view::npos ? EINVAL : errno,
                                                            std::generic_category()));
  close(fd);
  path_ = name;
}

UniqueFile::~UniqueFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace platform
