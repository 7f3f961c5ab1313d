#pragma once
// A reference file read whole. A database looked up for every row stays open while it is held, so that
// telling whether the file on disk is still the one read needs no path look-up: a file removed, or
// replaced by another under its name, has no link left; a file rewritten in place has another size or
// time.

#include <sys/stat.h>

#include <string>

namespace ladrix {

class ReferenceDatabase {
public:
  ReferenceDatabase() = default;
  ~ReferenceDatabase() { reset(); }
  ReferenceDatabase(const ReferenceDatabase&) = delete;
  ReferenceDatabase& operator=(const ReferenceDatabase&) = delete;

  // The whole of the file at path into bytes; false when it cannot be opened or read.
  static bool readWhole(const std::string& path, std::string& bytes);

  // Reads the file at path, found for the folder and name `from`; false when it cannot be read.
  bool read(const std::string& from, const std::string& path);
  // True when what is held was read for `from` and the file is still the one on disk.
  bool holds(const std::string& from) const;
  void reset();
  const std::string& bytes() const { return bytes_; }

private:
  int fd_ = -1;
  std::string bytes_, from_;
  struct stat read_ {};
};

}  // namespace ladrix
