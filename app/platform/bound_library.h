// A shared library bound by its path when the program runs, its symbols kept to itself. The output
// readers' flat wrappers export row functions under the same names as the loading-file flat
// interface (PoleAssemblySize, MastGeometryAt, DeleteObj...), so a program that linked all of them
// would call one library's function for the other's; bound this way each name is looked up in its
// own library only.
#pragma once

#include <string>

class BoundLibrary {
public:
  explicit BoundLibrary(std::string path);
  ~BoundLibrary();
  BoundLibrary(const BoundLibrary&) = delete;
  BoundLibrary& operator=(const BoundLibrary&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  const std::string& Path() const { return path_; }
  // Why the library or the last symbol asked for could not be found; empty when both were.
  const std::string& Error() const { return error_; }

  // The function of that name in this library; nullptr when the library is not loaded or does not
  // export it. F is the function's type, which the caller vouches for.
  template <class F> F* Function(const char* name) const { return reinterpret_cast<F*>(Symbol(name)); }

private:
  void* Symbol(const char* name) const;

  std::string path_;
  void* handle_ = nullptr;
  mutable std::string error_;
};
