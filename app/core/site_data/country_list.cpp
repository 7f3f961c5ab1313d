/*
 * Reads the list line by line up to the limit, noting the latest line that names the USA.
 */
#include "country_list.h"

#include "file_test.h"

#include <fstream>

namespace General {

CountryList ReadCountryList(const std::string& path) {
  CountryList list;
  std::ifstream in(platform::ToPath(path));
  std::string line;
  while (list.Names.size() < kMaxCountryLines && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (const char* usa : {"U.S.A", "USA", "United States"})
      if (line.find(usa) != std::string::npos) list.UsaCountryName = line;
    // The move empties line, so the search above has to come first.
    list.Names.push_back(std::move(line));
  }
  return list;
}

}  // namespace General
