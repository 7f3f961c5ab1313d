#pragma once
// The symbols a shared library defines in its dynamic table, as nm lists them, for the tests that check
// what a library exports (link DynamicSymbols). Left out is what only instrumented code exports: the
// type information of function types that clang's check of calls through function pointers adds
// (_ZTIF..., _ZTSF...), and the standard library's inline functions (weak, in namespace std) that the
// sanitizers' instrumentation keeps out of line, where a release build inlines them.

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace dynamic_symbols {

// nm's one-letter kinds to keep ("T" for functions); empty keeps all. Empty when nm cannot be run.
inline std::set<std::string> Defined(const std::string& library, std::string_view kinds = {}) {
  const std::string command = std::string(DYNAMIC_SYMBOLS_NM) + " -D --defined-only '" + library + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::set<std::string> names;
  if (!pipe) return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::istringstream fields(line);
    std::string address, kind, name;
    if (!(fields >> address >> kind >> name)) continue;
    if (!kinds.empty() && kinds.find(kind) == std::string_view::npos) continue;
    if (name.rfind("_ZTIF", 0) == 0 || name.rfind("_ZTSF", 0) == 0) continue;
    const bool weak = kind == "W" || kind == "V";
    if (weak && (name.rfind("_ZSt", 0) == 0 || name.rfind("_ZNSt", 0) == 0 || name.rfind("_ZNKSt", 0) == 0)) continue;
    names.insert(name);
  }
  return names;
}

}  // namespace dynamic_symbols
