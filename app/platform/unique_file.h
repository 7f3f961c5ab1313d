// A new empty file of a name no other file has, removed with this object whatever happened in
// between: for working copies that must neither take a fixed name nor stay behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class UniqueFile {
public:
  // pattern is the name with "XXXXXX" where the unique part goes, optionally followed by a
  // suffix ("logo_temp-XXXXXX.bmp"). Throws std::filesystem::filesystem_error when no file can
  // be made in the folder.
  UniqueFile(const std::filesystem::path& folder, std::string_view pattern);
  ~UniqueFile();
  UniqueFile(const UniqueFile&) = delete;
  UniqueFile& operator=(const UniqueFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace platform
