// The analysis output readers' flat wrappers TorvixC (guyed-mast and pole analyses) and SelrixC
// (self-supporting mast analysis), bound by name when first used: their row functions share names
// with the loading-file flat interface (DeleteObj, PoleAssemblySize, MastGeometryAt...), so the
// program never links them. Every user of these two libraries goes through these bindings; a
// library is loaded once and its one reader object is shared by all of them.
#pragma once

#include "bound_library.h"
#include "vb_rules.h"

#include <cstdint>
#include <string>

namespace OutputLibraries {

const BoundLibrary& TorvixC();
const BoundLibrary& SelrixC();

// The library's one reader object for a scope: its DeleteObj runs on every way out, also when the
// creation failed.
class ReaderScope {
public:
  explicit ReaderScope(const BoundLibrary& lib) : lib_(lib) {}
  ~ReaderScope() {
    if (auto* f = lib_.Function<std::int32_t()>("DeleteObj")) f();
  }
  ReaderScope(const ReaderScope&) = delete;
  ReaderScope& operator=(const ReaderScope&) = delete;
  // The library's function of that name; one it does not export is error 453.
  template <class F> F& Call(const char* name) const {
    F* f = lib_.Function<F>(name);
    if (!f) throw VB::Error(453, "Can't find " + std::string(name) + ": " + lib_.Error());
    return *f;
  }

private:
  const BoundLibrary& lib_;
};

}  // namespace OutputLibraries
