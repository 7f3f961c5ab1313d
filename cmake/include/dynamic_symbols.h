#pragma once
// The symbols a shared library defines in its dynamic table, as nm lists them, for the tests that check
// what a library exports (link DynamicSymbols). A library built with the sanitizers (it calls their
// runtime) exports some symbols that its release build does not, and those are left out there: the
// type information of function types that clang's check of calls through function pointers adds
// (_ZTIF..., _ZTSF...), and the standard library's inline functions (weak, in namespace std) that the
// instrumentation keeps out of line.

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dynamic_symbols {

// nm's one-letter kinds to keep ("T" for functions); empty keeps all. Empty when nm cannot be run.
inline std::set<std::string> Defined(const std::string& library, std::string_view kinds = {}) {
  const std::string command = std::string(DYNAMIC_SYMBOLS_NM) + " -D '" + library + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return {};
  struct Symbol {
    std::string kind, name;
  };
  std::vector<Symbol> defined;
  bool instrumented = false;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::istringstream fields(line);
    std::string first, second, third;
    fields >> first >> second >> third;
    if (third.empty()) {  // an undefined symbol: a kind and a name, no address
      const std::string_view name = second;
      instrumented = instrumented || name.rfind("__asan_", 0) == 0 || name.rfind("__ubsan_", 0) == 0;
    } else if (kinds.empty() || kinds.find(second) != std::string_view::npos) {
      defined.push_back({second, third});
    }
  }
  const auto startsWith = [](const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; };
  std::set<std::string> names;
  for (const Symbol& s : defined) {
    if (instrumented) {
      if (startsWith(s.name, "_ZTIF") || startsWith(s.name, "_ZTSF")) continue;
      const bool weak = s.kind == "W" || s.kind == "V";
      if (weak && (startsWith(s.name, "_ZSt") || startsWith(s.name, "_ZNSt") || startsWith(s.name, "_ZNKSt"))) continue;
    }
    names.insert(s.name);
  }
  return names;
}

}  // namespace dynamic_symbols
