/*
 * Opens the library once, keeps a failure's text in error_ instead of throwing, and closes it on
 * destruction, after which function pointers taken from it must not be called.
 */
#include "bound_library.h"

#include <dlfcn.h>

#include <utility>

BoundLibrary::BoundLibrary(std::string path) : path_(std::move(path)) {
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = why ? why : "cannot load " + path_;
  }
}

BoundLibrary::~BoundLibrary() {
  if (handle_) dlclose(handle_);
}

void* BoundLibrary::Symbol(const char* name) const {
  if (!handle_) return nullptr;
  // Drops an older error, so that dlerror below speaks of this lookup.
  dlerror();
  void* symbol = dlsym(handle_, name);
  if (!symbol) {
    const char* why = dlerror();
    error_ = why ? why : std::string(name) + " not found in " + path_;
  }
  return symbol;
}
