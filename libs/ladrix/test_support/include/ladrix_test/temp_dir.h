#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at destruction.

#include <filesystem>
#include <string>
#include <string_view>

namespace ladrix_test {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the libraries take folder texts: ending with its separator.
  std::string text() const { return path_.string() + "/"; }
  std::string file(std::string_view name) const { return (path_ / name).string(); }
  // Creates (or replaces) a file with the given bytes and returns its path.
  std::string write(std::string_view name, std::string_view bytes = {}) const;

private:
  std::filesystem::path path_;
};

std::string readFile(const std::string& path);

}  // namespace ladrix_test
