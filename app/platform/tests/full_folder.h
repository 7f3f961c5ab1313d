// A file system of a few hundred kilobytes mounted over a folder and filled up, for the tests of the
// writers on a full disk: the real ENOSPC of a write, not an injected one. Mounting needs the
// administrator; where the machine refuses, mounted() is false and the test skips.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform_test {

class FullFolder {
public:
  explicit FullFolder(std::filesystem::path at, const char* size = "size=256k") : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, size) == 0;
  }
  ~FullFolder() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return at_; }
  // Fills what is left with a file of its own: from then on no byte more fits.
  void Fill() const {
    std::ofstream out(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }

private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace platform_test
