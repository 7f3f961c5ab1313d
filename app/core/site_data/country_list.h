// The country list file Country.lst: one country name a line.
#pragma once

#include <string>
#include <vector>

struct CountryList {
  std::vector<std::string> Names;  // every line, in file order
  std::string UsaCountryName;      // the last line holding "U.S.A", "USA" or "United States"; empty for none
};

namespace General {

// The lines of the file; a file that cannot be read gives an empty list. Reading stops after
// kMaxCountryLines lines, far beyond the world's countries.
CountryList ReadCountryList(const std::string& path);
inline constexpr size_t kMaxCountryLines = 10000;

}  // namespace General
